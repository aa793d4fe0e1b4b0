#pragma once
// The SDK debug panel of test runs: whether each service came up ("成功" / "失败"), a bar
// that moves every frame while the loop runs, the device facts logged once, and buttons
// that vibrate, play ads and send a test failure notice. It sits over the debug console
// behind a small "SDK" tab and removes itself in release runs.
#include "engine/Component.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "services/SDKInitType.h"

class SDKDebugManager : public engine::Component {
 public:
  static constexpr float kProgressStep = 0.001f;

  engine::Handle<engine::Text> crashReportStateText;
  engine::Handle<engine::Text> afStateText;
  engine::Handle<engine::Text> analyticsStateText;
  engine::Handle<engine::Text> halcyStateText;
  engine::Handle<engine::Text> tpStateText;
  engine::Handle<engine::Text> rewardAdStateText;
  engine::Handle<engine::Text> insertAdStateText;
  engine::Handle<engine::Text> bannerStateText;
  engine::Handle<engine::Image> progressFill;

  bool crashReportInited = false;
  bool afInited = false;
  bool analyticsInited = false;
  bool halcyInited = false;
  bool tpInited = false;
  bool rewardAdInited = false;
  bool insertAdInited = false;
  bool bannerInited = false;

  void OnClickPlayShortVibrateButton();
  void OnClickPlayMidVibrateButton();
  void OnClickPlayLongVibrateButton();
  void OnClickPlayInsertAdButton();
  void OnClickPlayRewardAdButton();
  void onClickSendErr();
  void SetSDKState(SDKInitSuccessType kind);
  void DebugDeviceInfos();

  static void RegisterComponent();

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  void Bind(const char* path, void (SDKDebugManager::*handler)());
  void ToggleShown();
};
