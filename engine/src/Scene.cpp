/*
 * Builds object trees from JSON, replaces one scene by another and finds the built-in resource
 * files that scenes are read from. Creation has two phases: Build makes the objects and Activate
 * then brings them to life. Load gets its text through BuiltinResources and hands it to
 * LoadFromText, which swaps the root objects.
 */
#include "engine/Scene.h"

#include "ResourceMatch.h"
#include "layout/LayoutBuilder.h"

#include <fstream>
#include <sstream>

#include "engine/BoundedJson.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Paths.h"
#include "engine/Transform.h"
#include "engine/ui/Canvas.h"

namespace engine {

GameObject* Scene::Build(const nlohmann::json& node, GameObject* parent, const std::string& source) {
  return LayoutBuilder::Build(node, parent, parent && parent->rectTransform(), source);
}

void Scene::SetPendingActive(GameObject* go, bool active) { go->activeSelfPending_ = active; }

void Scene::Activate(GameObject* built) {
  // A null or already destroyed object is skipped, since activating an earlier root may have
  // destroyed a later one.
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
  LoadFromText(name, *text);
}

void Scene::LoadFromText(const std::string& name, std::string_view text) {
  nlohmann::json data;
  try {
    // Parsing comes before any root is destroyed, so malformed JSON throws while the current scene
    // is still in place.
    data = ParseJson(text);
  } catch (const nlohmann::json::exception& e) {
    throw LayoutError("scene \"" + name + "\": " + e.what());
  }
  Engine& engine = Engine::Get();
  // The doomed roots are gathered first, so the engine's root list is not being walked while
  // Destroy runs.
  std::vector<GameObject*> doomed;
  for (auto& root : engine.roots())
    if (!root->survivesSceneLoad()) doomed.push_back(root.get());
  for (GameObject* go : doomed) engine.Destroy(go);
  name_ = name;
  if (!data.contains("roots") || !data["roots"].is_array())
    throw LayoutError("scene \"" + name + "\" has no \"roots\" list");
  // All roots are built before the first is activated, so code that runs on activation finds the
  // whole scene present.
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
  // The check goes part by part: "Scenes/../x" is refused even though it would end up inside the
  // folder.
  for (auto& part : rel)
    if (part == ".." || part == ".") return std::nullopt;
  auto base = Paths::resourcesPath();
  auto exact = base / rel;
  std::error_code ec;
  // An exact file name wins. Otherwise the regular files of that one folder, not its subfolders,
  // are offered to ResourceMatch, which picks the result.
  if (std::filesystem::is_regular_file(exact, ec)) return exact;
  auto dir = exact.parent_path();
  if (!std::filesystem::is_directory(dir, ec)) return std::nullopt;
  ResourceMatch match(rel.filename().string());
  for (auto& entry : std::filesystem::directory_iterator(dir, ec))
    if (entry.is_regular_file()) match.Offer(entry.path());
  return match.found();
}

std::optional<std::string> BuiltinResources::LoadText(const std::string& name) {
  auto path = Locate(name);
  if (!path) return std::nullopt;
  // Binary mode keeps the bytes as stored, without line-ending translation.
  std::ifstream in(*path, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

}  // namespace engine
