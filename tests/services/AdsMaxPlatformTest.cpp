// The mediation platform over the ad SDK stand-in, through the facade as the game calls it:
// callbacks from the SDK's thread reach the loader and the facade on the main thread,
// revenue goes to every service, a display failure or an empty pool ends the request, the
// banner and the in-game ads sit where they should.
#include <gtest/gtest.h>

#include <thread>

#include "AdsTest.h"
#include "engine/GameObject.h"
#include "engine/NativeDevice.h"
#include "engine/PlayerPrefs.h"
#include "engine/Transform.h"
#include "engine/ui/Canvas.h"
#include "framework/EventCenter.h"
#include "services/SDKInitType.h"
#include "services/ads/AdsController.h"
#include "services/ads/AdsMaxPlatform.h"
#include "services/config/SDKLocalData.h"
#include "services/ids/SDKID.h"
#include "services/ids/SDKIDIDConfig.h"
#include "services/platform/AdRevenuePlugin.h"
#include "services/platform/AnalyticsServiceSdk.h"
#include "services/platform/AttributionSdk.h"
#include "services/platform/SdkCallbackThread.h"

using nlohmann::ordered_json;
using services_testing::AdsTest;
using Names = std::vector<std::string>;

namespace {

class AdsMaxPlatformTest : public AdsTest {
 protected:
  // The base constructor has already launched the services, so this body only adds what the
  // mediation platform needs. The ids go in before a test calls Start, since the platform is built
  // there and its tests look for these very ids.
  AdsMaxPlatformTest() {
    SdkCallbackThread::SetSettleEachFrameForTests(true);
    SetAdIds("quobel-test-reward", "quobel-test-insert", "quobel-test-banner", "quobel-test-splash",
             "quobel-test-network");
    AnalyticsServiceSdk::ResetForTests();
    AnalyticsServiceSdk::SetAnalyticsCollectionEnabled(true);
  }
  // These switches, records and ids are static and outlive the fixture object, so each one set up
  // in the constructor is reset here. The base destructor runs afterwards and resets the facade
  // once more.
  ~AdsMaxPlatformTest() override {
    AdsController::ResetForTests();
    AnalyticsServiceSdk::ResetForTests();
    SdkCallbackThread::SetSettleEachFrameForTests(false);
    SetAdIds("", "", "", "", "");
  }
  static void SetAdIds(const char* reward, const char* insert, const char* banner, const char* sp,
                       const char* network) {
    SDKID::TpRewardVideoId = reward;
    SDKID::TpInsertId = insert;
    SDKID::TpBannerId = banner;
    SDKID::TpSpId = sp;
    SDKID::AdNetworkAppId = network;
  }
  // The facade over a mediation platform whose SDKs follow `script` ("U0" names the first
  // rewarded unit of the ladder); the SDK comes up within the first second.
  AdsMaxPlatform& Start(std::string script, int insertTime = 0) {
    // Each pass searches the script from its beginning and replaces one "U0", so a script that
    // names the unit twice, as the revenue test does, ends up with the ladder's first id in both
    // places. The loop ends only because the id put in does not itself contain "U0".
    const auto ids = SDKIDIDConfig::Load()->RewardLadderIds;
    for (std::size_t at; (at = script.find("U0")) != std::string::npos;) script.replace(at, 2, ids.at(0));
    AdsController::SetInsertTimeSource([insertTime] { return insertTime; });
    // The raw pointer has to be taken before the move, which leaves owned empty. From then on the
    // facade owns the platform, and platform_ is good only until the facade lets go of it.
    auto owned = std::make_unique<AdsMaxPlatform>(AdScript::Parse(script));
    platform_ = owned.get();
    AdsController::SetPlatformForTests(std::move(owned));
    // Time spent here counts towards the script: with an initDelay of 0.1, a test's own first
    // RunFor begins about 0.9 seconds after the SDK came up.
    RunFor(1);
    return *platform_;
  }
  // The action keeps a reference to counter, so the test's local must stay alive for as long as
  // frames run in which the ad could still reward.
  engine::Action Count(int& counter) {
    return engine::Action::Lambda(static_cast<engine::Object*>(nullptr), [&counter] { ++counter; });
  }
  // Reads the analytics service's own records, which are separate from the event records the
  // fixture's Events reads. A name that was never sent gives an empty list, which the revenue test
  // uses to show that no total went out yet.
  static std::vector<ordered_json> ServiceEvents(const std::string& name) {
    std::vector<ordered_json> out;
    for (auto& r : AnalyticsServiceSdk::Records())
      if (r["type"] == "event" && r["event"] == name) out.push_back(r["params"]);
    return out;
  }

