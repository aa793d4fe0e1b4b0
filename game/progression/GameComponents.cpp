#include "game/GameComponents.h"

#include "engine/Engine.h"
#include "game/progression/GameLanuch.h"

void RegisterGameComponents() { GameLanuch::RegisterComponent(); }

void RegisterGameStartup(engine::Engine& /*engine*/) {}
