// Init and lookups of the generated tables, on rows made in memory.
#include <gtest/gtest.h>

#include "config/GameTableManager.h"

namespace {

// The id becomes the key that Init files the row under, and the two other values come back through
// GetRewardMoney and GetWeight.
std::shared_ptr<LotteryExcelItem> Sector(int id, int money, int weight) {
  auto row = std::make_shared<LotteryExcelItem>();
  row->id = id;
  row->rewardMoney = money;
  row->weight = weight;
  return row;
}

std::shared_ptr<GlobalsExcelItem> Global(const std::string& id, const std::string& p1) {
  auto row = std::make_shared<GlobalsExcelItem>();
  row->ID = id;
  row->param1 = p1;
  return row;
}

TEST(TableSemanticsTest, AbsentKeysGiveNullRowsZeroAndNone) {
  LotteryExcelData lottery;
  lottery.items = {Sector(1, 50, 3)};
  lottery.Init();
  EXPECT_EQ(lottery.GetLotteryExcelItem(2), nullptr);
  // A missing key reads as 0, the same as a row that holds 0; only the row lookup above tells the
  // two apart.
  EXPECT_EQ(lottery.GetRewardMoney(2), 0);
  EXPECT_EQ(lottery.GetRewardMoney(1), 50);

  GlobalsExcelData globals;
  globals.items = {Global("FoodMoney", "300"), Global("Empty", "")};
  globals.Init();
  EXPECT_EQ(globals.GetParam1("FoodMoney"), "300");
  EXPECT_FALSE(globals.GetParam1("Missing").has_value());  // none, not ""
  ASSERT_TRUE(globals.GetParam1("Empty").has_value());
  EXPECT_EQ(*globals.GetParam1("Empty"), "");
  EXPECT_EQ(globals.GetGlobalsExcelItem("foodmoney"), nullptr);  // keys are exact
}

TEST(TableSemanticsTest, InitClearsFirstAndSharesTheRows) {
  LotteryExcelData lottery;
  lottery.items = {Sector(1, 50, 3), Sector(2, 100, 1)};
  lottery.Init();
  // The second call meets a dictionary that already holds keys 1 and 2. Without clearing it first,
  // key 1 would count as repeated and throw.
  lottery.Init();
  EXPECT_EQ(lottery.itemDic.size(), 2u);
  // Equal addresses show that the dictionary points at the row in items and not at a copy.
  EXPECT_EQ(lottery.GetLotteryExcelItem(2).get(), lottery.items[1].get());

  // Changing items does not by itself change lookups; key 2 goes when Init rebuilds the dictionary
  // from the one row left.
  lottery.items.pop_back();
  lottery.Init();
  EXPECT_EQ(lottery.GetLotteryExcelItem(2), nullptr);
}

TEST(TableSemanticsTest, EmptyTableAnswersEveryLookupAsAbsent) {
  LotteryExcelData lottery;
  lottery.Init();
  EXPECT_TRUE(lottery.itemDic.empty());
  EXPECT_EQ(lottery.GetLotteryExcelItem(1), nullptr);
  EXPECT_EQ(lottery.GetWeight(1), 0);
}

TEST(TableSemanticsTest, RepeatedKeyStopsInitNamingTheKey) {
  LotteryExcelData lottery;
  // Init files 1, then 4 with 70, throws at the second 4 and never reaches 5, so a failed Init
  // leaves a partly filled table.
  lottery.items = {Sector(1, 50, 3), Sector(4, 70, 1), Sector(4, 80, 1), Sector(5, 90, 1)};
  try {
    lottery.Init();
    ADD_FAILURE() << "a repeated key was accepted";
  } catch (const TableKeyError& e) {
    EXPECT_STREQ(e.what(), "An item with the same key has already been added. Key: 4");
  }
  EXPECT_EQ(lottery.GetRewardMoney(4), 70);            // the first one stays
  EXPECT_EQ(lottery.GetLotteryExcelItem(5), nullptr);  // Init stopped there

  GlobalsExcelData globals;
  globals.items = {Global("A", "1"), Global("A", "2")};
  EXPECT_THROW(globals.Init(), TableKeyError);
}

TEST(TableSemanticsTest, RowOrderIsTheAssetOrder) {
  // The ids 6, 2, 4 are in no sorted order, so a loader that sorted rows by key would fail here.
  auto asset = R"({"excelName":"Lottery","className":"Lottery","items":[
    {"id":6,"rewardMoney":1,"weight":1},{"id":2,"rewardMoney":2,"weight":2},{"id":4,"rewardMoney":3}]})";
  // The reader callback ignores the name it is asked for and returns the same text, so no file is
  // needed.
  auto table = tables::LoadTableAsset<LotteryExcelData>(
      [&](const std::string&) { return std::optional<std::string>(asset); }, "Lottery", "Lottery");
  ASSERT_EQ(table->items.size(), 3u);
  EXPECT_EQ(table->items[0]->id, 6);
  EXPECT_EQ(table->items[1]->id, 2);
  EXPECT_EQ(table->items[2]->weight, 0);  // a field the asset lacks keeps its default

  // The text that loaded above is refused once the last name asked for differs from the one inside
  // it.
  EXPECT_THROW((tables::LoadTableAsset<LotteryExcelData>(
                   [&](const std::string&) { return std::optional<std::string>(asset); }, "Lottery", "Invest")),
               tables::TableAssetError);
  // Text that cannot be read as a table raises the same error type as a wrong name, so one catch
  // covers both.
  EXPECT_THROW((tables::LoadTableAsset<LotteryExcelData>(
                   [](const std::string&) { return std::optional<std::string>("{\"items\":[{\"id\":\"x\"}]"); },
                   "Lottery", "Lottery")),
               tables::TableAssetError);
}

}  // namespace
