#include <gtest/gtest.h>

#include <fstream>

#include "EngineTest.h"
#include "engine/NativeBridge.h"
#include "engine/NativeDevice.h"
#include "engine/PublisherSdk.h"

using engine::NativeBridge;
using engine::NativeClass;
using engine::NativeDevice;
using engine::NativeValue;
using engine::PhoneNative;
using testing_support::EngineTest;
using testing_support::TempDir;

TEST(NativeDeviceSettings, SettingsFileOverridesTheHost) {
  TempDir dir;
  auto host = NativeDevice::Load(dir.path());
  EXPECT_FALSE(host.isTablet);
  EXPECT_TRUE(host.adsAllowed);
  EXPECT_EQ(host.reachability, engine::NetworkReachability::ReachableViaLocalAreaNetwork);
  EXPECT_GT(host.memoryMB, 0);

  std::ofstream(dir.path() / NativeDevice::kSettingsFile)
      << R"({"tablet": true, "networkReachable": false, "adsAllowed": false, "country": "BR", "language": "pt-BR", "memoryMB": 2048})";
  auto facts = NativeDevice::Load(dir.path());
  EXPECT_TRUE(facts.isTablet);
  EXPECT_EQ(facts.reachability, engine::NetworkReachability::NotReachable);
  EXPECT_FALSE(facts.adsAllowed);
  EXPECT_EQ(facts.country, "BR");
  EXPECT_EQ(facts.language, "pt-BR");
  EXPECT_EQ(facts.memoryMB, 2048);
}

TEST(NativeDeviceSettings, CountryFollowsTheLanguageRegionUnlessSet) {
  TempDir dir;
  std::ofstream(dir.path() / NativeDevice::kSettingsFile) << R"({"language": "ja-JP"})";
  EXPECT_EQ(NativeDevice::Load(dir.path()).country, "JP");
}

class NativeSideTest : public EngineTest {};

TEST_F(NativeSideTest, BridgeClassAnswersFromTheFactsAndRecordsEveryCall) {
  auto& facts = NativeDevice::Facts();
  facts.reachability = engine::NetworkReachability::NotReachable;
  facts.isTablet = true;
  NativeClass bridge(PhoneNative::kBridgeClass);
  EXPECT_EQ(bridge.CallStatic<std::string>("GetNetwork"), "notReachable");
  facts.reachability = engine::NetworkReachability::ReachableViaCarrierDataNetwork;
  EXPECT_EQ(bridge.CallStatic<std::string>("GetNetwork"), "MOBILE");
  EXPECT_TRUE(bridge.CallStatic<bool>("IsTablet"));
  bridge.CallStatic("DoVibrator", 100);
  bridge.CallStatic<std::string>("GetBuildVersion");
  NativeClass activity(PhoneNative::kActivityClass);
  activity.GetStatic(PhoneNative::kCurrentActivityField).Call("doVibrator", std::int64_t{40});
  auto calls = NativeBridge::Calls();
  ASSERT_EQ(calls.size(), 6u);
  EXPECT_EQ(calls[3].method, "DoVibrator");
  EXPECT_EQ(calls[3].args, (std::vector<NativeValue>{100}));
  EXPECT_EQ(calls[5].method, "doVibrator");
  EXPECT_EQ(calls[5].args, (std::vector<NativeValue>{std::int64_t{40}}));
  NativeBridge::ClearCalls();
  EXPECT_TRUE(NativeBridge::Calls().empty());
}

// An address goes to the browser the app set, and a missing browser is said in the log;
// without a browser set (headless, tests) it is only recorded.
TEST_F(NativeSideTest, AnOpenedAddressGoesToTheBrowserAndAMissingOneIsLogged) {
  NativeClass system(PhoneNative::kSystemClass);
  system.CallStatic("OpenURL", std::string("https://example.org/privacy-policy.html"));
  ASSERT_EQ(NativeBridge::CallsOf("OpenURL").size(), 1u);

  std::vector<std::string> opened;
  bool browserThere = true;
  NativeBridge::SetUrlOpener([&](const std::string& url, std::string& problem) {
    if (!browserThere) {
      problem = "no browser";
      return false;
    }
    opened.push_back(url);
    return true;
  });
  system.CallStatic("OpenURL", std::string("https://example.org/a"));
  EXPECT_EQ(opened, std::vector<std::string>{"https://example.org/a"});
  auto errors = [this] {
    int n = 0;
    for (auto& r : log_.records()) n += r.level == engine::LogLevel::Error && r.text.find("https://example.org/b") != std::string::npos;
    return n;
  };
  EXPECT_EQ(errors(), 0);
  browserThere = false;
  system.CallStatic("OpenURL", std::string("https://example.org/b"));
  EXPECT_EQ(errors(), 1);
  EXPECT_EQ(NativeBridge::CallsOf("OpenURL").size(), 3u);
  NativeBridge::SetUrlOpener({});
}

TEST_F(NativeSideTest, PublisherPluginKeepsTheAnalyticsLog) {
  NativeClass plugin(engine::PublisherSdk::kPluginClass);
  plugin.CallStatic("onNewEvent", std::string("app_open"), std::string(R"({"count":1,"life_first":true})"));
  plugin.CallStatic("flushCurrentUserInfo", std::string(R"({"_app_version":"1.0.0"})"));
  plugin.CallStatic("setUserProperty", std::string("k"), std::string("v"));
  auto records = engine::PublisherSdk::Records();
  ASSERT_EQ(records.size(), 3u);
  EXPECT_EQ(records[0]["type"], "event");
  EXPECT_EQ(records[0]["event"], "app_open");
  EXPECT_EQ(records[0]["params"].dump(), R"({"count":1,"life_first":true})");
  EXPECT_EQ(records[1]["properties"]["_app_version"], "1.0.0");
  EXPECT_EQ(records[2]["key"], "k");
  EXPECT_EQ(engine::PublisherSdk::LogPath(), dataDir_.path() / "analytics.jsonl");
  std::ifstream in(engine::PublisherSdk::LogPath());
  int lines = 0;
  for (std::string line; std::getline(in, line); ++lines) EXPECT_EQ(nlohmann::ordered_json::parse(line), records[lines]);
  EXPECT_EQ(lines, 3);
  EXPECT_THROW(plugin.CallStatic("onNewEvent", std::string("only id")), engine::NativeCallError);
}
