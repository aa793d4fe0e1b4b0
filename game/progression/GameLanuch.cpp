/*
 * Starts the game from a component in the scene. Awake prepares input and canvases and registers
 * the listeners; Start then runs a routine that broadcasts the framework-init event, which leads
 * to GameStart and the loading panel. That order is needed, since a listener added after the
 * broadcast would miss it. Later the component turns clicks and focus changes into framework
 * events.
 */
#include "game/progression/GameLanuch.h"

#include "engine/Input.h"
#include "engine/Scene.h"
#include "engine/Time.h"
#include "engine/ui/Canvas.h"
#include "framework/EventCenter.h"
#include "framework/FrameEventType.h"
#include "framework/SingleTon.h"
#include "framework/panel/PanelController.h"
#include "framework/save/LocalDataManager.h"
#include "game/progression/LoadingPanel.h"
#include "services/analytics/AnalyticsController.h"
#include "services/native/DeviceUtils.h"
#include "services/online/OnLineConfig.h"

using KorvoSDK::EventCenter;
using KorvoSDK::FrameEventType;

engine::Handle<GameLanuch> GameLanuch::_instance;

void GameLanuch::Awake() {
  _instance = this;
  // With multi-touch off, a second finger can't begin a drag or a click of its own.
  engine::Input::SetMultiTouchEnabled(false);
  ApplyCanvasMatch();
  RegisterFrameworkInit();
  // The remote configuration ends its fetch in another game start.
  OnLineConfig::SetGameStart(engine::Action::Bind(this, &GameLanuch::GameStart));
  engine::Time::SetTargetFrameRate(60);
  IsEditorLoadAsset = false;
}

void GameLanuch::ApplyCanvasMatch() {
  IsPad = DeviceUtils::GetIsTablet();
  // Match mode and device kind decide together: a Vertical layout matches height on a tablet and
  // width on a phone, a Horizontal layout the other way round.
  bool matchHeight = IsPad ? matchMode == MatchMode::Vertical : matchMode == MatchMode::Horizontal;
  for (auto* scaler : gameObject()->GetComponentsInChildren<engine::CanvasScaler>(true))
    scaler->matchWidthOrHeight = matchHeight ? 1.0f : 0.0f;
}

void GameLanuch::RegisterFrameworkInit() {
  // Reading the singleton here creates the panel controller; it hosts its delayed opens here.
  auto& panels = KorvoSDK::PanelController::Instance();
  panels.routineHost = this;
  // The controller's Init is registered ahead of GameStart, which opens a panel through that same
  // controller.
  EventCenter::AddListener(FrameEventType::FrameWorkInit, &panels, &KorvoSDK::PanelController::Init);
  EventCenter::AddListener(FrameEventType::FrameWorkInit, this, &GameLanuch::GameStart);
}

void GameLanuch::Start() { StartRoutine(LaunchRoutine()); }

engine::Routine GameLanuch::LaunchRoutine() {
  // The only broadcast of the framework-init event in a launch.
  EventCenter::Broadcast(FrameEventType::FrameWorkInit);
  co_await engine::WaitFrames{1};
}

void GameLanuch::GameStart() { KorvoSDK::PanelController::Instance().Open<LoadingPanel>(); }

void GameLanuch::LoadSene(const std::string& sceneName) {
  // Abandons the registry: the next scene's launch object makes a fresh controller.
  KorvoSDK::SingleTon<KorvoSDK::PanelController>::SetInstance(nullptr);
  // Loading comes after the reset, so objects of the new scene can't pick up the old controller.
  engine::Engine::Get().scene().Load(sceneName);
}

void GameLanuch::Update() {
  // Button 0 is the left mouse button, or the first touch on a touch screen.
  if (engine::Input::GetMouseButtonDown(0)) EventCenter::Broadcast(FrameEventType::OnMouseClickDown);
}

void GameLanuch::OnApplicationFocus(bool focused) {
  // Real time keeps running whatever the game's time scale is, so it suits measuring an absence.
  auto now = static_cast<float>(engine::Time::realtimeSinceStartup());
  if (!focused) {
    focusLostTime = now;
    EventCenter::Broadcast(FrameEventType::OnAppHome);
    // Focus loss is where the global save file reaches the disk.
    KorvoSDK::SingleTon<KorvoSDK::LocalDataManager>::Instance().SyncGlobleData();
    AnalyticsController::PlayTimeEvent();
    return;
  }
  // Focus lost at 100 s and regained at 130 s gives 30. The value is kept in the field and also
  // sent with the event.
  awayDuration = now - focusLostTime;
  EventCenter::Broadcast(FrameEventType::OnAppBack, awayDuration);
}

void GameLanuch::OnDestroy() {
  EventCenter::RemoveListener(FrameEventType::FrameWorkInit, this, &GameLanuch::GameStart);
}

void GameLanuch::RegisterComponent() {
  // Reads the component's fields from layout data. A key that is left out keeps the default from
  // the class, while an unknown key throws, so a typo in a layout shows up on load. A value of the
  // wrong JSON type makes get throw as well.
  engine::ComponentRegistry::Instance().Register<GameLanuch>(
      "GameLanuch", [](engine::Component& c, const nlohmann::json& fields) {
        auto& launch = static_cast<GameLanuch&>(c);
        for (auto& [key, value] : fields.items()) {
          if (key == "matchMode") {
            auto mode = value.get<std::string>();
            // The names are compared exactly, so "vertical" in lower case is refused.
            if (mode == "Horizontal") launch.matchMode = MatchMode::Horizontal;
            else if (mode == "Vertical") launch.matchMode = MatchMode::Vertical;
            else throw engine::LayoutError("GameLanuch.matchMode must be \"Horizontal\" or \"Vertical\"");
          } else if (key == "isAllShow") launch.isAllShow = value.get<bool>();
          else if (key == "openGuide") launch.openGuide = value.get<bool>();
          else if (key == "setABC") launch.setABC = value.get<int>();
          else throw engine::LayoutError("component \"GameLanuch\" has no field \"" + key + "\"");
        }
      });
}
