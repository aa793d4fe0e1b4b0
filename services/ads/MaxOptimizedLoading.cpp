/*
 * Climbs or descends a ladder of ad units by price, separately for rewarded and interstitial ads.
 * A cycle asks for the unit that matches the saved price; load results come back through OnLoaded
 * or OnLoadFailed, and a small state machine picks the next unit or stops. GetCanPlayAds picks the
 * best ready ad, and UpdateAdsItems takes it out of the pool afterwards, starting backstop and
 * floorless loads if none is left. Ids and floors must be set before StartLoading. Nothing here
 * locks, so calls and timer steps belong on one thread.
 */
#include "services/ads/MaxOptimizedLoading.h"

#include <algorithm>
#include <sstream>

#include "engine/Log.h"
#include "engine/PlayerPrefs.h"
#include "framework/SDKTimer.h"
#include "services/analytics/AnalyticsController.h"

using engine::Log;
using engine::PlayerPrefs;

namespace {
constexpr const char* kTag = "MaxOptimizedLoading  ";

std::string Kinds(ADType type) { return std::string(" ADType:") + ADTypeName(type); }

// Tag 0 means no timer was set. The bottom retry does not reset its tag when it runs, so a nonzero
// tag alone proves nothing and SDKTimer is asked.
bool IsTimerPending(int tag) { return tag != 0 && KorvoSDK::SDKTimer::GetTimer(tag).has_value(); }
}  // namespace

MaxOptimizedLoading::MaxOptimizedLoading(Sdk& sdk) : sdk_(sdk) {}

// Gathers one kind's fields, preference keys and timer tags so the loading logic is written once.
// Callers change the loader's own state through the result, so a write to price or state has to
// reach the member named here. Keep the argument order the same in both cases: neighbouring values
// of equal type could be swapped without a compile error.
std::optional<MaxOptimizedLoading::Kind> MaxOptimizedLoading::KindOf(ADType type, const char* errorText) {
  switch (type) {
    case ADType::Reward:
      return Kind{type,
                  RewardIDs,
                  RewardRevenuesRange,
                  RewardAdsReadyItems,
                  RewardAdsNoReadyItems,
                  RewardPrice,
                  RewardBottomDelay,
                  RewardLoadState,
                  RewardBackstopId,
                  RewardHighestId,
                  IsRewardAutoBackstop,
                  RewardAutoBackstopId,
                  IsRewardFloorlessPending,
                  LastRewardUpFloor,
                  rewardBackstopCheckTag_,
                  rewardBottomRetryTag_,
                  "RewardEcpm",
                  "CachRewardIds",
                  "RewardHighestValueId",
                  "MaxOptimizedLoading  兜底激励广告7秒未加载成功，直接向下探价   ADType:"};
    case ADType::Interstitial:
      return Kind{type,
                  InterstitialIDs,
                  InterstitialRevenuesRange,
                  InterstitialAdsReadyItems,
                  InterstitialAdsNoReadyItems,
                  InterstitialPrice,
                  InterstitialBottomDelay,
                  InterstitialLoadState,
                  InterstitialBackstopId,
                  InterstitialHighestId,
                  IsInterstitialAutoBackstop,
                  InterstitialAutoBackstopId,
                  IsInterstitialFloorlessPending,
                  LastInterstitialUpFloor,
                  interstitialBackstopCheckTag_,
                  interstitialBottomRetryTag_,
                  "InterstitialEcpm",
                  "CachInterIds",
                  "InterstitialHighestValueId",
                  "MaxOptimizedLoading  兜底插屏广告7秒未加载成功，直接向下探价   ADType:"};
  }
  Log::Error(errorText);
  return std::nullopt;
}

// Returns the timer's tag. The steps capture the ad type and call KindOf again when they run,
// because the Kind of the method that set the timer is a local and gone by then.
template <class F>
int MaxOptimizedLoading::After(float seconds, F&& step) {
  return KorvoSDK::SDKTimer::SetTimeout(seconds, engine::Action::Lambda(this, std::forward<F>(step)));
}

