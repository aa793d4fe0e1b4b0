#pragma once
// The tests' ad platform: which formats have an ad ready, how a shown ad ends, and what the
// game asked of it. Its banner stands at the bottom of the screen as the stand-in mediation
// SDK draws it in a player's run.
#include <string>
#include <vector>

#include "services/ads/AdsPlatformBase.h"
#include "services/platform/StandInBanner.h"

namespace testing_support {

class FakeAdPlatform : public AdsPlatformBase {
 public:
  // How a rewarded ad or an interstitial ends once shown.
  enum class Ending {
    ByTest,       // it stays on until the test calls EndReward / EndInsert
    Watched,      // over at once: a rewarded ad pays its reward, an interstitial closes
    ClosedEarly,  // over at once: a rewarded ad is closed before its reward
    FailsToShow,  // over at once, as the SDK reports a display failure
  };
  // What a fresh platform offers; the banner is ready in each.
  enum class Offer {
    BannerOnly,  // no rewarded ad or interstitial is ever ready
    Held,        // every ad ready; each one shown stays on until the test ends it
    Instant,     // every ad ready and watched through at once
  };

  explicit FakeAdPlatform(Offer offer = Offer::BannerOnly);
  // A new platform under the ads facade, which owns it; the reference lasts until the next.
  static FakeAdPlatform& Install(Offer offer = Offer::BannerOnly);

  bool rewardReady = false, insertReady = false, bannerReady = true;
  Ending rewardEnding = Ending::ByTest, insertEnding = Ending::ByTest;
  int rewardShows = 0, insertShows = 0, bannerShows = 0;
  std::vector<std::string> rewardPlacements, insertPlacements;

  // The SDK's end of the ad being shown.
  void EndReward(bool rewarded) { videoCall(rewarded); }
  void EndInsert() { insertCall(); }

  bool IsRewardAdReady() override { return rewardReady; }
  bool IsInsertAdReady() override { return insertReady; }
  bool IsBannerReady() override { return bannerReady; }
  void PlayRewardAd(engine::Delegate<bool> callback, const std::string& sceneId) override;
  void PlayInsertAd(engine::Action callback, const std::string& sceneId) override;
  void ShowBanner() override;
  void HideBanner() override;

 private:
  StandInBanner banner_;
};

}  // namespace testing_support
