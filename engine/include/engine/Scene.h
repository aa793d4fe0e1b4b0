#pragma once
// Scenes and the component registry. A scene is a data file in the built-in resources
// ("Scenes/<name>.json"): a list of root objects in the layout format of docs/engine.md.
#include <functional>
#include <filesystem>
#include <map>
#include <optional>
#include <memory>
#include <stdexcept>
#include <string>
#include <typeindex>

#include <nlohmann/json.hpp>

#include "engine/Component.h"

namespace engine {

class GameObject;

// Raised for malformed scene or layout data; the message names the file and the object path.
class LayoutError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Maps the type names that data files use to factories and field binders. It is the
// engine's stand-in for reflection: every component a data file may name registers here.
class ComponentRegistry {
 public:
  using Factory = std::function<std::unique_ptr<Component>()>;
  // Applies a data file's fields to a new component; throws LayoutError for a bad field.
  using Binder = std::function<void(Component&, const nlohmann::json& fields)>;

  static ComponentRegistry& Instance();

  template <class T>
  void Register(const std::string& name, Binder binder = {}) {
    Add(name, std::type_index(typeid(T)), [] { return std::unique_ptr<Component>(new T()); }, std::move(binder));
  }
  void Add(const std::string& name, std::type_index type, Factory factory, Binder binder);
  bool Has(const std::string& name) const { return entries_.count(name) != 0; }
  // The registered name of a component's type, or "" when it is not registered.
  std::string NameOf(const Component& component) const;
  // Creates the named component on `target` and applies `fields`.
  Component* Create(GameObject& target, const std::string& name, const nlohmann::json& fields) const;

 private:
  struct Entry {
    std::type_index type;
    Factory factory;
    Binder binder;
  };
  std::map<std::string, Entry> entries_;
  std::map<std::type_index, std::string> names_;
};

class Scene {
 public:
  // Destroys the roots not marked to survive, then builds the named scene. The new
  // objects all exist before the first Awake runs.
  void Load(const std::string& name);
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
