#include "config/editor/TableAssetWriter.h"

#include <cctype>
#include <filesystem>
#include <fstream>

#include "config/editor/CsvSheetReader.h"

bool IsPlainFileName(const std::string& name) {
  if (name.empty() || name.size() > 128 || name.front() == '-') return false;
  for (unsigned char c : name)
    if (!(std::isalnum(c) || c == '_' || c == '-')) return false;
  return true;
}

bool WriteTableAsset(const ExcelMediumData& data, const std::string& folder, const std::string& className,
                     const nlohmann::json& items) {
  if (!IsPlainFileName(data.excelName))
    throw SheetError(data.path + ": the asset name \"" + data.excelName + "\" is not a plain file name");
  namespace fs = std::filesystem;
  fs::create_directories(folder);
  fs::path target = fs::path(folder) / (data.excelName + ".json");
  fs::path temp = fs::path(folder) / (data.excelName + ".json.tmp");
  {
    std::ofstream out(temp, std::ios::binary | std::ios::trunc);
    if (!out) throw SheetError(target.string() + ": cannot be written");
    // One row per line: compact to load, still readable in a diff.
    out << "{\"excelName\":" << nlohmann::json(data.excelName).dump()
        << ",\"className\":" << nlohmann::json(className).dump() << ",\"items\":[";
    for (std::size_t i = 0; i < items.size(); ++i) out << (i ? ",\n" : "\n") << items[i].dump();
    out << "\n]}\n";
    if (!out) throw SheetError(target.string() + ": cannot be written");
  }
  // The rename replaces the old asset in one step, so a failed write never leaves half a table.
  fs::rename(temp, target);
  return true;
}
