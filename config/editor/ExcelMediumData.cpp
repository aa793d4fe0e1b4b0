/*
 * Turns a sheet's cell grid into maps keyed by column name, leaving out what the two skip lists
 * name. Both lists hold zero-based indexes into the full grid, so skipping one entry does not
 * shift the others.
 */
#include "config/editor/ExcelMediumData.h"

#include <algorithm>

bool ExcelMediumData::IsColumnSkipped(int column) const {
  return std::find(annotationColList.begin(), annotationColList.end(), column) != annotationColList.end();
}

bool ExcelMediumData::IsRowSkipped(int row) const {
  return std::find(annotationRowList.begin(), annotationRowList.end(), row) != annotationRowList.end();
}

std::optional<std::vector<ExcelRowMap>> ExcelMediumData::GetAllRowItemDicList() const {
  if (propertyNameArray.empty() || allRowItemList.empty()) return std::nullopt;
  std::vector<ExcelRowMap> rows;
  for (std::size_t i = 0; i < allRowItemList.size(); ++i) {
    const auto& cells = allRowItemList[i];
    if (cells.empty() || IsRowSkipped(static_cast<int>(i))) continue;
    ExcelRowMap row;
    for (std::size_t c = 0; c < propertyNameArray.size(); ++c) {
      if (IsColumnSkipped(static_cast<int>(c))) continue;
      // With three column names and a row of two cells, the third column still gets an entry,
      // holding nullopt.
      row[propertyNameArray[c]] = c < cells.size() ? std::optional<std::string>(cells[c]) : std::nullopt;
    }
    rows.push_back(std::move(row));
  }
  return rows;
}

const std::string& TableCell(const ExcelRowMap& row, const std::string& column) {
  // Static because the function returns a reference, which must outlive the call.
  static const std::string kEmpty;
  auto it = row.find(column);
  return it == row.end() || !it->second ? kEmpty : *it->second;
}
