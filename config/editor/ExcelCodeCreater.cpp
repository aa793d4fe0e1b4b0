/*
 * Generates the C++ header text for one sheet: a row class, a table class with getters by key, and
 * an importer that only a table editor build compiles. CreateCodeStrByExcelData validates the
 * sheet first, because Writer pastes names straight into code and reads the name and type lists by
 * a shared index. MapType turns each sheet type into the C++ type, default and parser name that
 * the Writer methods print into one stream. The generated classes lean on the tables:: functions
 * for JSON and on StringUtility for cell texts.
 */
#include "config/editor/ExcelCodeCreater.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <set>
#include <sstream>

#include "config/editor/CsvSheetReader.h"
#include "config/editor/TableAssetWriter.h"

namespace {

// Words that IsIdentifier refuses because they cannot name a class or a field. The last four have
// a special meaning only in certain places in C++, but are refused everywhere here.
const std::set<std::string>& CppKeywords() {
  static const std::set<std::string> words = {
      "alignas",     "alignof",   "and",        "and_eq",    "asm",      "auto",         "bitand",
      "bitor",       "bool",      "break",      "case",      "catch",    "char",         "char8_t",
      "char16_t",    "char32_t",  "class",      "compl",     "concept",  "const",        "consteval",
      "constexpr",   "constinit", "const_cast", "continue",  "co_await", "co_return",    "co_yield",
      "decltype",    "default",   "delete",     "do",        "double",   "dynamic_cast", "else",
      "enum",        "explicit",  "export",     "extern",    "false",    "float",        "for",
      "friend",      "goto",      "if",         "inline",    "int",      "long",         "mutable",
      "namespace",   "new",       "noexcept",   "not",       "not_eq",   "nullptr",      "operator",
      "or",          "or_eq",     "private",    "protected", "public",   "register",     "reinterpret_cast",
      "requires",    "return",    "short",      "signed",    "sizeof",   "static",       "static_assert",
      "static_cast", "struct",    "switch",     "template",  "this",     "thread_local", "throw",
      "true",        "try",       "typedef",    "typeid",    "typename", "union",        "unsigned",
      "using",       "virtual",   "void",       "volatile",  "wchar_t",  "while",        "xor",
      "xor_eq",      "final",     "override",   "import",    "module"};
  return words;
}

// Members of the generated row type that a column must not shadow.
const std::set<std::string>& RowMemberNames() {
  static const std::set<std::string> names = {"FromJson", "ToJson", "ExcelItemBase"};
  return names;
}

// How one sheet type maps to C++. The default is an expression printed into the code, both as a
// field's initial value and as a getter's answer without a row; the three parsers are
// StringUtility functions for array depth 0, 1 and 2; the wrapper holds the inner array of a depth
// 2 column.
struct BaseType {
  std::string element;
  std::string defaultValue;
  std::string scalarParse;  // empty: the cell text itself
  std::string arrayParse;
  std::string array2DParse;
  std::string wrapper;
  bool isString = false;
};

// The keys must be lower case, since MapType looks them up after Lower.
const std::map<std::string, BaseType>& BaseTypes() {
  static const std::map<std::string, BaseType> types = {
      {"int", {"int", "0", "StringToInt", "StringToIntArray", "StringToIntArray2D", "KorvoSDK::IntArr"}},
      {"float", {"float", "0.0f", "StringToFloat", "StringToFloatArray", "StringToFloatArray2D", "KorvoSDK::FloatArr"}},
      {"bool", {"bool", "false", "StringToBool", "StringToBoolArray", "StringToBoolArray2D", "KorvoSDK::BoolArr"}},
      {"string",
       {"std::string", "std::string()", "", "StringToStringArray", "StringToStringArray2D", "KorvoSDK::StringArr",
        true}},
      {"vector2",
       {"engine::Vector2", "engine::Vector2{}", "StringToVector2", "StringToVector2Array", "StringToVector2Array2D",
        "KorvoSDK::Vector2Arr"}},
      {"vector3",
       {"engine::Vector3", "engine::Vector3{}", "StringToVector3", "StringToVector3Array", "StringToVector3Array2D",
        "KorvoSDK::Vector3Arr"}},
      {"vector2int",
       {"engine::Vector2Int", "engine::Vector2Int{}", "StringToVector2Int", "StringToVector2IntArray",
        "StringToVector2IntArray2D", "KorvoSDK::Vector2IntArr"}},
      {"vector3int",
       {"engine::Vector3Int", "engine::Vector3Int{}", "StringToVector3Int", "StringToVector3IntArray",
        "StringToVector3IntArray2D", "KorvoSDK::Vector3IntArr"}},
      // An absent row answers the all-zero colour, not the white that an empty cell parses to.
      {"color",
       {"engine::Color", "engine::Color{0, 0, 0, 0}", "StringToColor", "StringToColorArray", "StringToColorArray2D",
        "KorvoSDK::ColorArr"}},
      {"color32",
       {"engine::Color32", "engine::Color32{0, 0, 0, 0}", "StringToColor32", "StringToColor32Array",
        "StringToColor32Array2D", "KorvoSDK::Color32Arr"}},
  };
  return types;
}

// The unsigned char parameter matters: tolower is undefined for negative values, which bytes of
// non-ASCII text can be where char is signed.
std::string Lower(std::string s) {
  std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::tolower(c); });
  return s;
}

