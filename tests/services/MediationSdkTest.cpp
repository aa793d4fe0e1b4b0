// The ad SDK stand-in: answers by its script, on its own thread, on the engine's clock;
// what it shows; and the script format players and testers write.
#include <gtest/gtest.h>

#include <atomic>
#include <fstream>
#include <mutex>
#include <thread>

#include "AdsTest.h"
#include "UiInput.h"
#include "engine/GameObject.h"
#include "engine/LocalizationManager.h"
#include "engine/Paths.h"
#include "engine/ui/FontMetrics.h"
#include "engine/ui/Text.h"
#include "services/platform/MediationSdk.h"
#include "services/platform/SdkCallbackThread.h"

using services_testing::AdsTest;

namespace {

class MediationSdkTest : public AdsTest {
 protected:
  MediationSdkTest() { SdkCallbackThread::SetSettleEachFrameForTests(true); }
  ~MediationSdkTest() override {
    sdk_.reset();
    SdkCallbackThread::SetSettleEachFrameForTests(false);
  }
  // A started SDK whose rewarded callbacks write into the journal, with the thread they ran on.
  MediationSdk& Start(const std::string& script) {
    sdk_ = std::make_shared<MediationSdk>(AdScript::Parse(script));
    MediationSdk::Callbacks c;
    auto note = [this](const std::string& what) {
      std::lock_guard lock(mutex_);
      journal_.push_back(what);
      onMainThread_ = onMainThread_ || std::this_thread::get_id() == mainThread_;
    };
    c.OnAdLoaded = [note](const std::string& unit, const MediationAdInfo& info) {
      note("loaded " + unit + " " + std::to_string(static_cast<int>(info.Revenue * 1e4)));
    };
    c.OnAdLoadFailed = [note](const std::string& unit, const MediationSdk::ErrorInfo& e) {
      note("failed " + unit + " " + std::to_string(e.Code));
    };
    c.OnAdDisplayed = [note](const std::string& unit, const MediationAdInfo& info) {
      note("displayed " + unit + " " + info.Placement);
    };
    c.OnAdRevenuePaid = [note](const std::string& unit, const MediationAdInfo&) { note("revenue " + unit); };
    c.OnAdReceivedReward = [note](const std::string& unit, const MediationAdInfo&) { note("reward " + unit); };
    c.OnAdHidden = [note](const std::string& unit, const MediationAdInfo&) { note("hidden " + unit); };
    c.OnAdDisplayFailed = [note](const std::string& unit, const MediationSdk::ErrorInfo& e, const MediationAdInfo&) {
      note("displayFailed " + unit + " " + std::to_string(e.Code));
    };
    sdk_->SetCallbacks(MediationSdk::AdFormat::Rewarded, c);
    sdk_->SetSdkInitializedCallback([note] { note("initialized"); });
    sdk_->InitializeSdk();
    return *sdk_;
  }
  std::vector<std::string> Journal() {
    std::lock_guard lock(mutex_);
    return journal_;
  }
  void ClearJournal() {
    std::lock_guard lock(mutex_);
    journal_.clear();
  }

  std::shared_ptr<MediationSdk> sdk_;
  std::mutex mutex_;
  std::vector<std::string> journal_;
  bool onMainThread_ = false;
  std::thread::id mainThread_ = std::this_thread::get_id();
};

using Lines = std::vector<std::string>;

TEST_F(MediationSdkTest, LoadsAnswerByTheScriptAfterTheirDelayOnTheSdkThread) {
  auto& sdk = Start(R"({"initDelay": 0.2, "rewarded": {"loads": [
      {"unit": "a", "fill": false, "times": 1, "errorCode": 204, "delay": 0},
      {"unit": "a", "revenue": 0.0123, "delay": 1.0},
      {"fill": true, "revenue": 0.002, "delay": 0}]}})");
  sdk.LoadRewardedAd("a");  // before the SDK is ready
  Frame();
  RunFor(0.3);
  EXPECT_EQ(Journal(), (Lines{"failed a -5601", "initialized"}));
  ClearJournal();
  sdk.LoadRewardedAd("a");
  sdk.LoadRewardedAd("a");
  sdk.LoadRewardedAd("b");
  RunFor(0.1);
  EXPECT_EQ(Journal(), (Lines{"failed a 204", "loaded b 20"}));
  RunFor(1.0);
  EXPECT_EQ(Journal(), (Lines{"failed a 204", "loaded b 20", "loaded a 123"}));
  EXPECT_TRUE(sdk.IsRewardedAdReady("a"));
  EXPECT_FALSE(sdk.IsRewardedAdReady("c"));
  EXPECT_FALSE(onMainThread_);
  EXPECT_EQ(sdk.LoadRequests(), (Lines{"rewarded:a", "rewarded:a", "rewarded:a", "rewarded:b"}));
}

