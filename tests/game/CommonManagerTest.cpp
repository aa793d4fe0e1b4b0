// The common start-up: its order, the language list and selection, the interstitial
// switches of the online parameters and the A/B group.
#include <gtest/gtest.h>

#include <fstream>
#include <map>

#include "PlayerStateFixture.h"
#include "engine/DateTime.h"
#include "framework/save/GameSaveClass.h"
#include "game/GameComponents.h"

using KorvoSDK::GameSaveClass;
using namespace testing_support;

namespace {

// Drives CommonManager against planted saves, language tables, device languages and online
// parameters, then checks its index, the saved value, the lookup's language and the publisher's
// records. The manager, the store, the device facts and the random generator are shared by the
// whole process, so a test that needs a first start deletes the saved key and drops the manager
// before calling an Init method. The first test instead boots the whole game, to check the order
// in which the services start.
class CommonManagerTest : public PlayerStateTest {
 protected:
  CommonManagerTest() {
    UseTerms("key,en,zh-Hans,ja,de\n604,Kitty,小猫咪,Neko,Katze\n");
    StartPublisher();
    engine::NativeDevice::Facts().language = "en-US";
  }
  // The device facts outlive the fixture, so a language set by one test would otherwise decide the
  // first language of the next.
  ~CommonManagerTest() override { engine::NativeDevice::Facts().language = "en-US"; }

  // The languages A to D of the edge cases, as the table numbers them.
  void UseLanguages(std::vector<std::string> names) {
    std::vector<default_languageExcelItem> rows;
    // Ids start at 2 as in the table, so four names get the ids 2 to 5 while their list indexes
    // run from 0 to 3.
    int id = 2;
    for (auto& n : names) rows.push_back(LanguageRow(id++, n));
    Tables().defaultLanguageConfig = MakeTable<default_languageExcelData>(rows);
  }
  CommonManager& Common() { return CommonManager::Instance(); }
  // Returns the index reached after each step, not only the last. Every step goes through
  // ChangeLanguage, so the walk also moves the saved language.
  std::vector<int> Walk(std::initializer_list<int> steps) {
    std::vector<int> at;
    for (int s : steps) {
      Common().ChangeLanguage(s);
      at.push_back(Common().languageIndex);
    }
    return at;
  }