// Checks each part between "::" with IsIdentifier. "game::Kind" passes, while "::Kind", "game::"
// and an empty name fail on their empty part. The part is tested before the end is, so the last
// one is checked too.
bool IsQualifiedIdentifier(const std::string& name) {
  std::size_t start = 0;
  while (true) {
    std::size_t at = name.find("::", start);
    std::string part = name.substr(start, at == std::string::npos ? std::string::npos : at - start);
    if (!ExcelCodeCreater::IsIdentifier(part)) return false;
    if (at == std::string::npos) return true;
    start = at + 2;
  }
}

// The enum name of "enum|K", "enum[]|K", "enum[][]|K", with the array depth; none otherwise.
std::optional<std::pair<int, std::string>> EnumColumn(const std::string& sheetType) {
  // The bar belongs to each prefix, so no two can match the same text and their order is free.
  // Matching is case-sensitive and the rest is kept as written, because it is printed as the
  // enum's C++ name: "enum[]|Kind" gives depth 1 and "Kind".
  static const std::pair<const char*, int> prefixes[] = {{"enum|", 0}, {"enum[]|", 1}, {"enum[][]|", 2}};
  for (auto [prefix, dims] : prefixes) {
    std::string p = prefix;
    if (sheetType.compare(0, p.size(), p) == 0) return std::make_pair(dims, sheetType.substr(p.size()));
  }
  return std::nullopt;
}

// A quoted cell may hold line breaks. Printed as they are, they would end the /// comment early
// and leave the rest of the note to be compiled as code.
std::string OneLine(const std::string& note) {
  std::string out;
  for (char c : note) out += (c == '\n' || c == '\r') ? ' ' : c;
  return out;
}

// The index is the position in the sheet with skipped columns counted, so it can differ from the
// position in columns_.
struct Column {
  int index;
  std::string name;
  std::string note;
  ExcelCodeCreater::ColumnType type;
};

// Prints the code of one sheet that has passed Validate. It holds references to the data and the
// options, so both must outlive it. The stream is never cleared, so a second Write would return
// the text twice over.
class Writer {
 public:
  Writer(const ExcelMediumData& data, const ExcelCodeCreater::Options& options) : data_(data), options_(options) {
    for (std::size_t c = 0; c < data.propertyNameArray.size(); ++c) {
      if (data.IsColumnSkipped(static_cast<int>(c))) continue;
      // The note is read with a bounds check because Validate compares only the numbers of names
      // and types.
      columns_.push_back({static_cast<int>(c), data.propertyNameArray[c],
                          c < data.propertyNodeArray.size() ? data.propertyNodeArray[c] : std::string(),
                          ExcelCodeCreater::MapType(data.propertyTypeArray[c])});
    }
    // Validate lets only int and string through as key types, so whatever is not string is int
    // here.
    keyIsString_ = Lower(data.propertyTypeArray.at(0)) == "string";
    keyType_ = keyIsString_ ? "std::string" : "int";
    keyParam_ = keyIsString_ ? "const std::string& id" : "int id";
    // For the class name TeaStep these become TeaStepExcelItem, TeaStepExcelData,
    // TeaStepAssetAssignment and GetTeaStepExcelItem.
    item_ = data.className + "ExcelItem";
    table_ = data.className + "ExcelData";
    importer_ = data.className + "AssetAssignment";
    rowGetter_ = "Get" + item_;
  }

