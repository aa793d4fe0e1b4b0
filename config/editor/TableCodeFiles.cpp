/*
 * Builds the generated table sources in memory and, in a separate step, puts a text on disk.
 * Sheets are validated and grouped by class name; one pass over the groups then makes each class
 * header together with its include line and its branch in the import dispatch, so the three always
 * match.
 */
#include "config/editor/TableCodeFiles.h"

#include <fstream>
#include <sstream>

#include "config/editor/CsvSheetReader.h"

namespace {

// Gives "name:type" in sheet order, so two lists are equal only when the order agrees too.
// Validate must have run before, because the type is read at the name's index.
std::vector<std::string> KeptColumns(const ExcelMediumData& sheet) {
  std::vector<std::string> columns;
  for (std::size_t c = 0; c < sheet.propertyNameArray.size(); ++c)
    if (!sheet.IsColumnSkipped(static_cast<int>(c)))
      columns.push_back(sheet.propertyNameArray[c] + ":" + sheet.propertyTypeArray[c]);
  return columns;
}

}  // namespace

std::vector<TableCodeFile> CreateTableCodeFiles(const std::vector<ExcelMediumData>& sheets,
                                                const ExcelCodeCreater::Options& options) {
  // The map sorts by class name, so the output does not depend on the order of the sheets. Its
  // pointers refer to the caller's vector.
  std::map<std::string, const ExcelMediumData*> byClass;
  for (const auto& sheet : sheets) {
    ExcelCodeCreater::Validate(sheet);
    auto [it, added] = byClass.emplace(sheet.className, &sheet);
    // For a repeated class, emplace keeps the first sheet, and that one stands for the class
    // below.
    if (!added && KeptColumns(*it->second) != KeptColumns(sheet))
      throw SheetError(sheet.path + ": the class " + sheet.className + " has other columns in " + it->second->path);
  }
  std::vector<TableCodeFile> files;
  std::ostringstream all, importers;
  all << "/*Auto Create, Don't Edit !!!*/\n\n#pragma once\n";
  importers << "/*Auto Create, Don't Edit !!!*/\n\n#include \"AllTables.h\"\n"
            << "#include \"config/editor/CsvSheetReader.h\"\n#include \"config/editor/SheetImport.h\"\n\n"
            << "bool ImportSheet(const ExcelMediumData& data, const std::string& folder) {\n";
  for (const auto& [className, sheet] : byClass) {
    std::string header = className + "ExcelData.h";
    files.push_back({header, *ExcelCodeCreater::CreateCodeStrByExcelData(sheet, options)});
    all << "#include \"" << header << "\"\n";
    importers << "  if (data.className == \"" << className << "\") return " << className
              << "AssetAssignment::CreateAsset(data, folder);\n";
  }
  importers << "  throw SheetError(data.path + \": no importer for the class \" + data.className);\n}\n";
  files.push_back({"AllTables.h", all.str()});
  files.push_back({"TableImporters.cpp", importers.str()});
  return files;
}

void WriteIfChanged(const std::filesystem::path& path, const std::string& text) {
  {
    // The enclosing scope closes this reader before the same path is truncated for writing. A file
    // that cannot be opened counts as changed.
    std::ifstream in(path, std::ios::binary);
    if (in) {
      std::ostringstream old;
      old << in.rdbuf();
      if (old.str() == text) return;
    }
  }
  std::filesystem::create_directories(path.parent_path());
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << text;
  if (!out) throw SheetError(path.string() + ": cannot be written");
}
