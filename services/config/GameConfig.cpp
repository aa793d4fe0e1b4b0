#include "services/config/GameConfig.h"

#include <nlohmann/json.hpp>

#include "engine/Log.h"
#include "engine/Scene.h"
#include "services/halcy/HalcyController.h"

void GameConfig::RegisterComponent() {
  engine::ComponentRegistry::Instance().Register<GameConfig>("GameConfig", [](engine::Component& c, const nlohmann::json& f) {
    auto& config = static_cast<GameConfig&>(c);
    for (auto& [key, value] : f.items()) {
      if (key == "runMode") {
        if (value.is_number_integer()) config.runMode = value.get<int>() == 1 ? RunMode::Release : RunMode::Debug;
        else if (value == "Release") config.runMode = RunMode::Release;
        else if (value == "Debug") config.runMode = RunMode::Debug;
        else throw engine::LayoutError("component \"GameConfig\": runMode is \"Debug\" or \"Release\"");
      } else if (key == "haveAd") {
        config.haveAd = value.get<bool>();
      } else if (key == "isClipPackage") {
        config.isClipPackage = value.get<bool>();
      } else {
        throw engine::LayoutError("component \"GameConfig\" has no field \"" + key + "\"");
      }
    }
  });
}

void GameConfig::Awake() {
  if (runMode == RunMode::Release) {
    haveAd = true;
    engine::Log::SetFilter(engine::LogLevel::Error);
    return;
  }
  engine::Log::SetFilter(engine::LogLevel::Info);
  if (isClipPackage)
    haveAd = false;
  else
    CreateDebugConsole();
}

void GameConfig::CreateDebugConsole() {
  auto text = engine::BuiltinResources::LoadText(kDebugConsoleTemplate);
  if (!text) {
    engine::Log::Error(std::string("GameConfig: no debug console template ") + kDebugConsoleTemplate);
    return;
  }
  auto layout = nlohmann::json::parse(*text);
  // The template's own name is the object's name (the layout carries it).
  engine::Scene::Instantiate(layout, gameObject()->parent(), kDebugConsoleTemplate);
}

void GameConfig::OnApplicationFocus(bool focused) { HalcyController::OnFocus(focused); }