// --- set-up -----------------------------------------------------------------------------

void MaxOptimizedLoading::initRewardIDs(const std::vector<std::string>& ids) {
  RewardIDs = ids;
  // Pooled ads belong to the old ladder, so a new id list empties both pools. The price and ids
  // saved in the preferences stay.
  RewardAdsReadyItems.clear();
  RewardAdsNoReadyItems.clear();
}

void MaxOptimizedLoading::initInterstitialIDs(const std::vector<std::string>& ids) {
  InterstitialIDs = ids;
  InterstitialAdsReadyItems.clear();
  InterstitialAdsNoReadyItems.clear();
}

// Floors run parallel to the ids: floors[i] is the price from which ids[i] becomes the target.
// They must ascend, since the lookups stop at the first match.
void MaxOptimizedLoading::initRewardRevenuesRange(const std::vector<float>& floors) { RewardRevenuesRange = floors; }
void MaxOptimizedLoading::initInterstitialRevenuesRange(const std::vector<float>& floors) {
  InterstitialRevenuesRange = floors;
}

// --- ladder lookups ---------------------------------------------------------------------

int MaxOptimizedLoading::GetTargetRange(ADType type) {
  auto k = KindOf(type, "MaxOptimizedLoading  GetTargetRang no ADtype");
  if (!k) return 0;
  // Finds the highest step whose floor the price reaches: with floors 0, 5, 10, 20 a price of 12
  // gives step 2. A price below every floor, or an empty list, gives step 0.
  for (int i = static_cast<int>(k->floors.size()) - 1; i >= 0; --i)
    if (k->price >= k->floors[static_cast<std::size_t>(i)]) return i;
  return 0;
}

// Finds the lowest step whose floor is above the price, and remembers that floor, so a repeated
// call can answer differently. With floors 0, 5, 10, 20, 40 and price 7 the first call gives step
// 2 and the next gives step 3.
int MaxOptimizedLoading::GetUpwardRange(ADType type) {
  auto k = KindOf(type, "MaxOptimizedLoading  GetUpwardRange no ADtype");
  if (!k) return 0;
  const int n = static_cast<int>(k->floors.size());
  for (int i = 0; i < n; ++i) {
    const float floor = k->floors[static_cast<std::size_t>(i)];
    if (k->price >= floor) continue;
    // The same floor twice in a row skips a step, but never onto the top unit.
    const int c = floor == k->lastUpFloor ? i + 1 : i;
    k->lastUpFloor = floor;
    // With floors 0, 5, 10, 20 and price 7 a repeat would skip to step 3, the top, so step 2 is
    // returned again. A price of 12 gets step 3 directly.
    return c < n - 1 ? c : i;
  }
  // The price reaches every floor: stay on the top step, or 0 when there are no floors.
  return std::max(n - 1, 0);
}

// Finds the price's current step and lowers the price to the floor below it, so repeated calls
// walk down. With floors 0, 5, 10, 20 a price of 12 gives step 1 and becomes 5; the next call
// gives step 0 and the price becomes 0. Only the price in memory drops; the saved one stays for
// the next cycle.
int MaxOptimizedLoading::GetDownwardRange(ADType type) {
  auto k = KindOf(type, "MaxOptimizedLoading  GetDownwardRange no ADtype");
  if (!k) return 0;
  for (int j = static_cast<int>(k->floors.size()) - 1; j >= 1; --j) {
    if (k->price >= k->floors[static_cast<std::size_t>(j)]) {
      k->price = k->floors[static_cast<std::size_t>(j - 1)];
      return j - 1;
    }
  }
  return 0;
}

