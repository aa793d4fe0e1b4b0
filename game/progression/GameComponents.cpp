#include "game/GameComponents.h"

#include "engine/Engine.h"
#include "game/progression/CommonManager.h"
#include "game/progression/FlyCoinPanel.h"
#include "game/progression/GameLanuch.h"
#include "game/progression/ProfileAnalytics.h"
#include "services/SDKManager.h"
#include "services/ServicesComponents.h"
#include "services/analytics/AnalyticsController.h"

void RegisterGameComponents() {
  GameLanuch::RegisterComponent();
  FlyCoinPanel::RegisterComponent();
  RegisterServicesComponents();
}

void RegisterGameStartup(engine::Engine& engine) {
  // The common start-up comes first: everything after it reads the save store and tables.
  engine.AddStartupHook([] {
    CommonManager::Instance().Init();
    AnalyticsController::SetProfile(std::make_shared<ProfileAnalytics>());
  });
  // The SDK start-up after the common one, in its fixed order.
  engine.AddStartupHook([] {
    SDKManager::InitSDKIds();
    SDKManager::InitHalcy();
    SDKManager::InitAds();
  });
}
