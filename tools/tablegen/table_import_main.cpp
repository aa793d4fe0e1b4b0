// table_import: writes the table asset of every given sheet into one folder.
//   table_import --out DIR SHEET.csv...
#include <cstring>
#include <iostream>
#include <vector>

#include "config/editor/CsvSheetReader.h"
#include "config/editor/SheetImport.h"

// Returns 2 for wrong usage and 1 when a sheet fails.
int main(int argc, char** argv) {
  std::string out;
  std::vector<std::filesystem::path> sheets;
  for (int i = 1; i < argc; ++i) {
    // A trailing "--out" without a value is taken as a sheet name.
    if (!std::strcmp(argv[i], "--out") && i + 1 < argc) out = argv[++i];
    else sheets.emplace_back(argv[i]);
  }
  if (out.empty() || sheets.empty()) {
    std::cerr << "usage: table_import --out DIR SHEET.csv...\n";
    return 2;
  }
  try {
    // Sheets are read and imported one at a time, so the first failure ends the run after earlier
    // sheets have already been imported.
    for (const auto& sheet : sheets) {
      auto data = CsvSheetReader::Read(sheet);
      if (!ImportSheet(data, out)) {
        std::cerr << "table_import: " << sheet.string() << " has no data rows\n";
        return 1;
      }
    }
  } catch (const std::exception& e) {
    std::cerr << "table_import: " << e.what() << "\n";
    return 1;
  }
  return 0;
}