std::string MaxOptimizedLoading::GetTargetAdsID(ADType type, int index) {
  auto k = KindOf(type, "获取广告时没有传入广告类型");
  // The index usually comes from the floors, a separate list that may be longer than the ids,
  // hence the range check. A miss is logged and yields an empty string.
  if (k && index >= 0 && index < static_cast<int>(k->ids.size())) return k->ids[static_cast<std::size_t>(index)];
  Log::Error(std::string(kTag) + "GetTargetAdsID  AdType:" + ADTypeName(type) + "   id is Null");
  return "";
}

std::string MaxOptimizedLoading::Step(const Kind& k, const std::string& id) {
  // Unit ids stay out of the log: a unit is named by its step on the ladder.
  if (id.empty()) return "无";
  const int index = IndexOf(k, id);
  return index < 0 ? "阶梯外" : "index:" + std::to_string(index);
}

// Gives -1 for a unit that is not on the ladder, which ranks it below every step when units are
// compared.
int MaxOptimizedLoading::IndexOf(const Kind& k, const std::string& id) {
  auto it = std::find(k.ids.begin(), k.ids.end(), id);
  return it == k.ids.end() ? -1 : static_cast<int>(it - k.ids.begin());
}

// --- requests ---------------------------------------------------------------------------

bool MaxOptimizedLoading::IsIdCached(Kind& k, const std::string& id) const {
  // Both pools count. Ads are added only after this test, which keeps at most one entry per unit
  // across the two pools.
  auto same = [&id](const AdsItem& item) { return item.ID == id; };
  return std::any_of(k.ready.begin(), k.ready.end(), same) || std::any_of(k.noReady.begin(), k.noReady.end(), same);
}

void MaxOptimizedLoading::DropExpiredNotReady(Kind& k, const std::string& id) {
  // A loaded ad the SDK never calls ready (it expired) must not hold its unit for good.
  for (std::size_t i = k.noReady.size(); i-- > 0;) {
    if (k.noReady[i].ID != id) continue;
    AdsItem item = k.noReady[i];
    // Erase before adding: AddReadyAdsItem refuses an id that is still in either pool, so the ad
    // would be lost from the ready pool.
    k.noReady.erase(k.noReady.begin() + static_cast<std::ptrdiff_t>(i));
    if (sdk_.IsAdReady(k.type, id)) {
      AddReadyAdsItem(k.type, item);
    } else {
      Log::Info(std::string(kTag) + "未就绪的广告被丢弃并重新加载 " + Step(k, id) + Kinds(k.type));
    }
  }
}

// Returns true when a request went to the SDK and a result is to be awaited. False means the unit
// is already pooled; the state machine has then been advanced here, possibly through several
// cached steps or into another request.
bool MaxOptimizedLoading::LoadId(Kind& k, const std::string& id) {
  DropExpiredNotReady(k, id);
  if (!IsIdCached(k, id)) {
    Log::Info(std::string(kTag) + "请求加载广告 " + Step(k, id) + Kinds(k.type));
    if (k.type == ADType::Reward) sdk_.LoadRewardedAd(id);
    else sdk_.LoadInterstitial(id);
    return true;
  }
  const int index = IndexOf(k, id);
  // An id off the ladder has index -1 and also counts as a success here, so a climb goes on from
  // step 0.
  if (index != static_cast<int>(k.ids.size()) - 1) {
    Log::Info(std::string(kTag) + "广告已缓存，跳过加载，视为加载成功 " + Step(k, id) + Kinds(k.type));
    OnLoadSuccess(k, index);
  } else {
    Log::Info(std::string(kTag) + "最高价广告已缓存，停止加载" + Kinds(k.type));
    k.state = RewardLoadType::StopLoad;
  }
  return false;
}

// --- cycles -----------------------------------------------------------------------------

void MaxOptimizedLoading::LoadReward() { StartCycle(ADType::Reward); }
void MaxOptimizedLoading::LoadInterstitial() { StartCycle(ADType::Interstitial); }

