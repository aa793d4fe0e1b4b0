#pragma once
// What the ads facade asks of an ad platform. This class is itself the do-nothing platform
// the facade works against until the ads start: nothing is ever ready, nothing is shown
// and no result ever comes back.
#include <string>

#include "engine/Delegate.h"

namespace engine {
class GameObject;
}

class AdsPlatformBase {
 public:
  virtual ~AdsPlatformBase() = default;

  std::string rewardId, insertId, bannerId, spId;
  // The rewarded ad being shown: its result callback (true: rewarded) and placement.
  engine::Delegate<bool> videoCall;
  std::string videoSceneId;
  bool haveReward = false;
  // The interstitial being shown: its close callback and placement.
  engine::Action insertCall;
  std::string insertSceneId;

  virtual void InitRewardAd() {}
  virtual void HideInGameAd(int /*slotIndex*/) {}
  virtual void InitAdId(const std::string& rewardId, const std::string& insertId, const std::string& bannerId,
                        const std::string& spId);
  virtual bool IsRewardAdReady() { return false; }
  virtual void PlayRewardAd(engine::Delegate<bool> callback, const std::string& sceneId);
  virtual bool IsBannerReady() { return false; }
  virtual void ShowInGameAd(engine::GameObject* /*slotParent*/, int /*slotIndex*/) {}
  virtual void InitBanner() {}
  virtual void ShowBanner();
  virtual bool IsInsertAdReady() { return false; }
  virtual void HideBanner();
  virtual void PlayInsertAd(engine::Action callback, const std::string& sceneId);
  virtual void InitInsertAd() {}

 protected:
  // Platform messages in the information log, coloured for the debug console.
  static void Log(const std::string& message);
};
