/*
 * Runs rewarded, interstitial, app-open and banner ads on MediationSdk and display ads inside
 * scenes on InGameAdSdk. InitAdId builds the price-ladder loader and starts the SDK; once that
 * reports back, the callbacks are registered and loading begins. A play request takes an ad from
 * the loader, and the hidden or display-failed callback ends the request, restarts loading and
 * reports to AdsController. Steps that need this object are posted to the main thread under a
 * token the destructor drops, so late ones do nothing. Revenue reports need no object and go
 * without it.
 */
#include "services/ads/AdsMaxPlatform.h"

#include <cmath>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/PlayerPrefs.h"
#include "engine/Transform.h"
#include "framework/EventCenter.h"
#include "services/SDKInitType.h"
#include "services/ads/AdsController.h"
#include "services/analytics/AnalyticsController.h"
#include "services/ids/SDKID.h"
#include "services/ids/SDKIDIDConfig.h"
#include "services/native/NativeController.h"
#include "services/platform/AdRevenuePlugin.h"
#include "services/platform/AnalyticsServiceSdk.h"
#include "services/platform/AttributionSdk.h"

using MediationCallbacks = MediationSdk::Callbacks;

namespace {
// Price floors of the rewarded ladder. The constructor expects as many ad units in the
// configuration as there are entries here, so a change of length needs both.
const std::vector<float> kRewardFloors = {0, 4, 10, 18, 35, 70, 110};
const std::vector<float> kInterstitialFloors = {0, 4, 10, 18, 35, 70};
constexpr const char* kRevenueTotalKey = "ads_revenue";
// The running total, in USD, at which a Total_Ads_Revenue_001 event goes out.
constexpr float kRevenueReportStep = 0.01f;

// The revenue as its 7-decimal figure, for the JSON the services receive.
double Dollars(float price) { return std::nearbyint(static_cast<double>(price) * 1e7) / 1e7; }

// The token is tested when the step runs, not when it is posted, because the platform may be
// destroyed while the step waits in the queue.
void PostIfAlive(const std::weak_ptr<int>& alive, std::function<void()> step) {
  AdsController::PostToMainThread([alive, step = std::move(step)] {
    if (alive.lock()) step();
  });
}
}  // namespace

// Lets the loader ask about either kind through one call; a type other than Reward is treated as
// an interstitial.
bool AdsMaxPlatform::LoaderSdk::IsAdReady(ADType type, const std::string& unitId) {
  return type == ADType::Reward ? sdk_.IsRewardedAdReady(unitId) : sdk_.IsInterstitialReady(unitId);
}

// Members are initialized in the order the class declares them. inGameScript_ must come before
// sdk_, whose initializer moves the script away, and sdk_ before loaderSdk_, which refers to the
// object it owns.
AdsMaxPlatform::AdsMaxPlatform(AdScript script)
    : inGameScript_(script.inGame),
      sdk_(std::make_shared<MediationSdk>(std::move(script))),
      inGameSdk_(std::make_unique<InGameAdSdk>(inGameScript_)),
      loaderSdk_(*sdk_) {
  // Without a stored configuration the ladders and in-game units are those of a default
  // SDKIDIDConfig.
  SDKIDIDConfig config = SDKIDIDConfig::Load().value_or(SDKIDIDConfig{});
  rewardLadder = config.RewardLadderIds;
  interstitialLadder = config.InterstitialLadderIds;
  inGameUnits = config.InGameAdIds;
  // A wrong count, anything but 7 rewarded and 6 interstitial units, is logged and construction
  // goes on.
  if (rewardLadder.size() != kRewardFloors.size() || interstitialLadder.size() != kInterstitialFloors.size())
    engine::Log::Error("广告价格阶梯的广告位数量不对：激励 " + std::to_string(rewardLadder.size()) + "/7，插屏 " +
                       std::to_string(interstitialLadder.size()) + "/6");
}

