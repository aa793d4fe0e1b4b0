#pragma once
// An ad platform on which every ad is there and over at once: rewarded ads are watched to
// their reward. It notes the placements it was asked for; the banner stands as in a run.
#include <string>
#include <vector>

#include "BannerAds.h"

namespace testing_support {

class InstantAds : public BannerAds {
 public:
  std::vector<std::string> rewardPlacements, insertPlacements;
  bool IsRewardAdReady() override { return true; }
  bool IsInsertAdReady() override { return true; }
  void PlayRewardAd(engine::Delegate<bool> callback, const std::string& sceneId) override {
    rewardPlacements.push_back(sceneId);
    callback(true);
  }
  void PlayInsertAd(engine::Action callback, const std::string& sceneId) override {
    insertPlacements.push_back(sceneId);
    callback();
  }
};

}  // namespace testing_support
