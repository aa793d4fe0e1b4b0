/*
 * Connects the panel's buttons, listens for service start-up events and refreshes one state label
 * per service every frame. Awake binds the clicks, Start subscribes and logs the device facts,
 * SetSDKState turns events into flags, and Update turns the flags into text and colour. The code
 * here only ever raises the flags, so a label that has turned to success stays there.
 */
#include "services/debug/SDKDebugManager.h"

#include "engine/ComponentRegistry.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/ui/Button.h"
#include "framework/EventCenter.h"
#include "services/ads/AdsController.h"
#include "services/config/GameConfig.h"
#include "services/native/DeviceUtils.h"
#include "services/native/NativeController.h"
#include "services/online/OnLineConfig.h"
#include "services/platform/CrashAgent.h"

using KorvoSDK::EventCenter;

namespace {

constexpr engine::Color kSuccessColor{0.12f, 0.65f, 0.05f, 1};
constexpr engine::Color kFailureColor{0.65f, 0.05f, 0.07f, 1};

void ShowState(const engine::Handle<engine::Text>& text, bool started) {
  engine::Text* t = text.Get();
  if (!t) return;
  // There is no third state: a service that is still starting shows the failure text until its
  // flag is raised.
  const char* wanted = started ? "成功" : "失败";
  if (t->GetText() != wanted) t->SetText(wanted);  // the common frame changes nothing
  t->color = started ? kSuccessColor : kFailureColor;
}

// Fills the action parameter of PlayRewardAd, since a test play grants nothing.
void NoReward() {}

}  // namespace

// Reads the mode that GameConfig's own Awake may still replace, so GameConfig has to wake first
// for a chosen run mode to count here.
void SDKDebugManager::Awake() {
  // A test screen: release runs never show it.
  if (GameConfig::Instance()->runMode == RunMode::Release) {
    engine::Destroy(gameObject());
    return;
  }
  Bind("Tab", &SDKDebugManager::ToggleShown);
  Bind("Panel/Buttons/ShortVibrate", &SDKDebugManager::OnClickPlayShortVibrateButton);
  Bind("Panel/Buttons/MidVibrate", &SDKDebugManager::OnClickPlayMidVibrateButton);
  Bind("Panel/Buttons/LongVibrate", &SDKDebugManager::OnClickPlayLongVibrateButton);
  Bind("Panel/Buttons/InsertAd", &SDKDebugManager::OnClickPlayInsertAdButton);
  Bind("Panel/Buttons/RewardAd", &SDKDebugManager::OnClickPlayRewardAdButton);
  Bind("Panel/Buttons/SendErr", &SDKDebugManager::onClickSendErr);
}

// Finds a child by path and connects its click. A missing child, or one without a Button, is
// passed over silently, so renaming an object in the layout leaves its button without effect until
// the path in Awake is changed too.
void SDKDebugManager::Bind(const char* path, void (SDKDebugManager::*handler)()) {
  engine::GameObject* button = gameObject()->Find(path);
  if (auto* b = button ? button->GetComponent<engine::Button>() : nullptr) b->onClick.AddListener(this, handler);
}

// Switches only the "Panel" child. The "Tab" button sits beside it, not under it, and so stays
// there to bring the panel back.
void SDKDebugManager::ToggleShown() {
  if (engine::GameObject* panel = gameObject()->Find("Panel")) panel->SetActive(!panel->activeSelf());
}

void SDKDebugManager::Start() {
  analyticsInited = true;
  halcyInited = true;
  EventCenter::AddListener(SDKInitType::InitSuccess, this, &SDKDebugManager::SetSDKState);
  DebugDeviceInfos();
}

// An event for one ad kind also raises tpInited. RewardInitSuccess alone, for example, sets
// tpInited and rewardAdInited and leaves insertAdInited and bannerInited as they were.
void SDKDebugManager::SetSDKState(SDKInitSuccessType kind) {
  switch (kind) {
    case SDKInitSuccessType::AfInitSuccess: afInited = true; break;
    case SDKInitSuccessType::RewardInitSuccess: tpInited = rewardAdInited = true; break;
    case SDKInitSuccessType::InsertInitSuccess: tpInited = insertAdInited = true; break;
    case SDKInitSuccessType::BannerInitSuccess: tpInited = bannerInited = true; break;
  }
}

