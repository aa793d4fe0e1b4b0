/*
 * Checks the values the services read at start-up: the shipped ids, the version code, the run
 * configuration and the flags kept in PlayerPrefs. Tests set their input as a version, component
 * fields, a stored preference or a date in now, then read the result through the service classes.
 * Much of that state is static or stored, so within a test one step sees what the step before
 * left. The calendar tests lean on this, as a call may rewrite the lastDay record that the next
 * one is compared with.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "ServicesTest.h"
#include "engine/Application.h"
#include "engine/DebugLogConsole.h"
#include "engine/GameObject.h"
#include "engine/PlayerPrefs.h"
#include "engine/Scene.h"
#include "framework/EventCenter.h"
#include "framework/time/TimeUtils.h"
#include "services/LocalClock.h"
#include "services/ads/AdsEvent.h"
#include "services/config/GameConfig.h"
#include "services/config/SDKLocalData.h"
#include "services/ids/CurrentBundleVersion.h"
#include "services/ids/SDKID.h"
#include "services/ids/SDKIDIDConfig.h"

using engine::DateTime;
using engine::LogLevel;
using engine::PlayerPrefs;
using services_testing::ServicesTest;

class RunConfigurationTest : public ServicesTest {};

// ---- service ids -------------------------------------------------------------------------

TEST_F(RunConfigurationTest, InitIDsCopiesTheTwelveIdsOfTheShippedConfiguration) {
  auto text = engine::BuiltinResources::LoadText(SDKIDIDConfig::kResourceName);
  ASSERT_TRUE(text);
  auto file = nlohmann::json::parse(*text);
  EXPECT_EQ(SDKID::AfDevKey, "");
  SDKID::InitIDs();
  const std::pair<const char*, const std::string*> copied[] = {
      {"ProjectId", &SDKID::ProjectId},
      {"CrashReportId", &SDKID::CrashReportId},
      {"AfDevKey", &SDKID::AfDevKey},
      {"AfAppId", &SDKID::AfAppId},
      {"HalcyId", &SDKID::HalcyId},
      {"TpAppId", &SDKID::TpAppId},
      {"TpRewardVideoId", &SDKID::TpRewardVideoId},
      {"TpInsertId", &SDKID::TpInsertId},
      {"TpBannerId", &SDKID::TpBannerId},
      {"TpSpId", &SDKID::TpSpId},
      {"AdNetworkAppId", &SDKID::AdNetworkAppId},
      {"AdNetworkAppKey", &SDKID::AdNetworkAppKey},
  };
  for (auto& [key, field] : copied) EXPECT_EQ(*field, file.value(key, "")) << key;
  // A key missing from the file is expected to be empty, so the loop above would also pass with a
  // file that holds no ids; this asks for one real value.
  EXPECT_FALSE(SDKID::AfDevKey.empty());
  // No id value reaches the log.
  for (auto& record : log_.records())
    for (auto& [key, field] : copied)
      if (!field->empty()) {
        // An empty id is skipped because searching for an empty text matches at position 0 and
        // would fail for each record.
        EXPECT_EQ(record.text.find(*field), std::string::npos) << key;
      }
}

TEST_F(RunConfigurationTest, FieldsTheConfigurationLeavesOutStayEmpty) {
  auto config = SDKIDIDConfig::Parse(R"({"HalcyId": "h1", "AfDevKey": ""})");
  EXPECT_EQ(config.HalcyId, "h1");
  EXPECT_EQ(config.AfDevKey, "");
  EXPECT_EQ(config.MediationKey, "");
  EXPECT_EQ(config.AdNetworkAppKey, "");
  EXPECT_THROW(SDKIDIDConfig::Parse("[1, 2]"), std::runtime_error);
}

// ---- version -----------------------------------------------------------------------------

TEST_F(RunConfigurationTest, VersionCodeDropsTheDots) {
  // The digits are joined into one number, so codes do not sort like versions: 1.10.2 gives 1102,
  // but the later 2.0 gives 20. 99999.99999 would be 9999999999, more than an int holds.
  const std::pair<const char*, int> cases[] = {
      {"1.2.3", 123},
      {"1.10.2", 1102},
      {"2.0", 20},
      {"1.0.5", 105},
      {"7", 7},
      // Anything but digits and dots, or a number too large, gives 0.
      {"1.2-beta", 0},
      {"-1.2", 0},
      {"1 .2", 0},
      {"99999.99999", 0},
  };
  for (auto& [version, code] : cases) {
    engine::Application::SetVersionForTests(version);
    EXPECT_EQ(CurrentBundleVersion::version(), version);
    EXPECT_EQ(CurrentBundleVersion::bunldeVersionCode(), code) << version;
  }
  // An empty text as such gives 0; an empty application version is first replaced by 1.0.0, hence
  // 100.
  EXPECT_EQ(CurrentBundleVersion::CodeOf(""), 0);
  engine::Application::SetVersionForTests("");
  EXPECT_EQ(CurrentBundleVersion::version(), "1.0.0");
  EXPECT_EQ(CurrentBundleVersion::bunldeVersionCode(), 100);
}

// ---- run configuration -------------------------------------------------------------------

TEST_F(RunConfigurationTest, WakeRulesForRunModeClipPackageAndAds) {
  struct Case {
    RunMode mode;
    bool clip;
    bool editorAds;
    bool ads;
    LogLevel filter;
    bool console;
  };
  // Release forces ads on, the filter to Error and the console off, whatever the other two fields
  // say. In Debug the filter is Info, the console needs a build that is no clip package, and ads
  // need that as well as haveAd.
  const Case cases[] = {
      {RunMode::Release, false, false, true, LogLevel::Error, false},
      {RunMode::Release, true, false, true, LogLevel::Error, false},
      {RunMode::Release, false, true, true, LogLevel::Error, false},
      {RunMode::Debug, false, false, false, LogLevel::Info, true},
      {RunMode::Debug, false, true, true, LogLevel::Info, true},
      {RunMode::Debug, true, true, false, LogLevel::Info, false},
      {RunMode::Debug, true, false, false, LogLevel::Info, false},
  };
  for (const auto& k : cases) {
    // The filter starts at the opposite of what the case expects, so it can only match if waking
    // the component set it.
    engine::Log::SetFilter(k.mode == RunMode::Release ? LogLevel::Info : LogLevel::Error);
    auto* parent = engine::GameObject::Create("Boot");
    auto* go = engine::GameObject::Create("Config", parent);
    // The object is inactive while the component is added and its fields are filled; the wake
    // rules then run on SetActive(true) and see the case's values, not the defaults.
    go->SetActive(false);
    auto* config = go->AddComponent<GameConfig>();
    config->runMode = k.mode;
    config->isClipPackage = k.clip;
    config->haveAd = k.editorAds;
    go->SetActive(true);
    std::string what = std::to_string(static_cast<int>(k.mode)) + " clip " + std::to_string(k.clip) + " ads " +
                       std::to_string(k.editorAds);
    EXPECT_EQ(config->haveAd, k.ads) << what;
    EXPECT_EQ(engine::Log::Filter(), k.filter) << what;
    // The console is a sibling of the configuration object, named after its template.
    auto* console = parent->Find("DebugLogConsole");
    EXPECT_EQ(console != nullptr, k.console) << what;
    if (console) {
      EXPECT_TRUE(console->GetComponent<engine::DebugLogConsole>());
    }
    engine::Destroy(parent);
    Frame();
  }
  engine::Log::SetFilter(LogLevel::Info);
}

TEST_F(RunConfigurationTest, FirstAccessWithoutASceneObjectCreatesADebugRunWithConsole) {
  GameConfig* config = GameConfig::Instance();
  ASSERT_TRUE(config);
  EXPECT_EQ(config->runMode, RunMode::Debug);
  EXPECT_FALSE(config->haveAd);
  EXPECT_TRUE(engine::GameObject::FindGlobal("DebugLogConsole"));
  EXPECT_EQ(GameConfig::Instance(), config);
}

// ---- local service flags -----------------------------------------------------------------

TEST_F(RunConfigurationTest, LocalFlagsReadTheirDefaultsAndStoreBoolsAsOneAndZero) {
  EXPECT_EQ(SDKLocalData::OnLineTime(), 0);
  EXPECT_EQ(SDKLocalData::TotalOnLineTime(), 0);
  EXPECT_TRUE(SDKLocalData::IsNewUser());
  EXPECT_EQ(SDKLocalData::CurrentVersionLaunchCount(), 1);
  EXPECT_EQ(SDKLocalData::FirstInstallVersion(), "");
  EXPECT_FALSE(SDKLocalData::IsPraised());
  EXPECT_FALSE(SDKLocalData::IsNatureUser());
  EXPECT_EQ(SDKLocalData::IntsertAdShowedCount(), 0);
  EXPECT_EQ(SDKLocalData::RewardAdShowedCount(), 0);

  SDKLocalData::SetIsNewUser(false);
  SDKLocalData::SetIsPraised(true);
  // The default of -1 tells a stored 0 from a key that was not written.
  EXPECT_EQ(PlayerPrefs::GetInt("IsNewUser", -1), 0);
  EXPECT_EQ(PlayerPrefs::GetInt("IsPraised", -1), 1);
  // Only a stored 1 is true.
  PlayerPrefs::SetInt("IsPraised", 2);
  EXPECT_FALSE(SDKLocalData::IsPraised());
  SDKLocalData::SetTotalOnLineTime(3600);
  EXPECT_EQ(PlayerPrefs::GetInt("TotalOnLineTime"), 3600);
}

TEST_F(RunConfigurationTest, AdCountSettersAnnounceEveryWrite) {
  struct Counter : std::enable_shared_from_this<Counter> {
    int heard = 0;
    void Hear() { ++heard; }
  };
  auto counter = std::make_shared<Counter>();
  // Registration takes a plain pointer, and the shared_ptr keeps the listener alive until the last
  // count is checked. Both ad counts raise this one event, so the third write, to the other count,
  // brings heard to 3.
  KorvoSDK::EventCenter::AddListener(AdsEvent::广告次数变化, counter.get(), &Counter::Hear);
  SDKLocalData::SetRewardAdShowedCount(3);
  EXPECT_EQ(counter->heard, 1);
  SDKLocalData::SetRewardAdShowedCount(3);  // same value: still announced
  EXPECT_EQ(counter->heard, 2);
  SDKLocalData::SetIntsertAdShowedCount(1);
  EXPECT_EQ(counter->heard, 3);
  EXPECT_EQ(PlayerPrefs::GetInt("IntsertAdShowedCount"), 1);
  EXPECT_EQ(SDKLocalData::RewardAdShowedCount(), 3);
}

TEST_F(RunConfigurationTest, TodayFirstLaunchOverACalendar) {
  struct Step {
    DateTime at;
    bool first;
  };
  // The steps run in order on one stored record: each true writes its date, and the next step is
  // compared with it. From 31 December 2025 to 1 January 2026 only the year grows; from 1 February
  // 2026 to 1 February 2027 day and month are equal, so the year must be looked at.
  const Step steps[] = {
      {{2025, 12, 30, 9, 0, 0}, true},                                       // first read ever
      {{2025, 12, 30, 9, 0, 1}, false},                                      // at once again
      {{2025, 12, 30, 23, 59, 59}, false}, {{2025, 12, 31, 0, 0, 0}, true},  // midnight
      {{2025, 12, 31, 23, 59, 59}, false}, {{2026, 1, 1, 0, 0, 1}, true},    // a new year: day and month both smaller
      {{2026, 1, 31, 10, 0, 0}, true},     {{2026, 2, 1, 1, 0, 0}, true},    // a new month
      {{2026, 2, 1, 22, 0, 0}, false},     {{2027, 2, 1, 22, 0, 0}, true},   // a year later, same day of the year
  };
  for (const auto& s : steps) {
    now = s.at;
    EXPECT_EQ(SDKLocalData::IsTodayFirstLaunch(), s.first) << KorvoSDK::TimeUtils::GetLocalTimeString(s.at);
  }
}

TEST_F(RunConfigurationTest, TodayFirstLaunchRewritesOnlyOnANewDay) {
  now = DateTime(2026, 3, 5, 12, 0, 0);
  PlayerPrefs::SetString("lastDay", "2026-03-04-23-00-00");
  EXPECT_TRUE(SDKLocalData::IsTodayFirstLaunch());
  EXPECT_EQ(PlayerPrefs::GetString("lastDay"), "2026-03-05-12-00-00");
  // On the same day the record keeps its old time, 01:00, and is not moved up to 12:00.
  PlayerPrefs::SetString("lastDay", "2026-03-05-01-00-00");
  EXPECT_FALSE(SDKLocalData::IsTodayFirstLaunch());
  EXPECT_EQ(PlayerPrefs::GetString("lastDay"), "2026-03-05-01-00-00");
}

TEST_F(RunConfigurationTest, TodayFirstLaunchAfterTheClockWasSetBack) {
  // A record later than today counts as a new day when its year, its month or its day is
  // smaller than today's; then today is written over it.
  struct Case {
    const char* stored;
    DateTime at;
    bool first;
  };
  // Year, month and day are compared one by one, not as a date. 5 March against 10 February: 5 is
  // less than 10, so it is a new day although March is later. 5 March against 1 March: no part is
  // smaller, so the record stays.
  const Case cases[] = {
      {"2026-03-05-12-00-00", {2026, 2, 10, 9, 0, 0}, true},  // the day is smaller
      {"2027-01-20-12-00-00", {2026, 6, 10, 9, 0, 0}, true},  // the month is smaller
      {"2026-03-05-12-00-00", {2026, 3, 1, 9, 0, 0}, false},  // none is smaller
      {"2026-03-05-12-00-00", {2026, 3, 5, 9, 0, 0}, false},  // the same day, earlier
  };
  for (const auto& c : cases) {
    now = c.at;
    PlayerPrefs::SetString("lastDay", c.stored);
    EXPECT_EQ(SDKLocalData::IsTodayFirstLaunch(), c.first) << c.stored;
    EXPECT_EQ(PlayerPrefs::GetString("lastDay"), c.first ? KorvoSDK::TimeUtils::GetLocalTimeString(c.at) : c.stored);
  }
}

TEST_F(RunConfigurationTest, TodayFirstLaunchReadsTheClockOnceAcrossMidnight) {
  // The clock ticks past midnight of 31 December between two readings. A day-old record
  // must still count as a new day, whichever reading is used.
  PlayerPrefs::SetString("lastDay", "2025-12-30-10-00-00");
  // Mixing two readings could miss the new day: with the year 2025 from the first and month 1 and
  // day 1 from the second, no part of 2025-12-30 is smaller. One reading gives either 31 December
  // or 1 January, and both count.
  int reads = 0;
  LocalClock::Set(
      [&reads] { return ++reads == 1 ? DateTime(2025, 12, 31, 23, 59, 59, 999) : DateTime(2026, 1, 1, 0, 0, 0); });
  EXPECT_TRUE(SDKLocalData::IsTodayFirstLaunch());
  EXPECT_EQ(reads, 1);
}