TEST_F(MediationSdkTest, ReadyFlagsAndExpiryFollowTheScript) {
  auto& sdk = Start(R"({"initDelay": 0, "rewarded": {"loads": [
      {"unit": "never", "ready": false, "delay": 0},
      {"unit": "short", "expiresAfter": 2, "delay": 0}]}})");
  Frames(2);
  sdk.LoadRewardedAd("never");
  sdk.LoadRewardedAd("short");
  Frames(2);
  EXPECT_FALSE(sdk.IsRewardedAdReady("never"));
  EXPECT_TRUE(sdk.IsRewardedAdReady("short"));
  RunFor(2.1);
  EXPECT_FALSE(sdk.IsRewardedAdReady("short"));
}

TEST_F(MediationSdkTest, AShownAdStandsOnScreenRewardsThenClosesItself) {
  auto& sdk = Start(R"({"initDelay": 0, "rewarded": {"loads": [{"delay": 0}],
                        "shows": [{"rewardAfter": 1, "closeAfter": 2}]}})");
  Frames(2);
  sdk.LoadRewardedAd("a");
  Frames(2);
  ClearJournal();
  sdk.ShowRewardedAd("a", "多倍结算");
  ASSERT_NE(sdk.ShownAd(), nullptr);
  EXPECT_NE(engine::GameObject::FindGlobal("StandInFullscreenAd/closeBtn"), nullptr);
  EXPECT_EQ(engine::GameObject::FindGlobal("StandInFullscreenAd/badge/txt")->GetComponent<engine::Text>()->text, "Ad");
  EXPECT_FALSE(sdk.IsRewardedAdReady("a"));  // used up
  Frame();
  EXPECT_EQ(Journal(), (Lines{"displayed a 多倍结算", "revenue a"}));
  RunFor(1.05);
  EXPECT_EQ(Journal().back(), "reward a");
  RunFor(1.0);
  EXPECT_EQ(Journal().back(), "hidden a");
  EXPECT_EQ(sdk.ShownAd(), nullptr);
  EXPECT_EQ(engine::GameObject::FindGlobal("StandInFullscreenAd"), nullptr);
}

TEST_F(MediationSdkTest, TheCloseButtonEndsTheAdBeforeItsReward) {
  auto& sdk = Start(R"({"initDelay": 0, "rewarded": {"loads": [{"delay": 0}],
                        "shows": [{"rewardAfter": 3, "closeAfter": null}]}})");
  Frames(2);
  sdk.LoadRewardedAd("a");
  Frames(2);
  sdk.ShowRewardedAd("a");
  Frame();
  ClearJournal();
  RunFor(1);
  testing_support::TapObject(engine(), "StandInFullscreenAd/closeBtn");
  Frames(2);
  EXPECT_EQ(Journal(), Lines{"hidden a"});
  RunFor(5);
  EXPECT_EQ(Journal(), Lines{"hidden a"});
}

