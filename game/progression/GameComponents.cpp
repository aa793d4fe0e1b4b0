#include "game/GameComponents.h"

#include "engine/Engine.h"
#include "framework/FrameworkComponents.h"
#include "framework/SingleTon.h"
#include "framework/save/LocalDataManager.h"
#include "game/progression/GameLanuch.h"
#include "game/progression/JumpPanel.h"
#include "game/progression/LoadingPanelAnim.h"
#include "services/SDKManager.h"
#include "services/ServicesComponents.h"

void RegisterGameComponents() {
  KorvoSDK::RegisterFrameworkComponents();
  GameLanuch::RegisterComponent();
  LoadingPanelAnim::RegisterComponent();
  JumpPanel::RegisterComponent();
  RegisterServicesComponents();
}

void RegisterGameStartup(engine::Engine& engine) {
  // The save store opens before anything reads it; the common start-up takes this over.
  engine.AddStartupHook([] { KorvoSDK::SingleTon<KorvoSDK::LocalDataManager>::Instance().init(); });
  // The SDK start-up after the common one, in its fixed order.
  engine.AddStartupHook([] {
    SDKManager::InitSDKIds();
    SDKManager::InitHalcy();
    SDKManager::InitAds();
  });
}
