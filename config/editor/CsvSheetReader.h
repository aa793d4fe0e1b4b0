#pragma once
// Reads one sheet exported as CSV into ExcelMediumData.
//
// Sheet rules:
// - The file is UTF-8 (a leading byte-order mark is dropped), comma-separated, with the
//   usual CSV quoting: a cell in double quotes may hold commas, line breaks and doubled
//   quotes. Lines end in LF or CRLF; a blank line is no row (engine/CsvRows.h reads it).
// - The file name gives the asset and the class: "<excelName>.csv" makes the asset
//   excelName with class excelName; "<excelName>.<ClassName>.csv" names the class when
//   several assets share one row type ("Step1Cups.TeaStep.csv", "Skin2Clothing.SkinChange.csv",
//   "ExperienceB.Experience.csv").
// - Line 1 holds one note per column (documentation, may be empty), line 2 the column
//   names, line 3 the sheet types ("int", "string", "int[]", "enum|Kind"...). Column 0 is
//   the key. Data rows follow from line 4.
// - A column whose name starts with "#" is skipped: it reaches neither the code nor the
//   asset (its name is stored without the "#"). Column 0 cannot be skipped.
// - A data row whose first cell starts with "#" is a comment row and is skipped; a row of
//   empty cells only is an empty row and is skipped too.
#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "config/editor/ExcelMediumData.h"

// A sheet that cannot be read or breaks the rules above.
class SheetError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class CsvSheetReader {
 public:
  static ExcelMediumData Read(const std::filesystem::path& file);
  // `fileName` is the file's name ("Lottery.csv"); it names the asset and the class.
  static ExcelMediumData ReadText(std::string_view text, const std::string& fileName);
};