  // The publisher SDK's online parameters, as its settings file holds them.
  void OnlineParams(const nlohmann::json& params) {
    // The stream is a temporary that closes at the end of the statement, so the file is complete
    // before anything reads it. Each call replaces the earlier parameters as a whole.
    std::ofstream(dataDir_.path() / engine::PublisherSdk::kOnlineParamsFile) << params.dump();
  }
  // The A/B groups sent as user properties.
  static std::vector<std::string> Groups() {
    std::vector<std::string> out;
    // Other user properties go into the same records, so only those carrying the group's key
    // count. The list reaches back to the last ClearRecords.
    for (auto& r : engine::PublisherSdk::Records())
      if (r["type"] == "user_info" && r["properties"].contains("_chnl_ab")) out.push_back(r["properties"]["_chnl_ab"]);
    return out;
  }
};

TEST_F(CommonManagerTest, StartUpRunsInItsFixedOrderAsTheFirstHook) {
  // Stored by an earlier run: coins, and yesterday's daily progress.
  Store().SaveGlobleData(GameSaveClass::SavePlayerMoney, 12);
  Store().SaveGlobleData(GameSaveClass::SavePlayTimeDay, engine::DateTime::Now().AddDays(-1).Ticks());
  Store().SaveGlobleData(GameSaveClass::SaveDailyTaskDict,
                         TaskManager::DailyDict{{1, DailyTaskData{1, 3, 2, 1, false}}});
  // The values are synced before the manager is dropped, because the boot below has to find them
  // through a new store and not in the old one's memory.
  Store().SyncGlobleData();
  KorvoSDK::SingleTon<KorvoSDK::LocalDataManager>::SetInstance(nullptr);
  // Without this the boot would find the fixture's tables already in place, and the check on the
  // rebuilt daily tasks would prove nothing about loading order.
  GameTableManager::SetInstance(nullptr);

  // A Chinese device starts the game in Simplified Chinese from the shipped table.
  engine::NativeDevice::Facts().language = "zh-CN";
  engine::Engine::Get().System<engine::LocalizationManager>() = engine::LocalizationManager();  // the shipped terms
  RegisterGameComponents();
  RegisterGameStartup(engine());
  // Starts at -1, so a hook that never ran fails the check just as a profile without its coins
  // would.
  int moneyAtLaterHook = -1;
  // Added after RegisterGameStartup, so it runs behind the game's own hook and sees what that one
  // has set up.
  engine().AddStartupHook([&] { moneyAtLaterHook = GameMainManager::Instance().PlayerMoney(); });
  engine().Boot("Launch");

  EXPECT_EQ(moneyAtLaterHook, 12) << "the store opened before the profile, both before later hooks";
  const auto& daily = TaskManager::Instance().DailyTaskDict();
  // Only one daily task was planted, so a larger count can come only from a rebuild out of the
  // task table.
  EXPECT_GT(daily.size(), 1u) << "the tables were loaded when the profile's daily reset rebuilt the tasks";
  EXPECT_EQ(daily.at(1).currentValue, 0);
  EXPECT_EQ(GameMainManager::Instance().PlayerName(), "小猫咪")
      << "the profile loaded before the language was selected";
  EXPECT_EQ(Common().languageIndex, 2);
  EXPECT_EQ(Common().languageJsonList[2], "zh-Hans");
  EXPECT_EQ(engine::LocalizationManager::Instance().CurrentLanguage(), "zh-Hans");
  EXPECT_EQ(Saved(GameSaveClass::SaveLanguage, -1), 2);
  EXPECT_EQ(AnalyticsController::GetCurrentGold(), 12) << "analytics read the loaded profile";
}

TEST_F(CommonManagerTest, ShippedLanguagesAreEachReachableOnTheirDeviceAndByStepping) {
  auto& lookup = engine::LocalizationManager::Instance();
  lookup = engine::LocalizationManager();  // the shipped terms
  Tables().Init();
  const std::pair<const char*, const char*> devices[] = {
      {"zh-CN", "zh-Hans"}, {"zh-TW", "zh-Hans"}, {"en-US", "en"}, {"ja-JP", "en"}, {"ko-KR", "en"}};
  for (auto [device, language] : devices) {
    engine::NativeDevice::Facts().language = device;
    // InitLanguage saves its choice, and a valid saved index wins over the device. With the key
    // left in place, the first device's language would answer for all the later ones.
    Store().DelGlobleKey(GameSaveClass::SaveLanguage);
    CommonManager::SetInstance(nullptr);
    Common().InitLanguage();
    EXPECT_EQ(lookup.CurrentLanguage(), language) << device;
  }
  // From English the arrows reach Simplified Chinese both ways, and come back.
  engine::NativeDevice::Facts().language = "en-US";
  Store().DelGlobleKey(GameSaveClass::SaveLanguage);
  CommonManager::SetInstance(nullptr);
  Common().InitLanguage();
  std::vector<std::string> seen;
  for (int step : {+1, +1, -1, -1}) {
    Common().ChangeLanguage(step);
    seen.push_back(lookup.CurrentLanguage());
  }
  // Index 0 is English and index 2 Simplified Chinese, with index 1 stepped over, so either arrow
  // swaps the two.
  EXPECT_EQ(seen, (std::vector<std::string>{"zh-Hans", "en", "zh-Hans", "en"}));
}

TEST_F(CommonManagerTest, FourLanguagesStepOverIndexOne) {
  UseLanguages({"A", "B", "C", "D"});
  Common().InitLanguage();
  ASSERT_EQ(Common().languageIndex, 0);
  Listen({GameEvent::OnLanguageChange});
  // Going up from 0, the walk passes over 1 to 2, then 3, then wraps to 0; going down it wraps to
  // 3, then 2, then passes over 1 to 0. Each of the six steps raises the change event once.
  EXPECT_EQ(Walk({+1, +1, +1, -1, -1, -1}), (std::vector<int>{2, 3, 0, 3, 2, 0}));
  EXPECT_EQ(heard_.size(), 6u);
  EXPECT_EQ(Saved(GameSaveClass::SaveLanguage, -1), 0);
}

// With two languages the only other index is 1, which is stepped over, so every step ends on 0
// again, just as with a single language.
TEST_F(CommonManagerTest, TwoAndOneLanguagesStayOnTheFirst) {
  for (auto names : {std::vector<std::string>{"A", "B"}, std::vector<std::string>{"A"}}) {
    UseLanguages(names);
    Common().InitLanguage();
    EXPECT_EQ(Walk({+1, -1, -1, +1}), (std::vector<int>{0, 0, 0, 0})) << names.size() << " languages";
  }
}

TEST_F(CommonManagerTest, ChangingTheLanguageSwitchesTheLookupWhenItKnowsIt) {
  auto& lookup = engine::LocalizationManager::Instance();
  UseLanguages({"en", "zh-Hans", "ja", "xx"});
  Common().InitLanguage();
  EXPECT_EQ(lookup.CurrentLanguage(), "en");
  // One step up from "en" lands on "ja" at index 2, because "zh-Hans" sits at the skipped index 1
  // in this list.
  Common().ChangeLanguage(+1);
  EXPECT_EQ(lookup.CurrentLanguage(), "ja");
  EXPECT_EQ(lookup.GetTranslation(604), "Neko");
  Common().ChangeLanguage(+1);  // "xx" is unknown: the lookup stays, the index moves
  EXPECT_EQ(lookup.CurrentLanguage(), "ja");
  EXPECT_EQ(Common().languageIndex, 3);
  EXPECT_EQ(Saved(GameSaveClass::SaveLanguage, -1), 3);
}

TEST_F(CommonManagerTest, FirstLanguageComesFromTheSaveElseTheDevice) {
  // Table ids are the device language number + 1: en 2, zh-Hans 3 and 4, ja 5, de 8.
  std::vector<default_languageExcelItem> rows = {LanguageRow(2, "en"), LanguageRow(3, "zh-Hans"),
                                                 LanguageRow(4, "zh-Hans"), LanguageRow(5, "ja"), LanguageRow(8, "de")};
  Tables().defaultLanguageConfig = MakeTable<default_languageExcelData>(rows);
  struct Case {
    const char* device;
    // Empty means that no language was saved, so the key is deleted and the device decides.
    std::optional<int> saved;
    int index;
  };
  // The two zh-Hans rows merge, giving en 0, zh-Hans 1, ja 2, de 3. "ko-KR" is not in the list and
  // starts at 0; "zh-TW" leads to the skipped index 1 and also starts at 0. A saved 3 beats the
  // device, and a saved 1 becomes 0 rather than the device's 2. Saved 9 and -4 are out of range,
  // so "ja" decides and gives 2.
  const Case cases[] = {
      {"ja-JP", std::nullopt, 2},
      {"de", std::nullopt, 3},
      {"ko-KR", std::nullopt, 0},
      {"zh-TW", std::nullopt, 0},
      {"ja", 3, 3},
      {"ja", 1, 0},
      {"ja", 9, 2},
      {"ja", -4, 2},
  };
  for (const auto& c : cases) {
    engine::NativeDevice::Facts().language = c.device;
    if (c.saved) {
      Plant(GameSaveClass::SaveLanguage, *c.saved);
    } else {
      Store().DelGlobleKey(GameSaveClass::SaveLanguage);
    }
    CommonManager::SetInstance(nullptr);
    Common().InitLanguage();
    EXPECT_EQ(Common().languageJsonList, (std::vector<std::string>{"en", "zh-Hans", "ja", "de"}));
    EXPECT_EQ(Common().languageNameList.size(), 4u);
    EXPECT_EQ(Common().languageIndex, c.index) << c.device << " saved " << c.saved.value_or(-99);
    // The corrected index is written back, so a bad saved value such as 9 is replaced by 2.
    EXPECT_EQ(Saved(GameSaveClass::SaveLanguage, -1), c.index);
  }
  EXPECT_EQ(engine::LocalizationManager::Instance().CurrentLanguage(), "ja");
}

TEST_F(CommonManagerTest, InterstitialSwitchesFromTheOnlineParameters) {
  struct Case {
    std::optional<std::string> value;
    bool extra;
    int seconds;
  };
  // The switch is off for a missing, empty or "0" value and on for anything else, even "abc". The
  // time has to be a number as a whole: "12s" falls back to 45, while "0" is a valid time and
  // stays 0. The manager is kept between cases, so an answer remembered from an earlier one would
  // fail here.
  for (const auto& c : {Case{std::nullopt, false, 45}, Case{"", false, 45}, Case{"0", false, 0}, Case{"1", true, 1},
                        Case{"30", true, 30}, Case{"abc", true, 45}, Case{"12s", true, 45}}) {
    OnlineParams(c.value ? nlohmann::json{{"Insert_place", *c.value}, {"Insert_time", *c.value}}
                         : nlohmann::json::object());
    EXPECT_EQ(Common().GetNextBtnNeedInsert(), c.extra) << c.value.value_or("(unset)");
    EXPECT_EQ(Common().GetInsertTime(), c.seconds) << c.value.value_or("(unset)");
  }
  EXPECT_TRUE(log_.Contains(engine::LogLevel::Info, "Insert_place12s"));
  EXPECT_TRUE(log_.Contains(engine::LogLevel::Info, "Insert_time30"));
}

TEST_F(CommonManagerTest, BeforeThePublisherStartsTheOnlineParametersAreEmpty) {
  HalcyController::ResetForTests();
  // If these were read, the results would be true and 30; false and 45 show that the defaults
  // apply even with the file in place.
  OnlineParams({{"Insert_place", "1"}, {"Insert_time", "30"}});
  EXPECT_FALSE(Common().GetNextBtnNeedInsert());
  EXPECT_EQ(Common().GetInsertTime(), 45);
}

TEST_F(CommonManagerTest, ABGroupIsDrawnOnceHalfAndHalf) {
  int groupA = 0;
  for (std::uint32_t seed = 0; seed < 40; ++seed) {
    Store().DelGlobleKey(GameSaveClass::SavePlayerAB);
    CommonManager::SetInstance(nullptr);
    engine::Random::InitState(seed);
    // Draws the expected group from the same seed: a number from 0 to 99, with "A" below 50. The
    // draw moves the generator on, so it is seeded again before InitABTest, whose own draw must
    // then be the first one after seeding.
    const std::string expected = engine::Random::Range(0, 100) < 50 ? "A" : "B";
    engine::Random::InitState(seed);
    // Clears the records so that Groups() holds just this round's group, which has to be sent
    // exactly once.
    engine::PublisherSdk::ClearRecords();
    Common().InitABTest();
    ASSERT_TRUE(Common().PlayerAB());
    EXPECT_EQ(*Common().PlayerAB(), expected);
    EXPECT_EQ(Groups(), (std::vector<std::string>{expected}));
    EXPECT_EQ(Saved<std::string>(GameSaveClass::SavePlayerAB, ""), expected);
    groupA += expected == "A";
  }
  // The bounds are loose, 6 to 34 of 40, and only make sure that both groups turn up. The seeds
  // are fixed, so the count is the same on every run.
  EXPECT_GT(groupA, 5);
  EXPECT_LT(groupA, 35);

  // A drawn group stays.
  Plant<std::string>(GameSaveClass::SavePlayerAB, "B");
  CommonManager::SetInstance(nullptr);
  engine::PublisherSdk::ClearRecords();
  // A new manager has no group until InitABTest runs, even with one saved. The saved group is then
  // taken over without being sent again, so the records stay empty.
  EXPECT_FALSE(Common().PlayerAB());
  Common().InitABTest();
  EXPECT_EQ(*Common().PlayerAB(), "B");
  EXPECT_TRUE(Groups().empty());
  EXPECT_TRUE(log_.Contains(engine::LogLevel::Info, "PlayerAB B"));
}

}  // namespace
