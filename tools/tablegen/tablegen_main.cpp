// tablegen: writes the table code for the given sheets.
//   tablegen --out DIR [--enum-header HEADER] SHEET.csv...
#include <cstring>
#include <iostream>
#include <vector>

#include "config/editor/TableCodeFiles.h"
#include "config/editor/CsvSheetReader.h"

int main(int argc, char** argv) {
  std::filesystem::path out;
  ExcelCodeCreater::Options options;
  std::vector<std::filesystem::path> sheets;
  for (int i = 1; i < argc; ++i) {
    if (!std::strcmp(argv[i], "--out") && i + 1 < argc) {
      out = argv[++i];
    } else if (!std::strcmp(argv[i], "--enum-header") && i + 1 < argc) {
      options.enumHeader = argv[++i];
    } else {
      sheets.emplace_back(argv[i]);
    }
  }
  if (out.empty() || sheets.empty()) {
    std::cerr << "usage: tablegen --out DIR [--enum-header HEADER] SHEET.csv...\n";
    return 2;
  }
  try {
    std::vector<ExcelMediumData> data;
    for (const auto& sheet : sheets) data.push_back(CsvSheetReader::Read(sheet));
    for (const auto& file : CreateTableCodeFiles(data, options)) WriteIfChanged(out / file.name, file.text);
  } catch (const std::exception& e) {
    std::cerr << "tablegen: " << e.what() << "\n";
    return 1;
  }
  return 0;
}