  // Not owned, null until Start runs, and replaced by every further Start in the same test.
  AdsMaxPlatform* platform_ = nullptr;
};

TEST_F(AdsMaxPlatformTest, WithoutAScriptTheLaddersLoadAndARewardedAdPlaysAndRewards) {
  auto& platform = Start("{}");
  RunFor(5);
  auto requests = platform.sdk().LoadRequests();
  // rfind with position 0 matches only at the start of the string, so this counts requests by
  // their kind prefix.
  EXPECT_GE(std::count_if(requests.begin(), requests.end(), [](auto& r) { return r.rfind("rewarded:", 0) == 0; }), 3);
  EXPECT_GE(std::count_if(requests.begin(), requests.end(), [](auto& r) { return r.rfind("interstitial:", 0) == 0; }),
            3);
  int rewarded = 0;
  AdsController::PlayRewardAd(Count(rewarded), "解锁材料", 3);
  EXPECT_NE(platform.sdk().ShownAd(), nullptr);
  EXPECT_TRUE(AdsController::isPlayingReward);
  RunFor(4.2);
  EXPECT_EQ(rewarded, 1);
  EXPECT_EQ(platform.sdk().ShownAd(), nullptr);
  // video_fail is the event name for closing an ad, so it also follows video_success when the
  // reward was paid. Its absence would mean the close went unreported.
  EXPECT_EQ(AdEvents(), (Names{"video_click", "video_play", "video_success", "video_fail"}));
  // The playing flag is checked only after a further 0.6 seconds, because it may outlast the close
  // for a moment.
  RunFor(0.6);
  EXPECT_FALSE(AdsController::GetIsPlayingRewardAdOrInsertAd());
}

TEST_F(AdsMaxPlatformTest, SdkResultsReachTheLoaderAndTheEventCenterOnTheMainThread) {
  std::vector<SDKInitSuccessType> kinds;
  // Collected with |= so that one callback on a wrong thread stays recorded whatever the later
  // ones do.
  bool offMain = false;
  const auto mainThread = std::this_thread::get_id();
  KorvoSDK::EventCenter::AddListener(SDKInitType::InitSuccess,
                                     engine::Delegate<SDKInitSuccessType>::Lambda(
                                         static_cast<engine::Object*>(nullptr), [&](const SDKInitSuccessType& kind) {
                                           kinds.push_back(kind);
                                           offMain |= std::this_thread::get_id() != mainThread;
                                         }));
  // Interstitials never fill here and only the first rewarded unit does. That leaves a single
  // ready item, and every success the listener hears has to be a rewarded one.
  auto& platform = Start(R"({"initDelay": 0.1, "interstitial": {"loads": [{"fill": false, "delay": 0.1}]},
                             "rewarded": {"loads": [{"unit": "U0", "delay": 0.1}, {"fill": false, "delay": 0.1}]}})");
  RunFor(2);
  // Needed before the count below: with no callbacks at all, 0 would equal 0 and the comparison
  // would pass.
  ASSERT_FALSE(kinds.empty());
  EXPECT_FALSE(offMain);
  EXPECT_EQ(std::count(kinds.begin(), kinds.end(), SDKInitSuccessType::RewardInitSuccess),
            static_cast<long>(kinds.size()));
  EXPECT_EQ(platform.maxOptimizedLoading().RewardAdsReadyItems.size(), 1u);
  EXPECT_EQ(platform.maxOptimizedLoading().RewardLoadState, RewardLoadType::StopLoad);
}

