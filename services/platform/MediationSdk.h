#pragma once
// Stand-in for the ad mediation SDK: rewarded, interstitial and app-open ads loaded and
// shown per unit id, and a bottom banner. What it answers follows an AdScript. Like a real
// SDK it calls back on its own thread (SdkCallbackThread): callers bring the results to
// the main thread themselves. Loads, ready queries, shows and the banner are main-thread
// calls.
//
// A shown ad is a full-screen layout on a canvas above the game, with a close button; it
// rewards after the script's time on screen and closes itself after its close time (or
// when the close button is tapped).
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "engine/Object.h"
#include "services/platform/AdScript.h"
#include "services/platform/MediationAdInfo.h"
#include "services/platform/SdkCallbackThread.h"
#include "services/platform/StandInBanner.h"

namespace engine {
class GameObject;
}

class MediationSdk : public std::enable_shared_from_this<MediationSdk> {
 public:
  static constexpr const char* kPlatformName = "StandInMediation";
  static constexpr const char* kFullscreenLayout = "Assets/Quobel/Prefabs/AdStandIn/StandInFullscreenAd.prefab";

  enum class AdFormat { Rewarded, Interstitial, AppOpen };
  enum class BannerPosition { BottomCenter };

  struct ErrorInfo {
    int Code = 0;
    std::string Message;
  };
  using AdCallback = std::function<void(const std::string& adUnitId, const MediationAdInfo& adInfo)>;
  using ErrorCallback = std::function<void(const std::string& adUnitId, const ErrorInfo& error)>;
  using DisplayErrorCallback =
      std::function<void(const std::string& adUnitId, const ErrorInfo& error, const MediationAdInfo& adInfo)>;
  // Every callback runs on the SDK's thread.
  struct Callbacks {
    AdCallback OnAdLoaded;
    ErrorCallback OnAdLoadFailed;
    AdCallback OnAdDisplayed;
    AdCallback OnAdClicked;
    AdCallback OnAdRevenuePaid;
    AdCallback OnAdHidden;
    DisplayErrorCallback OnAdDisplayFailed;
    AdCallback OnAdReceivedReward;  // rewarded ads only
  };

  // Made through std::make_shared (the close button and the frame step hold it weakly).
  explicit MediationSdk(AdScript script);
  ~MediationSdk();

  void SetSdkInitializedCallback(std::function<void()> callback);
  void InitializeSdk();
  void SetCallbacks(AdFormat format, Callbacks callbacks);

  void LoadRewardedAd(const std::string& adUnitId);
  bool IsRewardedAdReady(const std::string& adUnitId) const;
  void ShowRewardedAd(const std::string& adUnitId, const std::string& placement = "");
  void LoadInterstitial(const std::string& adUnitId);
  bool IsInterstitialReady(const std::string& adUnitId) const;
  void ShowInterstitial(const std::string& adUnitId, const std::string& placement = "");
  void LoadAppOpenAd(const std::string& adUnitId);

  void CreateBanner(const std::string& adUnitId, BannerPosition position);
  void SetBannerWidth(const std::string& adUnitId, float width);
  void ShowBanner(const std::string& adUnitId);
  void HideBanner(const std::string& adUnitId);

  // What a person sees: the full-screen ad (null when none), the banner (null when hidden).
  engine::GameObject* ShownAd() const;
  engine::GameObject* ShownBanner() const;
  std::optional<float> BannerWidth(const std::string& adUnitId) const;
  // The close button of the ad on screen.
  void CloseShownAd();
  // Every load request so far, in order, as "<format>:<unit>". For testers and tests.
  std::vector<std::string> LoadRequests() const;
  // Until every answer that fell due was delivered. Tests only.
  void WaitUntilIdle() { thread_.WaitUntilIdle(); }

 private:
  struct LoadedAd {
    MediationAdInfo info;
    bool ready = true;
    std::optional<double> expiresAt;
  };
  struct Format {
    explicit Format(AdScript::Kind kind) : script(std::move(kind)) {}
    Callbacks callbacks;                     // guarded by mutex_
    std::map<std::string, LoadedAd> loaded;  // guarded by mutex_
    AdScriptPlayer script;                   // main thread
  };
  struct Showing {
    AdFormat format;
    std::string unit;
    MediationAdInfo info;
    AdScript::Show rule;
    double shownAt;
    bool rewardSent = false;
    engine::Handle<engine::GameObject> screen;
  };

  Format& FormatOf(AdFormat format);
  const Format& FormatOf(AdFormat format) const;
  void Load(AdFormat format, const std::string& unit);
  bool IsReady(AdFormat format, const std::string& unit) const;
  void Show(AdFormat format, const std::string& unit, const std::string& placement);
  // Runs a callback of the format on the SDK's thread.
  template <class Pick, class... Args>
  void Deliver(AdFormat format, Pick pick, Args... args);
  void OnFrame(double now);
  void Close();
  engine::GameObject* MakeScreen(AdFormat format);

  std::string name_;
  double initDelay_;
  mutable std::mutex mutex_;
  std::function<void()> onInitialized_;    // guarded by mutex_
  bool initialized_ = false;               // guarded by mutex_
  std::vector<std::string> loadRequests_;  // guarded by mutex_
  Format rewarded_, interstitial_, appOpen_;
  std::optional<Showing> showing_;
  std::map<std::string, StandInBanner> banners_;
  SdkCallbackThread thread_;  // last: joined before anything it may touch goes
};