void MaxOptimizedLoading::StartCycle(ADType type) {
  auto k = KindOf(type, "获取广告时没有传入广告类型");
  if (!k) return;
  // Reset even if the running cycle is kept, so its next upward lookup does not skip a step.
  k->lastUpFloor = 0;
  if (k->state != RewardLoadType::StopLoad) {
    Log::Info(std::string(kTag) + "上一轮加载未结束，不重新开始 state:" + LoadTypeName(k->state) + Kinds(type));
    return;
  }
  k->state = RewardLoadType::FirstLoad;
  // Picks up the last saved price, undoing any lowering done in memory by an earlier descent.
  // Without a saved value it starts from 0.
  k->price = PlayerPrefs::GetFloat(k->ecpmKey, 0);
  const std::string target = GetTargetAdsID(type, GetTargetRange(type));
  const std::string& compared = type == ADType::Reward ? k->autoBackstopId : k->backstopId;
  Log::Info(std::string(kTag) + "开始加载 price:" + std::to_string(k->price) + " target:" + Step(*k, target) +
            Kinds(type));
  // The backstop load already covers the target, so a second request for the same unit would gain
  // nothing; the cycle tries a higher step instead.
  if (k->autoBackstop && target == compared) {
    Log::Info(std::string(kTag) + "兜底广告正在加载，直接向上探价" + Kinds(type));
    UpwardPricing(type);
  } else {
    LoadId(*k, target);
    // The highest unit that ever filled gets a request of its own later, whatever step the price
    // points to.
    if (!k->highestId.empty() && k->highestId != target) {
      After(kHighestRetryDelay, [this, type] {
        if (auto kind = KindOf(type, "")) LoadId(*kind, kind->highestId);
      });
    }
  }
  if (IsFirstStart) {
    if (type == ADType::Interstitial) k->backstopId = target;
    After(kFirstUpwardDelay, [this, type] { UpwardPricing(type); });
    // With no saved price and upper floors above 0, the target is already the bottom unit, so the
    // extra request is made only for a positive price.
    if (k->price > 0) LoadFloorlessUnit(type);
  }
}

// The first result decides the direction: a fill starts a climb, and a fill during a descent ends
// the cycle. cachedIndex is set when the unit was already pooled and no new load took place.
void MaxOptimizedLoading::OnLoadSuccess(Kind& k, std::optional<int> cachedIndex) {
  switch (k.state) {
    case RewardLoadType::FirstLoad:
    case RewardLoadType::UpwardPricing:
      // Set before the call, because UpwardPricing may end the cycle with StopLoad, which a later
      // assignment would overwrite.
      k.state = RewardLoadType::UpwardPricing;
      UpwardPricing(k.type, cachedIndex);
      break;
    case RewardLoadType::DownwardPricing: k.state = RewardLoadType::StopLoad; break;
    case RewardLoadType::StopLoad: break;
  }
}

// Mirror of OnLoadSuccess: a failure on the first load or during a descent goes one step lower,
// while a failure during a climb ends the cycle.
void MaxOptimizedLoading::OnLoadFail(Kind& k) {
  switch (k.state) {
    case RewardLoadType::FirstLoad:
    case RewardLoadType::DownwardPricing:
      k.state = RewardLoadType::DownwardPricing;
      DownwardPricing(k.type);
      break;
    case RewardLoadType::UpwardPricing: k.state = RewardLoadType::StopLoad; break;
    case RewardLoadType::StopLoad: break;
  }
}

