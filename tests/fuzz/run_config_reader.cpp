// Feeds arbitrary text to the run configuration as the first scene holds it: the text is
// the GameConfig entry of the scene's "GameConfig" object ({"type": "GameConfig",
// "runMode": 1, "haveAd": true, "isClipPackage": false}), read by the layout reader and
// woken, which sets the log filter and, in a debug run, builds the debug console.
#include <cstddef>
#include <cstdint>

#include <nlohmann/json.hpp>

#include "FuzzSupport.h"
#include "engine/BoundedJson.h"
#include "engine/LayoutFields.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "services/config/GameConfig.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzzing::Once<&GameConfig::RegisterComponent>();
  auto engine = fuzzing::NewEngine();
  nlohmann::json entry;
  try {
    entry = engine::ParseJson(fuzzing::Text(data, size));
  } catch (const nlohmann::json::exception&) {
    return 0;
  }
  const nlohmann::json node = {{"name", "GameConfig"}, {"components", nlohmann::json::array({entry})}};
  try {
    engine::Scene::Instantiate(node, nullptr, "scene Launch");
  } catch (const engine::LayoutError&) {}
  engine->RunFrames(2);
  // A release run leaves only errors through; the next input starts from everything.
  engine::Log::SetFilter(engine::LogLevel::Info);
  return 0;
}
