#include "game/GameComponents.h"

#include "engine/Engine.h"
#include "framework/FrameworkComponents.h"
#include "framework/SingleTon.h"
#include "framework/save/LocalDataManager.h"
#include "game/progression/GameLanuch.h"
#include "game/progression/JumpPanel.h"
#include "game/progression/LoadingPanelAnim.h"

void RegisterGameComponents() {
  KorvoSDK::RegisterFrameworkComponents();
  GameLanuch::RegisterComponent();
  LoadingPanelAnim::RegisterComponent();
  JumpPanel::RegisterComponent();
}

void RegisterGameStartup(engine::Engine& engine) {
  // The save store opens before anything reads it; the common start-up takes this over.
  engine.AddStartupHook([] { KorvoSDK::SingleTon<KorvoSDK::LocalDataManager>::Instance().init(); });
}
