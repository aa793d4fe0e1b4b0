#pragma once
// The one door through which the game asks for ads: rewarded ads before a reward,
// interstitials between screens, the bottom banner and in-game display ads. It keeps the
// interstitial spacing, the double-tap guard of rewarded requests, the playing flags that
// the native side and the publisher bridge read, the ad counts and the analytics of every
// request. Ad results come back to the main thread, always on a later turn, before any
// game callback runs.
//
// Every call works before Init, against a platform on which no ad is ever ready. Main
// thread only, apart from PostToMainThread.
#include <functional>
#include <memory>
#include <string>

#include "engine/Delegate.h"
#include "services/ads/AdsPlatformBase.h"

namespace engine {
class GameObject;
}

class AdsController {
 public:
  static constexpr int kNoAdTip = 721;
  static constexpr float kRewardTapGuard = 2.0f;     // seconds between two rewarded requests
  static constexpr float kPlayingFlagLinger = 0.5f;  // the playing flags outlast the ad by this
  static constexpr int kDefaultInsertTime = 45;

  // The facade's state, process-wide; times are seconds of the engine's game clock.
  static inline bool isInit = false;
  static inline float insertInterval = 0;        // least time from a fullscreen ad's end to an interstitial
  static inline float lastFullscreenAdTime = 0;  // when the last fullscreen ad ended
  static inline float lastRewardClickTime = 0;   // last rewarded request that reached the platform; 0: none
  static inline bool isPlayingInsert = false;
  static inline bool isPlayingReward = false;
  static inline bool isAutoShowBanner = false;  // the game wants the banner shown
  static inline std::string videoName;          // placement of the last rewarded request
  static inline int videoParam = 0;

  // Once per process: the mediation platform with the service ids' ad units, the spacing.
  static void Init();

  // A rewarded ad; `onRewarded` runs on the main thread once an ad was watched to its
  // reward, or on the next turn without an ad when the run has ads off. Nothing runs when
  // no ad is ready (tip 721), within 2 s of the previous request, or while one plays.
  static void PlayRewardAd(engine::Action onRewarded, const std::string& videoName, int videoParam);
  // An interstitial, when the spacing since the last fullscreen ad has passed and one is ready.
  static void PlayInsertAd(const std::string& videoName);
  static void ShowBanner();
  static void HideBanner();
  // In-game display ad number `slotIndex` into (out of) the slot under `slotParent`.
  static void showInGameAd(engine::GameObject* slotParent, int slotIndex);
  static void hideInGameAd(int slotIndex);
  static bool IsRewardAdReady();
  static bool IsInsertAdReady();
  static bool IsBannerReady();
  // A fullscreen ad is on screen (or ended less than 0.5 s ago).
  static bool GetIsPlayingRewardAdOrInsertAd();
  static AdsPlatformBase& Platform();

  // Where the spacing comes from (the online parameter "Insert_time", read by the common
  // start-up); 45 s without a source. Read once, at Init.
  static void SetInsertTimeSource(std::function<int()> source);
  // Runs `work` on the main thread on a later turn; safe from any thread.
  static void PostToMainThread(std::function<void()> work);
  // An interstitial handed to the platform could not be shown: it ends like a close, but
  // is not counted as shown.
  static void PostInsertAdFailed();

  // Back to a fresh process (do-nothing platform, flags off). Tests only.
  static void ResetForTests();
  // Puts a platform in place as Init would, with the banner the game showed. Tests only.
  static void SetPlatformForTests(std::unique_ptr<AdsPlatformBase> platform);

 private:
  static std::unique_ptr<AdsPlatformBase>& PlatformSlot();
  static engine::Action& RewardCallback();
  static float Now();
  static bool HaveAd();
  static void SetPlatform(std::unique_ptr<AdsPlatformBase> platform);
  static void RefreshInsertInterval();
  static bool CanPlayInsertAd();
  static void SetIsPlayingInsertAd(bool playing);
  static void SetIsPlayingRewardAd(bool playing);
  static void SyncPlayingStateToNative();
  static void ShowNoAdTip();
  static void PostRewardAdResult(bool rewarded);
  static void OnRewardAdResult(bool rewarded);
  static void PostInsertAdClosed();
  static void OnInsertAdClosed(bool shown);
};
