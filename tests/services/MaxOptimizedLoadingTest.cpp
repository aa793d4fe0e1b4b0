// The price-tier loader over an SDK double whose loads the test answers: the ladder
// lookups, whole cycles on the manual clock, the pools and the saved state, and the two
// ways the ladder could run without end (cached steps, a failing backstop).
#include <gtest/gtest.h>

#include <cmath>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <set>

#include "ServicesTest.h"
#include "engine/PlayerPrefs.h"
#include "engine/Time.h"
#include "services/ads/MaxOptimizedLoading.h"

using engine::PlayerPrefs;
using services_testing::ServicesTest;

namespace {

const std::vector<std::string> kRewardIds = {"r0", "r1", "r2", "r3", "r4", "r5", "r6"};
const std::vector<std::string> kInterIds = {"i0", "i1", "i2", "i3", "i4", "i5"};
const std::vector<float> kRewardFloors = {0, 4, 10, 18, 35, 70, 110};
const std::vector<float> kInterFloors = {0, 4, 10, 18, 35, 70};

// Records every request; readiness per unit (loaded ads are ready unless listed).
class SdkDouble : public MaxOptimizedLoading::Sdk {
 public:
  struct Request {
    std::string unit;
    double at;
  };
  std::vector<Request> requests;
  std::set<std::string> notReady;

  void LoadRewardedAd(const std::string& unitId) override {
    requests.push_back({unitId, engine::Time::realtimeSinceStartup()});
  }
  void LoadInterstitial(const std::string& unitId) override {
    requests.push_back({unitId, engine::Time::realtimeSinceStartup()});
  }
  bool IsAdReady(ADType, const std::string& unitId) override { return !notReady.count(unitId); }

  std::vector<std::string> Units(std::size_t from = 0) const {
    std::vector<std::string> out;
    for (std::size_t i = from; i < requests.size(); ++i) out.push_back(requests[i].unit);
    return out;
  }
  int CountOf(const std::string& unit) const {
    int n = 0;
    for (auto& r : requests) n += r.unit == unit;
    return n;
  }
};

using Units = std::vector<std::string>;

class MaxOptimizedLoadingTest : public ServicesTest {
 protected:
  MaxOptimizedLoadingTest() {
    Launch();
    loader_ = std::make_shared<MaxOptimizedLoading>(sdk_);
    loader_->initRewardIDs(kRewardIds);
    loader_->initInterstitialIDs(kInterIds);
    loader_->initRewardRevenuesRange(kRewardFloors);
    loader_->initInterstitialRevenuesRange(kInterFloors);
  }
  MaxOptimizedLoading& L() { return *loader_; }

  static MediationAdInfo Info(const std::string& unit, double revenue) {
    MediationAdInfo info;
    info.AdUnitIdentifier = unit;
    info.Revenue = revenue;
    info.NetworkName = "test";
    return info;
  }
  static ADType TypeOf(const std::string& unit) { return unit[0] == 'r' ? ADType::Reward : ADType::Interstitial; }
  void Fill(const std::string& unit, double revenue) { L().OnLoaded(TypeOf(unit), Info(unit, revenue)); }
  void Fail(const std::string& unit) { L().OnLoadFailed(TypeOf(unit), unit); }
  // A cycle of rewarded ads started after start-up, from a saved price.
  void StartRewardCycle(float savedPrice) {
    PlayerPrefs::SetFloat("RewardEcpm", savedPrice);
    L().IsFirstStart = false;
    L().LoadReward();
  }
  // Answers every request on the frame after it was made, by `answer` (revenue, or
  // nothing for a failure), for `seconds`.
  void AnswerFor(double seconds, const std::function<std::optional<double>(const std::string&)>& answer) {
    std::size_t& answered = answered_;
    const double end = engine::Time::realtimeSinceStartup() + seconds;
    while (engine::Time::realtimeSinceStartup() < end) {
      Frame();
      const std::size_t upTo = sdk_.requests.size();
      for (; answered < upTo; ++answered) {
        const std::string unit = sdk_.requests[answered].unit;
        if (auto revenue = answer(unit)) Fill(unit, *revenue);
        else Fail(unit);
      }
    }
  }