TEST_F(AdsMaxPlatformTest, Revenue0004Then0007ReportsTheTotalOnceItPassesOneCent) {
  // The first fill pays 0.004 and is limited to one use by "times", so the second ad comes from
  // the 0.007 entry. Each show rewards after 0.2 and closes after 0.5 seconds, well within the
  // RunFor(1) that follows each play.
  auto& platform = Start(R"({"initDelay": 0.1, "interstitial": {"loads": [{"fill": false, "delay": 1}]},
      "rewarded": {"loads": [{"unit": "U0", "revenue": 0.004, "times": 1, "delay": 0.1},
                             {"unit": "U0", "revenue": 0.007, "delay": 0.1}, {"fill": false, "delay": 0.1}],
                   "shows": [{"rewardAfter": 0.2, "closeAfter": 0.5}]}})");
  RunFor(1);
  int rewarded = 0;
  AdsController::PlayRewardAd(Count(rewarded), "多倍结算", 0);
  RunFor(1);
  ASSERT_EQ(rewarded, 1);
  auto revenue = Events("ads_revenue");
  ASSERT_EQ(revenue.size(), 1u);
  EXPECT_EQ(revenue[0]["revenue"], 0.004);
  EXPECT_EQ(revenue[0]["adzcode"], "RewardVideo");
  auto impressions = ServiceEvents("ad_impression");
  ASSERT_EQ(impressions.size(), 1u);
  // Comparing the dumped text of ordered_json also pins the order of the keys and the way the
  // number is written.
  EXPECT_EQ(impressions[0].dump(), ordered_json({{"ad_platform", "StandInMediation"},
                                                 {"ad_source", "StandInNetwork"},
                                                 {"ad_format", "RewardVideo"},
                                                 {"ad_unit_name", platform.rewardLadder[0]},
                                                 {"currency", "USD"},
                                                 {"value", 0.004}})
                                       .dump());
  EXPECT_EQ(ServiceEvents("Ad_Impression_Revenue").size(), 1u);
  // 0.004 is below the 0.01 threshold, so no total is sent and the amount waits in PlayerPrefs for
  // the next impression.
  EXPECT_TRUE(ServiceEvents("Total_Ads_Revenue_001").empty());
  EXPECT_FLOAT_EQ(engine::PlayerPrefs::GetFloat("ads_revenue"), 0.004f);

  RunFor(2.5);  // the next ad loads; the double-tap guard passes
  AdsController::PlayRewardAd(Count(rewarded), "多倍结算", 0);
  RunFor(1);
  ASSERT_EQ(rewarded, 2);
  auto totals = ServiceEvents("Total_Ads_Revenue_001");
  ASSERT_EQ(totals.size(), 1u);
  // The stored 0.004 plus the new 0.007 gives 0.011, which passes 0.01. The whole sum is sent, not
  // just the last impression, and the stored amount goes back to 0 so that no revenue is counted
  // twice.
  EXPECT_EQ(totals[0].dump(), R"({"currency":"USD","value":0.011})");
  EXPECT_FLOAT_EQ(engine::PlayerPrefs::GetFloat("ads_revenue"), 0);

  auto attribution = AttributionSdk::Records();
  ASSERT_EQ(attribution.size(), 2u);
  EXPECT_EQ(attribution[1]["revenue"], 0.007);
  EXPECT_EQ(attribution[1]["mediationNetwork"], "StandInMediation");
  EXPECT_EQ(attribution[1]["additionalParameters"].dump(), ordered_json({{"country", "US"},
                                                                         {"ad_unit", platform.rewardLadder[0]},
                                                                         {"ad_type", "RewardVideo"},
                                                                         {"placement", "多倍结算"}})
                                                               .dump());
  auto plugin = AdRevenuePlugin::Records();
  ASSERT_EQ(plugin.size(), 4u);  // set-up, debug off, two impressions
  // The set-up record must not carry the network app id in any field, hence the search through its
  // whole dump.
  EXPECT_EQ(plugin[0].dump().find(SDKID::AdNetworkAppId), std::string::npos);
  EXPECT_EQ(plugin[3]["attribution"], "StandInAttribution");
  EXPECT_EQ(plugin[3]["attributionId"], AttributionSdk::GetAttributionId());
}

