// The code generated from sheets/Sample.csv (every column type), compiled into this test:
// its importer writes an asset, the loader reads it back, the getters answer.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "AllTables.h"
#include "EngineTest.h"
#include "config/TableAsset.h"
#include "config/editor/CsvSheetReader.h"

namespace {

// Takes the sample sheet through the whole path: the reader gives ExcelMediumData, the generated
// importer writes it as a JSON asset under the fixture's data directory, LoadTableAsset reads that
// file back through a folder source, and Init runs before the getters are asked. Tests that look
// only at items do without Init. The range test skips the import and hands the loader JSON text of
// its own.
class SampleTableTest : public testing_support::EngineTest {
 protected:
  ExcelMediumData ReadSample() { return CsvSheetReader::Read(std::string(QUOBEL_SAMPLE_SHEET_DIR) + "/Sample.csv"); }

  tables::TableSource FolderSource(const std::filesystem::path& folder) {
    // The folder is captured by value because the returned source is called after this function's
    // reference parameter has gone.
    return [folder](const std::string& name) -> std::optional<std::string> {
      // The name comes with the table folder in front, so "Tables/Sample" opens Sample.json in the
      // given folder. A file that cannot be opened counts as an absent asset.
      std::ifstream in(folder / (name.substr(std::string(tables::kTableFolder).size()) + ".json"));
      if (!in) return std::nullopt;
      std::ostringstream text;
      text << in.rdbuf();
      return text.str();
    };
  }