  // The row class must come first, since the table and the importer both name it. The flags are
  // independent: an importer written alone still needs the row class declared elsewhere.
  std::string Write() {
    out_ << "/*Auto Create, Don't Edit !!!*/\n\n";
    WriteIncludes();
    out_ << "\n";
    if (data_.isCreateCSharp) {
      WriteRow();
      out_ << "\n";
      WriteTable();
      out_ << "\n";
    }
    if (data_.isCreateAssignment) {
      WriteImporter();
      out_ << "\n";
    }
    return out_.str();
  }

 private:
  bool HasEnum() const {
    return std::any_of(columns_.begin(), columns_.end(), [](const Column& c) { return c.type.isEnum; });
  }

  void WriteIncludes() {
    out_ << "#pragma once\n"
            "#include <memory>\n"
            "#include <optional>\n"
            "#include <string>\n"
            "#include <unordered_map>\n"
            "#include <vector>\n\n"
            "#include <nlohmann/json.hpp>\n\n"
            "#include \"config/ExcelDataBase.h\"\n"
            "#include \"config/ExcelItemBase.h\"\n"
            "#include \"config/TableJson.h\"\n"
            "#include \"framework/StringUtility.h\"\n";
    if (HasEnum()) out_ << "#include \"" << options_.enumHeader << "\"\n";
    // The editor headers sit behind the same macro as the importer, so a game build depends on
    // neither.
    out_ << "#ifdef QUOBEL_TABLE_EDITOR\n"
            "#include \"config/editor/ExcelMediumData.h\"\n"
            "#include \"config/editor/TableAssetWriter.h\"\n"
            "#endif\n";
  }

  void WriteRow() {
    out_ << "class " << item_ << " : public ExcelItemBase {\n public:\n";
    for (const auto& c : columns_) {
      if (!c.note.empty()) out_ << "  /// " << OneLine(c.note) << "\n";
      out_ << "  " << c.type.FieldType() << " " << c.name;
      // Numbers, bools and enums need an initial value, or a row whose JSON lacks the key would
      // hold an undefined one. Texts and optional arrays start out empty by themselves.
      if (c.type.dimensions == 0 && !c.type.isString) out_ << " = " << c.type.elementDefault;
      out_ << ";\n";
    }
    // The column name is the JSON key in both directions. After a column is renamed, an asset
    // written earlier no longer matches it and the field keeps its default until the asset is
    // written again.
    out_ << "\n  void FromJson(const nlohmann::json& row) {\n";
    for (const auto& c : columns_) out_ << "    tables::ReadField(row, \"" << c.name << "\", " << c.name << ");\n";
    out_ << "  }\n\n  nlohmann::json ToJson() const {\n    nlohmann::json row = nlohmann::json::object();\n";
    for (const auto& c : columns_) out_ << "    row[\"" << c.name << "\"] = tables::ToJson(" << c.name << ");\n";
    out_ << "    return row;\n  }\n};\n";
  }

  // The generated table holds its rows twice through shared pointers: items in sheet order and
  // itemDic by key, both pointing at the same objects. Init clears the dictionary first; without
  // that, a second Init would throw at the first row because its key is already there.
  void WriteTable() {
    const std::string key = data_.propertyNameArray.at(0);
    out_ << "class " << table_ << " : public ExcelDataBase<" << item_ << "> {\n public:\n"
         << "  std::vector<std::shared_ptr<" << item_ << ">> items;\n"
         << "  std::unordered_map<" << keyType_ << ", std::shared_ptr<" << item_ << ">> itemDic;\n\n"
         << "  // Throws TableKeyError at a key that occurs twice.\n"
         << "  void Init() {\n    itemDic.clear();\n    if (items.empty()) return;\n"
         << "    for (const auto& item : items) AddItem(itemDic, item->" << key << ", item);\n  }\n\n"
         << "  std::shared_ptr<const " << item_ << "> " << rowGetter_ << "(" << keyParam_ << ") const {\n"
         << "    auto it = itemDic.find(id);\n    return it == itemDic.end() ? nullptr : it->second;\n  }\n\n"
         << "  // --- Get Method ---\n";
    for (const auto& c : columns_) {
      // The key column gets no getter: a caller who can look up the row already has its value.
      if (c.index == 0) continue;
      WriteGetters(c);
    }
    out_ << "  // --- end Get Method ---\n};\n";
  }

