/*
 * Passes ad requests through their gates to a replaceable platform and handles the results as
 * posted main-thread steps. A fullscreen request raises its playing flag before the platform call;
 * OnRewardAdResult or OnInsertAdClosed later starts the timer that lowers it and restarts the
 * interstitial spacing. One callback slot and one placement name hold the current rewarded
 * request, so the gates that refuse a tap run before these are overwritten. The service ids must
 * be loaded before Init, which hands them to the platform.
 */
#include "services/ads/AdsController.h"

#include <utility>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/MainThread.h"
#include "engine/Time.h"
#include "framework/SDKTimer.h"
#include "framework/SingleTon.h"
#include "framework/ui/Tools.h"
#include "services/ads/AdsMaxPlatform.h"
#include "services/analytics/AnalyticsController.h"
#include "services/config/GameConfig.h"
#include "services/config/SDKLocalData.h"
#include "services/ids/SDKID.h"
#include "services/native/NativeController.h"

namespace {
// Built on first use, so a source can be set before Init.
std::function<int()>& InsertTimeSource() {
  static std::function<int()> source;
  return source;
}

engine::Action Later(void (*step)()) { return engine::Action::Bind(step); }
}  // namespace

// The slot starts with the base platform, which gives Platform() an object to return ahead of
// Init.
std::unique_ptr<AdsPlatformBase>& AdsController::PlatformSlot() {
  static std::unique_ptr<AdsPlatformBase> platform = std::make_unique<AdsPlatformBase>();
  return platform;
}

engine::Action& AdsController::RewardCallback() {
  static engine::Action onRewarded;
  return onRewarded;
}

AdsPlatformBase& AdsController::Platform() { return *PlatformSlot(); }

float AdsController::Now() { return engine::Time::time(); }

bool AdsController::HaveAd() { return GameConfig::Instance()->haveAd; }

// --- start ------------------------------------------------------------------------------

void AdsController::Init() {
  // The native side may ask for the ads again; a second pass would replace a platform that has
  // requests in flight.
  if (isInit) return;
  isInit = true;
  SetPlatform(std::make_unique<AdsMaxPlatform>());
  // The spacing also counts from start-up: with 45 s, an Init at 3 s allows the first interstitial
  // at 48 s.
  lastFullscreenAdTime = Now();
}

void AdsController::SetPlatform(std::unique_ptr<AdsPlatformBase> platform) {
  // A missing id is only logged; the platform is installed all the same.
  if (SDKID::TpRewardVideoId.empty() || SDKID::TpInsertId.empty() || SDKID::TpBannerId.empty())
    engine::Log::Error("请在菜单栏【SDK】中检查各广告的ID");
  PlatformSlot() = std::move(platform);
  Platform().InitAdId(SDKID::TpRewardVideoId, SDKID::TpInsertId, SDKID::TpBannerId, SDKID::TpSpId);
  RefreshInsertInterval();
}

void AdsController::SetInsertTimeSource(std::function<int()> source) { InsertTimeSource() = std::move(source); }

// The source is read here and not at each request, so one set after Init has no effect until a
// platform is set again.
void AdsController::RefreshInsertInterval() {
  auto& source = InsertTimeSource();
  insertInterval = static_cast<float>(source ? source() : kDefaultInsertTime);
}

// --- interstitials ----------------------------------------------------------------------

bool AdsController::CanPlayInsertAd() {
  if (!HaveAd()) return false;
  // The limit itself passes: with 45 s and a last ad that ended at 100 s, 144 s is refused and 145
  // s allowed.
  return Now() - lastFullscreenAdTime >= insertInterval;
}

void AdsController::PlayInsertAd(const std::string& name) {
  AnalyticsController::UploadInsertAdEvent(InsertAdEventType::检查插屏是否可播, name);
  if (!CanPlayInsertAd()) return;
  AnalyticsController::UploadInsertAdEvent(InsertAdEventType::需要播放插屏, name);
  // Leaving here touches neither the flag nor the spacing, so the next call may try again at once.
  if (!Platform().IsInsertAdReady()) {
    AnalyticsController::UploadInsertAdEvent(InsertAdEventType::无广告, name);
    return;
  }
  SetIsPlayingInsertAd(true);
  AnalyticsController::UploadInsertAdEvent(InsertAdEventType::播放广告, name);
  // The callback reports a close; AdsMaxPlatform reports an ad that could not be shown through
  // PostInsertAdFailed instead.
  Platform().PlayInsertAd(Later(&AdsController::PostInsertAdClosed), name);
}

void AdsController::PostInsertAdClosed() {
  PostToMainThread([] { OnInsertAdClosed(true); });
}

void AdsController::PostInsertAdFailed() {
  PostToMainThread([] { OnInsertAdClosed(false); });
}

// Closed and failed interstitials both end here, so the flag comes down either way; only a shown
// one is counted.
void AdsController::OnInsertAdClosed(bool shown) {
  KorvoSDK::SDKTimer::SetTimeout(kPlayingFlagLinger, Later([] { SetIsPlayingInsertAd(false); }));
  lastFullscreenAdTime = Now();
  if (shown) SDKLocalData::SetIntsertAdShowedCount(SDKLocalData::IntsertAdShowedCount() + 1);
}

// --- rewarded ads -----------------------------------------------------------------------

