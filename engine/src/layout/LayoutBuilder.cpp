/*
 * Turns a JSON node into a tree of inactive objects. BuildNode checks the keys, creates the
 * object, applies placement, adds components through ComponentRegistry and then recurses into the
 * children. References between objects are collected in the LayoutContext on the way and resolved
 * by Build at the end. A LayoutError travels up through the enclosing nodes, which destroy their
 * objects, and gets the source and path added once.
 */
#include "LayoutBuilder.h"

#include <set>

#include "engine/BoundedJson.h"
#include "engine/ComponentRegistry.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/Transform.h"

namespace engine {
namespace {

// A key outside these sets is an error, so a misspelt field doesn't go unnoticed; a new node or
// rect field has to be listed here as well as read below.
const std::set<std::string> kNodeKeys = {"name",     "active", "layer", "ui",         "position",
                                         "rotation", "scale",  "rect",  "components", "children"};
const std::set<std::string> kRectKeys = {"anchorMin", "anchorMax", "pivot", "anchoredPosition", "sizeDelta"};

Vector3 ReadVector(const nlohmann::json& j, const std::string& what) {
  if (!j.is_array() || j.size() < 2 || j.size() > 3) throw LayoutError(what + " must be [x, y] or [x, y, z]");
  for (auto& e : j) {
    if (!e.is_number()) throw LayoutError(what + " must hold numbers");
    // The numbers are checked here first because the return below dereferences JsonNumberAs
    // without testing it.
    if (const char* problem = JsonNumberProblem<float>(e)) throw LayoutError(what + " " + problem);
  }
  return {*JsonNumberAs<float>(j[0]), *JsonNumberAs<float>(j[1]), j.size() == 3 ? *JsonNumberAs<float>(j[2]) : 0.0f};
}

void ApplyPlacement(GameObject& go, const nlohmann::json& node) {
  Transform* t = go.transform();
  if (node.contains("rect")) {
    auto* rt = go.rectTransform();
    if (!rt) throw LayoutError("\"rect\" needs \"ui\": true");
    const auto& r = node["rect"];
    if (!r.is_object()) throw LayoutError("\"rect\" must be an object");
    for (auto& [key, value] : r.items())
      if (!kRectKeys.count(key)) throw LayoutError("unknown rect field \"" + key + "\"");
    if (r.contains("anchorMin")) rt->SetAnchorMin(ReadVector(r["anchorMin"], "anchorMin").xy());
    if (r.contains("anchorMax")) rt->SetAnchorMax(ReadVector(r["anchorMax"], "anchorMax").xy());
    if (r.contains("pivot")) rt->SetPivot(ReadVector(r["pivot"], "pivot").xy());
    if (r.contains("sizeDelta")) rt->SetSizeDelta(ReadVector(r["sizeDelta"], "sizeDelta").xy());
    if (r.contains("anchoredPosition"))
      rt->SetAnchoredPosition(ReadVector(r["anchoredPosition"], "anchoredPosition").xy());
  }
  // Applied after the rect, so position has the last word where both are given.
  if (node.contains("position")) t->SetLocalPosition(ReadVector(node["position"], "position"));
  if (node.contains("rotation")) {
    auto rotation = JsonNumberAs<float>(node["rotation"]);
    if (!rotation) throw LayoutError("rotation must be a number (degrees about z)");
    t->SetLocalEulerZ(*rotation);
  }
  if (node.contains("scale")) t->SetLocalScale(ReadVector(node["scale"], "scale"));
}

void AddComponents(GameObject& go, const nlohmann::json& list, LayoutContext& ctx) {
  if (!list.is_array()) throw LayoutError("\"components\" must be a list");
  const auto& registry = ComponentRegistry::Instance();
  for (const auto& c : list) {
    if (c.is_string()) {
      // A bare string is short for an object with just a type: "Canvas" means {"type": "Canvas"}.
      registry.Create(go, c.get<std::string>(), nlohmann::json::object(), ctx);
      continue;
    }
    if (!c.is_object() || !c.contains("type") || !c["type"].is_string())
      throw LayoutError("a component has no \"type\"");
    std::string type = c["type"].get<std::string>();
    // A copy that can be cut down: type and enabled are handled here, and what remains goes to the
    // registry as the component's fields.
    nlohmann::json fields = c;
    fields.erase("type");
    bool enabled = true;
    if (fields.contains("enabled")) {
      if (!fields["enabled"].is_boolean())
        throw LayoutError("component \"" + type + "\": \"enabled\" must be true or false");
      enabled = fields["enabled"].get<bool>();
      fields.erase("enabled");
    }
    Component* made = nullptr;
    try {
      made = registry.Create(go, type, fields, ctx);
    } catch (const LayoutError&) {
      // Passed on as it is; the handler below is for other exceptions, which don't yet say which
      // component failed.
      throw;
    } catch (const std::exception& e) {
      throw LayoutError("component \"" + type + "\": " + e.what());
    }
    made->SetEnabled(enabled);
  }
}

GameObject* BuildNode(const nlohmann::json& node, GameObject* parent, bool parentUi, LayoutContext& ctx,
                      const std::string& parentPath) {
  const std::string& source = ctx.source();
  if (!node.is_object() || !node.contains("name") || !node["name"].is_string())
    throw LayoutError(source + ": an object under \"" + parentPath + "\" has no name");
  std::string name = node["name"].get<std::string>();
  // Paths in messages are inside the layout: the root is its own name.
  std::string path = parentPath.empty() ? name : parentPath + "/" + name;
  // Deferred references and asset warnings use this path. Children overwrite it, so this object's
  // components have to be added before the recursion.
  ctx.SetObjectPath(path);
  for (auto& [key, value] : node.items())
    if (!kNodeKeys.count(key)) throw LayoutError(source + ": " + path + ": unknown field \"" + key + "\"");
  // Inherited from the parent unless the node says otherwise, and passed on to its children: one
  // "ui": true on a panel covers what lies under it.
  bool ui = parentUi;
  if (node.contains("ui")) {
    if (!node["ui"].is_boolean()) throw LayoutError(source + ": " + path + ": \"ui\" must be true or false");
    ui = node["ui"].get<bool>();
  }
  GameObject* go = GameObject::Create(name, parent, ui);
  // Built inactive so that every object exists before the first Awake.
  go->SetActive(false);
  try {
    if (node.contains("layer")) {
      if (!node["layer"].is_number_integer()) throw LayoutError("\"layer\" must be a whole number");
      auto layer = JsonNumberAs<int>(node["layer"]);
      // A whole number can still be too large for an int.
      if (!layer) throw LayoutError("\"layer\" is out of range");
      go->SetLayer(*layer);
    }
    ApplyPlacement(*go, node);
    if (node.contains("components")) AddComponents(*go, node["components"], ctx);
    if (node.contains("children")) {
      if (!node["children"].is_array()) throw LayoutError("\"children\" must be a list");
      // A failing child destroys its own object and rethrows, which brings this object to its own
      // handler below.
      for (const auto& child : node["children"]) BuildNode(child, go, ui, ctx, path);
    }
    bool active = true;
    if (node.contains("active")) {
      if (!node["active"].is_boolean()) throw LayoutError("\"active\" must be true or false");
      active = node["active"].get<bool>();
    }
    // Children keep their own flag; they wake when the root activates.
    Scene::SetPendingActive(go, active);
    return go;
  } catch (const LayoutError& e) {
    Engine::Get().Destroy(go);  // no half-built tree is left behind
    std::string what = e.what();
    // An error from a child already has the prefix: with source "shop", the message "shop:
    // Panel/Title: ..." passes through Panel unchanged.
    if (what.rfind(source + ":", 0) == 0) throw;
    throw LayoutError(source + ": " + path + ": " + what);
  } catch (const nlohmann::json::exception& e) {
    Engine::Get().Destroy(go);
    throw LayoutError(source + ": " + path + ": " + e.what());
  }
}

}  // namespace

GameObject* LayoutBuilder::Build(const nlohmann::json& node, GameObject* parent, bool parentUi,
                                 const std::string& source) {
  LayoutContext ctx(source);
  GameObject* root = BuildNode(node, parent, parentUi, ctx, "");
  try {
    // Resolved once the tree is complete, because a reference may name an object that comes later
    // in the data.
    ctx.ResolveObjects(root);
  } catch (...) {
    // BuildNode has already returned, so its handlers no longer apply and a failed reference needs
    // its own cleanup of the whole tree.
    Engine::Get().Destroy(root);
    throw;
  }
  return root;
}

}  // namespace engine
