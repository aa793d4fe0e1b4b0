// Start-up runs the SDK steps after the common start-up: a headless run leaves the launch,
// the online-time report and the version properties in the analytics log, and the next
// launch counts on from the preferences.
#include <gtest/gtest.h>

#include <fstream>
#include <set>

#include "BootedGame.h"
#include "engine/NativeBridge.h"
#include "engine/PublisherSdk.h"
#include "services/attribution/AFManager.h"
#include "services/ids/SDKID.h"

namespace {

class ServicesStartupTest : public testing_support::BootedGameTest {
 protected:
  // One run of the app: boot, `seconds` of frames, quit.
  void Run(double seconds) {
    RegisterGameComponents();
    RegisterGameStartup(engine());
    engine().Boot("Launch");
    RunFor(seconds);
    engine().Quit();
  }
  std::vector<nlohmann::ordered_json> LogLines() {
    std::vector<nlohmann::ordered_json> lines;
    std::ifstream in(dataDir_.path() / engine::PublisherSdk::kLogFile);
    // Each line is a JSON object of its own; parse throws on a broken one, which fails the test.
    for (std::string line; std::getline(in, line);) lines.push_back(nlohmann::ordered_json::parse(line));
    return lines;
  }
  static std::vector<nlohmann::ordered_json> Of(const std::vector<nlohmann::ordered_json>& lines,
                                                const std::string& event) {
    std::vector<nlohmann::ordered_json> out;
    for (auto& l : lines)
      if (l["type"] == "event" && l["event"] == event) out.push_back(l["params"]);
    return out;
  }
};

TEST_F(ServicesStartupTest, TwoHeadlessRunsLeaveTheLaunchesInTheAnalyticsLog) {
  // 25 seconds is long enough to pass the 20-second mark that the first app_run event reports.
  Run(25);
  EXPECT_FALSE(SDKID::HalcyId.empty());
  auto lines = LogLines();
  auto open = Of(lines, "app_open");
  ASSERT_EQ(open.size(), 1u);
  EXPECT_EQ(open[0]["count"], 1);
  EXPECT_EQ(open[0]["life_first"], true);
  EXPECT_EQ(open[0]["day_first"], true);
  auto runs = Of(lines, "app_run");
  ASSERT_GE(runs.size(), 1u);
  EXPECT_EQ(runs[0]["_duration"], 20);
  std::set<std::string> properties;
  // The properties may be spread over several user_info records, so their names are merged into
  // one set first.
  for (auto& l : lines)
    if (l["type"] == "user_info")
      for (auto& [key, value] : l["properties"].items()) properties.insert(key);
  EXPECT_TRUE(properties.count("_inst_ver"));
  EXPECT_TRUE(properties.count("_app_version"));
  EXPECT_EQ(Of(lines, "app_background").size(), 1u);  // quitting goes through focus loss
  auto foreground = Of(lines, "app_foreground");
  ASSERT_EQ(foreground.size(), 1u) << "the first focus report after start";
  EXPECT_LE(foreground[0]["background_duration"].get<int>(), 100) << "the time since start-up, in ms";

  Relaunch();
  Run(1);
  open = Of(LogLines(), "app_open");
  // The first run's event is still in the file, so the new one is at index 1, with the count
  // carried on from 1 to 2.
  ASSERT_EQ(open.size(), 2u);
  EXPECT_EQ(open[1]["count"], 2);
  EXPECT_EQ(open[1]["life_first"], false);
}

TEST_F(ServicesStartupTest, TheStartUpRunsInItsOrderBeforeTheFirstScene) {
  Run(5);
  const std::vector<std::string> order = {"初始化通用模块", "初始化SDKID",    "初始化崩溃报告", "初始化Halcy",
                                          "初始化归因",     "初始化分析服务", "初始化广告"};
  std::vector<std::size_t> at;
  for (const auto& step : order) {
    auto& records = log_.records();
    // Finds the first record whose text equals the step exactly. The positions are collected in
    // the expected order, so the steps ran in that order if the list is sorted.
    auto it = std::find_if(records.begin(), records.end(), [&](const engine::LogRecord& r) { return r.text == step; });
    ASSERT_NE(it, records.end()) << step;
    at.push_back(static_cast<std::size_t>(it - records.begin()));
  }
  EXPECT_TRUE(std::is_sorted(at.begin(), at.end()));
  EXPECT_TRUE(CrashAgent::IsStarted());  // the boot scene gave it the app id
  // is_empty throws when the path doesn't exist, so this also requires that the crash folder was
  // created.
  EXPECT_TRUE(std::filesystem::is_empty(dataDir_.path() / CrashAgent::kCrashFolder));
  auto attribution = AttributionSdk::Records();
  EXPECT_TRUE(std::any_of(attribution.begin(), attribution.end(), [](auto& r) { return r["type"] == "start"; }));
  auto analytics = AnalyticsServiceSdk::Records();
  EXPECT_TRUE(std::any_of(analytics.begin(), analytics.end(), [](auto& r) { return r["event"] == "session_start"; }));
  EXPECT_TRUE(engine::FindObjectOfType<AFManager>() != nullptr);
}

TEST_F(ServicesStartupTest, TheAdsStartOnceThoughTheNativeSideCallsBackAgain) {
  RegisterGameComponents();
  RegisterGameStartup(engine());
  engine().Boot("Launch");
  engine::Log::SetFilter(engine::LogLevel::Info);  // the starts show only in the log
  Frames(2);
  ASSERT_TRUE(AdsController::isInit);
  // The address is kept to show later that the repeated callback didn't put another platform
  // object in place.
  AdsPlatformBase* platform = &AdsController::Platform();
  engine::NativeBridge::AllowAds();
  Frames(2);
  EXPECT_EQ(&AdsController::Platform(), platform);
  int starts = 0;
  // The comparison adds 1 for each matching record. The step's line is expected twice, while the
  // unchanged address above shows that the platform itself was kept.
  for (auto& r : log_.records()) starts += r.text == "初始化广告";
  EXPECT_EQ(starts, 2);
}

}  // namespace