void MaxOptimizedLoading::UpwardPricing(ADType type, std::optional<int> afterCachedIndex) {
  auto k = KindOf(type, "获取广告时没有传入广告类型");
  if (!k) return;
  int index;
  if (afterCachedIndex) {
    // The price did not move, so the lookup would name the same cached step again (and
    // again): go on from the step above it, keeping the top unit for prices that reach it.
    const int n = static_cast<int>(k->floors.size());
    index = *afterCachedIndex + 1;
    // Keeps the same rule as GetUpwardRange. With floors 0, 5, 10, 20 and step 2 cached, a price
    // of 7 is below 10 and stops the climb, while a price of 12 goes on to step 3.
    const bool topWithoutItsPrice = index == n - 1 && n >= 2 && k->price < k->floors[static_cast<std::size_t>(n - 2)];
    if (index >= n || index >= static_cast<int>(k->ids.size()) || topWithoutItsPrice) {
      Log::Info(std::string(kTag) + "向上探价已到顶，停止加载" + Kinds(type));
      k->state = RewardLoadType::StopLoad;
      return;
    }
    // Recorded as if the lookup had named this step, so a later lookup that finds the same floor
    // moves on by one.
    k->lastUpFloor = k->floors[static_cast<std::size_t>(index)];
  } else {
    index = GetUpwardRange(type);
  }
  Log::Info(std::string(kTag) + "向上探价 index:" + std::to_string(index) + Kinds(type));
  LoadId(*k, GetTargetAdsID(type, index));
}

void MaxOptimizedLoading::DownwardPricing(ADType type) {
  auto k = KindOf(type, "获取广告时没有传入广告类型");
  if (!k) return;
  const int index = GetDownwardRange(type);
  if (index > 0) {
    Log::Info(std::string(kTag) + "向下探价 index:" + std::to_string(index) + Kinds(type));
    LoadId(*k, GetTargetAdsID(type, index));
    return;
  }
  // At the bottom one retry waits at a time; each one waits 30 s longer than the last.
  if (IsTimerPending(k->bottomRetryTag)) {
    Log::Info(std::string(kTag) + "底层重试已在等待" + Kinds(type));
    return;
  }
  Log::Info(std::string(kTag) + "向下探价到底，" + std::to_string(k->bottomDelay) + "秒后重试" + Kinds(type));
  // After a fill has reset the delay, the first retry waits 0 s, the next 30 s, then 60 s.
  k->bottomRetryTag = After(k->bottomDelay, [this, type] {
    if (auto kind = KindOf(type, "")) LoadId(*kind, GetTargetAdsID(type, 0));
  });
  k->bottomDelay += kBottomDelayStep;
}

// --- results ----------------------------------------------------------------------------

void MaxOptimizedLoading::OnLoaded(ADType type, const MediationAdInfo& adInfo) {
  auto k = KindOf(type, "获取广告时没有传入广告类型");
  if (!k) return;
  const std::string& id = adInfo.AdUnitIdentifier;
  Log::Info(std::string(kTag) + "广告加载成功 " + Step(*k, id) + " revenue:" + std::to_string(adInfo.Revenue) +
            Kinds(type));
  UpdateHighestValueId(*k, id);
  if (!k->ids.empty() && id == k->ids.front()) k->floorlessPending = false;
  // A fill starts the bottom retries over at 0 s: a retry still waiting out a long delay
  // would hold back the next one for minutes.
  k->bottomDelay = 0;
  if (k->bottomRetryTag != 0) KorvoSDK::SDKTimer::ClearTimer(k->bottomRetryTag);
  k->bottomRetryTag = 0;
  // Pool the ad before the state machine runs: adding it may raise the price, and UpwardPricing
  // picks the next step from that price.
  if (sdk_.IsAdReady(type, id)) AddReadyAdsItem(type, adInfo);
  else AddNoReadyAdsItem(type, adInfo);
  SaveCachedIds();
  // A filled backstop only secures something to show, so it ends the cycle instead of starting a
  // climb.
  if (k->autoBackstop && id == k->autoBackstopId) {
    Log::Info(std::string(kTag) + "兜底广告加载成功，停止加载" + Kinds(type));
    k->autoBackstop = false;
    k->state = RewardLoadType::StopLoad;
  } else {
    OnLoadSuccess(*k, std::nullopt);
  }
}

