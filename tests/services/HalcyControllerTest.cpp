/*
 * Launches the services on a clock the tests set and reads back the events and user properties the
 * publisher SDK recorded. A test may launch several times: each run finds the preferences the last
 * one saved, so counts and days go on, while ClearRecords() drops only what was recorded. Calendar
 * time is assigned through `now`; online seconds pass by running frames. Focus changes arrive
 * through GameConfig or by a direct OnFocus call.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <thread>

#include "ServicesTest.h"
#include "engine/Application.h"
#include "engine/NativeBridge.h"
#include "engine/PlayerPrefs.h"
#include "engine/PublisherSdk.h"
#include "engine/Time.h"
#include "framework/time/TimeUtils.h"
#include "services/ads/AdsController.h"
#include "services/analytics/AnalyticsController.h"
#include "services/config/GameConfig.h"
#include "services/config/SDKLocalData.h"
#include "services/halcy/HalcyController.h"

using engine::DateTime;
using engine::PlayerPrefs;
using nlohmann::ordered_json;
using services_testing::ServicesTest;

class HalcyControllerTest : public ServicesTest {
 protected:
  std::vector<int> RunDurations() {
    std::vector<int> out;
    for (auto& p : Events("app_run")) out.push_back(p["_duration"].get<int>());
    return out;
  }
  // Frames until the ticker counted that many seconds online (each period starts at the
  // tick that ended the last, so a period is a little over 1 s of frames).
  void RunUntilOnline(int seconds) {
    // The target is the running total, which reports do not reset: 20 s more after 45 means 65. If
    // the ticker stands still, the guard ends the loop and the expectations that follow fail
    // instead of the test hanging.
    for (int guard = 0; SDKLocalData::TotalOnLineTime() < seconds && guard < 100000; ++guard) Frame();
  }
};

TEST_F(HalcyControllerTest, FirstLaunchSetsTheVersionsAndOpensAsANewUser) {
  Launch();
  EXPECT_EQ(UserProperty("_inst_ver"), "1.0.0");
  EXPECT_EQ(UserProperty("_app_version"), "1.0.0");
  auto open = Events("app_open");
  ASSERT_EQ(open.size(), 1u);
  // Comparing the dumped text also fixes the types and the key order, with the counters after the
  // event's own parameters.
  EXPECT_EQ(open[0].dump(), R"({"count":1,"life_first":true,"day_first":true,"_day":1,"user_day":1,"user_24h":1})");
  EXPECT_FALSE(SDKLocalData::IsNewUser());
  EXPECT_EQ(SDKLocalData::FirstInstallVersion(), "1.0.0");
  EXPECT_EQ(PlayerPrefs::GetString("RegisterTime"), "2026-03-01-08-00-00");
  EXPECT_TRUE(log_.Contains(engine::LogLevel::Info, "注册时间：2026-03-01-08-00-00"));
  EXPECT_TRUE(
      log_.Contains(engine::LogLevel::Info, "[----打点测试----]  事件名：eventId=[app_open]      属性=[{\"count\":1,"));
}

// `_day` counts calendar days from the first launch, that day being 1: March 1 to April 1 gives
// 32. `user_day` counts the dates that had a launch, five here. `user_24h` rises by at most one
// per launch, once 24 hours have passed since the anchor.
TEST_F(HalcyControllerTest, DayCountersOverAScriptOfLaunches) {
  struct Step {
    DateTime at;
    int day, userDay, hours, count;
    bool dayFirst;
    const char* anchor;  // "LastHourTime" after the launch
  };
  // Each row starts from what the rows above saved, so a row put in between shifts the counts
  // below it.
  const Step script[] = {
      {{2026, 3, 1, 20, 0, 0}, 1, 1, 1, 1, true, "2026-03-01-20-00-00"},
      {{2026, 3, 1, 23, 0, 0}, 1, 1, 1, 2, false, "2026-03-01-20-00-00"},
      // The next calendar day, 10 hours after the first launch.
      {{2026, 3, 2, 6, 0, 0}, 2, 2, 1, 3, true, "2026-03-01-20-00-00"},
      {{2026, 3, 2, 19, 59, 59}, 2, 2, 1, 4, false, "2026-03-01-20-00-00"},
      {{2026, 3, 2, 20, 0, 0}, 2, 2, 2, 5, false, "2026-03-02-20-00-00"},  // 24 whole hours
      // 50 hours later: one step only, the anchor at the latest 20:00 not after now.
      {{2026, 3, 4, 22, 0, 0}, 4, 3, 3, 6, true, "2026-03-04-20-00-00"},
      // Earlier in the day than the anchor's time: yesterday's date at that time.
      {{2026, 3, 7, 7, 30, 0}, 7, 4, 4, 7, true, "2026-03-06-20-00-00"},
      // Across the end of the month, then of the year.
      {{2026, 4, 1, 0, 0, 1}, 32, 5, 5, 8, true, "2026-03-31-20-00-00"},
  };
  for (const auto& s : script) {
    now = s.at;
    engine::PublisherSdk::ClearRecords();
    Launch();
    std::string what = KorvoSDK::TimeUtils::GetLocalTimeString(s.at);
    auto open = Events("app_open");
    ASSERT_EQ(open.size(), 1u) << what;
    EXPECT_EQ(open[0]["_day"], s.day) << what;
    EXPECT_EQ(open[0]["user_day"], s.userDay) << what;
    EXPECT_EQ(open[0]["user_24h"], s.hours) << what;
    EXPECT_EQ(open[0]["count"], s.count) << what;
    EXPECT_EQ(open[0]["life_first"], s.count == 1) << what;
    EXPECT_EQ(open[0]["day_first"], s.dayFirst) << what;
    // After the first row the anchor moves only where user_24h rises, and it keeps the first
    // launch's time of day, 20:00:00.
    EXPECT_EQ(PlayerPrefs::GetString("LastHourTime"), s.anchor) << what;
    // Only the first launch sets the install version.
    EXPECT_EQ(UserProperty("_inst_ver").is_null(), s.count != 1) << what;
    EXPECT_EQ(UserProperty("_app_version"), "1.0.0") << what;
  }
}

// Two hours apart over New Year: the date differs, so both day counters reach 2, while user_24h
// stays at 1. Subtracting day-of-year numbers would give 1 - 365 here.
TEST_F(HalcyControllerTest, YearEndCountsAsANewDay) {
  now = DateTime(2025, 12, 31, 23, 0, 0);
  Launch();
  now = DateTime(2026, 1, 1, 1, 0, 0);
  engine::PublisherSdk::ClearRecords();
  Launch();
  auto open = Events("app_open").at(0);
  EXPECT_EQ(open.dump(), R"({"count":2,"life_first":false,"day_first":true,"_day":2,"user_day":2,"user_24h":1})");
}

TEST_F(HalcyControllerTest, NewVersionKeepsCountingLaunches) {
  Launch();
  engine::Application::SetVersionForTests("1.1.0");
  engine::PublisherSdk::ClearRecords();
  Launch();
  EXPECT_EQ(Events("app_open").at(0)["count"], 2);
  EXPECT_EQ(SDKLocalData::FirstInstallVersion(), "1.0.0");
  EXPECT_EQ(UserProperty("_app_version"), "1.1.0");
  EXPECT_TRUE(UserProperty("_inst_ver").is_null());
}

TEST_F(HalcyControllerTest, OnlineTickerReportsEveryTwentySecondsAndOnFocusLoss) {
  Launch();
  GameConfig* config = GameConfig::Instance();  // forwards the focus
  ASSERT_TRUE(config);
  RunUntilOnline(45);
  EXPECT_EQ(RunDurations(), (std::vector<int>{20, 20}));
  engine().SetFocus(false);
  // Two reports took 20 s each of the 45; losing the focus sends the remaining 5 at once.
  EXPECT_EQ(RunDurations(), (std::vector<int>{20, 20, 5}));
  ASSERT_EQ(Events("app_background").size(), 1u);
  EXPECT_EQ(Events("app_background")[0]["mode_name"], "back");
  EXPECT_EQ(UserProperty("_active_duration"), 45);
  EXPECT_EQ(SDKLocalData::OnLineTime(), 0);
  // Milliseconds since start-up, rounded up. The exact comparison needs that no frame runs between
  // the focus loss and this line.
  EXPECT_EQ(HalcyController::backgroundTime, static_cast<int>(std::ceil(engine::Time::realtimeSinceStartup() * 1000)));

  // No ticks while away; the foreground event tells how long.
  RunFor(10);
  EXPECT_EQ(SDKLocalData::TotalOnLineTime(), 45);
  engine().SetFocus(true);
  auto foreground = Events("app_foreground");
  ASSERT_EQ(foreground.size(), 2u) << "the first report after start, then this one";
  EXPECT_NEAR(foreground[1]["background_duration"].get<int>(), 10000, 20);
  // The 5 s sent at the focus loss no longer count, so the next report comes at 45 + 20 = 65, not
  // at 60.
  RunUntilOnline(65);
  EXPECT_EQ(RunDurations(), (std::vector<int>{20, 20, 5, 20}));
  EXPECT_EQ(SDKLocalData::TotalOnLineTime(), 65);
}

TEST_F(HalcyControllerTest, BackgroundDuringAFullscreenAdAndFirstForeground) {
  Launch();
  ASSERT_TRUE(GameConfig::Instance());  // forwards the focus
  Frame();                              // the engine's first focus report: the whole time since start-up
  int expected = static_cast<int>(std::ceil(engine::Time::realtimeSinceStartup() * 1000));
  ASSERT_EQ(Events("app_foreground").size(), 1u);
  EXPECT_EQ(Events("app_foreground").at(0)["background_duration"], expected);
  AdsController::isPlayingReward = true;
  HalcyController::OnFocus(false);
  EXPECT_EQ(Events("app_background").at(0)["mode_name"], "ad");
}

TEST_F(HalcyControllerTest, CountersGoOnACopyOfTheCallersParameters) {
  Launch();
  engine::PublisherSdk::ClearRecords();
  ordered_json mine = {{"level", 3}, {"_day", 99}};
  HalcyController::OnNewEvent("e", mine);
  EXPECT_EQ(mine.dump(), R"({"level":3,"_day":99})");
  // The counter replaces the caller's `_day` of 99 where it stood, second in the object; the
  // missing keys are appended.
  EXPECT_EQ(Events("e").at(0).dump(), R"({"level":3,"_day":1,"user_day":1,"user_24h":1})");
  HalcyController::OnNewEvent("bare");
  EXPECT_EQ(Events("bare").at(0).dump(), R"({"_day":1,"user_day":1,"user_24h":1})");
  HalcyController::OnNewEvent("one", "k", "v");
  EXPECT_EQ(Events("one").at(0).dump(), R"({"k":"v","_day":1,"user_day":1,"user_24h":1})");
}

// Nothing is launched here, so each call has to return without effect; the last check also
// requires that no native call was even tried.
TEST_F(HalcyControllerTest, BeforeInitEverythingIsQuietAndEmpty) {
  EXPECT_EQ(HalcyController::GetOnlineParamsByKey("Insert_place"), "");
  EXPECT_EQ(HalcyController::GetDeviceId(), "");
  HalcyController::OnNewEvent("e", ordered_json{{"a", 1}});
  HalcyController::FlushCurrentUserInfo("k", 1);
  HalcyController::SetProperty("k", "v");
  HalcyController::OnFocus(false);
  HalcyController::SendRunTime();
  AnalyticsController::GameStartEvent(1);
  EXPECT_TRUE(Records().empty());
  EXPECT_TRUE(engine::NativeBridge::Calls().empty());
}

TEST_F(HalcyControllerTest, OnlineParametersComeFromTheSettingsFile) {
  Launch();
  EXPECT_EQ(HalcyController::GetOnlineParamsByKey("Insert_place"), "");
  // Written after the launch and seen by the next query, so the values are not fixed at start-up.
  // The temporary stream closes at the end of the statement, before the file is read. Values other
  // than strings come back as compact JSON text.
  std::ofstream(dataDir_.path() / engine::PublisherSdk::kOnlineParamsFile)
      << R"({"Insert_place": "3", "Insert_time": 30, "other": {"a": true}})";
  EXPECT_EQ(HalcyController::GetOnlineParamsByKey("Insert_place"), "3");
  EXPECT_EQ(HalcyController::GetOnlineParamsByKey("Insert_time"), "30");
  EXPECT_EQ(HalcyController::GetOnlineParamsByKey("other"), R"({"a":true})");
  EXPECT_EQ(HalcyController::GetOnlineParamsByKey("missing"), "");
}

TEST_F(HalcyControllerTest, AnalyticsLogHoldsOneJsonLinePerRecord) {
  Launch();
  HalcyController::OnNewEvent("text", "name", "奶茶\xff");  // a damaged text is sent, not dropped
  std::ifstream in(engine::PublisherSdk::LogPath());
  std::vector<ordered_json> lines;
  // Parsing throws on a line that is not whole JSON, so a record broken over two lines fails here.
  for (std::string line; std::getline(in, line);) lines.push_back(ordered_json::parse(line));
  auto records = Records();
  ASSERT_EQ(lines.size(), records.size());
  for (std::size_t i = 0; i < lines.size(); ++i) EXPECT_EQ(lines[i], records[i]);
  // The byte 0xFF cannot occur in UTF-8; U+FFFD takes its place and the text before it is kept.
  EXPECT_EQ(Events("text").at(0)["name"], "奶茶\xef\xbf\xbd");
}

TEST_F(HalcyControllerTest, EventsFromOtherThreadsAllArrive) {
  Launch();
  engine::PublisherSdk::ClearRecords();
  constexpr int kThreads = 4, kEach = 200;
  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; ++t)
    threads.emplace_back([t] {
      for (int i = 0; i < kEach; ++i)
        AnalyticsController::Event("ads_revenue", AnalyticsController::EventArgs{"revenue", 0.01 * i, "adzcode", t});
    });
  // The main thread sends its 200 while the four others send 800, so both run at once. Counting
  // waits for the join, as a running thread could still add events.
  for (int i = 0; i < kEach; ++i) AnalyticsController::OpenUIEvent("main");
  for (auto& th : threads) th.join();
  EXPECT_EQ(Events("ads_revenue").size(), static_cast<std::size_t>(kThreads * kEach));
  EXPECT_EQ(Events("ui_open").size(), static_cast<std::size_t>(kEach));
}