TEST_F(AdsMaxPlatformTest, ADisplayFailureEndsTheRequestLikeACloseWithoutReward) {
  // The first rewarded show fails once and the later ones succeed, so one script covers both the
  // failure and the recovery. The interstitial show has no "times" and keeps failing.
  auto& platform = Start(R"({"initDelay": 0.1,
      "rewarded": {"loads": [{"delay": 0.1}], "shows": [{"display": false, "times": 1}, {"rewardAfter": 0.1, "closeAfter": 0.2}]},
      "interstitial": {"loads": [{"delay": 0.1}], "shows": [{"display": false}]}})");
  RunFor(1);
  int rewarded = 0;
  AdsController::PlayRewardAd(Count(rewarded), "p", 0);
  // The flag goes up with the request, before the SDK has reported anything. The failure arrives
  // within the next few frames.
  EXPECT_TRUE(AdsController::isPlayingReward);
  Frames(3);
  // No video_success between play and fail: the failure takes the path of a close without a
  // reward, and neither the reward counter nor the shown count moves.
  EXPECT_EQ(AdEvents(), (Names{"video_click", "video_play", "video_fail"}));
  RunFor(0.6);
  EXPECT_FALSE(AdsController::isPlayingReward);
  EXPECT_EQ(rewarded, 0);
  EXPECT_EQ(SDKLocalData::RewardAdShowedCount(), 0);

  // The facade is free again: the next request plays.
  RunFor(2);
  AdsController::PlayRewardAd(Count(rewarded), "p", 0);
  RunFor(1);
  EXPECT_EQ(rewarded, 1);

  AdsController::PlayInsertAd("i");
  EXPECT_TRUE(AdsController::isPlayingInsert);
  RunFor(0.7);
  EXPECT_FALSE(AdsController::isPlayingInsert);
  EXPECT_EQ(SDKLocalData::IntsertAdShowedCount(), 0);
  // The pending callback must be cleared after a failed display, or a later result could answer a
  // request that has already ended.
  EXPECT_EQ(platform.insertCall.IsSet(), false);
}

TEST_F(AdsMaxPlatformTest, NothingLeftToShowAfterTheReadyQueryEndsTheRequest) {
  auto& platform = Start(R"({"initDelay": 0.1, "rewarded": {"loads": [{"fill": false}]},
                             "interstitial": {"loads": [{"fill": false}]}})");
  std::vector<bool> results;
  // Calls the platform directly, so no ready check in the facade comes first. The result is
  // expected before any frame runs, exactly once and as false, with the pending callback cleared.
  platform.PlayRewardAd(engine::Delegate<bool>::Lambda(static_cast<engine::Object*>(nullptr),
                                                       [&results](const bool& r) { results.push_back(r); }),
                        "p");
  EXPECT_EQ(results, std::vector<bool>{false});
  EXPECT_FALSE(platform.videoCall.IsSet());
  EXPECT_EQ(platform.sdk().ShownAd(), nullptr);
}

TEST_F(AdsMaxPlatformTest, EveryCloseStartsTheNextCycleOfItsKind) {
  auto& platform = Start(R"({"initDelay": 0.1, "rewarded": {"loads": [{"fill": false, "delay": 0.1}]},
      "interstitial": {"loads": [{"delay": 0.1}], "shows": [{"closeAfter": 0.3}]}})");
  RunFor(3);
  auto& loading = platform.maxOptimizedLoading();
  // The first load cycle must have come to rest before the ad is shown, otherwise the test could
  // not tell a new cycle from the old one.
  ASSERT_EQ(loading.InterstitialLoadState, RewardLoadType::StopLoad);
  AdsController::PlayInsertAd("next");
  // Taken once the ad is up, so requests made up to and including the show do not count as growth.
  // The ad closes after 0.3 seconds, inside the 0.5 that follow.
  const std::size_t before = platform.sdk().LoadRequests().size();
  RunFor(0.5);
  EXPECT_EQ(SDKLocalData::IntsertAdShowedCount(), 1);
  EXPECT_GT(platform.sdk().LoadRequests().size(), before);
  EXPECT_TRUE(log_.Contains(engine::LogLevel::Info, "插屏广告关闭"));
  EXPECT_EQ(loading.InterstitialBackstopId, loading.InterstitialIDs[0]);
}