void MaxOptimizedLoading::OnLoadFailed(ADType type, const std::string& adUnitId) {
  auto k = KindOf(type, "获取广告时没有传入广告类型");
  if (!k) return;
  Log::Info(std::string(kTag) + "广告加载失败 " + Step(*k, adUnitId) + Kinds(type));
  if (!k->ids.empty() && adUnitId == k->ids.front()) k->floorlessPending = false;
  // The backstop's own failure does not start it again: that would reload the same unit
  // for as long as it fails.
  const bool backstopFailed = k->autoBackstop && adUnitId == k->autoBackstopId;
  k->autoBackstop = false;
  if (k->ready.empty() && !backstopFailed) AutoBackstopPlan(type);
  OnLoadFail(*k);
}

// --- pools ------------------------------------------------------------------------------

void MaxOptimizedLoading::AddReadyAdsItem(ADType type, const MediationAdInfo& adInfo) {
  AddReadyAdsItem(type, AdsItem{adInfo.AdUnitIdentifier, RoundRevenue(adInfo.Revenue)});
}

void MaxOptimizedLoading::AddReadyAdsItem(ADType type, const AdsItem& item) {
  auto k = KindOf(type, "获取广告时没有传入广告类型");
  if (!k || IsIdCached(*k, item.ID)) return;
  k->ready.push_back(item);
  // Revenue is per impression and price per thousand: a rounded revenue of 0.012 compares as 12. A
  // cheaper fill leaves the price alone.
  if (item.Revenue * 1000 > k->price) SetEcpm(*k, item.Revenue);
}

void MaxOptimizedLoading::AddNoReadyAdsItem(ADType type, const MediationAdInfo& adInfo) {
  auto k = KindOf(type, "获取广告时没有传入广告类型");
  if (!k || IsIdCached(*k, adInfo.AdUnitIdentifier)) return;
  AdsItem item{adInfo.AdUnitIdentifier, RoundRevenue(adInfo.Revenue)};
  k->noReady.push_back(item);
  if (item.Revenue * 1000 > k->price) SetEcpm(*k, item.Revenue);
}

void MaxOptimizedLoading::SetEcpm(Kind& k, float revenue) {
  k.price = RoundRevenue(revenue) * 1000;
  PlayerPrefs::SetFloat(k.ecpmKey, k.price);
}

void MaxOptimizedLoading::checkReadyAds(ADType type) {
  auto k = KindOf(type, "获取广告时没有传入广告类型");
  if (!k) return;
  // Runs backwards so that erasing an entry does not shift those still to be checked.
  for (std::size_t i = k->noReady.size(); i-- > 0;) {
    if (!sdk_.IsAdReady(type, k->noReady[i].ID)) continue;
    AdsItem item = k->noReady[i];
    k->noReady.erase(k->noReady.begin() + static_cast<std::ptrdiff_t>(i));
    AddReadyAdsItem(type, item);
  }
}

std::optional<AdsItem> MaxOptimizedLoading::GetReadyAdsId(ADType type) {
  auto k = KindOf(type, "获取广告时没有传入广告类型");
  if (!k) return std::nullopt;
  // On an empty pool this is more than a query: it starts the backstop and floorless loads. Their
  // flags keep repeated calls from piling up requests.
  if (k->ready.empty()) {
    AutoBackstopPlan(type);
    LoadFloorlessUnit(type);
    Log::Error(std::string("广告缓存池中没有广告 ADType：") + ADTypeName(type) + " RewardLoadState:" +
               LoadTypeName(RewardLoadState) + " InterstitialLoadState:" + LoadTypeName(InterstitialLoadState));
    return std::nullopt;
  }
  // The first of the best: max_element keeps the earliest of equals.
  return *std::max_element(k->ready.begin(), k->ready.end(),
                           [](const AdsItem& a, const AdsItem& b) { return a.Revenue < b.Revenue; });
}