AdsMaxPlatform::~AdsMaxPlatform() {
  // Dropped first: queued steps hold a plain pointer to this object, and from here on they find
  // the token gone and do nothing.
  alive_.reset();
  for (auto& ad : inGameAds) ad.inGameAd->Destroy();
  inGameAds.clear();
}

// These names go out with the revenue events, so renaming one changes the reported data. An
// unlisted kind is reported as "Null".
const char* AdsMaxPlatform::RevenueTypeName(int kind) {
  switch (kind) {
    case kRewardVideo: return "RewardVideo";
    case kInterstitial: return "Interstitial";
    case kBanner: return "Banner";
    case kSplash: return "Splash";
    default: return "Null";
  }
}

// --- start ------------------------------------------------------------------------------

void AdsMaxPlatform::InitAdId(const std::string& reward, const std::string& insert, const std::string& banner,
                              const std::string& sp) {
  // The ids themselves stay out of the log.
  Log(std::string("InitAdId 激励:") + (reward.empty() ? "无" : "有") + " 插屏:" + (insert.empty() ? "无" : "有") +
      " Banner:" + (banner.empty() ? "无" : "有") + " 开屏:" + (sp.empty() ? "无" : "有"));
  AdsPlatformBase::InitAdId(reward, insert, banner, sp);
  // The loader must exist before the SDK starts, because OnSdkInitialized uses loading_ without a
  // null check.
  InitMaxOptimizedLoading();
  // Set ahead of InitializeSdk so that a quick completion still finds its callback.
  sdk_->SetSdkInitializedCallback([this, main = Poster()] { main([this] { OnSdkInitialized(); }); });
  sdk_->InitializeSdk();
  AdRevenuePlugin::Initialize(SDKID::AdNetworkAppId, SDKID::AdNetworkAppKey);
  AdRevenuePlugin::SetDebug(false);
  // In-game ads run on an SDK of their own, so they do not wait for the mediation SDK to report
  // back.
  InitInGameAd();
}

void AdsMaxPlatform::InitMaxOptimizedLoading() {
  // A new loader starts without ladder data; the ids and floors of both kinds are filled in here,
  // before OnSdkInitialized starts the loading.
  loading_ = std::make_shared<MaxOptimizedLoading>(loaderSdk_);
  loading_->initRewardIDs(rewardLadder);
  loading_->initRewardRevenuesRange(kRewardFloors);
  loading_->initInterstitialIDs(interstitialLadder);
  loading_->initInterstitialRevenuesRange(kInterstitialFloors);
}

void AdsMaxPlatform::OnSdkInitialized() {
  Log("广告SDK初始化完成");
  MediationCallbacks appOpen;
  appOpen.OnAdHidden = [this, main = Poster()](const std::string&, const MediationAdInfo&) {
    main([this] { sdk_->LoadAppOpenAd(spId); });
  };
  sdk_->SetCallbacks(MediationSdk::AdFormat::AppOpen, appOpen);
  InitRewardAd();
  InitInsertAd();
  InitBanner();
  // Comes last, so that the first load results find the callbacks of both kinds in place.
  loading_->StartLoading();
}

// --- rewarded ---------------------------------------------------------------------------

MediationCallbacks AdsMaxPlatform::LoadingCallbacks(ADType type) {
  // Holds what both fullscreen kinds share: load results, the displayed unit and revenue.
  // InitRewardAd and InitInsertAd add their own endings to the returned set before registering it.
  auto main = Poster();
  const auto kind =
      type == ADType::Reward ? SDKInitSuccessType::RewardInitSuccess : SDKInitSuccessType::InsertInitSuccess;
  MediationCallbacks c;
  c.OnAdLoaded = [this, main, type, kind](const std::string&, const MediationAdInfo& info) {
    // The info is copied into the step, because the reference belongs to a callback that has
    // returned by the time the step runs.
    main([this, type, kind, info] {
      // Sent on each successful load, not just the first, so listeners must cope with repeats.
      KorvoSDK::EventCenter::Broadcast(SDKInitType::InitSuccess, kind);
      loading_->OnLoaded(type, info);
    });
  };
  c.OnAdLoadFailed = [this, main, type](const std::string& unit, const MediationSdk::ErrorInfo&) {
    main([this, type, unit] { loading_->OnLoadFailed(type, unit); });
  };
  c.OnAdDisplayed = [this, main, type](const std::string& unit, const MediationAdInfo&) {
    // The unit that has just been displayed becomes the backstop of its kind, replacing the one
    // noted before.
    main([this, type, unit] {
      (type == ADType::Reward ? loading_->RewardBackstopId : loading_->InterstitialBackstopId) = unit;
    });
  };
  const int revenueKind = type == ADType::Reward ? kRewardVideo : kInterstitial;
  // Captures no object and is not posted: OnRevenuePaid starts on the SDK's thread and moves the
  // rest of the work to the main thread itself.
  c.OnAdRevenuePaid = [revenueKind](const std::string&, const MediationAdInfo& info) {
    OnRevenuePaid(revenueKind, info);
  };
  return c;
}