  // Requests before this one were answered by the test itself.
  void AnsweredByHand() { answered_ = sdk_.requests.size(); }

  std::size_t answered_ = 0;
  SdkDouble sdk_;
  std::shared_ptr<MaxOptimizedLoading> loader_;
};

TEST_F(MaxOptimizedLoadingTest, LadderLookupsOverPricesAndTheLastUpwardFloor) {
  struct Case {
    ADType type;
    float price, lastUp;
    int target, upward;
    float lastUpAfter;
    int downward;
    float priceAfterDownward;
  };
  const Case cases[] = {
      {ADType::Reward, 0, 0, 0, 1, 4, 0, 0},           {ADType::Reward, 4, 0, 1, 2, 10, 0, 0},
      {ADType::Reward, 4, 10, 1, 3, 10, 0, 0},  // the same floor again skips a step
      {ADType::Reward, 18, 0, 3, 4, 35, 2, 10},        {ADType::Reward, 50, 0, 4, 5, 70, 3, 18},
      {ADType::Reward, 50, 70, 4, 5, 70, 3, 18},  // the skip would reach the top: no skip
      {ADType::Reward, 70, 0, 5, 6, 110, 4, 35},       {ADType::Reward, 120, 0, 6, 6, 0, 5, 70},  // above the top floor
      {ADType::Interstitial, 20, 35, 3, 4, 35, 2, 10}, {ADType::Interstitial, 35, 0, 4, 5, 70, 3, 18},
      {ADType::Interstitial, 80, 0, 5, 5, 0, 4, 35},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(ADTypeName(c.type)) + " P=" + std::to_string(c.price) +
                 " last=" + std::to_string(c.lastUp));
    float& price = c.type == ADType::Reward ? L().RewardPrice : L().InterstitialPrice;
    float& lastUp = c.type == ADType::Reward ? L().LastRewardUpFloor : L().LastInterstitialUpFloor;
    price = c.price;
    lastUp = c.lastUp;
    EXPECT_EQ(L().GetTargetRange(c.type), c.target);
    EXPECT_EQ(L().GetUpwardRange(c.type), c.upward);
    EXPECT_FLOAT_EQ(lastUp, c.lastUpAfter == 0 ? c.lastUp : c.lastUpAfter);
    EXPECT_FLOAT_EQ(price, c.price);
    EXPECT_EQ(L().GetDownwardRange(c.type), c.downward);
    EXPECT_FLOAT_EQ(price, c.priceAfterDownward);
  }
  EXPECT_EQ(L().GetTargetAdsID(ADType::Reward, 7), "");
  EXPECT_TRUE(
      log_.Contains(engine::LogLevel::Error, "MaxOptimizedLoading  GetTargetAdsID  AdType:Reward   id is Null"));
}

TEST_F(MaxOptimizedLoadingTest, AFreshInstallAsksForTheFloorlessUnitsThenProbesUpOnce) {
  L().StartLoading();
  EXPECT_EQ(sdk_.Units(), (Units{"r0", "i0"}));
  EXPECT_FALSE(L().IsFirstStart);
  EXPECT_EQ(L().RewardLoadState, RewardLoadType::FirstLoad);
  RunFor(2.9);
  EXPECT_EQ(sdk_.Units(), (Units{"r0", "i0"}));  // no floorless load at P = 0
  RunFor(0.2);
  EXPECT_EQ(sdk_.Units(2).size(), 2u);
  EXPECT_EQ(sdk_.CountOf("r1") + sdk_.CountOf("i1"), 2);
  EXPECT_EQ(L().InterstitialBackstopId, "i0");
}