void SDKDebugManager::Update() {
  if (engine::Image* fill = progressFill.Get()) {
    // The half step of slack below absorbs float rounding. After 0.999 the next sum is close to
    // 1.0 and may land just under it, but it is past the limit of 0.9995 either way and resets the
    // bar.
    float amount = fill->fillAmount() + kProgressStep;
    // Counted in steps, so the bar is empty again after exactly 1000 frames.
    fill->SetFillAmount(amount >= 1.0f - kProgressStep / 2 ? 0.0f : amount);
  }
  // SetSDKState has no case for crash reporting, so its state is polled, and no longer asked for
  // once it has been true.
  if (!crashReportInited) crashReportInited = CrashAgent::IsStarted();
  ShowState(crashReportStateText, crashReportInited);
  ShowState(afStateText, afInited);
  ShowState(analyticsStateText, analyticsInited);
  ShowState(halcyStateText, halcyInited);
  ShowState(tpStateText, tpInited);
  ShowState(rewardAdStateText, rewardAdInited);
  ShowState(insertAdStateText, insertAdInited);
  ShowState(bannerStateText, bannerInited);
}

// Writes at Info level, which passes the filter GameConfig sets in debug runs.
void SDKDebugManager::DebugDeviceInfos() {
  engine::Log::Info("设备ID：" + DeviceUtils::GetDeviceId());
  engine::Log::Info("设备制造商：" + DeviceUtils::GetDeviceManu());
  engine::Log::Info("设备品牌：" + DeviceUtils::GetDeviceBrand());
  engine::Log::Info("设备处理器：" + DeviceUtils::GetDeviceBoard());
  engine::Log::Info("设备型号：" + DeviceUtils::GetDeviceModel());
  engine::Log::Info("国家：" + DeviceUtils::GetCountry());
  // The explicit std::string is needed because the conditional yields a plain char pointer, and
  // two char pointers can't be joined with +.
  engine::Log::Info(std::string("是否是平板：") + (DeviceUtils::GetIsTablet() ? "True" : "False"));
  engine::Log::Info("当前网络类型：" + DeviceUtils::GetNetwork());
  engine::Log::Info("服务提供商：" + DeviceUtils::GetProvider());
  engine::Log::Info("设备内存：" + std::to_string(DeviceUtils::GetDeviceMemory()));
  engine::Log::Info("项目发行渠道：" + DeviceUtils::GetProjectChannelSource());
  engine::Log::Info("系统语言：" + DeviceUtils::GetSystemLanguage());
}

void SDKDebugManager::OnClickPlayShortVibrateButton() { NativeController::PlayVibrate(VibrateType::Short); }
void SDKDebugManager::OnClickPlayMidVibrateButton() { NativeController::PlayVibrate(VibrateType::Medium); }
void SDKDebugManager::OnClickPlayLongVibrateButton() { NativeController::PlayVibrate(VibrateType::Long); }
void SDKDebugManager::OnClickPlayInsertAdButton() { AdsController::PlayInsertAd(""); }
void SDKDebugManager::OnClickPlayRewardAdButton() {
  AdsController::PlayRewardAd(engine::Action::Bind(&NoReward), "", 0);
}
void SDKDebugManager::onClickSendErr() { OnLineConfig::SendClientResolutionFailed(); }

void SDKDebugManager::OnDestroy() {
  // Undoes the subscription made in Start with the same event, object and method, so the event
  // centre keeps no listener on a destroyed panel.
  EventCenter::RemoveListener(SDKInitType::InitSuccess, this, &SDKDebugManager::SetSDKState);
}

// Registers the label and bar handles only. The flags are left out because they are worked out at
// run time.
void SDKDebugManager::RegisterComponent() {
  engine::ComponentRegistry::Instance()
      .Register<SDKDebugManager>("SDKDebugManager")
      .Field("crashReportStateText", &SDKDebugManager::crashReportStateText)
      .Field("afStateText", &SDKDebugManager::afStateText)
      .Field("analyticsStateText", &SDKDebugManager::analyticsStateText)
      .Field("halcyStateText", &SDKDebugManager::halcyStateText)
      .Field("tpStateText", &SDKDebugManager::tpStateText)
      .Field("rewardAdStateText", &SDKDebugManager::rewardAdStateText)
      .Field("insertAdStateText", &SDKDebugManager::insertAdStateText)
      .Field("bannerStateText", &SDKDebugManager::bannerStateText)
      .Field("progressFill", &SDKDebugManager::progressFill);
}