// The returned ad stays in the ready pool; UpdateAdsItems has to remove it once it is used.
std::optional<AdsItem> MaxOptimizedLoading::GetCanPlayAds(ADType type) {
  auto k = KindOf(type, "获取广告时没有传入广告类型");
  if (!k) return std::nullopt;
  // Each pass moves one ad out of the ready pool, so the pools bound the passes.
  for (std::size_t pass = 0, passes = k->ready.size() + k->noReady.size() + 1; pass < passes; ++pass) {
    checkReadyAds(type);
    std::optional<AdsItem> best = GetReadyAdsId(type);
    if (!best) return std::nullopt;
    if (!sdk_.IsAdReady(type, best->ID)) {
      Log::Info(std::string(kTag) + "广告未就绪，移回未就绪池 " + Step(*k, best->ID) + Kinds(type));
      UpdateNoReadyItems(type, *best);
      ReportNotReadyAd(type);
      continue;
    }
    k->price = best->Revenue * 1000;
    // Unlike a load, a pick may also lower the saved price, so the next cycle starts from what the
    // chosen ad is worth.
    SetEcpm(*k, best->Revenue);
    return best;
  }
  return std::nullopt;
}

void MaxOptimizedLoading::UpdateNoReadyItems(ADType type, const AdsItem& item) {
  auto k = KindOf(type, "获取广告时没有传入广告类型");
  if (!k) return;
  auto it = std::find_if(k->ready.begin(), k->ready.end(), [&item](const AdsItem& a) { return a.ID == item.ID; });
  if (it != k->ready.end()) k->ready.erase(it);
  if (!IsIdCached(*k, item.ID)) k->noReady.push_back(item);
}

void MaxOptimizedLoading::UpdateAdsItems(ADType type, const AdsItem& item) {
  auto k = KindOf(type, "获取广告时没有传入广告类型");
  if (!k) return;
  // Matches id and exact revenue, so pass the item unchanged as GetCanPlayAds returned it. If
  // nothing matches, the refill check and the save still run.
  auto it = std::find_if(k->ready.begin(), k->ready.end(),
                         [&item](const AdsItem& a) { return a.ID == item.ID && a.Revenue == item.Revenue; });
  if (it != k->ready.end()) k->ready.erase(it);
  if (k->ready.empty()) {
    AutoBackstopPlan(type);
    LoadFloorlessUnit(type);
  }
  SaveCachedIds();
}

void MaxOptimizedLoading::SetBackstopID(ADType type, const MediationAdInfo& adInfo) {
  if (auto k = KindOf(type, "获取广告时没有传入广告类型")) k->backstopId = adInfo.AdUnitIdentifier;
}

void MaxOptimizedLoading::ReportNotReadyAd(ADType type) {
  AnalyticsController::Event("test_event", "prop_string_1", ADTypeName(type));
}

// --- backstop and floorless -------------------------------------------------------------

void MaxOptimizedLoading::AutoBackstopPlan(ADType type) {
  auto k = KindOf(type, "获取广告时没有传入广告类型");
  if (!k || k->autoBackstop) return;
  k->autoBackstop = true;
  // A copy, so that a later SetBackstopID does not change which unit's result ends this backstop
  // load.
  k->autoBackstopId = k->backstopId;
  Log::Info(std::string(kTag) + "启动兜底加载 " + Step(*k, k->autoBackstopId) + Kinds(type));
  if (!k->autoBackstopId.empty()) LoadId(*k, k->autoBackstopId);
  // One check per kind: a new backstop replaces the wait of the last.
  if (k->backstopCheckTag != 0) KorvoSDK::SDKTimer::ClearTimer(k->backstopCheckTag);
  k->backstopCheckTag = After(kBackstopWait, [this, type] {
    auto kind = KindOf(type, "");
    if (!kind) return;
    kind->backstopCheckTag = 0;
    // Acts only if the backstop is still outstanding and nothing is ready to show; otherwise the
    // wait has served its purpose.
    if (!kind->autoBackstop || !kind->ready.empty()) return;
    Log::Info(kind->backstopTimeoutLog + std::string(ADTypeName(type)));
    kind->state = RewardLoadType::DownwardPricing;
    DownwardPricing(type);
  });
}

