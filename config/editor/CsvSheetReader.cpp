/*
 * Turns CSV text into an ExcelMediumData: the file name gives the asset and class names, the first
 * three records give notes, names and types, and the rest become data rows. Read loads the bytes,
 * hands them to ReadText and then puts the full path in place of the bare file name.
 */
#include "config/editor/CsvSheetReader.h"

#include <fstream>
#include <sstream>

#include "engine/CsvRows.h"

namespace {

bool AllEmpty(const std::vector<std::string>& cells) {
  for (const auto& c : cells)
    if (!c.empty()) return false;
  return true;
}

}  // namespace

ExcelMediumData CsvSheetReader::ReadText(std::string_view text, const std::string& fileName) {
  ExcelMediumData data;
  data.path = fileName;
  // Only the last extension is dropped, and the first dot left splits the stem: "A.B.C.csv" gives
  // asset "A" and class "B.C".
  std::string stem = std::filesystem::path(fileName).stem().string();
  if (auto dot = stem.find('.'); dot != std::string::npos) {
    data.excelName = stem.substr(0, dot);
    data.className = stem.substr(dot + 1);
  } else {
    data.excelName = data.className = stem;
  }

  std::vector<std::vector<std::string>> records;
  try {
    records = engine::csv::ParseRows(text);
  } catch (const std::runtime_error& e) {
    throw SheetError(fileName + ": " + e.what());
  }
  if (records.size() < 3) throw SheetError(fileName + ": a sheet needs a notes, a names and a types row");
  data.propertyNodeArray = records[0];
  data.propertyNameArray = records[1];
  data.propertyTypeArray = records[2];
  // Cells past the last named column are export noise.
  while (!data.propertyNameArray.empty() && data.propertyNameArray.back().empty()) data.propertyNameArray.pop_back();
  std::size_t columns = data.propertyNameArray.size();
  if (columns == 0) throw SheetError(fileName + ": the names row is empty");
  // Types and notes are cut or padded with empty texts to the trimmed column count, so one index
  // fits all three lists.
  data.propertyTypeArray.resize(std::max(data.propertyTypeArray.size(), columns));
  data.propertyTypeArray.resize(columns);
  data.propertyNodeArray.resize(columns);

  for (std::size_t c = 0; c < columns; ++c) {
    auto& name = data.propertyNameArray[c];
    if (!name.empty() && name.front() == '#') {
      name.erase(0, 1);
      data.annotationColList.push_back(static_cast<int>(c));
    }
  }
  for (std::size_t r = 3; r < records.size(); ++r) {
    auto cells = std::move(records[r]);
    int index = static_cast<int>(data.allRowItemList.size());
    // A record without cells counts as empty too, so front() in the next branch has a cell to
    // read. Empty rows stay in the list as empty entries and still use up an index.
    if (AllEmpty(cells)) {
      cells.clear();
    } else if (!cells.front().empty() && cells.front().front() == '#') {
      data.annotationRowList.push_back(index);
    }
    data.allRowItemList.push_back(std::move(cells));
  }
  return data;
}

ExcelMediumData CsvSheetReader::Read(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) throw SheetError(file.string() + ": cannot be read");
  std::ostringstream text;
  text << in.rdbuf();
  auto data = ReadText(text.str(), file.filename().string());
  data.path = file.string();
  return data;
}
