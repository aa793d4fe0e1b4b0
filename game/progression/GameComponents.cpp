#include "game/GameComponents.h"

#include "engine/Engine.h"
#include "game/progression/CommonManager.h"
#include "game/progression/FlyCoinPanel.h"
#include "game/progression/GameLanuch.h"

void RegisterGameComponents() {
  GameLanuch::RegisterComponent();
  FlyCoinPanel::RegisterComponent();
}

void RegisterGameStartup(engine::Engine& engine) {
  // The common start-up comes first: everything after it reads the save store and tables.
  engine.AddStartupHook([] { CommonManager::Instance().Init(); });
}
