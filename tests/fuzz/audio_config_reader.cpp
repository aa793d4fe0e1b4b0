// Feeds arbitrary text to the audio configuration reader, over the shipped configuration
// as a second one would load; every item it adds is then played (near and far, as music
// and as sounds, after one another), faded and stopped over a few seconds of frames. Any
// volumes, pitches, distances and cross-fades must play safely or be refused.
#include <cstddef>
#include <cstdint>
#include <exception>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "FuzzSupport.h"
#include "engine/AudioController.h"
#include "engine/BoundedJson.h"
#include "engine/GameObject.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  auto engine = fuzzing::NewEngine();
  auto& audio = engine::AudioController::Instance();
  try {
    audio.LoadConfigText(fuzzing::Text(data, size));
  } catch (const std::exception&) {
    return 0;
  }
  // The ids it named, as the game would ask for them.
  std::vector<std::string> ids;
  const auto config = engine::ParseJson(fuzzing::Text(data, size));
  for (const auto& category : config.value("categories", nlohmann::json::array()))
    for (const auto& item : category.value("items", nlohmann::json::array()))
      if (ids.size() < 16 && audio.IsValidAudioID(item.value("id", ""))) ids.push_back(item.value("id", ""));
  auto* listener = engine::GameObject::Create("listener");
  engine::Handle<engine::AudioObject> last;
  for (const auto& id : ids) {
    audio.Play(id);
    audio.Play(id, engine::Vector3{300, 400, 0}, listener);
    last = audio.PlayAfter(id, last, 0.1f, 0.0f);
    audio.PlayMusic(id, 0.5f, 0.0f, 0.25f);
  }
  engine->RunFor(1.0);
  audio.PauseAll(0.2f);
  engine->RunFor(0.3);
  audio.UnpauseAll(0.2f);
  for (const auto& id : ids) audio.Stop(id, 0.1f);
  audio.StopMusic(0.5f);
  engine->RunFor(1.0);
  return 0;
}