TEST_F(MaxOptimizedLoadingTest, StartUpReloadsTheSavedUnitsASecondApart) {
  PlayerPrefs::SetString("CachRewardIds", "r4,r3");
  PlayerPrefs::SetString("RewardHighestValueId", "r5");
  PlayerPrefs::SetFloat("RewardEcpm", 50);
  L().StartLoading();
  // The saved units, the cycle's step (r4, asked again: its first request is in flight),
  // the interstitial floorless unit.
  EXPECT_EQ(sdk_.Units(), (Units{"r4", "r4", "i0"}));
  RunFor(1.05);
  EXPECT_EQ(sdk_.Units(3), (Units{"r0", "r3"}));  // floorless after 1 s (P > 0), then the second saved unit
  RunFor(2.0);
  // The best unit ever after 3 s, and the start-up's upward probes.
  EXPECT_EQ(sdk_.Units(5).size(), 3u);
  EXPECT_EQ(sdk_.CountOf("r5"), 2);
  EXPECT_EQ(sdk_.CountOf("i1"), 1);
}

TEST_F(MaxOptimizedLoadingTest, APriceOf50ClimbsOneStepAndStopsWhenItFails) {
  StartRewardCycle(50);
  EXPECT_EQ(sdk_.Units(), Units{"r4"});
  Fill("r4", 0.04);
  EXPECT_EQ(sdk_.Units(), (Units{"r4", "r5"}));
  EXPECT_EQ(L().RewardLoadState, RewardLoadType::UpwardPricing);
  Fail("r5");
  EXPECT_EQ(L().RewardLoadState, RewardLoadType::StopLoad);
  RunFor(10);
  EXPECT_EQ(sdk_.Units(), (Units{"r4", "r5"}));
  // A new cycle starts from the stopped state only.
  L().LoadReward();
  EXPECT_EQ(sdk_.Units(), (Units{"r4", "r5", "r5"}));  // r4 is cached: a fill at once, then r5 again
  EXPECT_EQ(L().RewardLoadState, RewardLoadType::UpwardPricing);
}

TEST_F(MaxOptimizedLoadingTest, APriceOf50GoesDownTheLadderThenRetriesTheBottomAt0_30_60) {
  StartRewardCycle(50);
  Fail("r4");
  EXPECT_FLOAT_EQ(L().RewardPrice, 18);
  Fail("r3");
  EXPECT_FLOAT_EQ(L().RewardPrice, 10);
  Fail("r2");
  Fail("r1");
  EXPECT_EQ(sdk_.Units(), (Units{"r4", "r3", "r2", "r1"}));
  const double bottom = engine::Time::realtimeSinceStartup();
  AnsweredByHand();
  AnswerFor(200, [](const std::string&) { return std::nullopt; });
  std::vector<long> retries;
  for (auto& r : sdk_.requests)
    if (r.unit == "r0") retries.push_back(std::lround(r.at - bottom));
  ASSERT_GE(retries.size(), 3u);
  EXPECT_EQ(std::vector<long>(retries.begin(), retries.begin() + 3), (std::vector<long>{0, 30, 90}));
  EXPECT_EQ(sdk_.requests.size(), 4 + retries.size());  // nothing but the bottom retries
  EXPECT_EQ(L().RewardLoadState, RewardLoadType::DownwardPricing);
  // A fill at the bottom ends the cycle and the next retry waits 0 s again.
  Fill("r0", 0.001);
  EXPECT_EQ(L().RewardLoadState, RewardLoadType::StopLoad);
  EXPECT_FLOAT_EQ(L().RewardBottomDelay, 0);
}

// A late fill of another unit while a bottom retry waits out its delay ends the cycle: the
// waiting retry goes with it instead of loading the floor unit minutes later, out of any
// cycle, and the next descent starts its retries at 0 s.
TEST_F(MaxOptimizedLoadingTest, AFillWhileABottomRetryWaitsStartsTheRetriesOver) {
  StartRewardCycle(50);
  for (const char* unit : {"r4", "r3", "r2", "r1"}) Fail(unit);
  AnsweredByHand();
  AnswerFor(100, [](const std::string&) { return std::nullopt; });  // retries at 0, 30 and 90 s; the next waits 90 s
  ASSERT_EQ(sdk_.CountOf("r0"), 3);
  Fill("r3", 0.02);
  EXPECT_EQ(L().RewardLoadState, RewardLoadType::StopLoad);
  EXPECT_FLOAT_EQ(L().RewardBottomDelay, 0);
  const std::size_t before = sdk_.requests.size();
  AnsweredByHand();
  AnswerFor(200, [](const std::string&) { return std::nullopt; });
  EXPECT_EQ(sdk_.Units(before), Units{}) << "the stopped cycle loads nothing more";
}

