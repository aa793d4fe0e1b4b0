/*
 * Settles the run mode when the component wakes, then sets the log filter, the ads flag and the
 * debug console by it. A mode stored on the engine through ChooseRunMode replaces the scene's
 * runMode, so that call has to come before Awake to have an effect.
 */
#include "services/config/GameConfig.h"

#include <nlohmann/json.hpp>

#include <optional>

#include "engine/BoundedJson.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "services/halcy/HalcyController.h"

namespace {

// Per engine, so a test's choice ends with its engine.
struct RunModeChoice : engine::EngineSystem {
  std::optional<RunMode> mode;
};

}  // namespace

void GameConfig::ChooseRunMode(engine::Engine& engine, RunMode mode) { engine.System<RunModeChoice>().mode = mode; }

void GameConfig::RegisterComponent() {
  engine::ComponentRegistry::Instance()
      .Register<GameConfig>("GameConfig")
      .Field("runMode", &GameConfig::runMode)  // 0 Debug, 1 Release
      .Field("haveAd", &GameConfig::haveAd)
      .Field("isClipPackage", &GameConfig::isClipPackage);
}

void GameConfig::Awake() {
  // With no current engine or no stored choice, the runMode already in the field stands.
  if (auto* engine = engine::Engine::Current())
    if (auto chosen = engine->System<RunModeChoice>().mode) runMode = *chosen;
  if (runMode == RunMode::Release) {
    haveAd = true;
    engine::Log::SetFilter(engine::LogLevel::Error);
    return;
  }
  engine::Log::SetFilter(engine::LogLevel::Info);
  if (isClipPackage) haveAd = false;
  else CreateDebugConsole();
}

void GameConfig::CreateDebugConsole() {
  auto text = engine::BuiltinResources::LoadText(kDebugConsoleTemplate);
  // A missing template costs only the console: the error is logged and Awake still finishes
  // normally.
  if (!text) {
    engine::Log::Error(std::string("GameConfig: no debug console template ") + kDebugConsoleTemplate);
    return;
  }
  auto layout = engine::ParseJson(*text);
  // The template's own name is the object's name (the layout carries it).
  engine::Scene::Instantiate(layout, gameObject()->parent(), kDebugConsoleTemplate);
}

void GameConfig::OnApplicationFocus(bool focused) { HalcyController::OnFocus(focused); }