// The returned function holds only a weak reference. A strong one kept inside the SDK's callbacks
// would hold the token alive past the destructor and defeat the check.
std::function<void(std::function<void()>)> AdsMaxPlatform::Poster() const {
  return [alive = std::weak_ptr<int>(alive_)](std::function<void()> step) { PostIfAlive(alive, std::move(step)); };
}

void AdsMaxPlatform::InitRewardAd() {
  auto main = Poster();
  MediationCallbacks c = LoadingCallbacks(ADType::Reward);
  c.OnAdClicked = [main](const std::string&, const MediationAdInfo&) { main([] { Log("激励广告被点击"); }); };
  c.OnAdHidden = [this, main](const std::string&, const MediationAdInfo&) {
    main([this] {
      if (!haveReward) engine::Log::Info("视频广告手动关闭");
      // Passes on what OnAdReceivedReward has noted so far, so the reward step has to run before
      // this one to count for the request.
      EndRewardAd(haveReward);
    });
  };
  c.OnAdDisplayFailed = [this, main](const std::string&, const MediationSdk::ErrorInfo& error, const MediationAdInfo&) {
    // Only the code is copied out of the error, which is passed by reference and may be gone when
    // the step runs.
    main([this, code = error.Code] {
      Log("激励广告展示失败 code:" + std::to_string(code));
      // Asks for the plain rewarded unit, in addition to the ladder loading that EndRewardAd
      // starts.
      sdk_->LoadRewardedAd(rewardId);
      // Ends the request as a close without reward, so the facade is not left waiting.
      EndRewardAd(false);
    });
  };
  c.OnAdReceivedReward = [this, main](const std::string&, const MediationAdInfo&) {
    main([this] { haveReward = true; });
  };
  sdk_->SetCallbacks(MediationSdk::AdFormat::Rewarded, c);
}

// Shared by a hidden ad and one that failed to display; the next load is started before the result
// is reported.
void AdsMaxPlatform::EndRewardAd(bool rewarded) {
  loading_->LoadReward();
  FinishRewardRequest(rewarded);
}

void AdsMaxPlatform::FinishRewardRequest(bool rewarded) {
  // The callback is copied out and the request cleared before the call, so that a request begun
  // inside it would keep its own callback.
  engine::Delegate<bool> call = videoCall;
  videoCall = {};
  videoSceneId.clear();
  call(rewarded);
}

bool AdsMaxPlatform::IsRewardAdReady() {
  // The loader is null until InitAdId has run; that counts as not ready, as does an item without
  // an id.
  auto ad = loading_ ? loading_->GetCanPlayAds(ADType::Reward) : std::nullopt;
  return ad && !ad->ID.empty();
}

void AdsMaxPlatform::PlayRewardAd(engine::Delegate<bool> callback, const std::string& sceneId) {
  Log("播放激励广告 " + sceneId);
  AdsPlatformBase::PlayRewardAd(std::move(callback), sceneId);
  // Asked again because the ready query handed nothing over: the ad shown is the one the loader
  // names now.
  auto ad = loading_ ? loading_->GetCanPlayAds(ADType::Reward) : std::nullopt;
  if (!ad) {
    // Nothing left to show after the ready query: end it as a close without reward.
    FinishRewardRequest(false);
    return;
  }
  sdk_->ShowRewardedAd(ad->ID, sceneId);
  // Gives the loader the same item that was just shown, so it can bring its list up to date.
  loading_->UpdateAdsItems(ADType::Reward, *ad);
}

