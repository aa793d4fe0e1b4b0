#pragma once
// One spreadsheet sheet as the table generator sees it.
#include <map>
#include <optional>
#include <string>
#include <vector>

// One data row by column name; none for a cell the row is too short to have.
using ExcelRowMap = std::map<std::string, std::optional<std::string>>;

class ExcelMediumData {
 public:
  std::string excelName;  // table asset to create
  std::string className;  // Name of <Name>ExcelItem
  std::string path;       // where the sheet came from
  bool isValid = true;
  bool isCreateCSharp = true;      // write the row and table types
  bool isCreateAssignment = true;  // write the importer
  bool isCreateAsset = true;
  std::vector<std::string> propertyNodeArray;  // one note per column
  std::vector<std::string> propertyNameArray;  // one field name per column; column 0 is the key
  std::vector<std::string> propertyTypeArray;  // one sheet type per column
  std::vector<std::vector<std::string>> allRowItemList;
  std::vector<int> annotationRowList;  // data rows to skip
  std::vector<int> annotationColList;  // columns to skip

  bool IsColumnSkipped(int column) const;
  bool IsRowSkipped(int row) const;

  // The data rows in order (skipped and empty rows left out) as maps from each kept
  // column's name to its cell; none without names or rows.
  std::optional<std::vector<ExcelRowMap>> GetAllRowItemDicList() const;
};

// The cell under `column` of one row map: empty for none.
const std::string& TableCell(const ExcelRowMap& row, const std::string& column);