  // The value a getter returns for its element, and what it answers without one.
  static std::string ElementReturn(const ExcelCodeCreater::ColumnType& t) {
    // An optional lets the caller tell a missing row from an empty text. The other types have no
    // such mark: an int getter answers 0 both for a missing row and for a cell of 0.
    return t.isString ? "std::optional<std::string>" : t.elementType;
  }
  static std::string ElementDefault(const ExcelCodeCreater::ColumnType& t) {
    return t.isString ? "std::nullopt" : t.elementDefault;
  }

  // Writes one overload for a scalar, two for an array and three for an array of arrays. An
  // "int[][]" column named costs gets GetCosts(id) for the whole field, GetCosts(id, index) for
  // one inner wrapper and GetCosts(id, index1, index2) for one int.
  void WriteGetters(const Column& c) {
    const auto& t = c.type;
    std::string getter = ExcelCodeCreater::GetterName(c.name);
    std::string lookup = "    auto item = " + rowGetter_ + "(id);\n";
    if (t.dimensions == 0) {
      out_ << "  " << ElementReturn(t) << " " << getter << "(" << keyParam_ << ") const {\n"
           << lookup << "    if (!item) return " << ElementDefault(t) << ";\n    return item->" << c.name << ";\n  }\n";
      return;
    }
    out_ << "  " << t.FieldType() << " " << getter << "(" << keyParam_ << ") const {\n"
         << lookup << "    if (!item) return std::nullopt;\n    return item->" << c.name << ";\n  }\n";
    if (t.dimensions == 1) {
      // The generated test goes from the row to the array to the bounds, since each step reads
      // through the one before. With three elements, index 2 is the last that answers from the
      // row; -1 and 3 give the default.
      out_ << "  " << ElementReturn(t) << " " << getter << "(" << keyParam_ << ", int index) const {\n"
           << lookup << "    if (!item || !item->" << c.name << " || index < 0 || index >= static_cast<int>(item->"
           << c.name << "->size())) return " << ElementDefault(t) << ";\n"
           << "    return (*item->" << c.name << ")[index];\n  }\n";
      return;
    }
    out_ << "  std::optional<" << t.wrapperType << "> " << getter << "(" << keyParam_ << ", int index) const {\n"
         << lookup << "    if (!item || !item->" << c.name << " || index < 0 || index >= static_cast<int>(item->"
         << c.name << "->size())) return std::nullopt;\n"
         << "    return (*item->" << c.name << ")[index];\n  }\n";
    // The inner array can itself be absent although its wrapper exists, so it gets its own test
    // after index1 has been checked and before its size is read.
    out_ << "  " << ElementReturn(t) << " " << getter << "(" << keyParam_ << ", int index1, int index2) const {\n"
         << lookup << "    if (!item || !item->" << c.name << " || index1 < 0 || index1 >= static_cast<int>(item->"
         << c.name << "->size())) return " << ElementDefault(t) << ";\n"
         << "    const auto& inner = (*item->" << c.name << ")[index1].array;\n"
         << "    if (!inner || index2 < 0 || index2 >= static_cast<int>(inner->size())) return " << ElementDefault(t)
         << ";\n    return (*inner)[index2];\n  }\n";
  }

  // Builds the expression that turns a cell into a field value. An int column named count gives
  // KorvoSDK::StringUtility::StringToInt(TableCell(row, "count")); a plain text column has no
  // parser and takes the cell itself.
  static std::string ParseExpression(const Column& c) {
    std::string cell = "TableCell(row, \"" + c.name + "\")";
    const auto& t = c.type;
    if (t.parseFunction.empty()) return cell;
    return "KorvoSDK::StringUtility::" + t.parseFunction + "(" + cell + ")";
  }