// --- interstitials ----------------------------------------------------------------------

void AdsMaxPlatform::InitInsertAd() {
  // Differs from the rewarded kind in its ending: there is no reward to wait for, and a failed
  // display is reported separately from a close.
  auto main = Poster();
  MediationCallbacks c = LoadingCallbacks(ADType::Interstitial);
  c.OnAdHidden = [this, main](const std::string&, const MediationAdInfo&) {
    main([this] {
      EndInsertAd(true);
      engine::Log::Info("插屏广告关闭");
    });
  };
  c.OnAdDisplayFailed = [this, main](const std::string&, const MediationSdk::ErrorInfo& error, const MediationAdInfo&) {
    main([this, code = error.Code] {
      Log("插屏广告展示失败 code:" + std::to_string(code));
      sdk_->LoadInterstitial(insertId);
      EndInsertAd(false);
    });
  };
  sdk_->SetCallbacks(MediationSdk::AdFormat::Interstitial, c);
}

void AdsMaxPlatform::EndInsertAd(bool shown) {
  loading_->LoadInterstitial();
  engine::Action call = insertCall;
  // Remembered before the callback is cleared, to tell a failed request from a display failure
  // nobody was waiting for.
  const bool pending = call.IsSet();
  insertCall = {};
  insertSceneId.clear();
  if (shown) {
    // This leads to AdsController's counted close. The failure branch leads to the uncounted one,
    // and only with a request pending, so that a stray failure does not restart the spacing.
    call();
  } else if (pending) {
    AdsController::PostInsertAdFailed();
  }
}

bool AdsMaxPlatform::IsInsertAdReady() {
  auto ad = loading_ ? loading_->GetCanPlayAds(ADType::Interstitial) : std::nullopt;
  return ad && !ad->ID.empty();
}

void AdsMaxPlatform::PlayInsertAd(engine::Action callback, const std::string& sceneId) {
  AdsPlatformBase::PlayInsertAd(std::move(callback), sceneId);
  auto ad = loading_ ? loading_->GetCanPlayAds(ADType::Interstitial) : std::nullopt;
  if (!ad) {
    insertCall = {};
    insertSceneId.clear();
    // The facade raised its playing flag before calling here; without this report nothing would
    // lower it again.
    AdsController::PostInsertAdFailed();
    return;
  }
  sdk_->ShowInterstitial(ad->ID, sceneId);
  loading_->UpdateAdsItems(ADType::Interstitial, *ad);
}

// --- banner -----------------------------------------------------------------------------

void AdsMaxPlatform::InitBanner() {
  // The banner is created once the SDK is up; the width, show and hide calls address it by the
  // same id.
  sdk_->CreateBanner(bannerId, MediationSdk::BannerPosition::BottomCenter);
  sdk_->SetBannerWidth(bannerId, NativeController::GetIsTablet() ? kTabletBannerWidth : kPhoneBannerWidth);
}

void AdsMaxPlatform::ShowBanner() {
  AdsPlatformBase::ShowBanner();
  sdk_->ShowBanner(bannerId);
}

void AdsMaxPlatform::HideBanner() {
  AdsPlatformBase::HideBanner();
  sdk_->HideBanner(bannerId);
}

// --- revenue ----------------------------------------------------------------------------