TEST_F(AdsMaxPlatformTest, TheBannerIs728WideOnATabletAnd320OnAPhone) {
  for (bool tablet : {true, false}) {
    SCOPED_TRACE(tablet ? "tablet" : "phone");
    AdsController::ResetForTests();
    // Set before Start because the banner's width is read right after start-up. The phone case
    // runs last, which leaves this global flag at false.
    engine::NativeDevice::Facts().isTablet = tablet;
    auto& platform = Start(R"({"initDelay": 0.1})");
    EXPECT_EQ(platform.sdk().BannerWidth(platform.bannerId), tablet ? 728.0f : 320.0f);
    AdsController::ShowBanner();
    EXPECT_TRUE(AdsController::isAutoShowBanner);
    ASSERT_NE(platform.sdk().ShownBanner(), nullptr);
    AdsController::HideBanner();
    EXPECT_EQ(platform.sdk().ShownBanner(), nullptr);
  }
}

TEST_F(AdsMaxPlatformTest, AnInGameAdStandsUprightInItsSlotOnceHoweverOftenItIsShown) {
  auto& platform = Start(R"({"initDelay": 0.1, "inGame": {"loads": [{"delay": 0.1}]}})");
  ASSERT_EQ(platform.inGameAds.size(), 1u);
  EXPECT_TRUE(platform.inGameLoaded);
  auto* canvas = engine::GameObject::Create("Canvas", nullptr, true);
  canvas->AddComponent<engine::Canvas>();
  auto* slot = engine::GameObject::Create("slot", canvas, true);
  slot->rectTransform()->SetSizeDelta({600, 600});
  AdsController::showInGameAd(slot, 0);
  AdsController::showInGameAd(slot, 0);
  // The second call for the same index must reuse the view and not add another child to the slot.
  ASSERT_EQ(slot->ChildCount(), 1);
  auto* view = slot->GetChild(0);
  EXPECT_FLOAT_EQ(view->transform()->localScale().x, 2);
  EXPECT_FLOAT_EQ(view->transform()->localEulerZ(), 0);
  EXPECT_TRUE(platform.inGameAds[0].isShow);
  EXPECT_TRUE(log_.Contains(engine::LogLevel::Info, "Canvas Width: 600, Canvas Height: 600"));
  // The impression comes through the SDK's callbacks, so it is looked for only after frames have
  // run.
  Frames(2);
  EXPECT_TRUE(platform.inGameImpressionSeen);

  // One in-game unit is loaded, so 0 is the only valid index. 1 lies just past the end and -1 just
  // before the start; both are logged as errors.
  AdsController::showInGameAd(slot, 1);
  EXPECT_TRUE(log_.Contains(engine::LogLevel::Error, "Immersive ShowInGameAd in-game ad index out of range"));
  AdsController::hideInGameAd(-1);
  EXPECT_TRUE(log_.Contains(engine::LogLevel::Error, "Immersive HideInGameAd in-game ad index out of range"));
  AdsController::hideInGameAd(0);
  EXPECT_EQ(slot->ChildCount(), 0);
  EXPECT_FALSE(platform.inGameAds[0].isShow);
}

TEST_F(AdsMaxPlatformTest, NoAdUnitIdReachesTheLog) {
  // Loading, playing and closing all fall into the 9 seconds below, so the log holds lines from
  // each stage before it is searched.
  Start(R"({"initDelay": 0.1})");
  RunFor(4);
  AdsController::PlayRewardAd({}, "p", 0);
  RunFor(5);
  for (auto& record : log_.records()) {
    if (record.text.find("打点测试") != std::string::npos) continue;  // analytics lines carry the events' own values
    // The ladder ids and the single configured ids are separate sets of values, so both are
    // searched for in every remaining line.
    for (auto* ids : {&platform_->rewardLadder, &platform_->interstitialLadder, &platform_->inGameUnits})
      for (auto& id : *ids) EXPECT_EQ(record.text.find(id), std::string::npos) << record.text;
    for (auto* id : {&SDKID::TpRewardVideoId, &SDKID::TpInsertId, &SDKID::TpBannerId, &SDKID::AdNetworkAppId})
      EXPECT_EQ(record.text.find(*id), std::string::npos) << record.text;
  }
}

}  // namespace