  // The generated CreateAsset parses the cells into a row object and stores that object's ToJson,
  // so the asset holds the value forms that FromJson reads back. A sheet without data rows returns
  // false before anything is written.
  void WriteImporter() {
    out_ << "#ifdef QUOBEL_TABLE_EDITOR\n"
         << "class " << importer_ << " {\n public:\n"
         << "  static bool CreateAsset(const ExcelMediumData& excelMediumData, const std::string& excelAssetPath) {\n"
         << "    auto rows = excelMediumData.GetAllRowItemDicList();\n"
         << "    if (!rows || rows->empty()) return false;\n"
         << "    nlohmann::json items = nlohmann::json::array();\n"
         << "    for (const auto& row : *rows) {\n"
         << "      " << item_ << " item;\n";
    for (const auto& c : columns_) out_ << "      item." << c.name << " = " << ParseExpression(c) << ";\n";
    out_ << "      items.push_back(item.ToJson());\n    }\n"
         << "    return WriteTableAsset(excelMediumData, excelAssetPath, \"" << data_.className << "\", items);\n"
         << "  }\n};\n#endif  // QUOBEL_TABLE_EDITOR\n";
  }

  const ExcelMediumData& data_;
  const ExcelCodeCreater::Options& options_;
  std::vector<Column> columns_;
  bool keyIsString_ = false;
  std::string keyType_, keyParam_, item_, table_, importer_, rowGetter_;
  std::ostringstream out_;
};

}  // namespace

// Arrays are optional so that none and an empty list stay apart: JSON null reads back as none, []
// as an empty vector. "int[]" gives std::optional<std::vector<int>>, and "int[][]" gives
// std::optional<std::vector<KorvoSDK::IntArr>>.
std::string ExcelCodeCreater::ColumnType::FieldType() const {
  if (dimensions == 0) return elementType;
  if (dimensions == 1) return "std::optional<std::vector<" + elementType + ">>";
  return "std::optional<std::vector<" + wrapperType + ">>";
}

// Decides what may be printed as a C++ name. "_row" passes, while "_Row", "a__b", "2nd" and
// "class" are refused.
bool ExcelCodeCreater::IsIdentifier(const std::string& name) {
  if (name.empty() || name.size() > 200) return false;
  if (!(std::isalpha(static_cast<unsigned char>(name[0])) || name[0] == '_')) return false;
  for (unsigned char c : name)
    if (!(std::isalnum(c) || c == '_')) return false;
  // Reserved to the implementation in C++.
  if (name.find("__") != std::string::npos) return false;
  if (name.size() > 1 && name[0] == '_' && std::isupper(static_cast<unsigned char>(name[1]))) return false;
  return CppKeywords().count(name) == 0;
}

// Only the first letter changes, so "price" and "Price" both give GetPrice. Validate reports such
// a pair when neither is the key column.
std::string ExcelCodeCreater::GetterName(const std::string& columnName) {
  std::string name = columnName;
  if (!name.empty()) name[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(name[0])));
  return "Get" + name;
}

// The enum forms are tried first and on the original text, since lower-casing would change the
// enum's name. Other types ignore case: "Float[][]" becomes base "float" with depth 2, and so
// StringToFloatArray2D and KorvoSDK::FloatArr.
ExcelCodeCreater::ColumnType ExcelCodeCreater::MapType(const std::string& sheetType) {
  ColumnType t;
  if (auto e = EnumColumn(sheetType)) {
    t.isEnum = true;
    t.dimensions = e->first;
    t.elementType = e->second;
    // Empty braces give the enum's zero value, whether or not a member has that number.
    t.elementDefault = e->second + "{}";
    t.wrapperType = "KorvoSDK::EnumArr<" + e->second + ">";
    const char* parses[] = {"StringToEnum", "StringToEnumArray", "StringToEnumArray2D"};
    t.parseFunction = std::string(parses[e->first]) + "<" + e->second + ">";
    return t;
  }
  std::string lower = Lower(sheetType);
  std::string base = lower;
  // The longer suffix must be tested first: "int[][]" also ends in "[]" and would otherwise leave
  // the unknown base "int[]".
  if (lower.size() > 4 && lower.compare(lower.size() - 4, 4, "[][]") == 0) {
    t.dimensions = 2;
    base = lower.substr(0, lower.size() - 4);
  } else if (lower.size() > 2 && lower.compare(lower.size() - 2, 2, "[]") == 0) {
    t.dimensions = 1;
    base = lower.substr(0, lower.size() - 2);
  }
  auto it = BaseTypes().find(base);
  // The reset in this branch also drops the array depth, so an unknown "date[]" becomes one text
  // and not a list of texts.
  if (it == BaseTypes().end()) {
    // Anything unknown is a text cell.
    t = ColumnType{};
    it = BaseTypes().find("string");
  }
  const BaseType& b = it->second;
  t.elementType = b.element;
  t.elementDefault = b.defaultValue;
  t.wrapperType = b.wrapper;
  t.isString = b.isString;
  t.parseFunction = t.dimensions == 0 ? b.scalarParse : (t.dimensions == 1 ? b.arrayParse : b.array2DParse);
  return t;
}