void AdsMaxPlatform::OnRevenuePaid(int kind, const MediationAdInfo& adInfo) {
  // On the SDK's thread. Our number formatting does not follow a locale, so the texts come
  // out in the "en-US" form the services expect without switching any culture.
  const std::string type = RevenueTypeName(kind);
  // Rounded once here, so that the reports built from this price agree on the amount.
  const float price = RoundRevenue(adInfo.Revenue);
  // Sent directly from the SDK's thread. Dollars rounds again after widening the float: 0.0123457
  // as a float has stray digits past the seventh decimal, which would otherwise show up in the
  // JSON.
  AnalyticsController::Event("ads_revenue",
                             AnalyticsController::Params{{"revenue", Dollars(price)}, {"adzcode", type}});
  // Copies everything it needs and carries no token, so revenue is still reported after the
  // platform has been replaced. Running on the main thread also keeps the reads and writes of the
  // stored total on one thread.
  AdsController::PostToMainThread([type, price, adInfo] {
    LogImpressionRevenue(type, price, adInfo);
    TrackNetworkRevenue(adInfo);
    TrackAttributionRevenue(type, price, adInfo);
  });
}

void AdsMaxPlatform::LogImpressionRevenue(const std::string& type, float price, const MediationAdInfo& adInfo) {
  const nlohmann::ordered_json parameters = {{AnalyticsServiceSdk::kAdPlatform, MediationSdk::kPlatformName},
                                             {AnalyticsServiceSdk::kAdSource, adInfo.NetworkName},
                                             {AnalyticsServiceSdk::kAdFormat, type},
                                             {AnalyticsServiceSdk::kAdUnitName, adInfo.AdUnitIdentifier},
                                             {AnalyticsServiceSdk::kCurrency, "USD"},
                                             {AnalyticsServiceSdk::kValue, Dollars(price)}};
  AnalyticsServiceSdk::LogEvent(AnalyticsServiceSdk::kAdImpression, parameters);
  // The same parameters go out a second time under a custom event name.
  AnalyticsServiceSdk::LogEvent("Ad_Impression_Revenue", parameters);
  // Small amounts are summed across impressions: a stored 0.007 plus 0.002 is only saved as 0.009,
  // while 0.007 plus 0.004 reports 0.011 and starts again from 0.
  float total = engine::PlayerPrefs::GetFloat(kRevenueTotalKey, 0) + price;
  if (total >= kRevenueReportStep) {
    AnalyticsServiceSdk::LogEvent("Total_Ads_Revenue_001", {{AnalyticsServiceSdk::kCurrency, "USD"},
                                                            {AnalyticsServiceSdk::kValue, Dollars(total)}});
    // The event has reported the whole total, including what lies above the step, so nothing is
    // carried over.
    total = 0;
  }
  engine::PlayerPrefs::SetFloat(kRevenueTotalKey, total);
}

void AdsMaxPlatform::TrackNetworkRevenue(const MediationAdInfo& adInfo) {
  // Names the attribution service and passes its id along, so that the revenue can be matched to
  // the same install.
  AdRevenuePlugin::TrackRevenue(AttributionSdk::kName, AttributionSdk::GetAttributionId(), adInfo);
}

void AdsMaxPlatform::TrackAttributionRevenue(const std::string& type, float price, const MediationAdInfo& adInfo) {
  AttributionSdk::AdRevenue revenue;
  revenue.monetizationNetwork = adInfo.NetworkName;
  revenue.mediationNetwork = MediationSdk::kPlatformName;
  // The rounded figure again, so this service receives the amount the analytics events carry.
  revenue.revenue = Dollars(price);
  revenue.currency = "USD";
  revenue.additionalParameters = {
      {"country", "US"}, {"ad_unit", adInfo.AdUnitIdentifier}, {"ad_type", type}, {"placement", adInfo.Placement}};
  AttributionSdk::LogAdRevenue(revenue);
}

// --- in-game display ads ----------------------------------------------------------------

