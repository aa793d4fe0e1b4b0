#include <gtest/gtest.h>

#include <sys/resource.h>

#include <csignal>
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
  // The folder is still empty here, so these facts are the ones used without a settings file.
  auto host = NativeDevice::Load(dir.path());
  EXPECT_FALSE(host.isTablet);
  EXPECT_TRUE(host.adsAllowed);
  EXPECT_EQ(host.reachability, engine::NetworkReachability::ReachableViaLocalAreaNetwork);
  EXPECT_GT(host.memoryMB, 0);

  // The stream is a temporary, closed at the end of this statement, so the text is on disk before
  // Load reads it.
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
  // The country is taken from the region part of the tag: "ja-JP" gives "JP".
  EXPECT_EQ(NativeDevice::Load(dir.path()).country, "JP");
}

class NativeSideTest : public EngineTest {};

TEST_F(NativeSideTest, BridgeClassAnswersFromTheFactsAndRecordsEveryCall) {
  // This is a reference to the live facts, so a change made here shows in the next bridge call
  // without a reload.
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
  // Two GetNetwork, then IsTablet, DoVibrator, GetBuildVersion and the activity's doVibrator make
  // six. Fetching the static field adds no call of its own, which puts the two vibration calls at
  // 3 and 5.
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
  // The opener reports failure by returning false and giving the reason in problem. It refers to
  // locals of this test, so it must be removed before they go.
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
  // Counts only errors that name the failing address, so an unrelated error in the log doesn't
  // matter.
  auto errors = [this] {
    int n = 0;
    for (auto& r : log_.records())
      n += r.level == engine::LogLevel::Error && r.text.find("https://example.org/b") != std::string::npos;
    return n;
  };
  EXPECT_EQ(errors(), 0);
  browserThere = false;
  system.CallStatic("OpenURL", std::string("https://example.org/b"));
  EXPECT_EQ(errors(), 1);
  // The record is kept whether no browser was set, the browser opened the address or it failed:
  // one call of each kind.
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
  // Comparing the dumped text also fixes the order of the keys, which comparing single values
  // would not.
  EXPECT_EQ(records[0]["params"].dump(), R"({"count":1,"life_first":true})");
  EXPECT_EQ(records[1]["properties"]["_app_version"], "1.0.0");
  EXPECT_EQ(records[2]["key"], "k");
  EXPECT_EQ(engine::PublisherSdk::LogPath(), dataDir_.path() / "analytics.jsonl");
  std::ifstream in(engine::PublisherSdk::LogPath());
  int lines = 0;
  // Each line is parsed alone and compared with the record of the same index, so the file must
  // hold one record per line in the order of the calls.
  for (std::string line; std::getline(in, line); ++lines)
    EXPECT_EQ(nlohmann::ordered_json::parse(line), records[lines]);
  EXPECT_EQ(lines, 3);
  // The method needs the parameters as well as the event name; a call with too few arguments
  // throws.
  EXPECT_THROW(plugin.CallStatic("onNewEvent", std::string("only id")), engine::NativeCallError);
}

// A full disk used to tear analytics.jsonl mid-line without a word, and the next run
// appended its first record to the torn line.
TEST(EventLogTest, AFullDiskLeavesWholeLinesAndOneWarningAndATornLineIsCutAtTheNextOpen) {
  TempDir dir;
  testing_support::LogCapture log;
  const auto path = dir.path() / engine::PublisherSdk::kLogFile;
  // The file begins with one whole record and one that stops in the middle without a newline, as a
  // killed run would leave it.
  std::ofstream(path) << R"({"type":"event","event":"old"})"
                      << "\n"
                      << R"({"type":"event","ev)";  // a kill tore it
  engine::EngineOptions options;
  options.dataDir = dir.path();
  {
    // The inner scope ends the engine before the file is read back below.
    engine::Engine engine(options);
    NativeClass plugin(engine::PublisherSdk::kPluginClass);
    plugin.CallStatic("onNewEvent", std::string("first"), std::string("{}"));
    // The disk fills up: the file may grow by part of one record only.
    std::signal(SIGXFSZ, SIG_IGN);
    // Writing past RLIMIT_FSIZE raises SIGXFSZ, which by default ends the process. With the signal
    // ignored the write fails instead, and that failure is what the log has to handle. The old
    // limit is kept to be put back.
    rlimit old{};
    getrlimit(RLIMIT_FSIZE, &old);
    rlimit full = old;
    // Thirty bytes more are less than one "lost" record needs, so a write can get partly through.
    // Only the soft limit is lowered, since an unprivileged process could not raise the hard one
    // again.
    full.rlim_cur = std::filesystem::file_size(path) + 30;
    setrlimit(RLIMIT_FSIZE, &full);
    for (int i = 0; i < 5; ++i) plugin.CallStatic("onNewEvent", std::string("lost"), std::string(R"({"n":1})"));
    // The limit holds for the whole process, so it is lifted before the next record and before
    // later tests write files.
    setrlimit(RLIMIT_FSIZE, &old);
    std::signal(SIGXFSZ, SIG_DFL);
    plugin.CallStatic("onNewEvent", std::string("after"), std::string("{}"));
  }
  int cut = 0, failed = 0;
  for (const auto& r : log.records()) {
    // Only warnings that name this log file count.
    if (r.level != engine::LogLevel::Warning || r.text.find(path.string()) == std::string::npos) continue;
    cut += r.text.find("cut a torn last line") != std::string::npos;
    failed += r.text.find("a record was not written") != std::string::npos;
  }
  EXPECT_EQ(cut, 1);
  EXPECT_EQ(failed, 1) << "one warning for the run, not one per record";
  std::ifstream in(path);
  std::vector<std::string> events;
  for (std::string line; std::getline(in, line);) events.push_back(nlohmann::json::parse(line)["event"]);
  // None of the five "lost" records is there, not even in part: a leftover piece would join the
  // line of "after", and parsing that line would throw.
  EXPECT_EQ(events, (std::vector<std::string>{"old", "first", "after"}));
}