// Gathers all faults before throwing, so one run reports everything wrong with the sheet. The
// message starts with the path, or the asset name when there is no path, and joins the faults with
// "; ".
void ExcelCodeCreater::Validate(const ExcelMediumData& data) {
  std::vector<std::string> faults;
  if (!IsIdentifier(data.className)) faults.push_back("the class name \"" + data.className + "\" is not an identifier");
  if (!IsPlainFileName(data.excelName))
    faults.push_back("the asset name \"" + data.excelName + "\" is not a plain file name");
  if (data.propertyNameArray.empty()) faults.push_back("there are no columns");
  if (data.propertyNameArray.size() != data.propertyTypeArray.size())
    faults.push_back("there are " + std::to_string(data.propertyNameArray.size()) + " column names but " +
                     std::to_string(data.propertyTypeArray.size()) + " types");
  // The column checks need a column 0 and read both lists by the same index, so they run only when
  // the lists are non-empty and equally long.
  if (!data.propertyNameArray.empty() && data.propertyNameArray.size() == data.propertyTypeArray.size()) {
    if (data.IsColumnSkipped(0)) faults.push_back("column 0 is the key and cannot be skipped");
    std::string keyType = Lower(data.propertyTypeArray[0]);
    if (keyType != "int" && keyType != "string")
      faults.push_back("the key column's type \"" + data.propertyTypeArray[0] + "\" is neither int nor string");
    std::set<std::string> names;
    // The row getter's name is taken from the start. In class TeaStep, a column named
    // teaStepExcelItem would otherwise declare GetTeaStepExcelItem(id) a second time with the same
    // parameter.
    std::set<std::string> getters = {"Get" + data.className + "ExcelItem"};
    for (std::size_t c = 0; c < data.propertyNameArray.size(); ++c) {
      if (data.IsColumnSkipped(static_cast<int>(c))) continue;
      const std::string& name = data.propertyNameArray[c];
      std::string where = "column " + std::to_string(c) + " \"" + name + "\"";
      if (!IsIdentifier(name) || RowMemberNames().count(name)) {
        faults.push_back(where + " is not a usable name");
        continue;
      }
      if (!names.insert(name).second) faults.push_back(where + " repeats a column name");
      // Column 0 is left out because WriteTable gives the key no getter, so its name cannot clash
      // with one.
      if (c > 0 && !getters.insert(GetterName(name)).second)
        faults.push_back(where + " gives the getter " + GetterName(name) + " a second time");
      if (auto e = EnumColumn(data.propertyTypeArray[c]); e && (!IsQualifiedIdentifier(e->second)))
        faults.push_back(where + " names the enum \"" + e->second + "\", which is not an identifier");
    }
  }
  if (faults.empty()) return;
  std::string message = data.path.empty() ? data.excelName : data.path;
  message += ": ";
  for (std::size_t i = 0; i < faults.size(); ++i) message += (i ? "; " : "") + faults[i];
  throw SheetError(message);
}

std::optional<std::string> ExcelCodeCreater::CreateCodeStrByExcelData(const ExcelMediumData* data,
                                                                      const Options& options) {
  // Null data answers with nothing, while a faulty sheet throws SheetError before the Writer is
  // built.
  if (!data) return std::nullopt;
  Validate(*data);
  return Writer(*data, options).Write();
}
