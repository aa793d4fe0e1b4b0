#pragma once
// Scenes and built-in resources. A scene is a data file in the built-in resources
// ("Scenes/<name>.json"): {"roots": [...]}, each root an object in the layout format that
// object templates use too (docs/engine.md); the component registry is in ComponentRegistry.h.
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <typeindex>

#include <nlohmann/json.hpp>

#include "engine/Component.h"
#include "engine/ComponentRegistry.h"

namespace engine {

class GameObject;

class Scene {
 public:
  // Destroys the roots not marked to survive, then builds the named scene. The new
  // objects all exist before the first Awake runs.
  void Load(const std::string& name);
  // The same with the scene's text in hand; `name` names it in errors.
  void LoadFromText(const std::string& name, std::string_view text);
  const std::string& name() const { return name_; }

  // Builds a tree of objects from layout data under `parent` (the scene root when null).
  // `source` names the data in errors.
  // The tree is left inactive; Activate wakes it.
  static GameObject* Build(const nlohmann::json& node, GameObject* parent, const std::string& source);
  static void Activate(GameObject* built);
  // Build then Activate.
  static GameObject* Instantiate(const nlohmann::json& node, GameObject* parent, const std::string& source);

 public:
  // Used while building: the active flag an object gets once its tree activates.
  static void SetPendingActive(GameObject* go, bool active);

 private:
  std::string name_;
};

// Built-in resources: files shipped beside the executable under resources/, loaded by a
// name without extension ("IDConfig/IDConfig_GooglePlay").
class BuiltinResources {
 public:
  // The file's text, or nothing when no such resource exists (or the name is unsafe).
  static std::optional<std::string> LoadText(const std::string& name);
  static std::optional<std::filesystem::path> Locate(const std::string& name);
};

}  // namespace engine
