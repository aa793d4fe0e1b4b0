#pragma once
// The ad platform over the mediation SDK: starts it, registers its rewarded, interstitial
// and app-open callbacks, owns the price-tier loader and feeds it the load results, shows
// the ad the loader picks, reports each fullscreen ad's end to the facade, places the
// second SDK's in-game display ads, and reports every paid impression to analytics, the
// attribution service and the ad network's revenue plugin.
//
// Every SDK callback arrives on the SDK's thread and is posted to the main thread before
// it touches the loader, the event center, the timers or the facade (only the "ads_revenue"
// event goes out from the callback itself). A posted step whose platform is gone is dropped.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "services/ads/AdsPlatformBase.h"
#include "services/ads/MaxOptimizedLoading.h"
#include "services/platform/InGameAdSdk.h"
#include "services/platform/MediationSdk.h"

struct ImmersiveInGameAd {
  std::shared_ptr<InGameDisplayAd> inGameAd;
  bool isShow = false;
};

class AdsMaxPlatform : public AdsPlatformBase {
 public:
  static constexpr float kTabletBannerWidth = 728;
  static constexpr float kPhoneBannerWidth = 320;
  // Revenue kinds of OnRevenuePaid.
  static constexpr int kRewardVideo = 1, kInterstitial = 2, kBanner = 3, kSplash = 4;

  // The ladders and the in-game units from the id configuration; the SDKs from `script`.
  explicit AdsMaxPlatform(AdScript script = AdScript::ForThisRun());
  ~AdsMaxPlatform() override;

  std::vector<std::string> rewardLadder, interstitialLadder, inGameUnits;
  std::vector<ImmersiveInGameAd> inGameAds;
  bool inGameImpressionSeen = true;
  bool inGameLoaded = false;

  void InitRewardAd() override;
  void HideInGameAd(int slotIndex) override;
  void InitAdId(const std::string& rewardId, const std::string& insertId, const std::string& bannerId,
                const std::string& spId) override;
  bool IsRewardAdReady() override;
  void PlayRewardAd(engine::Delegate<bool> callback, const std::string& sceneId) override;
  bool IsBannerReady() override { return true; }
  void ShowInGameAd(engine::GameObject* slotParent, int slotIndex) override;
  void InitBanner() override;
  void ShowBanner() override;
  bool IsInsertAdReady() override;
  void HideBanner() override;
  void PlayInsertAd(engine::Action callback, const std::string& sceneId) override;
  void InitInsertAd() override;

  MaxOptimizedLoading& maxOptimizedLoading() { return *loading_; }
  MediationSdk& sdk() { return *sdk_; }

  static const char* RevenueTypeName(int kind);

 private:
  // What the loader asks of the SDK.
  class LoaderSdk : public MaxOptimizedLoading::Sdk {
   public:
    explicit LoaderSdk(MediationSdk& sdk) : sdk_(sdk) {}
    void LoadRewardedAd(const std::string& unitId) override { sdk_.LoadRewardedAd(unitId); }
    void LoadInterstitial(const std::string& unitId) override { sdk_.LoadInterstitial(unitId); }
    bool IsAdReady(ADType type, const std::string& unitId) override;

   private:
    MediationSdk& sdk_;
  };

  // Moves an SDK callback's handling to the main thread, dropped there if this platform is
  // gone by then. Made on the main thread, called on any.
  std::function<void(std::function<void()>)> Poster() const;
  // The callbacks both fullscreen kinds share: loads to the loader, the displayed unit,
  // the revenue.
  MediationSdk::Callbacks LoadingCallbacks(ADType type);
  void InitMaxOptimizedLoading();
  void OnSdkInitialized();
  void EndRewardAd(bool rewarded);
  void FinishRewardRequest(bool rewarded);
  void EndInsertAd(bool shown);
  // On the SDK's thread: the analytics event there, the rest posted to the main thread.
  static void OnRevenuePaid(int kind, const MediationAdInfo& adInfo);
  static void LogImpressionRevenue(const std::string& type, float price, const MediationAdInfo& adInfo);
  static void TrackNetworkRevenue(const MediationAdInfo& adInfo);
  static void TrackAttributionRevenue(const std::string& type, float price, const MediationAdInfo& adInfo);
  void InitInGameAd();

  std::shared_ptr<int> alive_ = std::make_shared<int>(0);
  AdScript::Kind inGameScript_;
  std::shared_ptr<MediationSdk> sdk_;
  std::unique_ptr<InGameAdSdk> inGameSdk_;
  LoaderSdk loaderSdk_;
  std::shared_ptr<MaxOptimizedLoading> loading_;
};