TEST_F(MediationSdkTest, ShowsThatCannotPlayReportADisplayFailure) {
  auto& sdk = Start(R"({"initDelay": 0, "rewarded": {"loads": [{"delay": 0}],
                        "shows": [{"unit": "b", "display": false}, {"closeAfter": 5}]}})");
  Frames(2);
  sdk.LoadRewardedAd("a");
  sdk.LoadRewardedAd("b");
  Frames(2);
  ClearJournal();
  sdk.ShowRewardedAd("missing");
  sdk.ShowRewardedAd("b");
  EXPECT_EQ(sdk.ShownAd(), nullptr);
  sdk.ShowRewardedAd("a");
  sdk.LoadRewardedAd("b");
  Frames(2);
  sdk.ShowRewardedAd("b");  // while a plays
  Frame();
  EXPECT_EQ(Journal(), (Lines{"displayFailed missing -24", "displayFailed b -4205", "displayed a ", "revenue a",
                              "loaded b 50", "displayFailed b -23"}));
}

TEST_F(MediationSdkTest, TheBannerIsAStripAtTheBottomOfTheWidthAsked) {
  auto& sdk = Start(R"({"initDelay": 0})");
  sdk.ShowBanner("x");  // not created: nothing
  EXPECT_EQ(sdk.ShownBanner(), nullptr);
  sdk.CreateBanner("x", MediationSdk::BannerPosition::BottomCenter);
  sdk.SetBannerWidth("x", 320);
  sdk.ShowBanner("x");
  ASSERT_NE(sdk.ShownBanner(), nullptr);
  auto* body = engine::GameObject::FindGlobal("StandInBanner/body");
  ASSERT_NE(body, nullptr);
  EXPECT_FLOAT_EQ(body->rectTransform()->sizeDelta().x, 960);
  sdk.HideBanner("x");
  EXPECT_EQ(sdk.ShownBanner(), nullptr);
}

TEST_F(MediationSdkTest, TheBannerSpeaksThePlayersLanguageAndFollowsAChangeOfIt) {
  auto& sdk = Start(R"({"initDelay": 0})");
  auto& terms = engine::LocalizationManager::Instance();
  terms.SetCurrentLanguage("en");
  sdk.CreateBanner("x", MediationSdk::BannerPosition::BottomCenter);
  sdk.ShowBanner("x");
  auto text = [](const char* path) { return engine::GameObject::FindGlobal(path)->GetComponent<engine::Text>()->text; };
  EXPECT_EQ(text("StandInBanner/body/hint"), terms.GetTranslation("AdStandIn/BannerHint"));
  terms.SetCurrentLanguage("zh-Hans");
  Frame();
  EXPECT_EQ(text("StandInBanner/body/badge/txt"), "广告");
  EXPECT_EQ(text("StandInBanner/body/hint"), "Quobel奶茶 · 甜甜的！");
  terms.SetCurrentLanguage("en");
}

// The full-screen ad's hint sits on one line inside its pill, whatever the format and the
// language.
TEST_F(MediationSdkTest, TheFullScreenHintTakesOneLineInEitherLanguage) {
  auto& sdk = Start(R"({"initDelay": 0, "rewarded": {"loads": [{"delay": 0}], "shows": [{"closeAfter": null}]},
                        "interstitial": {"loads": [{"delay": 0}], "shows": [{"closeAfter": null}]}})");
  auto metrics = engine::FontMetrics::FromFontFiles(engine::FontMetrics::DefaultFontFiles());
  ASSERT_TRUE(metrics);
  engine::FontMetrics::SetCurrent(metrics);  // measured as drawn
  auto& terms = engine::LocalizationManager::Instance();
  for (const char* language : {"en", "zh-Hans"}) {
    terms.SetCurrentLanguage(language);
    for (bool rewarded : {true, false}) {
      Frames(2);
      rewarded ? sdk.LoadRewardedAd("a") : sdk.LoadInterstitial("i");
      Frames(2);
      rewarded ? sdk.ShowRewardedAd("a") : sdk.ShowInterstitial("i");
      Frame();
      auto* hint = engine::GameObject::FindGlobal("StandInFullscreenAd/poster/hint")->GetComponent<engine::Text>();
      EXPECT_FALSE(hint->text.empty());
      EXPECT_EQ(hint->Lines().size(), 1u) << language << (rewarded ? " rewarded" : " interstitial");
      testing_support::TapObject(engine(), "StandInFullscreenAd/closeBtn");
      Frames(2);
    }
  }
  terms.SetCurrentLanguage("en");
  engine::FontMetrics::SetCurrent(engine::FontMetrics::Fixed());
}

