// The registry loading the built table assets (bin/resources/Tables).
#include "config/GameTableManager.h"

#include <gtest/gtest.h>

#include "EngineTest.h"
#include "framework/StringUtility.h"

namespace {

// Checks the order in which a registry asks a table source for its assets, which collections the
// loaded tables land in, and how loading stops on a missing asset or a repeated key. Some tests
// pass Init a lambda that wraps the builtin source, so they can record, withhold or alter one
// asset and let the rest through. The fixture's own registry serves all tests but the last, which
// loads the shared instance and so leaves its tables in place afterwards.
class GameTableManagerTest : public testing_support::EngineTest {
 protected:
  GameTableManager tables_;
};

std::vector<int> Keys(const std::map<int, std::shared_ptr<TeaStepExcelData>>& dictionary) {
  std::vector<int> keys;
  for (const auto& [key, table] : dictionary) keys.push_back(key);
  return keys;
}

TEST_F(GameTableManagerTest, LoadsEveryAssetInTheFixedOrder) {
  std::vector<std::string> loaded;
  auto builtin = tables::BuiltinTableSource();
  tables_.Init([&](const std::string& name) {
    // The source is asked for a name with the folder in front, so the prefix is cut before
    // comparing: "Tables/Invest" is recorded as "Invest".
    loaded.push_back(name.substr(std::string(tables::kTableFolder).size()));
    return builtin(name);
  });
  const std::vector<std::string> order = {
      "Step1Cups",        "Step2Boba",  "Step3Fruit",    "Step4Drink",   "Step5Cuplid",    "Step6Label",
      "Step7Straw",       "Ham1Bottom", "Ham2Meat",      "Ham3Cheese",   "Ham4Dishes",     "Ham5Sauce",
      "Ham6Bread",        "Ham7Flag",   "Pizza1Sauce",   "Pizza2Cheese", "Pizza3Meat",     "Pizza4Seasoning",
      "Tanghulu",         "PlayerChat", "BulletChat",    "DrinkColor",   "Invest",         "Lottery",
      "default_language", "Globals",    "StepTask",      "Foodeat",      "TasksDaily",     "TasksLife",
      "Foodrestaurant",   "PKgame",     "RandomName",    "ExperienceB",  "Task",           "TasksBubble",
      "PK_level",         "Skin1Cat",   "Skin2Clothing", "Skin3Desk",    "Skin4Wallpaper", "Skin5Props"};
  // Whole vectors are compared, so a new table or a changed load step has to be entered in the
  // list above at the same position.
  EXPECT_EQ(loaded, order);
  for (auto* table : {tables_.step1CupsConfig.get(), tables_.tanghuluConfig.get(), tables_.ham7FlagConfig.get()})
    ASSERT_TRUE(table && !table->items.empty());
  EXPECT_TRUE(tables_.pkLevelConfig && tables_.expConfig && tables_.globalsConfig && tables_.skin5PropsConfig);
}

TEST_F(GameTableManagerTest, StepDictionariesAndDressListUseTheWorkshopNumbers) {
  tables_.Init();
  EXPECT_EQ(Keys(tables_.stepConfig), (std::vector<int>{1, 2, 3, 4, 5, 6, 8}));
  // Key 7 stays vacant because the straw table sits under 8. Code that counts through the keys
  // from 1 must allow for the gap, since at(7) would throw.
  EXPECT_EQ(tables_.stepConfig.count(7), 0u);
  EXPECT_EQ(Keys(tables_.hamStepConfig), (std::vector<int>{1, 2, 3, 4, 5, 6, 7}));
  EXPECT_EQ(Keys(tables_.pizzaStepConfig), (std::vector<int>{1, 2, 3, 4}));
  EXPECT_EQ(tables_.stepConfig.at(1), tables_.step1CupsConfig);
  EXPECT_EQ(tables_.stepConfig.at(8), tables_.step7StrawConfig);
  EXPECT_EQ(tables_.hamStepConfig.at(7), tables_.ham7FlagConfig);
  EXPECT_EQ(tables_.pizzaStepConfig.at(4), tables_.pizza4SeasoningConfig);
  ASSERT_EQ(tables_.skinConfig.size(), 5u);
  EXPECT_EQ(tables_.skinConfig[1], tables_.skin2ClothConfig);
  EXPECT_EQ(tables_.skinConfig[4], tables_.skin5PropsConfig);
  // The DressType values double as indexes into skinConfig, so the list's order and the enum's
  // numbers have to change together.
  EXPECT_EQ(tables_.skinConfig[static_cast<int>(DressType::Cat)], tables_.skin1CatConfig);
  EXPECT_EQ(tables_.skinConfig[static_cast<int>(DressType::Shirt)], tables_.skin2ClothConfig);
  EXPECT_EQ(tables_.skinConfig[static_cast<int>(DressType::Desk)], tables_.skin3DeskConfig);
  EXPECT_EQ(tables_.skinConfig[static_cast<int>(DressType::Bg)], tables_.skin4WallpaperConfig);
  EXPECT_EQ(KorvoSDK::StringUtility::StringToEnum<DressType>("Bg"), DressType::Bg) << "a cell may name a dress type";

  tables_.Init();  // a second call starts from fresh collections
  EXPECT_EQ(tables_.skinConfig.size(), 5u);
  EXPECT_EQ(tables_.stepConfig.size(), 7u);
}

TEST_F(GameTableManagerTest, MissingAssetStopsNamingIt) {
  auto builtin = tables::BuiltinTableSource();
  try {
    // The source reports an absent asset as nullopt. Invest stands between DrinkColor and Lottery
    // in the load order, and the two checks at the end rely on those neighbours.
    tables_.Init([&](const std::string& name) { return name == "Tables/Invest" ? std::nullopt : builtin(name); });
    ADD_FAILURE() << "a missing asset was accepted";
  } catch (const TableLoadError& e) {
    EXPECT_STREQ(e.what(), "GameTableManager.Init() table asset \"Invest\" is missing");
  }
  EXPECT_TRUE(tables_.drinkColorConfig);  // loaded before it
  EXPECT_FALSE(tables_.lotteryConfig);    // nothing after it
}

TEST_F(GameTableManagerTest, RepeatedKeyStopsNamingAssetAndKey) {
  auto builtin = tables::BuiltinTableSource();
  auto source = [&](const std::string& name) -> std::optional<std::string> {
    auto text = builtin(name);
    if (name != "Tables/Lottery" || !text) return text;
    auto asset = nlohmann::json::parse(*text);
    // Appends a copy of the third row, so its key occurs twice. The expected message ends in "Key:
    // 3", which holds as long as that row keeps id 3.
    asset["items"].push_back(asset["items"][2]);
    return asset.dump();
  };
  try {
    tables_.Init(source);
    ADD_FAILURE() << "a repeated key was accepted";
  } catch (const TableLoadError& e) {
    EXPECT_STREQ(
        e.what(),
        "GameTableManager.Init() table asset \"Lottery\": An item with the same key has already been added. Key: 3");
  }
}

TEST_F(GameTableManagerTest, SingletonLoadsFromTheBuiltinResources) {
  auto& manager = GameTableManager::Instance();
  EXPECT_EQ(&manager, &GameTableManager::Instance());
  manager.Init();
  EXPECT_EQ(manager.expConfig->GetExpnum(1), manager.expConfig->items.front()->Expnum);
  // A level without a row answers 0, so the table must not grow as far as id 1000.
  EXPECT_EQ(manager.expConfig->GetExpnum(1000), 0);
}

}  // namespace
