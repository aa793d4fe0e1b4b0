#include "config/editor/CsvSheetReader.h"

#include <fstream>
#include <sstream>

namespace {

bool AllEmpty(const std::vector<std::string>& cells) {
  for (const auto& c : cells)
    if (!c.empty()) return false;
  return true;
}

}  // namespace

std::vector<std::vector<std::string>> CsvSheetReader::ParseCsv(std::string_view text, const std::string& source) {
  if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);
  std::vector<std::vector<std::string>> records;
  std::vector<std::string> record;
  std::string cell;
  bool quoted = false;
  bool cellStarted = false;
  std::size_t line = 1;
  auto endCell = [&] {
    record.push_back(std::move(cell));
    cell.clear();
    cellStarted = false;
  };
  auto endRecord = [&] {
    endCell();
    records.push_back(std::move(record));
    record.clear();
  };
  for (std::size_t i = 0; i < text.size(); ++i) {
    char c = text[i];
    if (quoted) {
      if (c == '"') {
        if (i + 1 < text.size() && text[i + 1] == '"') {
          cell += '"';
          ++i;
        } else {
          quoted = false;
        }
      } else {
        if (c == '\n') ++line;
        cell += c;
      }
      continue;
    }
    if (c == '"' && !cellStarted) {
      quoted = true;
      cellStarted = true;
    } else if (c == ',') {
      endCell();
    } else if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
      // the LF ends the record
    } else if (c == '\n') {
      endRecord();
      ++line;
    } else {
      cell += c;
      cellStarted = true;
    }
  }
  if (quoted) throw SheetError(source + ": a quoted cell is not closed (line " + std::to_string(line) + ")");
  if (!cell.empty() || !record.empty()) endRecord();
  return records;
}

ExcelMediumData CsvSheetReader::ReadText(std::string_view text, const std::string& fileName) {
  ExcelMediumData data;
  data.path = fileName;
  std::string stem = std::filesystem::path(fileName).stem().string();
  if (auto dot = stem.find('.'); dot != std::string::npos) {
    data.excelName = stem.substr(0, dot);
    data.className = stem.substr(dot + 1);
  } else {
    data.excelName = data.className = stem;
  }

  auto records = ParseCsv(text, fileName);
  if (records.size() < 3) throw SheetError(fileName + ": a sheet needs a notes, a names and a types row");
  data.propertyNodeArray = records[0];
  data.propertyNameArray = records[1];
  data.propertyTypeArray = records[2];
  // Cells past the last named column are export noise.
  while (!data.propertyNameArray.empty() && data.propertyNameArray.back().empty()) data.propertyNameArray.pop_back();
  std::size_t columns = data.propertyNameArray.size();
  if (columns == 0) throw SheetError(fileName + ": the names row is empty");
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
