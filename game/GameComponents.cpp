#include "game/GameComponents.h"

#include "engine/Engine.h"
#include "framework/FrameworkComponents.h"
#include "framework/ui/Tools.h"
#include "game/progression/CommonManager.h"
#include "game/progression/FlyCoinPanel.h"
#include "game/progression/GameLanuch.h"
#include "game/progression/GameMainManager.h"
#include "game/progression/JumpPanel.h"
#include "game/progression/LoadingPanelAnim.h"
#include "game/progression/ProfileAnalytics.h"
#include "game/making/MakingComponents.h"
#include "services/SDKManager.h"
#include "services/ServicesComponents.h"
#include "services/ads/AdsController.h"
#include "services/analytics/AnalyticsController.h"

void RegisterGameComponents() {
  KorvoSDK::RegisterFrameworkComponents();
  GameLanuch::RegisterComponent();
  LoadingPanelAnim::RegisterComponent();
  JumpPanel::RegisterComponent();
  FlyCoinPanel::RegisterComponent();
  RegisterMakingComponents();
  RegisterServicesComponents();
}

void RegisterGameStartup(engine::Engine& engine) {
  // One ordered start-up: the common one first (everything after it reads the save store
  // and the tables), then the services.
  engine.AddStartupHook([] {
    SDKManager::InitSDK([] {
      CommonManager::Instance().Init();
      // The toolbox vibrates only while the player's switch is on.
      KorvoSDK::SingleTon<KorvoSDK::Tools>::Instance().vibrationSwitch = [] { return GameMainManager::Instance().isZhendong; };
      AnalyticsController::SetProfile(std::make_shared<ProfileAnalytics>());
      AdsController::SetInsertTimeSource([] { return CommonManager::Instance().GetInsertTime(); });
    });
  });
}