TEST(AdScriptTest, ParsesEveryFieldAndNamesWhatIsWrong) {
  AdScript s = AdScript::Parse(R"({"initDelay": 1.5,
      "interstitial": {"loads": [{"unit": "u", "times": 2, "fill": false, "delay": 3, "errorCode": 7}],
                       "shows": [{"display": false, "closeAfter": null}]},
      "inGame": {"loads": [{"revenue": 0.5, "network": "N", "ready": false, "expiresAfter": 9}]}})");
  EXPECT_DOUBLE_EQ(s.initDelay, 1.5);
  ASSERT_EQ(s.interstitial.loads.size(), 1u);
  EXPECT_EQ(s.interstitial.loads[0].unit, "u");
  EXPECT_EQ(s.interstitial.loads[0].times, 2);
  EXPECT_FALSE(s.interstitial.loads[0].fill);
  EXPECT_EQ(s.interstitial.loads[0].errorCode, 7);
  EXPECT_FALSE(s.interstitial.shows[0].display);
  EXPECT_FALSE(s.interstitial.shows[0].closeAfter.has_value());
  EXPECT_EQ(s.inGame.loads[0].network, "N");
  EXPECT_EQ(*s.inGame.loads[0].expiresAfter, 9);
  EXPECT_TRUE(s.rewarded.loads.empty());

  const std::pair<const char*, const char*> bad[] = {
      {"[1]", "not an object"},
      {"{\"rewards\": {}}", "unknown key \"rewards\""},
      {"{\"rewarded\": {\"loads\": [{\"fil\": true}]}}", "rewarded.loads[0]: unknown key \"fil\""},
      {"{\"rewarded\": {\"loads\": [{\"delay\": -1}]}}", "rewarded.loads[0].delay"},
      {"{\"rewarded\": {\"shows\": [{\"reward\": \"yes\"}]}}", "rewarded.shows[0].reward: wrong type"},
      {"{\"initDelay\": ", "not JSON"},
  };
  for (auto& [text, message] : bad) {
    try {
      AdScript::Parse(text);
      ADD_FAILURE() << text;
    } catch (const std::runtime_error& e) {
      EXPECT_NE(std::string(e.what()).find(message), std::string::npos) << e.what();
    }
  }
}

TEST(AdScriptTest, RulesAnswerInOrderForTheirUnitAndTheirCount) {
  AdScript::Kind kind;
  kind.loads = {AdScript::Load{}, AdScript::Load{}, AdScript::Load{}};
  kind.loads[0].unit = "a";
  kind.loads[0].times = 1;
  kind.loads[0].fill = false;
  kind.loads[1].unit = "a";
  kind.loads[1].revenue = 0.2;
  kind.loads[2].revenue = 0.3;
  AdScriptPlayer player(kind);
  EXPECT_FALSE(player.NextLoad("a").fill);
  EXPECT_DOUBLE_EQ(player.NextLoad("a").revenue, 0.2);
  EXPECT_DOUBLE_EQ(player.NextLoad("a").revenue, 0.2);
  EXPECT_DOUBLE_EQ(player.NextLoad("b").revenue, 0.3);
  EXPECT_TRUE(player.NextShow("a").display);  // no rule: plays and rewards
}

TEST_F(MediationSdkTest, TheDataFolderScriptIsReadAndABrokenOneIsIgnored) {
  { std::ofstream(engine::Paths::persistentDataPath() / AdScript::kFileName) << R"({"initDelay": 4})"; }
  EXPECT_DOUBLE_EQ(AdScript::ForThisRun().initDelay, 4);
  { std::ofstream(engine::Paths::persistentDataPath() / AdScript::kFileName) << R"({"initDelay": "soon"})"; }
  EXPECT_DOUBLE_EQ(AdScript::ForThisRun().initDelay, AdScript{}.initDelay);
  EXPECT_TRUE(log_.Contains(engine::LogLevel::Error, "initDelay: wrong type"));
}

}  // namespace