void MaxOptimizedLoading::LoadFloorlessUnit(ADType type) {
  auto k = KindOf(type, "获取广告时没有传入广告类型");
  if (!k || k->ids.empty()) return;
  DropExpiredNotReady(*k, k->ids.front());
  if (k->floorlessPending || IsIdCached(*k, k->ids.front())) return;
  // Raised before the delay, so it covers both the wait and the request. A result for the bottom
  // unit, filled or failed, lowers it again.
  k->floorlessPending = true;
  After(kFloorlessDelay, [this, type] {
    auto kind = KindOf(type, "");
    if (!kind) return;
    // Filled meanwhile: no result will come back to clear the flag.
    if (!LoadId(*kind, kind->ids.front())) kind->floorlessPending = false;
  });
}

// --- saved state ------------------------------------------------------------------------

void MaxOptimizedLoading::SaveCachedIds() {
  for (ADType type : {ADType::Reward, ADType::Interstitial}) {
    auto k = KindOf(type, "");
    std::vector<AdsItem> items;
    for (const auto* pool : {&k->ready, &k->noReady})
      for (const auto& item : *pool)
        if (k->ids.empty() || item.ID != k->ids.front()) items.push_back(item);
    // With nothing worth saving, the previously saved ids stay for the next start.
    if (items.empty()) continue;
    // The two best-paying units are kept: revenues 0.01, 0.03 and 0.02 save the second and the
    // third. On a tie the ready pool goes first. The bottom unit was left out above, as it has its
    // own loading path.
    std::stable_sort(items.begin(), items.end(),
                     [](const AdsItem& a, const AdsItem& b) { return a.Revenue > b.Revenue; });
    std::string joined = items[0].ID;
    if (items.size() > 1) joined += "," + items[1].ID;
    PlayerPrefs::SetString(k->cachedIdsKey, joined);
  }
}

void MaxOptimizedLoading::UpdateHighestValueId(Kind& k, const std::string& id) {
  // Ranked by ladder step, not by revenue. A saved unit that has left the ladder has index -1, so
  // any unit on the ladder replaces it.
  if (k.highestId.empty() || IndexOf(k, id) > IndexOf(k, k.highestId)) {
    k.highestId = id;
    PlayerPrefs::SetString(k.highestKey, id);
  }
}

void MaxOptimizedLoading::ReadHighestValueIds() {
  RewardHighestId = PlayerPrefs::GetString("RewardHighestValueId", "");
  InterstitialHighestId = PlayerPrefs::GetString("InterstitialHighestValueId", "");
}

void MaxOptimizedLoading::LoadCachedIds(ADType type) {
  auto k = KindOf(type, "获取广告时没有传入广告类型");
  if (!k) return;
  std::vector<std::string> ids;
  std::stringstream saved(PlayerPrefs::GetString(k->cachedIdsKey, ""));
  for (std::string id; std::getline(saved, id, ',');)
    if (!id.empty()) ids.push_back(id);
  for (std::size_t i = 0; i < ids.size(); ++i) {
    if (i == 0) {
      LoadId(*k, ids[i]);
      continue;
    }
    // Spaces the requests out. The id is captured by value because the list is gone when the timer
    // runs.
    After(kCachedIdsSpacing * static_cast<float>(i), [this, type, id = ids[i]] {
      if (auto kind = KindOf(type, "")) LoadId(*kind, id);
    });
  }
}

void MaxOptimizedLoading::StartLoading() {
  LoadCachedIds(ADType::Reward);
  LoadCachedIds(ADType::Interstitial);
  // Must come before the two cycles, which read the highest ids to plan their extra request.
  ReadHighestValueIds();
  LoadReward();
  LoadInterstitial();
  // Cleared last, so that both kinds get the first-start steps of StartCycle.
  IsFirstStart = false;
}
