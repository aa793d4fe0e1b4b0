// tablegen: writes the table code for the given sheets, and with a registry sheet the
// registry's fields and loading (config/editor/TableRegistryCode.h).
//   tablegen --out DIR [--enum-header HEADER] [--registry REGISTRY.csv] SHEET.csv...
#include <cstring>
#include <iostream>
#include <vector>

#include "config/editor/CsvSheetReader.h"
#include "config/editor/TableCodeFiles.h"
#include "config/editor/TableRegistryCode.h"

// Returns 2 for wrong usage and 1 for any exception, with its message on stderr.
int main(int argc, char** argv) {
  std::filesystem::path out, registry;
  ExcelCodeCreater::Options options;
  std::vector<std::filesystem::path> sheets;
  for (int i = 1; i < argc; ++i) {
    // Each option needs a following value; as the last argument it falls through to the sheet
    // list.
    if (!std::strcmp(argv[i], "--out") && i + 1 < argc) {
      out = argv[++i];
    } else if (!std::strcmp(argv[i], "--enum-header") && i + 1 < argc) {
      options.enumHeader = argv[++i];
    } else if (!std::strcmp(argv[i], "--registry") && i + 1 < argc) {
      registry = argv[++i];
    } else {
      sheets.emplace_back(argv[i]);
    }
  }
  if (out.empty() || sheets.empty()) {
    std::cerr << "usage: tablegen --out DIR [--enum-header HEADER] [--registry REGISTRY.csv] SHEET.csv...\n";
    return 2;
  }
  try {
    std::vector<ExcelMediumData> data;
    // All sheets are loaded first because both generators below take the complete set.
    for (const auto& sheet : sheets) data.push_back(CsvSheetReader::Read(sheet));
    auto files = CreateTableCodeFiles(data, options);
    // The registry sheet is read separately and does not join `data`, so no table code is
    // requested for it.
    if (!registry.empty()) files.push_back(CreateTableRegistryCode(CsvSheetReader::Read(registry), data));
    // Reached only once all code has been generated, so an unreadable sheet throws before the
    // first call here.
    for (const auto& file : files) WriteIfChanged(out / file.name, file.text);
  } catch (const std::exception& e) {
    std::cerr << "tablegen: " << e.what() << "\n";
    return 1;
  }
  return 0;
}
