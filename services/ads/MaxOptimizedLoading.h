#pragma once
// Which ad unit to load next, for rewarded ads and interstitials. Each kind has a ladder of
// units ordered by price floor (unit 0 has none). A cycle starts at the step of the last
// price paid, probes upward after a fill and downward after a failure; loaded ads wait in
// a ready pool (the SDK says they can show) or a not-ready pool; the best-paying ready ad is
// the one shown. With nothing ready the last displayed unit is reloaded (the backstop) and
// the floorless unit asked for. Prices, the best unit ever filled and the two best cached
// units survive restarts in the preferences.
//
// Main thread only: the platform posts the SDK's results here, the delays run on SDKTimer.
// Owned through a shared pointer, so a pending delay never outlives it.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "services/ads/ADType.h"
#include "services/platform/MediationAdInfo.h"

class MaxOptimizedLoading : public std::enable_shared_from_this<MaxOptimizedLoading> {
 public:
  // The three things asked of the ad SDK.
  class Sdk {
   public:
    virtual ~Sdk() = default;
    virtual void LoadRewardedAd(const std::string& unitId) = 0;
    virtual void LoadInterstitial(const std::string& unitId) = 0;
    virtual bool IsAdReady(ADType type, const std::string& unitId) = 0;
  };

  static constexpr float kHighestRetryDelay = 3;  // the best unit ever, after a cycle start
  static constexpr float kFirstUpwardDelay = 3;   // the start-up's extra upward probe
  static constexpr float kBottomDelayStep = 30;   // added per retry at the bottom of the ladder
  static constexpr float kBackstopWait = 7;       // then the backstop gives way to the ladder
  static constexpr float kFloorlessDelay = 1;
  static constexpr float kCachedIdsSpacing = 1;  // between the saved units' reloads at start-up

  // `sdk` belongs to the owner of this loader and outlives it.
  explicit MaxOptimizedLoading(Sdk& sdk);

  std::vector<std::string> RewardIDs, InterstitialIDs;
  std::vector<float> RewardRevenuesRange, InterstitialRevenuesRange;
  std::vector<AdsItem> RewardAdsReadyItems, InterstitialAdsReadyItems;
  std::vector<AdsItem> RewardAdsNoReadyItems, InterstitialAdsNoReadyItems;
  float RewardPrice = 0, InterstitialPrice = 0;
  float RewardBottomDelay = 0, InterstitialBottomDelay = 0;
  RewardLoadType RewardLoadState = RewardLoadType::StopLoad;
  InterstitialLoadType InterstitialLoadState = InterstitialLoadType::StopLoad;
  std::string RewardBackstopId, InterstitialBackstopId;  // last unit whose ad was displayed
  std::string RewardHighestId, InterstitialHighestId;    // highest step that ever filled
  bool IsRewardAutoBackstop = false, IsInterstitialAutoBackstop = false;
  std::string RewardAutoBackstopId, InterstitialAutoBackstopId;
  bool IsFirstStart = true;
  bool IsRewardFloorlessPending = false, IsInterstitialFloorlessPending = false;
  float LastRewardUpFloor = 0, LastInterstitialUpFloor = 0;

  void initRewardIDs(const std::vector<std::string>& ids);
  void initInterstitialIDs(const std::vector<std::string>& ids);
  void initRewardRevenuesRange(const std::vector<float>& floors);
  void initInterstitialRevenuesRange(const std::vector<float>& floors);

  // Once the SDK is ready: the saved best units, then a cycle of each kind.
  void StartLoading();
  // A new cycle of the kind, only when its last one has stopped (after each close of an ad).
  void LoadReward();
  void LoadInterstitial();
  void OnLoaded(ADType type, const MediationAdInfo& adInfo);
  void OnLoadFailed(ADType type, const std::string& adUnitId);
  // The ad to show now, best revenue first; refreshes the pools and follows its price.
  std::optional<AdsItem> GetCanPlayAds(ADType type);
  // That ad went to the SDK to show.
  void UpdateAdsItems(ADType type, const AdsItem& item);
  void SetBackstopID(ADType type, const MediationAdInfo& adInfo);
  bool CanShowInterstitial() const { return !InterstitialAdsReadyItems.empty(); }

  // Pool steps.
  void checkReadyAds(ADType type);
  std::optional<AdsItem> GetReadyAdsId(ADType type);
  void AddReadyAdsItem(ADType type, const MediationAdInfo& adInfo);
  void AddReadyAdsItem(ADType type, const AdsItem& item);
  void AddNoReadyAdsItem(ADType type, const MediationAdInfo& adInfo);
  void UpdateNoReadyItems(ADType type, const AdsItem& item);

  // Ladder lookups over the kind's floors and price.
  int GetTargetRange(ADType type);
  int GetUpwardRange(ADType type);
  int GetDownwardRange(ADType type);
  std::string GetTargetAdsID(ADType type, int index);

 private:
  // One kind's fields, so each step is written once for both.
  struct Kind {
    ADType type;
    std::vector<std::string>& ids;
    std::vector<float>& floors;
    std::vector<AdsItem>& ready;
    std::vector<AdsItem>& noReady;
    float& price;
    float& bottomDelay;
    RewardLoadType& state;
    std::string& backstopId;
    std::string& highestId;
    bool& autoBackstop;
    std::string& autoBackstopId;
    bool& floorlessPending;
    float& lastUpFloor;
    int& backstopCheckTag;
    int& bottomRetryTag;
    const char* ecpmKey;
    const char* cachedIdsKey;
    const char* highestKey;
    const char* backstopTimeoutLog;
  };
  std::optional<Kind> KindOf(ADType type, const char* errorText);

  // Requests one unit; answers whether the SDK was asked (else the pools already held it).
  bool LoadId(Kind& k, const std::string& id);
  bool IsIdCached(Kind& k, const std::string& id) const;
  void DropExpiredNotReady(Kind& k, const std::string& id);
  void StartCycle(ADType type);
  // `afterCachedIndex`: the step whose cached ad counted as a fill; the probe goes on from
  // the step above it, since the price did not move.
  void UpwardPricing(ADType type, std::optional<int> afterCachedIndex = std::nullopt);
  void DownwardPricing(ADType type);
  void OnLoadSuccess(Kind& k, std::optional<int> cachedIndex);
  void OnLoadFail(Kind& k);
  void SetEcpm(Kind& k, float revenue);
  void AutoBackstopPlan(ADType type);
  void LoadFloorlessUnit(ADType type);
  void SaveCachedIds();
  void UpdateHighestValueId(Kind& k, const std::string& id);
  void ReadHighestValueIds();
  void LoadCachedIds(ADType type);
  void ReportNotReadyAd(ADType type);
  static int IndexOf(const Kind& k, const std::string& id);
  static std::string Step(const Kind& k, const std::string& id);
  // A delayed step that is dropped if this loader is gone by then.
  template <class F>
  int After(float seconds, F&& step);

  Sdk& sdk_;
  int rewardBackstopCheckTag_ = 0, interstitialBackstopCheckTag_ = 0;
  int rewardBottomRetryTag_ = 0, interstitialBottomRetryTag_ = 0;
};
