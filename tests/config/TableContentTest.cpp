// The shipped tables agree with each other and with what the game expects of them, so a
// sheet edit that would break a screen fails here.
#include <gtest/gtest.h>

#include <fstream>
#include <set>

#include "EngineTest.h"
#include "config/GameTableManager.h"
#include "engine/Scene.h"
#include "engine/SystemLanguage.h"
#include "framework/StringUtility.h"

namespace {

using KorvoSDK::StringUtility;

// Loads the shipped tables afresh for each test and compares them with one another: ids in one
// table must name rows in another, numbers must stay in the ranges the lists can show, and text
// keys must be listed for translation. StepTables pairs the step tables with their asset names for
// loops and failure traces, and IsDress looks a type and id up through skinConfig. The tests only
// read the tables, so they do not depend on each other. Most numbers here are agreements with the
// sheets and change along with them.
class TableContentTest : public testing_support::EngineTest {
 protected:
  void SetUp() override { t_.Init(); }

  // The names are more than labels: tests pick out the tea tables by the prefix "Step" and leave
  // out "Tanghulu" by name. A new step table has to be added here, or the three tests that loop
  // over this list pass it by.
  std::vector<std::pair<std::string, std::shared_ptr<TeaStepExcelData>>> StepTables() const {
    return {{"Step1Cups", t_.step1CupsConfig},     {"Step2Boba", t_.step2BobaConfig},
            {"Step3Fruit", t_.step3FruitConfig},   {"Step4Drink", t_.step4DrinkConfig},
            {"Step5Cuplid", t_.step5CupLidConfig}, {"Step6Label", t_.step6LabelConfig},
            {"Step7Straw", t_.step7StrawConfig},   {"Ham1Bottom", t_.ham1BottomConfig},
            {"Ham2Meat", t_.ham2MeatConfig},       {"Ham3Cheese", t_.ham3CheeseConfig},
            {"Ham4Dishes", t_.ham4DishesConfig},   {"Ham5Sauce", t_.ham5SauceConfig},
            {"Ham6Bread", t_.ham6BreadConfig},     {"Ham7Flag", t_.ham7FlagConfig},
            {"Pizza1Sauce", t_.pizza1SauceConfig}, {"Pizza2Cheese", t_.pizza2CheeseConfig},
            {"Pizza3Meat", t_.pizza3MeatConfig},   {"Pizza4Seasoning", t_.pizza4SeasoningConfig},
            {"Tanghulu", t_.tanghuluConfig}};
  }
  // The type comes from a sheet cell and is used as an index, so its range is tested first: a type
  // of 10 or -1 answers false instead of reading outside the list.
  bool IsDress(int type, int id) const {
    return type >= 0 && type < 5 && t_.skinConfig[type]->GetSkinChangeExcelItem(id);
  }
  bool IsAnyDress(int id) const {
    for (int type = 0; type < 5; ++type)
      if (IsDress(type, id)) return true;
    return false;
  }
  static bool IsInteger(const std::string& text) {
    return !text.empty() && text.find_first_not_of("-0123456789") == std::string::npos;
  }

