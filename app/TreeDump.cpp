/*
 * Walks the scene depth first from the engine's roots and appends to one shared string, each
 * parent before its children. An inactive object ends the walk for its whole subtree.
 */
#include "TreeDump.h"

#include "engine/Engine.h"
#include "engine/Scene.h"

namespace {

void DumpObject(const engine::GameObject& go, std::string& out) {
  if (!go.activeInHierarchy()) return;
  out += go.Path();
  out += " [";
  bool first = true;
  for (auto& c : go.components()) {
    if (c->IsDestroyed()) continue;
    // An empty name from the registry falls back to the component's own type name.
    std::string name = engine::ComponentRegistry::Instance().NameOf(*c);
    if (name.empty()) name = c->TypeName();
    out += (first ? "" : ", ") + name;
    first = false;
  }
  out += "]\n";
  for (auto& child : go.children()) DumpObject(*child, out);
}

}  // namespace

std::string DumpActiveTree(const engine::Engine& engine) {
  std::string out;
  for (auto& root : engine.roots()) DumpObject(*root, out);
  return out;
}
