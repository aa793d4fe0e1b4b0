#pragma once
// Ads tests: the service layer as at boot (publisher SDK started, ads on in the run
// configuration), the ad facade fresh, and what the ads sent as a list of event names.
#include <string>
#include <vector>

#include "ServicesTest.h"
#include "services/ads/AdsPlatformBase.h"

namespace services_testing {

class AdsTest : public ServicesTest {
 protected:
  AdsTest();
  ~AdsTest() override;

  // The names of the ad request events ("video_*", "insert_*") in the order sent.
  std::vector<std::string> AdEvents() const;
  void ClearEvents() const;
  // Tips on screen (game tip objects alive).
  int TipCount() const;
  // What the native side was told about fullscreen ads, in order.
  std::vector<bool> NativePlayingCalls() const;
  void SetHaveAd(bool on) const;
};

// A platform whose readiness the test sets and whose shows the test ends.
class ScriptedPlatform : public AdsPlatformBase {
 public:
  bool rewardReady = false, insertReady = false, bannerReady = false;
  int rewardShows = 0, insertShows = 0, bannerShows = 0;

  bool IsRewardAdReady() override { return rewardReady; }
  bool IsInsertAdReady() override { return insertReady; }
  bool IsBannerReady() override { return bannerReady; }
  void PlayRewardAd(engine::Delegate<bool> callback, const std::string& sceneId) override {
    AdsPlatformBase::PlayRewardAd(std::move(callback), sceneId);
    ++rewardShows;
  }
  void PlayInsertAd(engine::Action callback, const std::string& sceneId) override {
    AdsPlatformBase::PlayInsertAd(std::move(callback), sceneId);
    ++insertShows;
  }
  void ShowBanner() override {
    AdsPlatformBase::ShowBanner();
    ++bannerShows;
  }
  // The SDK's end of the ad being shown.
  void EndReward(bool rewarded) { videoCall(rewarded); }
  void EndInsert() { insertCall(); }
};

}  // namespace services_testing