  std::shared_ptr<SampleExcelData> ImportAndLoad() {
    auto folder = dataDir_.path() / "out";
    // An ASSERT macro returns without a value and would not compile in a function that returns a
    // table, so a failed import is recorded and the load still runs.
    EXPECT_TRUE(SampleAssetAssignment::CreateAsset(ReadSample(), folder.string()));
    auto table = tables::LoadTableAsset<SampleExcelData>(FolderSource(folder), "Sample", "Sample");
    table->Init();
    return table;
  }
};

TEST_F(SampleTableTest, ImporterKeepsRowOrderAndSkipsMarkedRowsAndColumns) {
  auto table = ImportAndLoad();
  ASSERT_EQ(table->items.size(), 3u);
  // The rows come back as 3, 1, 2, in the order of the sheet and not sorted by key.
  EXPECT_EQ(table->items[0]->id, 3);
  EXPECT_EQ(table->items[1]->id, 1);
  EXPECT_EQ(table->items[2]->id, 2);
  EXPECT_EQ(table->items[1]->name, "First \"one\"");
  std::ifstream asset(dataDir_.path() / "out" / "Sample.json");
  std::ostringstream text;
  text << asset.rdbuf();
  // Searches the raw file, since a marked column written by mistake would not show in the loaded
  // table, which has no field for it.
  EXPECT_EQ(text.str().find("secret"), std::string::npos);
}

TEST_F(SampleTableTest, ColumnsParseByTheirSheetTypes) {
  auto table = ImportAndLoad();
  auto row = table->GetSampleExcelItem(3);
  ASSERT_TRUE(row);
  EXPECT_EQ(row->level, 7);
  EXPECT_EQ(row->tags, (std::vector<std::string>{"a", "b"}));
  ASSERT_TRUE(row->grid);
  ASSERT_EQ(row->grid->size(), 3u);
  // An empty part of the grid stays as a wrapper without an array, so the parts after it keep
  // their index: the third is still at 2.
  EXPECT_FALSE((*row->grid)[1].array);
  EXPECT_FLOAT_EQ(row->ratio, 0.5f);
  EXPECT_TRUE(row->flag);
  EXPECT_EQ(row->pos, (engine::Vector2{1, 2}));
  EXPECT_EQ(row->cell3, (std::vector<engine::Vector3Int>{{1, 2, 3}, {4, 5, 6}}));
  EXPECT_EQ(row->tint, (engine::Color{1, 0, 0, 1}));
  EXPECT_EQ(row->tint32, (engine::Color32{255, 128, 0, 255}));
  EXPECT_EQ(row->kind, SampleKind::Shirt);
  EXPECT_EQ(row->kinds, (std::vector<SampleKind>{SampleKind::Cat, SampleKind::Desk}));
  ASSERT_TRUE(row->kindGrid);
  EXPECT_EQ((*row->kindGrid)[1].array, (std::vector<SampleKind>{SampleKind::Desk, SampleKind::Shirt}));
  EXPECT_EQ(row->notEnum, "Cat");
  EXPECT_EQ(row->other, "free text");
  EXPECT_EQ(row->ratios, (std::vector<float>{0.25f, 4.0f}));

  // A row too short for its columns takes each parser's answer for no text.
  auto shortRow = table->GetSampleExcelItem(2);
  ASSERT_TRUE(shortRow);
  EXPECT_EQ(shortRow->name, "Short");
  EXPECT_EQ(shortRow->level, 0);
  EXPECT_FALSE(shortRow->tags);
  // An absent colour cell parses to opaque white, unlike an absent row, for which the getter
  // answers all zeros.
  EXPECT_EQ(shortRow->tint, (engine::Color{1, 1, 1, 1}));
  EXPECT_EQ(shortRow->kind, SampleKind::None);
}

TEST_F(SampleTableTest, GettersAnswerDefaultsForAbsentRowsAndIndexes) {
  auto table = ImportAndLoad();
  EXPECT_EQ(table->GetName(3), "Third");
  EXPECT_EQ(table->GetName(42), std::nullopt);
  EXPECT_EQ(table->GetLevel(42), 0);
  EXPECT_EQ(table->GetTint(42), (engine::Color{0, 0, 0, 0}));
  EXPECT_EQ(table->GetKind(42), SampleKind::None);

  EXPECT_EQ(table->GetTags(3, 1), "b");
  EXPECT_EQ(table->GetTags(3, 2), std::nullopt);
  // The row has two tags, so -1 and 2 are the nearest indexes outside on either side.
  EXPECT_EQ(table->GetTags(3, -1), std::nullopt);
  EXPECT_EQ(table->GetTags(2, 0), std::nullopt);  // the field is none
  EXPECT_FALSE(table->GetTags(42));

  EXPECT_EQ(table->GetGrid(3, 0, 1), 2);
  EXPECT_EQ(table->GetGrid(3, 1, 0), 0);  // the wrapper has no array
  EXPECT_EQ(table->GetGrid(3, 2, 0), 3);
  EXPECT_EQ(table->GetGrid(3, 3, 0), 0);
  EXPECT_FALSE(table->GetGrid(3, 1)->array);
  // Two kinds of nothing: index 1 above answers a wrapper that has no array, while index 5 lies
  // past the grid and answers no wrapper.
  EXPECT_FALSE(table->GetGrid(3, 5));
  EXPECT_FLOAT_EQ(table->GetFloats(3, 1, 0), 2.0f);
  EXPECT_EQ(table->GetKindGrid(3, 0, 0), SampleKind::Cat);
}

TEST_F(SampleTableTest, NoRowsMeansNoAsset) {
  auto data = ReadSample();
  data.allRowItemList.clear();
  auto folder = dataDir_.path() / "empty";
  EXPECT_FALSE(SampleAssetAssignment::CreateAsset(data, folder.string()));
  EXPECT_FALSE(std::filesystem::exists(folder / "Sample.json"));

  auto onlySkipped = ReadSample();
  // The rows are still in the data but all marked, so the importer must judge emptiness after
  // skipping. The indexes cover five data rows; a longer sample sheet needs more of them.
  onlySkipped.annotationRowList = {0, 1, 2, 3, 4};
  EXPECT_FALSE(SampleAssetAssignment::CreateAsset(onlySkipped, folder.string()));
}

TEST_F(SampleTableTest, ImporterWritesOnlyInsideItsFolder) {
  auto data = ReadSample();
  // The asset's file is named after excelName, so this one would land beside the folder "inner",
  // which is where the last check looks.
  data.excelName = "../escaped";
  auto folder = dataDir_.path() / "inner";
  EXPECT_THROW(SampleAssetAssignment::CreateAsset(data, folder.string()), SheetError);
  EXPECT_FALSE(std::filesystem::exists(dataDir_.path() / "escaped.json"));

  // A second import replaces the asset.
  auto good = ReadSample();
  ASSERT_TRUE(SampleAssetAssignment::CreateAsset(good, folder.string()));
  // Cuts the data to its first row, which must not be a marked one. A count of 1 after loading
  // then shows that the old rows are gone.
  good.allRowItemList.resize(1);
  ASSERT_TRUE(SampleAssetAssignment::CreateAsset(good, folder.string()));
  auto table = tables::LoadTableAsset<SampleExcelData>(FolderSource(folder), "Sample", "Sample");
  EXPECT_EQ(table->items.size(), 1u);
}

// A number its column's type cannot hold was converted with undefined behaviour (1e300 in
// an int column came out as whatever the machine made of it): the asset is malformed.
TEST_F(SampleTableTest, NumbersOutOfTheirColumnsRangeMakeTheAssetMalformed) {
  // Puts one field into an otherwise minimal row. For the "id" cases the object holds that key
  // twice, and the JSON parser keeps the later value.
  auto load = [](const std::string& field) {
    const std::string asset = R"({"excelName":"Sample","className":"Sample","items":[{"id":1,)" + field + "}]}";
    return tables::LoadTableAsset<SampleExcelData>(
        [&](const std::string&) { return std::optional<std::string>(asset); }, "Sample", "Sample");
  };
  // Several values lie just past a limit: 2147483648 is one above the largest 32-bit int, and 256
  // and -1 are the neighbours of a byte's range. 4294967296 is 2 to the power 32, which would
  // become 0 if only its low 32 bits were kept.
  for (const char* field :
       {R"("level":1e300)", R"("level":2147483648)", R"("level":-1e19)", R"("id":-2147483649)", R"("ratio":1e39)",
        R"("pos":[1,1e300])", R"("cell3":[[1,2,4294967296]])", R"("tint32":[255,256,0,255])", R"("tint32":[0,0,-1,0])",
        R"("kind":1e300)", R"("ratios":[0.5,-1e300])"}) {
    try {
      load(field);
      ADD_FAILURE() << field << " was read";
    } catch (const tables::TableAssetError& e) {
      EXPECT_NE(std::string(e.what()).find("is out of range"), std::string::npos) << e.what();
    }
  }
  // The ends of each range still read, and a fraction in a whole-number column is cut.
  auto row =
      load(R"("level":2147483647,"ratio":-3.4e38,"tint32":[255,0,0,255],"kind":2.0,"cell3":[[-2147483648,7.9,0]])")
          ->items.at(0);
  EXPECT_EQ(row->level, 2147483647);
  EXPECT_FLOAT_EQ(row->ratio, -3.4e38f);
  EXPECT_EQ(row->tint32, (engine::Color32{255, 0, 0, 255}));
  EXPECT_EQ(static_cast<int>(row->kind), 2);
  EXPECT_EQ(row->cell3, (std::vector<engine::Vector3Int>{{-2147483648, 7, 0}}));
}

}  // namespace