TEST_F(MaxOptimizedLoadingTest, CachedStepsUnderThePriceEndTheCycleWithinTheLadder) {
  // Every step below the top holds an ad that pays less than the saved price: each counts
  // as a fill without moving the price, and the probe must still end.
  for (int i = 0; i < 6; ++i)
    L().AddReadyAdsItem(ADType::Reward, AdsItem{kRewardIds[static_cast<std::size_t>(i)], 0.001f});
  StartRewardCycle(5);
  EXPECT_EQ(L().RewardLoadState, RewardLoadType::StopLoad);
  EXPECT_TRUE(sdk_.requests.empty());  // never the top unit at P = 5
}

TEST_F(MaxOptimizedLoadingTest, FillsThatNeverRaiseThePriceClimbEachStepOnceAndStop) {
  StartRewardCycle(5);
  AnswerFor(20, [](const std::string&) { return 0.003; });
  EXPECT_EQ(L().RewardLoadState, RewardLoadType::StopLoad);
  for (auto& unit : kRewardIds) EXPECT_LE(sdk_.CountOf(unit), 1) << unit;
  EXPECT_EQ(sdk_.CountOf("r6"), 0);
  EXPECT_FLOAT_EQ(L().RewardPrice, 5);
}

TEST_F(MaxOptimizedLoadingTest, AFailingBackstopIsNotReloadedForAsLongAsItFails) {
  L().RewardBackstopId = "r3";  // an ad of r3 was the last one shown
  StartRewardCycle(0);
  AnswerFor(600, [](const std::string&) { return std::nullopt; });
  // Every retry at the bottom fails, takes the backstop along once, and the waits grow.
  const int bottomRetries = sdk_.CountOf("r0");
  EXPECT_LE(bottomRetries, 8);
  EXPECT_LE(sdk_.CountOf("r3"), bottomRetries + 2);
  EXPECT_LE(sdk_.requests.size(), 25u);
  EXPECT_FALSE(L().IsRewardAutoBackstop);
}

TEST_F(MaxOptimizedLoadingTest, ShowingTheLastReadyAdReloadsTheBackstopThenGoesDown) {
  StartRewardCycle(20);
  Fill("r3", 0.02);
  Fail("r4");
  ASSERT_EQ(L().RewardLoadState, RewardLoadType::StopLoad);
  auto ad = L().GetCanPlayAds(ADType::Reward);
  ASSERT_TRUE(ad);
  L().RewardBackstopId = ad->ID;  // displayed
  const std::size_t before = sdk_.requests.size();
  L().UpdateAdsItems(ADType::Reward, *ad);
  EXPECT_TRUE(L().RewardAdsReadyItems.empty());
  EXPECT_EQ(sdk_.Units(before), Units{"r3"});  // the backstop at once
  RunFor(1.05);
  EXPECT_EQ(sdk_.Units(before), (Units{"r3", "r0"}));  // the floorless unit 1 s later
  RunFor(6.0);
  // 7 s and nothing ready: down the ladder from the price of the shown ad.
  EXPECT_EQ(L().RewardLoadState, RewardLoadType::DownwardPricing);
  EXPECT_EQ(sdk_.Units(before), (Units{"r3", "r0", "r2"}));
  EXPECT_TRUE(log_.Contains(engine::LogLevel::Info,
                            "MaxOptimizedLoading  兜底激励广告7秒未加载成功，直接向下探价   ADType:Reward"));
}

