// The ads facade over a platform the test scripts: the interstitial gate, the rewarded
// double-tap guard, the ads-off path, the playing flags and what each request sends.
#include <gtest/gtest.h>

#include "AdsTest.h"
#include "FakeAdPlatform.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "framework/SDKTimer.h"
#include "services/ads/AdsController.h"
#include "services/config/SDKLocalData.h"

using services_testing::AdsTest;
using testing_support::FakeAdPlatform;
using Names = std::vector<std::string>;

namespace {

// Drives the static ads controller through a fake platform whose ads start and end when the test
// says so. A test usually calls StartAds, lets the spacing or the double-tap window pass, marks an
// ad ready, asks for it and closes it with EndInsert or EndReward. The controller handles that
// close on the next frame, so a Frame or RunFor comes before the outcome is checked. The outcome
// is read from the logged events, the stored show counts, the tips and the playing flags.
class AdsControllerTest : public AdsTest {
 protected:
  // Init over a platform with nothing ready, whose shows the test ends, with the given
  // spacing; the test owns nothing of it.
  FakeAdPlatform& StartAds(int insertTime) {
    // The source goes in before the platform, because the controller reads the spacing once, at
    // Init.
    AdsController::SetInsertTimeSource([insertTime] { return insertTime; });
    platform_ = &FakeAdPlatform::Install();
    platform_->bannerReady = false;
    return *platform_;
  }
  // The action has no owner, so no destroyed object can cancel it; the counter is held by
  // reference and must outlive the request.
  engine::Action Count(int& counter) {
    return engine::Action::Lambda(static_cast<engine::Object*>(nullptr), [&counter] { ++counter; });
  }
  FakeAdPlatform* platform_ = nullptr;
};

TEST_F(AdsControllerTest, TheGateOpensOnlyOnceTheSpacingHasPassed) {
  struct Case {
    const char* name;
    bool haveAd;
    double waitAfterStart;
    Names expected;
  };
  // insert_all is sent for every request, before the gate; insert_select follows once the gate
  // lets it through, and insert_nonet when no ad is ready. With a spacing of 30 s, 29.5 s stops at
  // the first and 30.1 s gets to the last.
  const Case cases[] = {
      {"within the spacing after Init", true, 29.5, {"insert_all"}},
      {"spacing passed, nothing ready", true, 30.1, {"insert_all", "insert_select", "insert_nonet"}},
      {"ads off never pass", false, 100, {"insert_all"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Comes before StartAds in each round, since the reset also forgets the spacing source and
    // lets Init read a new one.
    AdsController::ResetForTests();
    SetHaveAd(c.haveAd);
    StartAds(30);
    RunFor(c.waitAfterStart);
    ClearEvents();
    AdsController::PlayInsertAd("关卡");
    EXPECT_EQ(AdEvents(), c.expected);
  }
}

TEST_F(AdsControllerTest, EveryFullscreenEndPushesTheNextInterstitialBack) {
  auto& platform = StartAds(10);
  platform.insertReady = true;
  RunFor(10.1);
  AdsController::PlayInsertAd("a");
  EXPECT_EQ(AdEvents(), (Names{"insert_all", "insert_select", "insert_show"}));
  EXPECT_EQ(platform.insertShows, 1);
  EXPECT_EQ(platform.insertSceneId, "a");
  platform.EndInsert();
  Frame();
  EXPECT_EQ(SDKLocalData::IntsertAdShowedCount(), 1);

  // Within 10 s of the close, then of a rewarded result: only the check.
  RunFor(9.5);
  ClearEvents();
  AdsController::PlayInsertAd("b");
  EXPECT_EQ(AdEvents(), Names{"insert_all"});
  // Now 10.5 s after the close the gate would be open again, but the rewarded ad that ends here,
  // even without a reward, starts the 10 s anew.
  RunFor(1);
  platform.rewardReady = true;
  AdsController::PlayRewardAd({}, "r", 0);
  platform.EndReward(false);
  Frame();
  RunFor(9.5);
  ClearEvents();
  AdsController::PlayInsertAd("c");
  EXPECT_EQ(AdEvents(), Names{"insert_all"});
  RunFor(1);
  ClearEvents();
  // Passes 10.5 s after the rewarded ad and only 1 s after "c" was turned away: a refused request
  // does not restart the spacing.
  AdsController::PlayInsertAd("d");
  EXPECT_EQ(AdEvents(), (Names{"insert_all", "insert_select", "insert_show"}));
}

TEST_F(AdsControllerTest, TheSpacingIs45SecondsWithoutASourceAndIsReadOnceAtInit) {
  int reads = 0;
  AdsController::SetInsertTimeSource([&reads] { return ++reads, 12; });
  AdsController::Init();
  AdsController::Init();
  EXPECT_EQ(reads, 1);
  EXPECT_FLOAT_EQ(AdsController::insertInterval, 12);
  AdsController::ResetForTests();
  AdsController::Init();
  EXPECT_FLOAT_EQ(AdsController::insertInterval, 45);
}

TEST_F(AdsControllerTest, BeforeInitNothingIsReadyAndTheBannerIsOnlyWanted) {
  RunFor(3);
  AdsController::PlayInsertAd("x");
  // The 45 s are not in force before Init, so after 3 s the request gets past the gate and fails
  // only for want of an ad.
  EXPECT_EQ(AdEvents(), (Names{"insert_all", "insert_select", "insert_nonet"}));
  AdsController::ShowBanner();
  EXPECT_TRUE(AdsController::isAutoShowBanner);
  int rewarded = 0;
  AdsController::PlayRewardAd(Count(rewarded), "y", 3);
  RunFor(1);
  // A missing ad pays nothing and only shows the tip, unlike ads switched off, which do pay.
  EXPECT_EQ(rewarded, 0);
  EXPECT_EQ(TipCount(), 1);
}

TEST_F(AdsControllerTest, ADoubleTapWithinTwoSecondsOnlyShowsTheTip) {
  StartAds(45);
  RunFor(5);
  int rewarded = 0;
  AdsController::PlayRewardAd(Count(rewarded), "金钱不足广告购买", 7);
  EXPECT_EQ(AdEvents(), (Names{"video_click", "video_noAds"}));
  EXPECT_EQ(TipCount(), 1);
  auto noAds = Events("video_noAds");
  ASSERT_EQ(noAds.size(), 1u);
  EXPECT_EQ(noAds[0]["video_name"], "金钱不足广告购买");
  EXPECT_EQ(noAds[0]["video_param"], "7");

  RunFor(1);
  AdsController::PlayRewardAd(Count(rewarded), "other", 1);
  EXPECT_EQ(AdEvents(), (Names{"video_click", "video_noAds"}));
  EXPECT_EQ(TipCount(), 2);
  EXPECT_EQ(AdsController::videoName, "金钱不足广告购买");

  RunFor(1.1);
  // This is 2.1 s after the first tap but 1.1 s after the refused one. It counts as a new click,
  // so the two seconds run from the last accepted tap and refused taps do not extend them.
  AdsController::PlayRewardAd(Count(rewarded), "other", 1);
  EXPECT_EQ(AdEvents(), (Names{"video_click", "video_noAds", "video_click", "video_noAds"}));
  EXPECT_EQ(rewarded, 0);
}

TEST_F(AdsControllerTest, TheFirstRequestRightAfterStartIsNotADoubleTap) {
  SetHaveAd(false);
  int rewarded = 0;
  // Asked without waiting first: a guard that took the start of the clock for an earlier tap would
  // show the tip here. With ads off the reward itself proves that the request got through.
  AdsController::PlayRewardAd(Count(rewarded), "start", 0);
  Frame();
  EXPECT_EQ(rewarded, 1);
  EXPECT_EQ(TipCount(), 0);
}

TEST_F(AdsControllerTest, WithAdsOffTheRewardComesOnTheNextTurnWithoutAnAd) {
  SetHaveAd(false);
  StartAds(45);
  RunFor(3);
  int rewarded = 0;
  AdsController::PlayRewardAd(Count(rewarded), "多倍结算", 0);
  EXPECT_EQ(AdEvents(), Names{"video_click"});
  EXPECT_EQ(rewarded, 0);
  Frame();
  // video_fail reports the end of the request, not a failure: it follows video_success here and
  // after a watched ad, and comes alone when the ad is closed early. video_play is absent because
  // no ad was shown.
  EXPECT_EQ(AdEvents(), (Names{"video_click", "video_success", "video_fail"}));
  EXPECT_EQ(rewarded, 1);
  EXPECT_EQ(SDKLocalData::RewardAdShowedCount(), 1);
  EXPECT_EQ(TipCount(), 0);
  EXPECT_EQ(platform_->rewardShows, 0);
}

TEST_F(AdsControllerTest, AWatchedAdRewardsOnceAndTheFlagsOutlastItByHalfASecond) {
  auto& platform = StartAds(45);
  platform.rewardReady = true;
  RunFor(3);
  int rewarded = 0;
  AdsController::PlayRewardAd(Count(rewarded), "解锁材料", 12);
  EXPECT_EQ(AdEvents(), (Names{"video_click", "video_play"}));
  EXPECT_TRUE(AdsController::GetIsPlayingRewardAdOrInsertAd());
  EXPECT_EQ(platform.videoSceneId, "解锁材料");

  // While it plays a second request does nothing at all.
  RunFor(3);
  // The first tap is 3 s old, past the double-tap window, so it is the playing flag that stops
  // this one; the guard would have added a tip.
  AdsController::PlayRewardAd(Count(rewarded), "again", 0);
  EXPECT_EQ(AdEvents(), (Names{"video_click", "video_play"}));
  EXPECT_EQ(platform.rewardShows, 1);
  EXPECT_EQ(TipCount(), 0);

  platform.EndReward(true);
  EXPECT_EQ(rewarded, 0);  // never inside the SDK's call
  Frame();
  EXPECT_EQ(rewarded, 1);
  EXPECT_EQ(AdEvents(), (Names{"video_click", "video_play", "video_success", "video_fail"}));
  EXPECT_EQ(SDKLocalData::RewardAdShowedCount(), 1);
  EXPECT_FLOAT_EQ(AdsController::lastRewardClickTime, 0);
  EXPECT_NEAR(AdsController::lastFullscreenAdTime, engine::Time::time(), 1e-4);
  RunFor(0.4);
  EXPECT_TRUE(AdsController::GetIsPlayingRewardAdOrInsertAd());
  RunFor(0.2);
  EXPECT_FALSE(AdsController::GetIsPlayingRewardAdOrInsertAd());
  // One start and one end for the whole ad: the ignored second request told the native side
  // nothing.
  EXPECT_EQ(NativePlayingCalls(), (std::vector<bool>{true, false}));
}

TEST_F(AdsControllerTest, AnAdClosedBeforeItsRewardOnlyReportsTheClose) {
  auto& platform = StartAds(45);
  platform.rewardReady = true;
  RunFor(3);
  int rewarded = 0;
  AdsController::PlayRewardAd(Count(rewarded), "p", 0);
  RunFor(2);
  // Taken before the close, because the controller stamps its time only when it handles the close
  // on the next frame.
  const float closedAt = engine::Time::time();
  platform.EndReward(false);
  Frame();
  EXPECT_EQ(rewarded, 0);
  EXPECT_EQ(AdEvents(), (Names{"video_click", "video_play", "video_fail"}));
  EXPECT_EQ(SDKLocalData::RewardAdShowedCount(), 0);
  EXPECT_GE(AdsController::lastFullscreenAdTime, closedAt);
}

TEST_F(AdsControllerTest, ARewardWhoseOwnerIsGoneIsNotRun) {
  auto& platform = StartAds(45);
  platform.rewardReady = true;
  RunFor(3);
  auto* screen = engine::GameObject::Create("screen");
  int rewarded = 0;
  AdsController::PlayRewardAd(engine::Action::Lambda(screen, [&rewarded] { ++rewarded; }), "p", 0);
  engine::Destroy(screen);
  platform.EndReward(true);
  Frame();
  EXPECT_EQ(rewarded, 0);
  // The ad was watched, so it counts even though nobody is left to take the reward.
  EXPECT_EQ(SDKLocalData::RewardAdShowedCount(), 1);
}

TEST_F(AdsControllerTest, AnInterstitialCountsAndKeepsItsFlagHalfASecond) {
  auto& platform = StartAds(0);
  platform.insertReady = true;
  Frame();
  AdsController::PlayInsertAd("next");
  EXPECT_TRUE(AdsController::isPlayingInsert);
  platform.EndInsert();
  EXPECT_EQ(SDKLocalData::IntsertAdShowedCount(), 0);
  Frame();
  EXPECT_EQ(SDKLocalData::IntsertAdShowedCount(), 1);
  RunFor(0.4);
  EXPECT_TRUE(AdsController::GetIsPlayingRewardAdOrInsertAd());
  RunFor(0.2);
  EXPECT_FALSE(AdsController::isPlayingInsert);
  EXPECT_EQ(NativePlayingCalls(), (std::vector<bool>{true, false}));
}

TEST_F(AdsControllerTest, AFailedInterstitialEndsLikeACloseButIsNotCounted) {
  auto& platform = StartAds(0);
  platform.insertReady = true;
  Frame();
  AdsController::PlayInsertAd("next");
  AdsController::PostInsertAdFailed();
  // Longer than the half second the flag outlasts an ad, so a failure must have lowered it without
  // any close from the platform.
  RunFor(0.6);
  EXPECT_FALSE(AdsController::isPlayingInsert);
  EXPECT_EQ(SDKLocalData::IntsertAdShowedCount(), 0);
}

TEST_F(AdsControllerTest, TheBannerFollowsTheSwitchAndTheReadyQuery) {
  auto& platform = StartAds(45);
  AdsController::ShowBanner();
  EXPECT_TRUE(AdsController::isAutoShowBanner);
  EXPECT_EQ(platform.bannerShows, 0);
  platform.bannerReady = true;
  AdsController::ShowBanner();
  EXPECT_EQ(platform.bannerShows, 1);
  AdsController::HideBanner();
  EXPECT_FALSE(AdsController::isAutoShowBanner);
  // The banner is still ready on the platform, so only the switch can keep the count of shows at
  // 1.
  SetHaveAd(false);
  AdsController::ShowBanner();
  EXPECT_EQ(platform.bannerShows, 1);
}

}  // namespace