void AdsMaxPlatform::InitInGameAd() {
  // Loaded ads that have had no impression are kept. Once one has been seen, a further call
  // destroys the whole set and loads every unit anew.
  if (inGameLoaded && !inGameImpressionSeen) return;
  for (auto& ad : inGameAds) ad.inGameAd->Destroy();
  inGameAds.clear();
  inGameLoaded = false;
  auto main = Poster();
  for (std::size_t i = 0; i < inGameUnits.size(); ++i) {
    InGameAdSdk::Callbacks c;
    c.OnAdLoaded = [this, main](std::shared_ptr<InGameDisplayAd> ad) {
      main([this, ad] {
        engine::Log::Info("Immersive in-game display ad loaded.");
        if (auto* view = ad->View()) {
          // The view has to outlive scene changes, and it stays hidden until ShowInGameAd gives it
          // a slot.
          view->DontDestroyOnLoad();
          view->SetActive(false);
        }
        // Entries are added as loads finish, so the slotIndex of ShowInGameAd counts loaded ads
        // and not positions in inGameUnits.
        inGameAds.push_back(ImmersiveInGameAd{ad, false});
        // A fresh ad is unseen, which makes the check at the top of InitInGameAd keep the set
        // again.
        inGameImpressionSeen = false;
        inGameLoaded = true;
      });
    };
    c.OnAdFailedToLoad = [main](const std::string& message) {
      main([message] { engine::Log::Info("Immersive in-game display ad failed to load: " + message); });
    };
    c.OnAdImpression = [this, main] {
      main([this] {
        engine::Log::Info("Immersive in-game display ad impression.");
        inGameImpressionSeen = true;
      });
    };
    inGameSdk_->LoadAd(inGameUnits[i], InGameAdSdk::AspectRatio::Square, c);
    // The unit's place in the list, not its id: ids stay out of the log.
    engine::Log::Info("Immersive in-game  ad load ID:" + std::to_string(i));
  }
}

void AdsMaxPlatform::ShowInGameAd(engine::GameObject* slotParent, int slotIndex) {
  if (inGameAds.empty()) {
    engine::Log::Error("Immersive ShowInGameAd in-game ad list is null or empty");
    return;
  }
  // The negative test has to come before the cast below, which would turn -1 into a huge index.
  if (slotIndex < 0 || slotIndex >= static_cast<int>(inGameAds.size())) {
    engine::Log::Error("Immersive ShowInGameAd in-game ad index out of range");
    return;
  }
  ImmersiveInGameAd& entry = inGameAds[static_cast<std::size_t>(slotIndex)];
  // An ad that still sits in a slot is left alone; one marked as shown but no longer placed is put
  // up again.
  if ((entry.isShow && entry.inGameAd->Placed()) || !slotParent) return;
  engine::GameObject* view = entry.inGameAd->View();
  auto* slot = slotParent->rectTransform();
  // Both are needed: the view is what gets placed, and the slot's width sets its scale.
  if (!view || !slot) return;
  const auto size = slot->size();
  char line[96];
  std::snprintf(line, sizeof line, "Canvas Width: %g, Canvas Height: %g", size.x, size.y);
  engine::Log::Info(line);
  view->SetParent(slotParent, false);
  if (auto* rect = view->rectTransform()) {
    // Anchors and pivot at the middle with a zero offset centre the view in the slot, whatever the
    // slot's size.
    rect->SetAnchorMin({0.5f, 0.5f});
    rect->SetAnchorMax({0.5f, 0.5f});
    rect->SetPivot({0.5f, 0.5f});
    rect->SetAnchoredPosition({0, 0});
  }
  // Only the width counts, as the ad is square: a slot half as wide as kSize gives a scale of 0.5.
  const float scale = size.x / InGameDisplayAd::kSize;
  view->transform()->SetLocalScale({scale, scale, scale});
  view->transform()->SetLocalEulerZ(0);  // upright: the identity rotation
  entry.inGameAd->Show();
  entry.isShow = true;
}

void AdsMaxPlatform::HideInGameAd(int slotIndex) {
  if (slotIndex < 0 || slotIndex >= static_cast<int>(inGameAds.size())) {
    engine::Log::Error("Immersive HideInGameAd in-game ad index out of range");
    return;
  }
  ImmersiveInGameAd& entry = inGameAds[static_cast<std::size_t>(slotIndex)];
  // The entry stays in the list, so the same index can show this ad again later.
  entry.inGameAd->Hide();
  entry.isShow = false;
}