TEST_F(MaxOptimizedLoadingTest, TheBestReadyAdIsShownAndNotReadyOnesStepAside) {
  L().AddReadyAdsItem(ADType::Interstitial, AdsItem{"i2", 0.012f});
  L().AddReadyAdsItem(ADType::Interstitial, AdsItem{"i3", 0.02f});
  L().AddReadyAdsItem(ADType::Interstitial, AdsItem{"i4", 0.02f});
  EXPECT_EQ(L().GetCanPlayAds(ADType::Interstitial)->ID, "i3");  // equal revenues: the first added

  sdk_.notReady = {"i3", "i4"};
  auto ad = L().GetCanPlayAds(ADType::Interstitial);
  ASSERT_TRUE(ad);
  EXPECT_EQ(ad->ID, "i2");
  EXPECT_FLOAT_EQ(L().InterstitialPrice, 12);  // the price follows the ad about to show, down too
  EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat("InterstitialEcpm"), 12);
  EXPECT_EQ(L().InterstitialAdsNoReadyItems.size(), 2u);
  auto notReady = Events("test_event");
  ASSERT_EQ(notReady.size(), 2u);
  EXPECT_EQ(notReady[0]["prop_string_1"], "Interstitial");

  // Ready again: back in the pool at the next query, walked from the last one set aside.
  sdk_.notReady.clear();
  EXPECT_EQ(L().GetCanPlayAds(ADType::Interstitial)->ID, "i4");
  EXPECT_TRUE(L().InterstitialAdsNoReadyItems.empty());
}

TEST_F(MaxOptimizedLoadingTest, AFillAboveThePriceRaisesAndSavesIt) {
  StartRewardCycle(10);
  Fill("r2", 0.02);
  EXPECT_FLOAT_EQ(L().RewardPrice, 20);
  EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat("RewardEcpm"), 20);
  // A fill below the price leaves it.
  Fill("r3", 0.0123456789);
  EXPECT_FLOAT_EQ(L().RewardPrice, 20);
  ASSERT_EQ(L().RewardAdsReadyItems.size(), 2u);
  EXPECT_FLOAT_EQ(L().RewardAdsReadyItems[1].Revenue, 0.0123457f);
}

TEST_F(MaxOptimizedLoadingTest, TheSavedUnitsAreTheTwoBestWithoutTheFloorlessOne) {
  L().AddReadyAdsItem(ADType::Reward, AdsItem{"r0", 0.05f});
  L().AddReadyAdsItem(ADType::Reward, AdsItem{"r1", 0.005f});
  Fill("r2", 0.012);
  EXPECT_EQ(PlayerPrefs::GetString("CachRewardIds"), "r2,r1");
  sdk_.notReady = {"r4"};
  Fill("r4", 0.04);
  EXPECT_EQ(PlayerPrefs::GetString("CachRewardIds"), "r4,r2");
  // The highest step ever filled only moves up.
  EXPECT_EQ(PlayerPrefs::GetString("RewardHighestValueId"), "r4");
  Fill("r1", 0.004);
  EXPECT_EQ(L().RewardHighestId, "r4");
}

TEST_F(MaxOptimizedLoadingTest, AnExpiredAdDoesNotHoldItsUnit) {
  sdk_.notReady = {"r2"};
  StartRewardCycle(10);
  Fill("r2", 0.01);
  ASSERT_EQ(L().RewardAdsNoReadyItems.size(), 1u);
  Fail("r3");
  // The ad of r2 never becomes ready; the next cycle asks the SDK for r2 again.
  L().LoadReward();
  EXPECT_EQ(sdk_.Units(), (Units{"r2", "r3", "r2"}));
  EXPECT_TRUE(L().RewardAdsNoReadyItems.empty());
}

TEST_F(MaxOptimizedLoadingTest, AKindOutsideTheTwoIsRejected) {
  const auto bad = static_cast<ADType>(5);
  EXPECT_EQ(L().GetTargetRange(bad), 0);
  EXPECT_EQ(L().GetUpwardRange(bad), 0);
  EXPECT_EQ(L().GetDownwardRange(bad), 0);
  EXPECT_FALSE(L().GetCanPlayAds(bad));
  L().OnLoadFailed(bad, "x");
  EXPECT_TRUE(sdk_.requests.empty());
  EXPECT_TRUE(log_.Contains(engine::LogLevel::Error, "MaxOptimizedLoading  GetTargetRang no ADtype"));
  EXPECT_TRUE(log_.Contains(engine::LogLevel::Error, "获取广告时没有传入广告类型"));
}

}  // namespace