  GameTableManager t_;
};

TEST_F(TableContentTest, StepTaskHoldsEveryStepItemWithTheSameColumns) {
  // Shared by all tables of the loop, so an id that occurs in two different step tables is caught
  // as well as one repeated in the same table.
  std::set<int> stepIds;
  for (const auto& [name, table] : StepTables()) {
    SCOPED_TRACE(name);
    for (const auto& row : table->items) {
      EXPECT_TRUE(stepIds.insert(row->id).second) << "item " << row->id << " is in two step tables";
      EXPECT_FALSE(IsAnyDress(row->id)) << "item " << row->id << " is also a dress id";
      auto task = t_.stepTaskConfig->GetStepTaskExcelItem(row->id);
      // Must be an ASSERT: the next check reads through task, which is null when the row is
      // missing.
      ASSERT_TRUE(task) << "StepTask lacks item " << row->id;
      // The ties compare nine columns at once, pairing them by position. A column added to both
      // tables needs an entry at the same place in both ties, or its differences go unseen.
      EXPECT_EQ(std::tie(task->img, task->SlotID, task->obtain, task->price, task->dayunlock, task->PKLevel,
                         task->BasicPoint, task->ExtraPoint, task->PointSign),
                std::tie(row->img, row->SlotID, row->obtain, row->price, row->dayunlock, row->PKLevel, row->BasicPoint,
                         row->ExtraPoint, row->PointSign))
          << "StepTask row " << row->id << " differs from its step row";
    }
  }
  // The loop has shown that each step id is in StepTask. Equal counts then rule out the reverse, a
  // StepTask row that belongs to no step table.
  EXPECT_EQ(t_.stepTaskConfig->items.size(), stepIds.size());
}

TEST_F(TableContentTest, StepListsPageAndSpreadUnlocksOverTheFirstLevels) {
  std::set<int> routes;
  std::set<int> pkScenes;
  for (const auto& row : t_.pkLevelConfig->items) pkScenes.insert(row->PKLevel);
  for (const auto& [name, table] : StepTables()) {
    SCOPED_TRACE(name);
    // True for Step1Cups to Step7Straw and false for the burger, pizza and Tanghulu tables, which
    // have looser rules below.
    const bool tea = name.rfind("Step", 0) == 0;
    const auto& items = table->items;
    // Stops the test on a short table, which also makes the access to the first two rows below
    // valid.
    ASSERT_GE(items.size(), 8u);  // more than one page of entries
    int free = 0;
    for (const auto& row : items) {
      routes.insert(row->obtain);
      // Adds the result of the comparison, 1 for a free row and 0 for another, so the sum is the
      // number of free rows.
      free += row->obtain == 1;
      EXPECT_GE(row->dayunlock, 1);
      EXPECT_LE(row->dayunlock, 10);
      if (row->obtain == 2) {
        EXPECT_GT(row->price, 0) << row->id;
      }
      if (tea) {
        EXPECT_TRUE(pkScenes.count(row->PKLevel)) << row->id << " names an unknown PK scene";
      }
    }
    // The first stream lists the first two rows of every tea table: they must be free at level 1.
    if (tea) {
      for (int i = 0; i < 2; ++i) EXPECT_TRUE(items[i]->obtain == 1 && items[i]->dayunlock == 1) << items[i]->id;
    }
    EXPECT_GE(free, tea ? 2 : 1);
  }
  // Comparing whole sets fails both ways: when one of the routes 1 to 5 is no longer used by any
  // step item, and when a new number turns up.
  EXPECT_EQ(routes, (std::set<int>{1, 2, 3, 4, 5}));
  auto ratingCup = t_.stepTaskConfig->GetStepTaskExcelItem(1015);
  ASSERT_TRUE(ratingCup);
  EXPECT_EQ(ratingCup->obtain, 5);
}

TEST_F(TableContentTest, FreeRowsDrawnAtRandomOpenAtTheFirstLevel) {
  // The tea, burger and pizza lists put one or two free rows drawn at random first, and
  // the cup and the bottom bun are chosen from the first entry at once: a free row behind
  // a level would leave a step without a free choice (or without a cup).
  for (const auto& [name, table] : StepTables()) {
    if (name == "Tanghulu") continue;  // every row listed in order, none drawn
    SCOPED_TRACE(name);
    for (const auto& row : table->items) {
      if (row->obtain == 1) {
        EXPECT_EQ(row->dayunlock, 1) << row->id;
      }
    }
  }
}

TEST_F(TableContentTest, DrinkColorCoversEveryTeaAndEveryMix) {
  std::vector<int> teas;
  for (const auto& row : t_.step4DrinkConfig->items) teas.push_back(row->id);
  // An ASSERT inside the lambda leaves only the lambda, so one missing colour is reported and the
  // loops go on to the next id.
  auto check = [&](int id) {
    auto row = t_.drinkColorConfig->GetDrinkColorExcelItem(id);
    ASSERT_TRUE(row) << "no colour for " << id;
    // Exactly six hexadecimal digits, without a # in front and without an alpha part; the opacity
    // is in the two percentage columns.
    EXPECT_EQ(row->drinkcolor.size(), 6u) << id;
    EXPECT_EQ(row->drinkcolor.find_first_not_of("0123456789ABCDEFabcdef"), std::string::npos) << id;
    EXPECT_TRUE(row->transparency1 >= 0 && row->transparency1 <= 100 && row->transparency2 >= 0 &&
                row->transparency2 <= 100);
  };
  for (std::size_t i = 0; i < teas.size(); ++i) {
    check(teas[i]);
    // A mix has one row for both pouring orders, with the smaller id in front: teas 4001 and 4002
    // would give 4001 * 10000 + 4002 = 40014002 either way. The factor keeps pairs apart as long
    // as tea ids stay below 10000.
    for (std::size_t j = 0; j < teas.size(); ++j)
      if (i != j) check(std::min(teas[i], teas[j]) * 10000 + std::max(teas[i], teas[j]));
  }
}

TEST_F(TableContentTest, DressTablesHoldTheProfileDefaultsAndCollabClothes) {
  // The position in this array is the dress type, so 11001 is looked up in skinConfig[0] and 15001
  // in skinConfig[4]. Reordering either list breaks the pairing.
  const int defaults[] = {11001, 12001, 13001, 14001, 15001};
  for (int type = 0; type < 5; ++type) {
    auto row = t_.skinConfig[type]->GetSkinChangeExcelItem(defaults[type]);
    ASSERT_TRUE(row) << defaults[type];
    EXPECT_EQ(row->obtain, 1) << defaults[type];
  }
  for (int id : {12015, 12016, 12017}) {
    auto row = t_.skin2ClothConfig->GetSkinChangeExcelItem(id);
    ASSERT_TRUE(row) << id;
    EXPECT_EQ(row->obtain, 3) << id;
  }
  for (const auto& row : t_.skin1CatConfig->items) EXPECT_LT(row->id, 11007) << "cat skins from 11007 on are retired";
  for (int type = 0; type < 5; ++type)
    for (const auto& row : t_.skinConfig[type]->items)
      if (row->obtain == 2) {
        EXPECT_GT(row->price, 0) << row->id;
      }
}

TEST_F(TableContentTest, PkOpponentsWearExistingDress) {
  ASSERT_GE(t_.pkgameConfig->items.size(), 2u);
  int expected = 1;
  // The ids must rise in table order, not just be complete: rows 1, 3, 2 would fail at the second
  // row.
  for (const auto& row : t_.pkgameConfig->items) {
    EXPECT_EQ(row->id, expected++) << "opponent ids run from 1 without gaps";
    // The first argument is the dress type of the column: 0 cat skin, 1 clothing, 2 desk, 3
    // wallpaper. An id that exists only in another type's table does not pass.
    EXPECT_TRUE(IsDress(0, row->Catskin)) << row->id;
    EXPECT_TRUE(IsDress(1, row->Clothing)) << row->id;
    EXPECT_TRUE(IsDress(2, row->Desk)) << row->id;
    EXPECT_TRUE(IsDress(3, row->Wallpaper)) << row->id;
  }
  // The loop below indexes six rows directly, so a different count has to end the test here.
  ASSERT_EQ(t_.pkLevelConfig->items.size(), 6u);
  for (int i = 0; i < 6; ++i) {
    const auto& row = t_.pkLevelConfig->items[i];
    EXPECT_EQ(row->id, i + 1);
    EXPECT_LE(row->LowerScore, row->UpperScore);
  }
  EXPECT_FALSE(t_.randomNameConfig->items.empty());
}

TEST_F(TableContentTest, CustomerRequestsNeedStepItemsAndPayRealPrizes) {
  // These three ids are left out of the count at the end of this test by number, so they must
  // exist under exactly these numbers.
  for (int special : {1, 68, 77}) EXPECT_TRUE(t_.taskConfig->GetTaskExcelItem(special)) << special;
  for (const auto& row : t_.taskConfig->items) {
    EXPECT_TRUE(t_.stepTaskConfig->GetStepTaskExcelItem(row->Needitems)) << "request " << row->id;
    // For award type 10 the award is an amount and needs only to be positive. For other types the
    // pair is a dress: type 1 with award 12001 is looked up in the clothing table.
    if (row->awardtype == 10) {
      EXPECT_GT(row->award, 0) << "request " << row->id;
    } else {
      EXPECT_TRUE(IsDress(row->awardtype, row->award)) << "request " << row->id << " pays an unknown dress";
    }
  }
  // Every live type needs two ad or granted requests besides 1, 68 and 77 (the random pick).
  const std::set<int> dropped[] = {{2, 5}, {2, 3}, {3, 5}};
  // Each set holds two Makefood values to leave out, so the requests that remain must reach the
  // minimum by themselves in all three combinations.
  for (const auto& drop : dropped) {
    int listA = 0;
    for (const auto& row : t_.taskConfig->items) {
      if (row->id == 1 || row->id == 68 || row->id == 77 || drop.count(row->Makefood)) continue;
      // The route belongs to the requested item, not to the request, so changing an item's route
      // in the step sheets can make this count fall short.
      int obtain = t_.stepTaskConfig->GetObtain(row->Needitems);
      listA += obtain == 3 || obtain == 4;
    }
    EXPECT_GE(listA, 2);
  }
}

TEST_F(TableContentTest, CareerDailyAndBubbleTasksPointAtRealThings) {
  int id = 1;
  // Items a career step may ask for only once an earlier step has paid them.
  std::set<int> prizes;
  // The table is walked once in its own order because prizes grows along the way: moving a row can
  // break a later one that asks for its prize.
  for (const auto& row : t_.tasksLifeConfig->items) {
    EXPECT_EQ(row->id, id++);
    // The two cells are parallel lists: the number at a position belongs to the item id at the
    // same position. That is why their sizes must match.
    auto ids = StringUtility::StringToIntArray(row->Taskid);
    auto nums = StringUtility::StringToIntArray(row->Tasknum);
    ASSERT_TRUE(ids && nums) << row->id;
    EXPECT_EQ(ids->size(), nums->size()) << row->id;
    EXPECT_TRUE(ids->size() == 1 || ids->size() == 2) << "the career node shows one or two goals: " << row->id;
    for (int item : *ids) {
      auto step = t_.stepTaskConfig->GetStepTaskExcelItem(item);
      ASSERT_TRUE(step) << row->id;
      // The skewer workshop records no chosen ingredient: it could never count.
      EXPECT_LT(item, 41001) << row->id;
      // Items of routes 3 and 5 pass only if a row further up has paid them; items of other routes
      // may be asked for at any point.
      if (step->obtain == 3 || step->obtain == 5) {
        EXPECT_TRUE(prizes.count(item)) << row->id << " asks for " << item;
      }
    }
    if (row->Awardtype != 1) {
      EXPECT_TRUE(t_.stepTaskConfig->GetStepTaskExcelItem(row->Award) || IsAnyDress(row->Award)) << row->id;
      // Added after the row's own goals are checked, so a row cannot count its own prize as
      // already paid. For award type 1 the award is neither looked up as an id nor added.
      prizes.insert(row->Award);
    }
  }
  std::set<int> kinds;
  for (const auto& row : t_.tasksDailyConfig->items) {
    kinds.insert(row->Tasktype);
    EXPECT_GT(row->Tasknum, 0);
  }
  // Requires each daily task type from 1 to 7 at least once and no other number.
  EXPECT_EQ(kinds, (std::set<int>{1, 2, 3, 4, 5, 6, 7}));

  ASSERT_EQ(t_.tasksBubbleConfig->items.size(), 8u);
  for (const auto& row : t_.tasksBubbleConfig->items) {
    // The award cell is text that may hold a list, so the whole cell is compared with "10". In
    // that case awardnum is a single amount; otherwise the two cells are matching lists of dress
    // types and ids.
    if (row->award == "10") {
      EXPECT_TRUE(IsInteger(row->awardnum)) << row->id;
      continue;
    }
    auto types = StringUtility::StringToIntArray(row->award);
    auto ids = StringUtility::StringToIntArray(row->awardnum);
    ASSERT_TRUE(types && ids && types->size() == ids->size()) << row->id;
    // Pairs the lists by position: types 0 and 1 with ids 11001 and 12001 check a cat skin and a
    // piece of clothing.
    for (std::size_t i = 0; i < ids->size(); ++i) EXPECT_TRUE(IsDress((*types)[i], (*ids)[i])) << row->id;
  }
}

TEST_F(TableContentTest, GlobalsHoldTheValuesTheScreensParse) {
  for (const char* key : {"FoodMoney", "BalanceMoney", "JobMoney", "JobVIPMoney"}) {
    auto value = t_.globalsConfig->GetParam1(key);
    ASSERT_TRUE(value) << key;
    EXPECT_TRUE(IsInteger(*value)) << key;
  }
  // Both parameters are ranges written as "low,high", so "3,5" would give the bounds 3 and 5. The
  // lower must be strictly smaller; equal bounds fail.
  for (auto range : {t_.globalsConfig->GetParam1("Evaluate"), t_.globalsConfig->GetParam2("Evaluate")}) {
    ASSERT_TRUE(range);
    auto bounds = StringUtility::StringToIntArray(*range, ',');
    ASSERT_TRUE(bounds && bounds->size() == 2u) << *range;
    EXPECT_LT((*bounds)[0], (*bounds)[1]) << *range;
  }
  auto gift = t_.globalsConfig->GetParam2("AdsGift");
  ASSERT_TRUE(gift);
  EXPECT_TRUE(IsInteger(*gift));
}

TEST_F(TableContentTest, WheelFoodsAndLanguages) {
  ASSERT_EQ(t_.lotteryConfig->items.size(), 6u);
  for (int i = 0; i < 6; ++i) {
    // The row at index i must have id i + 1, so a position on the wheel and an id convert by
    // adding or taking off 1.
    EXPECT_EQ(t_.lotteryConfig->items[i]->id, i + 1);
    EXPECT_GT(t_.lotteryConfig->items[i]->weight, 0);
  }
  EXPECT_GE(t_.investConfig->items.size(), 2u);

  for (int id : {99, 100, 101}) EXPECT_TRUE(t_.foodRestConfig->GetFoodrestaurantExcelItem(id)) << id;
  std::set<int> belts;
  for (const auto& row : t_.foodRestConfig->items) {
    // Location 0 is left out of the set, so dishes may have it, but the others must use both 1 and
    // 2 and nothing else.
    if (row->eatLocation != 0) belts.insert(row->eatLocation);
    EXPECT_GE(row->eatTimes, 2) << row->id;
    EXPECT_FALSE(row->eatAn1.empty() || row->eatAn2.empty() || row->eatVideo.empty()) << row->id;
  }
  EXPECT_EQ(belts, (std::set<int>{1, 2}));
  EXPECT_GE(t_.foodEatConfig->items.size(), 2u);
  for (const auto& row : t_.foodEatConfig->items)
    EXPECT_TRUE(t_.foodRestConfig->GetFoodrestaurantExcelItem(row->id)) << "sponsored food " << row->id;

  for (auto language : {engine::SystemLanguage::English, engine::SystemLanguage::ChineseSimplified}) {
    // The table's id is the language's enum value plus 1, so rows cannot be renumbered without
    // regard to the enum.
    auto row = t_.defaultLanguageConfig->Getdefault_languageExcelItem(static_cast<int>(language) + 1);
    ASSERT_TRUE(row);
    EXPECT_FALSE(row->jsonName.empty() || row->showName.empty());
  }

  int level = 1;
  for (const auto& row : t_.expConfig->items) {
    EXPECT_EQ(row->id, level++);
    EXPECT_GT(row->Expnum, 0);
  }
  // The counter ends one past the last id: after 30 rows it stands at 31. The level count is
  // therefore level - 1.
  EXPECT_GE(level - 1, 30);
}

TEST_F(TableContentTest, ChatLinesSuitTheFirstStreamAndKnownDress) {
  // Needs just one line that is for neither food 2 nor food 3; lines for those foods may be there
  // as well.
  bool firstStreamLine = false;
  for (const auto& row : t_.playerChatConfig->items) firstStreamLine |= row->Makefood != 2 && row->Makefood != 3;
  EXPECT_TRUE(firstStreamLine);
  for (const auto& row : t_.bulletChatConfig->items) {
    EXPECT_TRUE(row->Occasion >= 1 && row->Occasion <= 3) << row->id;
    // A decoration of 0 names no dress and is not looked up; any other value may belong to any of
    // the five dress tables.
    if (row->Decoration != 0) {
      EXPECT_TRUE(IsAnyDress(row->Decoration)) << row->id;
    }
  }
}

TEST_F(TableContentTest, EveryTextKeyIsListedForTranslation) {
  std::ifstream list(std::string(QUOBEL_GAME_SHEET_DIR) + "/localization-keys.txt");
  ASSERT_TRUE(list);
  std::set<std::string> keys;
  std::string line;
  while (std::getline(list, line))
    if (!line.empty() && line[0] != '#') keys.insert(line.substr(0, line.find('\t')));
  std::vector<std::string> used;
  for (const auto& r : t_.playerChatConfig->items) used.push_back(r->text);
  for (const auto& r : t_.bulletChatConfig->items) used.push_back(r->text);
  for (const auto& r : t_.investConfig->items) used.push_back(r->text);
  for (const auto& r : t_.taskConfig->items) {
    used.push_back(r->name);
    used.push_back(r->text);
  }
  // Some tables hold their text key as a number, while the list holds text, so the number is
  // written out before comparing. A key with leading zeros in the list would not match.
  for (const auto& r : t_.foodRestConfig->items) used.push_back(std::to_string(r->name));
  for (const auto& r : t_.tasksDailyConfig->items) used.push_back(std::to_string(r->text));
  for (const auto& r : t_.tasksLifeConfig->items) used.push_back(std::to_string(r->text));
  for (const auto& r : t_.pkLevelConfig->items) used.push_back(std::to_string(r->PKLevel));
  // An EXPECT, so one run reports all missing keys and not just the first.
  for (const auto& key : used) EXPECT_TRUE(keys.count(key)) << "key " << key << " is not in localization-keys.txt";
}

}  // namespace

TEST_F(TableContentTest, EveryDishSoundIsASoundItem) {
  auto text = engine::BuiltinResources::LoadText("Audio/AudioController");
  ASSERT_TRUE(text);
  std::set<std::string> sounds;
  auto items = nlohmann::json::parse(*text);
  // On this non-const JSON value, [] with a missing key adds a null that loops as empty. Missing
  // categories would therefore show up below as dishes without a sound, not as an exception here.
  for (auto& category : items["categories"])
    for (auto& item : category["items"]) sounds.insert(item["id"].get<std::string>());
  for (auto& dish : t_.foodRestConfig->items)
    EXPECT_TRUE(sounds.count(dish->eatVideo)) << "dish " << dish->id << " plays \"" << dish->eatVideo << "\"";
}
