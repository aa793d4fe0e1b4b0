/*
 * Starts the attribution SDK and reports the device, online time and ad milestones. Awake or Init
 * supplies the keys and runs StartAttribution, which configures and starts the SDK, then stores
 * the device memory that both milestone reports check. Online time is polled by a timer, while the
 * ad count is read on each change broadcast.
 */
#include "services/attribution/AFManager.h"

#include <nlohmann/json.hpp>

#include "engine/BoundedJson.h"
#include "engine/Log.h"
#include "framework/EventCenter.h"
#include "framework/SDKTimer.h"
#include "services/SDKInitType.h"
#include "services/ads/AdsEvent.h"
#include "services/analytics/AnalyticsController.h"
#include "services/config/SDKLocalData.h"
#include "services/ids/SDKID.h"
#include "services/native/DeviceUtils.h"
#include "services/platform/AttributionSdk.h"

using KorvoSDK::EventCenter;
using KorvoSDK::SDKTimer;

// The listener is added before the key check, so it is registered even when an empty key ends the
// start early; OnDestroy removes it in both cases.
void AFManager::Awake() {
  EventCenter::AddListener(AdsEvent::广告次数变化, this, &AFManager::ReportAdCount);
  devKey = SDKID::AfDevKey;
  appId = SDKID::AfAppId;
  if (devKey.empty()) {
    engine::Log::Error("请在菜单栏【SDK】中检查AfDevKey");
    return;
  }
  StartAttribution();
}

// Replaces the keys and starts at once. The key is not checked here, so the caller must pass a
// usable one.
void AFManager::Init(const std::string& key, const std::string& id) {
  devKey = key;
  appId = id;
  StartAttribution();
}

void AFManager::StartAttribution() {
  AttributionSdk::SetIsDebug(true);
  AttributionSdk::SetHost("", AttributionSdk::kServiceHost);
  AttributionSdk::ConversionReceiver receiver;
  // With the flag off the receiver stays empty, and none of the four handlers is bound.
  if (getConversionData) {
    receiver.onConversionDataSuccess = engine::Delegate<std::string>::Bind(this, &AFManager::onConversionDataSuccess);
    receiver.onConversionDataFail = engine::Delegate<std::string>::Bind(this, &AFManager::onConversionDataFail);
    receiver.onAppOpenAttribution = engine::Delegate<std::string>::Bind(this, &AFManager::onAppOpenAttribution);
    receiver.onAppOpenAttributionFailure =
        engine::Delegate<std::string>::Bind(this, &AFManager::onAppOpenAttributionFailure);
  }
  AttributionSdk::InitSDK(devKey, appId, receiver);
  // Set before StartSDK so the id is in place when the SDK starts. Device "abc" and id "x" give
  // "abc|x".
  AttributionSdk::SetCustomerUserId(DeviceUtils::GetDeviceId() + "|" + SDKID::HalcyId);
  AttributionSdk::StartSDK();
  AttributionSdk::StartAdRevenue();
  // Must come before the timer, since it fills the memoryGb that ReportOnlineTime tests.
  ReportDeviceProps();
  if (SDKLocalData::TotalOnLineTime() < kOnlineTimeLimit)
    onlineTimeTimer_ = SDKTimer::SetInterval(1, engine::Action::Bind(this, &AFManager::ReportOnlineTime), false, 0);
}

void AFManager::ReportDeviceProps() {
  memoryGb = DeviceUtils::GetDeviceMemory();
  engine::Log::Info("[AF]设备内存" + std::to_string(memoryGb) + "G");
  AnalyticsController::SetDeviceMemorySizeProperty(memoryGb);
  bool tablet = DeviceUtils::GetIsTablet();
  engine::Log::Info(std::string("[AF]设备") + (tablet ? "是平板" : "是手机"));
  AnalyticsController::SetDeviceIsPadProperty(tablet ? 1 : 0);
}

void AFManager::ReportOnlineTime() {
  if (memoryGb < kMinimumMemoryGb) return;
  int t = SDKLocalData::TotalOnLineTime();
  if (t > kOnlineTimeLimit) {
    // The timer is found by its action, so this binding must match the one given to SetInterval.
    SDKTimer::ClearTimer(engine::Action::Bind(this, &AFManager::ReportOnlineTime));
    onlineTimeTimer_ = 0;
    return;
  }
  // Only a tick that sees an exact multiple of 300 reports: 600 sends "online_time_Lv.10", 601
  // sends nothing. Zero is excluded because it also divides evenly.
  if (t != 0 && t % 300 == 0) {
    int minutes = t / 60;
    engine::Log::Info("[AF]上报用户时长:" + std::to_string(minutes));
    AttributionSdk::SendEvent("online_time_Lv." + std::to_string(minutes), {});
  }
}

void AFManager::ReportAdCount() {
  if (memoryGb < kMinimumMemoryGb) return;
  int n = SDKLocalData::IntsertAdShowedCount() + SDKLocalData::RewardAdShowedCount();
  // Reports at 5, 10 and so on up to 45. With 12 interstitials and 8 rewarded ads, n is 20 and
  // "video_count_20" is sent; 50 is already out.
  if (n < 50 && n % 5 == 0 && n > 0) {
    engine::Log::Info("[AF]上报总广告次数：" + std::to_string(n));
    AttributionSdk::SendEvent("video_count_" + std::to_string(n), {});
  }
}

// Listeners learn only that the data has arrived; its content is not passed on.
void AFManager::onConversionDataSuccess(std::string conversionData) {
  EventCenter::Broadcast(SDKInitType::InitSuccess, SDKInitSuccessType::AfInitSuccess);
  engine::Log::Info("[AF]归因数据：" + engine::Log::Excerpt(conversionData));
}

void AFManager::onConversionDataFail(std::string error) { engine::Log::Info("[AF]归因数据获取失败：" + error); }

void AFManager::onAppOpenAttribution(std::string attributionData) {
  // Read as the service sends it; nothing uses it yet.
  auto parsed = engine::ParseJsonOrDiscarded(attributionData);
  (void)parsed;
  engine::Log::Info("[AF]打开归因：" + engine::Log::Excerpt(attributionData));
}

void AFManager::onAppOpenAttributionFailure(std::string error) { engine::Log::Info("[AF]打开归因失败：" + error); }

// The listener holds this object, so it must be removed with the same event and method as in
// Awake.
void AFManager::OnDestroy() { EventCenter::RemoveListener(AdsEvent::广告次数变化, this, &AFManager::ReportAdCount); }
