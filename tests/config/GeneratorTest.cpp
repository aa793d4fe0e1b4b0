// The table generator and the sheet reader, on their texts.
#include <gtest/gtest.h>

#include "config/editor/CsvSheetReader.h"
#include "config/editor/ExcelCodeCreater.h"
#include "config/editor/TableCodeFiles.h"
#include "config/editor/TableRegistryCode.h"

namespace {

// Feeds sheet text through the reader and the code generators and compares the generated code as
// strings. Sheet turns a file name and CSV text into ExcelMediumData, which goes on to
// ExcelCodeCreater for one class header, to CreateTableCodeFiles for a set of files, or to
// CreateTableRegistryCode together with the sheets the registry names. The text has a row of
// notes, one of column names and one of types before the data. Faults come back as SheetError, and
// many tests match part of the message, so rewording one breaks them.
ExcelMediumData Sheet(const std::string& fileName, const std::string& text) {
  return CsvSheetReader::ReadText(text, fileName);
}

bool Contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

TEST(ExcelCodeCreaterTest, TypeTableMapsSheetTypes) {
  // The parse member is the name of the function that turns a cell into the field's value; it is
  // empty where the cell's text is kept as it is.
  struct Case {
    const char* sheetType;
    const char* fieldType;
    const char* parse;
  };
  // The plain types match in any case, as "INT[]" and "Bool[]" show. One pair of brackets gives an
  // optional vector, two give an optional vector of a wrapper struct around the inner array. An
  // unknown or empty type falls back to std::string without a parser.
  const Case cases[] = {
      {"int", "int", "StringToInt"},
      {"INT[]", "std::optional<std::vector<int>>", "StringToIntArray"},
      {"int[][]", "std::optional<std::vector<KorvoSDK::IntArr>>", "StringToIntArray2D"},
      {"float", "float", "StringToFloat"},
      {"Bool[]", "std::optional<std::vector<bool>>", "StringToBoolArray"},
      {"string", "std::string", ""},
      {"string[][]", "std::optional<std::vector<KorvoSDK::StringArr>>", "StringToStringArray2D"},
      {"vector2", "engine::Vector2", "StringToVector2"},
      {"Vector3[]", "std::optional<std::vector<engine::Vector3>>", "StringToVector3Array"},
      {"vector2int[][]", "std::optional<std::vector<KorvoSDK::Vector2IntArr>>", "StringToVector2IntArray2D"},
      {"vector3int", "engine::Vector3Int", "StringToVector3Int"},
      {"color", "engine::Color", "StringToColor"},
      {"color32[]", "std::optional<std::vector<engine::Color32>>", "StringToColor32Array"},
      {"enum|Kind", "Kind", "StringToEnum<Kind>"},
      {"enum[]|Kind", "std::optional<std::vector<Kind>>", "StringToEnumArray<Kind>"},
      {"enum[][]|Kind", "std::optional<std::vector<KorvoSDK::EnumArr<Kind>>>", "StringToEnumArray2D<Kind>"},
      {"Enum|Kind", "std::string", ""},  // the enum prefix counts only in lower case
      {"date", "std::string", ""},
      {"", "std::string", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.sheetType);
    auto t = ExcelCodeCreater::MapType(c.sheetType);
    EXPECT_EQ(t.FieldType(), c.fieldType);
    EXPECT_EQ(t.parseFunction, c.parse);
  }
}

TEST(ExcelCodeCreaterTest, NoDataGivesNoText) { EXPECT_FALSE(ExcelCodeCreater::CreateCodeStrByExcelData(nullptr)); }

TEST(ExcelCodeCreaterTest, WritesTypesAndGettersButNoKeyGetterOrSkippedColumn) {
  // The file name carries two names: "Step1Cups.TeaStep.csv" holds the asset Step1Cups with the
  // class TeaStep. The # in front of "secret" marks a column that must leave no trace in the code.
  auto data = Sheet("Step1Cups.TeaStep.csv",
                    "item id,,,\n"
                    "id,img,#secret,price\n"
                    "int,string,int,int\n"
                    "1,cup,5,100\n");
  auto text = ExcelCodeCreater::CreateCodeStrByExcelData(&data);
  ASSERT_TRUE(text);
  // Searching backwards from position 0 can match only at index 0, so this is a test that the text
  // starts with the banner, and the blank line after it counts too.
  EXPECT_EQ(text->rfind("/*Auto Create, Don't Edit !!!*/\n\n", 0), 0u);
  EXPECT_TRUE(Contains(*text, "class TeaStepExcelItem : public ExcelItemBase"));
  EXPECT_TRUE(Contains(*text, "class TeaStepExcelData : public ExcelDataBase<TeaStepExcelItem>"));
  EXPECT_TRUE(Contains(*text, "class TeaStepAssetAssignment"));
  // The note above a column becomes the comment of its field, which is why "item id" from the
  // first row shows up here.
  EXPECT_TRUE(Contains(*text, "/// item id\n  int id = 0;"));
  EXPECT_TRUE(Contains(*text, "std::shared_ptr<const TeaStepExcelItem> GetTeaStepExcelItem(int id) const"));
  EXPECT_TRUE(Contains(*text, "// --- Get Method ---"));
  EXPECT_TRUE(Contains(*text, "std::optional<std::string> GetImg(int id) const"));
  EXPECT_TRUE(Contains(*text, "int GetPrice(int id) const"));
  // The key column gets no getter, since a caller needs the key to ask for anything. The search
  // text includes the parenthesis so that a longer getter name beginning with GetId would not
  // match.
  EXPECT_FALSE(Contains(*text, "GetId("));
  EXPECT_FALSE(Contains(*text, "secret"));

  // The two flags switch separate parts of the output: isCreateAssignment the importer class,
  // isCreateCSharp the C++ data class. Each is turned off alone here, so the data has to be set
  // back to true in between.
  data.isCreateAssignment = false;
  EXPECT_FALSE(Contains(*ExcelCodeCreater::CreateCodeStrByExcelData(&data), "AssetAssignment"));
  data.isCreateAssignment = true;
  data.isCreateCSharp = false;
  auto importerOnly = *ExcelCodeCreater::CreateCodeStrByExcelData(&data);
  EXPECT_FALSE(Contains(importerOnly, "class TeaStepExcelData"));
  EXPECT_TRUE(Contains(importerOnly, "class TeaStepAssetAssignment"));
}

TEST(ExcelCodeCreaterTest, StringKeysAndArrayGetters) {
  // With no middle part in the file name, the class takes the file's own name, Globals. The sheet
  // has no data rows, which is enough for generating code.
  auto data = Sheet("Globals.csv",
                    ",,\n"
                    "ID,values,grid\n"
                    "string,int[],string[][]\n");
  auto text = *ExcelCodeCreater::CreateCodeStrByExcelData(&data);
  // A string key changes both the map's key type and the getters' parameter, which is then passed
  // by const reference. The parameter is written id although the column is called ID.
  EXPECT_TRUE(Contains(text, "std::unordered_map<std::string, std::shared_ptr<GlobalsExcelItem>> itemDic;"));
  EXPECT_TRUE(Contains(text, "GetGlobalsExcelItem(const std::string& id) const"));
  EXPECT_TRUE(Contains(text, "int GetValues(const std::string& id, int index) const"));
  // A two-dimensional column gets two getters of one name: one index answers the wrapper of an
  // inner array, two indexes answer a single element.
  EXPECT_TRUE(Contains(text, "std::optional<KorvoSDK::StringArr> GetGrid(const std::string& id, int index) const"));
  EXPECT_TRUE(
      Contains(text, "std::optional<std::string> GetGrid(const std::string& id, int index1, int index2) const"));
}

TEST(ExcelCodeCreaterTest, RejectsNamesThatCannotBecomeCode) {
  struct Case {
    const char* fileName;
    const char* names;
    const char* types;
    const char* fault;
  };
  // Getter names capitalise the first letter, so foo and Foo both want GetFoo. In class T a column
  // called TExcelItem wants GetTExcelItem, which the row getter already has. ToJson is refused
  // although it is a valid identifier.
  const Case cases[] = {
      {"T.csv", "#id,a", "int,int", "column 0 is the key and cannot be skipped"},
      {"T.csv", "id,class", "int,int", "\"class\" is not a usable name"},
      {"T.csv", "id,a b", "int,int", "\"a b\" is not a usable name"},
      {"T.csv", "id,a,a", "int,int,int", "repeats a column name"},
      {"T.csv", "id,foo,Foo", "int,int,int", "gives the getter GetFoo a second time"},
      {"T.csv", "id,TExcelItem", "int,int", "gives the getter GetTExcelItem a second time"},
      {"T.csv", "id,ToJson", "int,int", "\"ToJson\" is not a usable name"},
      {"T.csv", "id,k", "int,enum|bad-name", "names the enum \"bad-name\""},
      {"T.csv", "id,a", "float,int", "neither int nor string"},
      {"T.int.csv", "id,a", "int,int", "the class name \"int\" is not an identifier"},
      {"bad name.csv", "id,a", "int,int", "is not a plain file name"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.names);
    // The leading ",\n" is an empty row of notes; without it the names would be read as notes and
    // the types as names.
    auto data = Sheet(c.fileName, std::string(",\n") + c.names + "\n" + c.types + "\n");
    try {
      ExcelCodeCreater::CreateCodeStrByExcelData(&data);
      ADD_FAILURE() << "accepted";
    } catch (const SheetError& e) {
      EXPECT_TRUE(Contains(e.what(), c.fault)) << e.what();
    }
  }
  // Filled in by hand so that a path in excelName reaches Validate directly, without the reader
  // seeing a file name first.
  ExcelMediumData escaping;
  escaping.excelName = "../outside";
  escaping.className = "T";
  escaping.propertyNameArray = {"id"};
  escaping.propertyTypeArray = {"int"};
  EXPECT_THROW(ExcelCodeCreater::Validate(escaping), SheetError);
}

TEST(ExcelCodeCreaterTest, SheetsSharingAClassMustAgree) {
  auto a = Sheet("Ham1Bottom.TeaStep.csv", ",\nid,img\nint,string\n1,x\n");
  auto b = Sheet("Ham2Meat.TeaStep.csv", ",\nid,img\nint,string\n2,y\n");
  // Both sheets have the class TeaStep and the same columns, so they share one header: 1 header
  // plus the 2 common files makes 3.
  auto files = CreateTableCodeFiles({a, b}, {});
  ASSERT_EQ(files.size(), 3u);  // one class header, AllTables.h, TableImporters.cpp
  EXPECT_EQ(files[0].name, "TeaStepExcelData.h");
  // The class is again TeaStep, but a column is renamed, so one class cannot describe both sheets
  // and generation has to stop.
  auto c = Sheet("Ham3Cheese.TeaStep.csv", ",\nid,picture\nint,string\n3,z\n");
  EXPECT_THROW(CreateTableCodeFiles({a, c}, {}), SheetError);
}

// Four sheets for a registry: three share the class Step.
std::vector<ExcelMediumData> RegistrySheets() {
  std::vector<ExcelMediumData> sheets;
  // All four sheets have equal columns, so the three of class Step agree with each other; C.csv
  // has no class part and becomes class C.
  for (const char* name : {"A.Step.csv", "B.Step.csv", "C.csv", "D.Step.csv"})
    sheets.push_back(Sheet(name, ",\nid,img\nint,string\n1,x\n"));
  return sheets;
}

// Each row gives a field, its asset, an optional collection, an optional key and the load step. A
// collection whose rows have keys becomes a map, one without keys a vector.
ExcelMediumData Registry(const std::string& rows) {
  return Sheet("Reg.csv", ",,,,\nfield,asset,collection,key,load\nstring,string,string,int,int\n" + rows);
}

TEST(TableRegistryCodeTest, DeclaresInRowOrderAndLoadsInLoadOrder) {
  // Row order and load order differ on purpose: the rows run A, B, C, D, while the load steps 2,
  // 1, 4, 3 make the loading run B, A, D, C.
  auto file = CreateTableRegistryCode(Registry("aConfig,A,steps,1,2\n"
                                               "bConfig,B,steps,3,1\n"
                                               "cConfig,C,,,4\n"
                                               "dConfig,D,list,,3\n"),
                                      RegistrySheets());
  EXPECT_EQ(file.name, "Reg.h");
  EXPECT_EQ(file.text.rfind("/*Auto Create, Don't Edit !!!*/\n\n", 0), 0u);
  EXPECT_TRUE(Contains(file.text, "class Reg {"));
  // Each collection right after its last member.
  EXPECT_TRUE(Contains(file.text,
                       "  std::shared_ptr<StepExcelData> aConfig;\n"
                       "  std::shared_ptr<StepExcelData> bConfig;\n"
                       "  // By key: 1 A, 3 B.\n"
                       "  std::map<int, std::shared_ptr<StepExcelData>> steps;\n"
                       "  std::shared_ptr<CExcelData> cConfig;\n"
                       "  std::shared_ptr<StepExcelData> dConfig;\n"
                       "  // In order: D.\n"
                       "  std::vector<std::shared_ptr<StepExcelData>> list;\n"))
      << file.text;
  // The collections are cleared before the first load; otherwise a second call would leave D in
  // the list twice. Each table enters its collection right after it is loaded.
  EXPECT_TRUE(Contains(file.text,
                       "    steps.clear();\n"
                       "    list.clear();\n"
                       "    load(bConfig, \"B\", \"Step\");\n"
                       "    steps[3] = bConfig;\n"
                       "    load(aConfig, \"A\", \"Step\");\n"
                       "    steps[1] = aConfig;\n"
                       "    load(dConfig, \"D\", \"Step\");\n"
                       "    list.push_back(dConfig);\n"
                       "    load(cConfig, \"C\", \"C\");\n"
                       "  }\n"))
      << file.text;
}

TEST(TableRegistryCodeTest, RejectsRegistriesThatDoNotFitTheSheets) {
  // The rows are only the data part, since Registry adds the three heading rows. Where a case
  // breaks two rules, the expected text also fixes which is reported first: giving A to both
  // aConfig and bConfig leaves B without a row, yet the repeat is named.
  struct Case {
    const char* rows;
    const char* fault;
  } cases[] = {
      {"aConfig,A,,,1\nbConfig,B,,,2\ncConfig,C,,,3\ndConfig,D,,,4\neConfig,E,,,5\n", "no sheet holds the asset \"E\""},
      {"aConfig,A,,,1\nbConfig,B,,,2\ndConfig,D,,,3\n", "the sheet of \"C\" has no row"},
      {"aConfig,A,,,1\naConfig,B,,,2\ncConfig,C,,,3\ndConfig,D,,,4\n", "the field \"aConfig\" is given twice"},
      {"aConfig,A,,,1\nbConfig,A,,,2\ncConfig,C,,,3\ndConfig,D,,,4\n", "the asset \"A\" is given twice"},
      {"aConfig,A,,,1\nbConfig,B,,,1\ncConfig,C,,,3\ndConfig,D,,,4\n",
       "the load steps must run from 1 to 4, each once"},
      {"aConfig,A,,,1\nbConfig,B,,,2\ncConfig,C,,,3\ndConfig,D,,,5\n",
       "the load steps must run from 1 to 4, each once"},
      {"aConfig,A,steps,1,1\nbConfig,B,,,2\ncConfig,C,steps,2,3\ndConfig,D,,,4\n",
       "the collection steps holds tables of Step, not C"},
      {"aConfig,A,steps,1,1\nbConfig,B,steps,,2\ncConfig,C,,,3\ndConfig,D,,,4\n",
       "every table of steps has a key, or none has"},
      {"aConfig,A,steps,1,1\nbConfig,B,steps,1,2\ncConfig,C,,,3\ndConfig,D,,,4\n", "the key 1 repeats in steps"},
      {"aConfig,A,,1,1\nbConfig,B,,,2\ncConfig,C,,,3\ndConfig,D,,,4\n", "a key needs a collection"},
      {"aConfig,A,steps,x,1\nbConfig,B,,,2\ncConfig,C,,,3\ndConfig,D,,,4\n", "the key \"x\" is not a whole number"},
      {"a-b,A,,,1\nbConfig,B,,,2\ncConfig,C,,,3\ndConfig,D,,,4\n", "the field is not an identifier"},
      {"aConfig,A,bConfig,,1\nbConfig,B,,,2\ncConfig,C,,,3\ndConfig,D,,,4\n",
       "the collection bConfig has the name of a field"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.rows);
    try {
      CreateTableRegistryCode(Registry(c.rows), RegistrySheets());
      ADD_FAILURE() << "accepted";
    } catch (const SheetError& e) {
      // The message must also name the registry's file, so that whoever edits the sheets knows
      // which one to open.
      EXPECT_TRUE(Contains(e.what(), "Reg.csv: ")) << e.what();
      EXPECT_TRUE(Contains(e.what(), c.fault)) << e.what();
    }
  }
}

TEST(CsvSheetReaderTest, ReadsHeaderRowsMarksAndQuoting) {
  // One text covers a byte order mark, CRLF line ends, a comma, a line break and doubled quotes
  // inside quoted cells, a comment row, an empty row and a short row.
  auto data = Sheet("PK_level.PKLevel.csv",
                    "\xEF\xBB\xBFkey,\"note, with comma\",\r\n"
                    "id,#hidden,text,,\r\n"
                    "int,int,string\r\n"
                    "1,2,\"two\nlines \"\"quoted\"\"\"\r\n"
                    "#2,0,comment\r\n"
                    ",,\r\n"
                    "3\r\n");
  EXPECT_EQ(data.excelName, "PK_level");
  EXPECT_EQ(data.className, "PKLevel");
  // The names row ends in two extra commas, and the empty cells after "text" add no columns. The #
  // is taken off "hidden", and the column's index is kept in annotationColList instead.
  EXPECT_EQ(data.propertyNameArray, (std::vector<std::string>{"id", "hidden", "text"}));
  EXPECT_EQ(data.propertyNodeArray, (std::vector<std::string>{"key", "note, with comma", ""}));
  EXPECT_EQ(data.propertyTypeArray, (std::vector<std::string>{"int", "int", "string"}));
  EXPECT_EQ(data.annotationColList, (std::vector<int>{1}));
  // Row indexes count from the first data row, not from the top of the sheet: "#2" is the second
  // data row and so has index 1.
  EXPECT_EQ(data.annotationRowList, (std::vector<int>{1}));
  // The raw list keeps the comment row and the empty row, so annotationRowList can index into it.
  // Leaving them out is the work of GetAllRowItemDicList.
  ASSERT_EQ(data.allRowItemList.size(), 4u);
  EXPECT_EQ(data.allRowItemList[0][2], "two\nlines \"quoted\"");
  EXPECT_TRUE(data.allRowItemList[2].empty());

  auto rows = data.GetAllRowItemDicList();
  ASSERT_TRUE(rows);
  ASSERT_EQ(rows->size(), 2u);  // the comment row and the empty row are left out
  EXPECT_EQ((*rows)[0].count("hidden"), 0u);
  EXPECT_EQ((*rows)[1].at("id"), "3");
  // The column is present with an empty optional as its value; were it absent, at() would throw.
  EXPECT_FALSE((*rows)[1].at("text"));  // the row is too short

  // The first text stops before the row of types, the second ends inside an open quote.
  EXPECT_THROW(Sheet("T.csv", "a\nb\n"), SheetError);
  EXPECT_THROW(Sheet("T.csv", ",\nid\nint\n\"open"), SheetError);
  // Headings without data answer no list at all rather than an empty one, so callers must test the
  // result before using it.
  EXPECT_FALSE(Sheet("T.csv", ",\nid\nint\n").GetAllRowItemDicList());
}

}  // namespace