void AdsController::PlayRewardAd(engine::Action onRewarded, const std::string& name, int param) {
  // Checked before the callback slot is overwritten, so a tap during an ad cannot replace the
  // reward that ad is to pay.
  if (isPlayingReward) return;
  // A request that reached the platform less than 2 s ago: a double tap. (0 is no request
  // at all, so the first seconds after start are not mistaken for one.)
  if (lastRewardClickTime > 0 && Now() - lastRewardClickTime < kRewardTapGuard) {
    ShowNoAdTip();
    return;
  }
  RewardCallback() = std::move(onRewarded);
  videoName = name;
  videoParam = param;
  AnalyticsController::UploadRewardAdEvent(RewardAdEventType::点击按钮, videoName, videoParam);
  const bool haveAd = HaveAd();
  engine::Log::Info(std::string("广告开关: ") + (haveAd ? "开" : "关"));
  if (!haveAd) {
    // With ads off the reward still takes the posted path: the callback runs after this call has
    // returned, and the reward is logged and counted like a watched one.
    PostRewardAdResult(true);
    return;
  }
  // If this request at 10 s finds no ad, a tap at 11.5 s gets the tip and one at 12 s goes
  // through.
  lastRewardClickTime = Now();
  if (Platform().IsRewardAdReady()) {
    SetIsPlayingRewardAd(true);
    AnalyticsController::UploadRewardAdEvent(RewardAdEventType::播放广告, videoName, videoParam);
    Platform().PlayRewardAd(engine::Delegate<bool>::Bind(&AdsController::PostRewardAdResult), videoName);
    return;
  }
  AnalyticsController::UploadRewardAdEvent(RewardAdEventType::无广告, videoName, videoParam);
  ShowNoAdTip();
}

void AdsController::PostRewardAdResult(bool rewarded) {
  PostToMainThread([rewarded] { OnRewardAdResult(rewarded); });
}

void AdsController::OnRewardAdResult(bool rewarded) {
  // Zero lifts the tap guard, so after an ad only the lingering playing flag holds back the next
  // request.
  lastRewardClickTime = 0;
  lastFullscreenAdTime = Now();
  KorvoSDK::SDKTimer::SetTimeout(kPlayingFlagLinger, Later([] { SetIsPlayingRewardAd(false); }));
  if (rewarded) {
    AnalyticsController::UploadRewardAdEvent(RewardAdEventType::成功领奖, videoName, videoParam);
    // Copied first: the reward may start the next request, which replaces the callback.
    engine::Action onRewarded = RewardCallback();
    // Guarded so that an error in the game's callback does not skip the count and the closing
    // event below.
    if (onRewarded.IsSet()) engine::Engine::Guard("rewarded ad callback", [&] { onRewarded(); });
    SDKLocalData::SetRewardAdShowedCount(SDKLocalData::RewardAdShowedCount() + 1);
  }
  AnalyticsController::UploadRewardAdEvent(RewardAdEventType::关闭广告, videoName, videoParam);
}

void AdsController::ShowNoAdTip() {
  // A tip that cannot be shown must not turn an ad request into an error for the caller.
  engine::Engine::Guard("ad tip", [] { KorvoSDK::SingleTon<KorvoSDK::Tools>::Instance().ShowGameTips(kNoAdTip); });
}

// --- banner and in-game ads -------------------------------------------------------------

void AdsController::ShowBanner() {
  if (!HaveAd()) return;
  // A banner that is not ready leaves only the wish behind; SetPlatformForTests reads it to show
  // the banner on the new platform.
  if (Platform().IsBannerReady()) Platform().ShowBanner();
  else isAutoShowBanner = true;
}

void AdsController::HideBanner() {
  if (!HaveAd()) return;
  isAutoShowBanner = false;
  Platform().HideBanner();
}

void AdsController::showInGameAd(engine::GameObject* slotParent, int slotIndex) {
  if (PlatformSlot()) Platform().ShowInGameAd(slotParent, slotIndex);
}

void AdsController::hideInGameAd(int slotIndex) {
  if (PlatformSlot()) Platform().HideInGameAd(slotIndex);
}

bool AdsController::IsRewardAdReady() { return Platform().IsRewardAdReady(); }
bool AdsController::IsInsertAdReady() { return Platform().IsInsertAdReady(); }
bool AdsController::IsBannerReady() { return Platform().IsBannerReady(); }

// --- playing flags ----------------------------------------------------------------------

bool AdsController::GetIsPlayingRewardAdOrInsertAd() { return isPlayingInsert || isPlayingReward; }

void AdsController::SetIsPlayingInsertAd(bool playing) {
  isPlayingInsert = playing;
  SyncPlayingStateToNative();
}

void AdsController::SetIsPlayingRewardAd(bool playing) {
  isPlayingReward = playing;
  SyncPlayingStateToNative();
}

// Both flags are sent as one, so the end of one kind does not report idle while the other still
// plays.
void AdsController::SyncPlayingStateToNative() {
  NativeController::SetIsPlayingRewardAdOrInsertAd(GetIsPlayingRewardAdOrInsertAd());
}

// --- threads and tests ------------------------------------------------------------------

void AdsController::PostToMainThread(std::function<void()> work) { engine::MainThread::Post(std::move(work)); }

// Puts each static field and the three function-local slots back to their starting values; a new
// piece of state needs a line here too.
void AdsController::ResetForTests() {
  PlatformSlot() = std::make_unique<AdsPlatformBase>();
  RewardCallback() = {};
  InsertTimeSource() = {};
  isInit = false;
  insertInterval = 0;
  lastFullscreenAdTime = 0;
  lastRewardClickTime = 0;
  isPlayingInsert = false;
  isPlayingReward = false;
  isAutoShowBanner = false;
  videoName.clear();
  videoParam = 0;
}

void AdsController::SetPlatformForTests(std::unique_ptr<AdsPlatformBase> platform) {
  // The banner the game showed stays up, as it does through a player's run.
  const bool banner = isAutoShowBanner;
  // Marks the facade as started, so a later Init does not replace this platform.
  isInit = true;
  SetPlatform(std::move(platform));
  lastFullscreenAdTime = Now();
  if (banner) ShowBanner();
}
