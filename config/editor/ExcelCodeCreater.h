#pragma once
// Writes the C++ source of one sheet's table: the row type <Name>ExcelItem, the table
// type <Name>ExcelData (Init, the row getter, one getter per column) and the importer
// <Name>AssetAssignment, which fills a table asset from the sheet's rows with the cell
// parsers of StringUtility. The importer is compiled only with QUOBEL_TABLE_EDITOR (the
// build's import tool and the tests); the game compiles only the types.
//
// Enum columns ("enum|Kind") need a name table for Kind: an EnumNames<Kind> specialisation
// (framework/EnumNames.h) written beside the enum in the enum header that the generated
// code includes (Options::enumHeader). The generator does not know the enums itself; a
// column naming an enum without a table fails to compile with the enum's name.
#include <optional>
#include <string>

#include "config/editor/ExcelMediumData.h"

class ExcelCodeCreater {
 public:
  struct Options {
    std::string enumHeader = "config/TableEnums.h";
  };

  // How one sheet type becomes C++.
  struct ColumnType {
    int dimensions = 0;          // 0 value, 1 array, 2 array of wrappers
    std::string elementType;     // the value type ("int", "std::string", "Kind")
    std::string elementDefault;  // its default value expression
    std::string wrapperType;     // the inner-array wrapper of a 2-D column
    std::string parseFunction;   // StringUtility call for the whole cell; empty: the text itself
    bool isString = false;       // element type is text: getters answer none instead of ""
    bool isEnum = false;

    std::string FieldType() const;
  };

  // The source text, or none when data is none. Throws SheetError when a name that would
  // reach code or a file path is unusable (see Validate).
  static std::optional<std::string> CreateCodeStrByExcelData(const ExcelMediumData* data, const Options& options);
  static std::optional<std::string> CreateCodeStrByExcelData(const ExcelMediumData* data) {
    return CreateCodeStrByExcelData(data, Options{});
  }

  // Rejects: a skipped or non-int/string key column; class, column or enum names that are
  // not identifiers, are C++ keywords or repeat; column getters that would share a name;
  // an asset name that is not a plain file name; more types than names or the reverse.
  static void Validate(const ExcelMediumData& data);

  // Sheet types are compared in lower case, except the "enum" prefix, which must be written
  // in lower case ("Enum|Kind" is a text column).
  static ColumnType MapType(const std::string& sheetType);

  // "Get" + the name with its first letter upper-cased.
  static std::string GetterName(const std::string& columnName);
  static bool IsIdentifier(const std::string& name);
};
