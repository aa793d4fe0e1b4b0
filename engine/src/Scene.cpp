#include "engine/Scene.h"

#include <fstream>
#include <set>
#include <sstream>

#include "engine/DebugLogConsole.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Paths.h"
#include "engine/Transform.h"
#include "engine/ui/Canvas.h"

namespace engine {

namespace {
// Engine components that data files may name.
void RegisterEngineComponents(ComponentRegistry& registry) {
  registry.Register<Canvas>("Canvas", [](Component& c, const nlohmann::json& f) {
    auto& canvas = static_cast<Canvas&>(c);
    for (auto& [key, value] : f.items()) {
      if (key == "sortingOrder") canvas.sortingOrder = value.get<int>();
      else throw LayoutError("component \"Canvas\" has no field \"" + key + "\"");
    }
  });
  registry.Register<CanvasScaler>("CanvasScaler", [](Component& c, const nlohmann::json& f) {
    auto& scaler = static_cast<CanvasScaler&>(c);
    for (auto& [key, value] : f.items()) {
      if (key == "referenceResolution") scaler.referenceResolution = {value.at(0).get<float>(), value.at(1).get<float>()};
      else if (key == "matchWidthOrHeight") scaler.matchWidthOrHeight = value.get<float>();
      else throw LayoutError("component \"CanvasScaler\" has no field \"" + key + "\"");
    }
  });
  registry.Register<DebugLogConsole>("DebugLogConsole");
}
}  // namespace

ComponentRegistry& ComponentRegistry::Instance() {
  static ComponentRegistry registry = [] {
    ComponentRegistry r;
    RegisterEngineComponents(r);
    return r;
  }();
  return registry;
}

void ComponentRegistry::Add(const std::string& name, std::type_index type, Factory factory, Binder binder) {
  entries_.insert_or_assign(name, Entry{type, std::move(factory), std::move(binder)});
  names_.insert_or_assign(type, name);
}

std::string ComponentRegistry::NameOf(const Component& component) const {
  auto it = names_.find(std::type_index(typeid(component)));
  return it == names_.end() ? std::string() : it->second;
}

Component* ComponentRegistry::Create(GameObject& target, const std::string& name, const nlohmann::json& fields) const {
  auto it = entries_.find(name);
  if (it == entries_.end()) throw LayoutError("unknown component type \"" + name + "\"");
  auto component = it->second.factory();
  bool hasFields = fields.is_object() && !fields.empty();
  if (hasFields) {
    if (!it->second.binder) throw LayoutError("component \"" + name + "\" has no field \"" + fields.begin().key() + "\"");
    it->second.binder(*component, fields);
  }
  return target.AddComponent(std::move(component));
}

namespace {

Vector3 ReadVector(const nlohmann::json& j, const std::string& what) {
  if (!j.is_array() || j.size() < 2 || j.size() > 3) throw LayoutError(what + " must be [x, y] or [x, y, z]");
  return {j[0].get<float>(), j[1].get<float>(), j.size() == 3 ? j[2].get<float>() : 0.0f};
}

const std::set<std::string> kNodeKeys = {"name", "active", "layer", "ui", "position", "rotation", "scale", "rect", "components", "children"};
const std::set<std::string> kRectKeys = {"anchorMin", "anchorMax", "pivot", "anchoredPosition", "sizeDelta"};

void ApplyPlacement(GameObject& go, const nlohmann::json& node) {
  Transform* t = go.transform();
  if (auto* rt = go.rectTransform(); rt && node.contains("rect")) {
    const auto& r = node["rect"];
    for (auto& [key, value] : r.items())
      if (!kRectKeys.count(key)) throw LayoutError("unknown rect field \"" + key + "\"");
    if (r.contains("anchorMin")) rt->SetAnchorMin(ReadVector(r["anchorMin"], "anchorMin").xy());
    if (r.contains("anchorMax")) rt->SetAnchorMax(ReadVector(r["anchorMax"], "anchorMax").xy());
    if (r.contains("pivot")) rt->SetPivot(ReadVector(r["pivot"], "pivot").xy());
    if (r.contains("sizeDelta")) rt->SetSizeDelta(ReadVector(r["sizeDelta"], "sizeDelta").xy());
    if (r.contains("anchoredPosition")) rt->SetAnchoredPosition(ReadVector(r["anchoredPosition"], "anchoredPosition").xy());
  } else if (node.contains("rect")) {
    throw LayoutError("\"rect\" needs \"ui\": true");
  }
  if (node.contains("position")) t->SetLocalPosition(ReadVector(node["position"], "position"));
  if (node.contains("rotation")) t->SetLocalEulerZ(node["rotation"].get<float>());
  if (node.contains("scale")) t->SetLocalScale(ReadVector(node["scale"], "scale"));
}

GameObject* BuildNode(const nlohmann::json& node, GameObject* parent, bool parentUi, const std::string& source, const std::string& parentPath) {
  if (!node.is_object() || !node.contains("name") || !node["name"].is_string())
    throw LayoutError(source + ": an object under \"" + parentPath + "\" has no name");
  std::string name = node["name"].get<std::string>();
  std::string path = parentPath.empty() ? name : parentPath + "/" + name;
  GameObject* go = nullptr;
  try {
    for (auto& [key, value] : node.items())
      if (!kNodeKeys.count(key)) throw LayoutError("unknown field \"" + key + "\"");
    bool ui = node.value("ui", parentUi);
    go = GameObject::Create(name, parent, ui);
    // Built inactive so that every object exists before the first Awake.
    go->SetActive(false);
    go->SetLayer(node.value("layer", 0));
    ApplyPlacement(*go, node);
    if (node.contains("components")) {
      for (const auto& c : node["components"]) {
        if (c.is_string()) {
          ComponentRegistry::Instance().Create(*go, c.get<std::string>(), nlohmann::json::object());
          continue;
        }
        if (!c.is_object() || !c.contains("type")) throw LayoutError("a component has no \"type\"");
        nlohmann::json fields = c;
        std::string type = fields["type"].get<std::string>();
        fields.erase("type");
        try {
          ComponentRegistry::Instance().Create(*go, type, fields);
        } catch (const LayoutError& e) {
          throw LayoutError(std::string(e.what()));
        } catch (const std::exception& e) {
          throw LayoutError("component \"" + type + "\": " + e.what());
        }
      }
    }
    if (node.contains("children"))
      for (const auto& child : node["children"]) BuildNode(child, go, ui, source, path);
    // Children keep their own flag; they wake when this object activates below.
    Scene::SetPendingActive(go, node.value("active", true));
    return go;
  } catch (const LayoutError& e) {
    if (go) Engine::Get().Destroy(go);  // no half-built tree is left behind
    std::string what = e.what();
    if (what.rfind(source + ":", 0) == 0) throw;
    throw LayoutError(source + ": " + path + ": " + what);
  } catch (const nlohmann::json::exception& e) {
    if (go) Engine::Get().Destroy(go);
    throw LayoutError(source + ": " + path + ": " + e.what());
  }
}

}  // namespace

GameObject* Scene::Build(const nlohmann::json& node, GameObject* parent, const std::string& source) {
  bool parentUi = parent && parent->rectTransform();
  return BuildNode(node, parent, parentUi, source, parent ? parent->Path() : "");
}

void Scene::SetPendingActive(GameObject* go, bool active) { go->activeSelfPending_ = active; }

void Scene::Activate(GameObject* built) {
  if (built && !built->IsDestroyed()) built->ActivateBuilt();
}

GameObject* Scene::Instantiate(const nlohmann::json& node, GameObject* parent, const std::string& source) {
  GameObject* go = Build(node, parent, source);
  Activate(go);
  return go;
}

void Scene::Load(const std::string& name) {
  auto text = BuiltinResources::LoadText("Scenes/" + name);
  if (!text) throw LayoutError("scene \"" + name + "\" not found in the built-in resources");
  nlohmann::json data;
  try {
    data = nlohmann::json::parse(*text);
  } catch (const nlohmann::json::exception& e) {
    throw LayoutError("scene \"" + name + "\": " + e.what());
  }
  Engine& engine = Engine::Get();
  std::vector<GameObject*> doomed;
  for (auto& root : engine.roots())
    if (!root->survivesSceneLoad()) doomed.push_back(root.get());
  for (GameObject* go : doomed) engine.Destroy(go);
  name_ = name;
  if (!data.contains("roots") || !data["roots"].is_array()) throw LayoutError("scene \"" + name + "\" has no \"roots\" list");
  std::vector<GameObject*> built;
  for (const auto& node : data["roots"]) built.push_back(Build(node, nullptr, "scene " + name));
  for (GameObject* go : built) Activate(go);
}

// ---- built-in resources ------------------------------------------------------------------

std::optional<std::filesystem::path> BuiltinResources::Locate(const std::string& name) {
  if (name.empty()) return std::nullopt;
  std::filesystem::path rel(name);
  // Names come from code and data; never let one step outside the resources folder.
  if (rel.is_absolute()) return std::nullopt;
  for (auto& part : rel)
    if (part == ".." || part == ".") return std::nullopt;
  auto base = Paths::resourcesPath();
  auto exact = base / rel;
  std::error_code ec;
  if (std::filesystem::is_regular_file(exact, ec)) return exact;
  auto dir = exact.parent_path();
  if (!std::filesystem::is_directory(dir, ec)) return std::nullopt;
  std::string stem = rel.filename().string();
  std::optional<std::filesystem::path> found;
  for (auto& entry : std::filesystem::directory_iterator(dir, ec)) {
    if (!entry.is_regular_file()) continue;
    if (entry.path().stem().string() == stem) {
      if (!found || entry.path() < *found) found = entry.path();  // deterministic pick
    }
  }
  return found;
}

std::optional<std::string> BuiltinResources::LoadText(const std::string& name) {
  auto path = Locate(name);
  if (!path) return std::nullopt;
  std::ifstream in(*path, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

}  // namespace engine
