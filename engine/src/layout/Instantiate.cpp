/*
 * Makes new objects from templates or from live objects, and wakes them last. A template goes
 * through LayoutBuilder; a live original goes through CopyLive, which has CopyTree create the
 * inactive objects and components and then copies component state with an ObjectRemap from
 * originals to copies. The public overloads set parent and placement before Scene::Activate, so
 * the objects wake in their final position.
 */
#include "engine/Instantiate.h"

#include "LayoutBuilder.h"
#include "engine/ComponentRegistry.h"
#include "engine/Engine.h"
#include "engine/Scene.h"
#include "engine/Transform.h"

namespace engine {
namespace {

struct CopiedPair {
  const Component* original;
  Component* copy;
};

// Objects and components of the copy, inactive; fields are copied once all exist.
GameObject* CopyTree(const GameObject& original, GameObject* parent, ObjectRemap& remap, std::vector<CopiedPair>& pairs,
                     GameObject*& root) {
  GameObject* copy = GameObject::Create(original.name(), parent, original.rectTransform() != nullptr);
  if (!parent) {
    // Handed out at once, so that CopyLive can destroy the partial tree if something below throws.
    root = copy;
    copy->SetActive(false);  // nothing wakes before the whole copy exists
  }
  copy->SetLayer(original.layer());
  remap.Add(&original, copy);
  remap.Add(original.transform(), copy->transform());
  copy->transform()->CopyPlacementFrom(*original.transform());
  const auto& registry = ComponentRegistry::Instance();
  for (auto& c : original.components()) {
    // The transform came with GameObject::Create and got its placement above, so it isn't created
    // again.
    if (c->IsDestroyed() || c.get() == original.transform()) continue;
    Component* made = registry.CreateLike(*copy, *c);
    remap.Add(c.get(), made);
    pairs.push_back({c.get(), made});
  }
  for (auto& child : original.children()) {
    if (child->IsDestroyed()) continue;
    GameObject* childCopy = CopyTree(*child, copy, remap, pairs, root);
    // The child's own flag is kept for the activation of the root.
    Scene::SetPendingActive(childCopy, child->activeSelf());
  }
  return copy;
}

void PlaceInWorld(GameObject* go, Vector3 position, float rotationZ) {
  go->transform()->SetPosition(position);
  go->transform()->SetEulerZ(rotationZ);
}

GameObject* BuildTemplate(const ObjectTemplate& original, GameObject* parent, bool worldStays) {
  bool parentUi = parent && parent->rectTransform();
  // Without a parent, local and world values are the same, so a plain build serves both cases.
  if (!worldStays || !parent) return LayoutBuilder::Build(original.root(), parent, parentUi, original.name());
  // The template's root values are world values: build at the root, then move under the
  // parent keeping them.
  GameObject* go = LayoutBuilder::Build(original.root(), nullptr, parentUi, original.name());
  go->SetParent(parent, true);
  return go;
}

}  // namespace

GameObject* Instantiate(const ObjectTemplate& original, GameObject* parent, bool instantiateInWorldSpace) {
  GameObject* go = BuildTemplate(original, parent, instantiateInWorldSpace);
  Scene::Activate(go);
  return go;
}

GameObject* Instantiate(const ObjectTemplate& original, Vector3 position, float rotationZ, GameObject* parent) {
  GameObject* go = BuildTemplate(original, parent, false);
  // Replaces the template's own position and rotation with the world values given; its scale
  // stays.
  PlaceInWorld(go, position, rotationZ);
  Scene::Activate(go);
  return go;
}

namespace {
GameObject* CopyLive(const GameObject& original) {
  if (original.IsDestroyed()) throw std::logic_error("Instantiate: \"" + original.name() + "\" is destroyed");
  ObjectRemap remap;
  std::vector<CopiedPair> pairs;
  // Built at the root and moved under the parent at the end, so that a copy made under
  // its own original does not copy itself.
  GameObject* copy = nullptr;
  try {
    CopyTree(original, nullptr, remap, pairs, copy);
    const auto& registry = ComponentRegistry::Instance();
    // Runs after the whole tree exists: a field of the first object may refer to a component of
    // the last one.
    for (auto& p : pairs) registry.CopyState(*p.copy, *p.original, remap);
  } catch (...) {
    // copy is still null if the root itself couldn't be created.
    if (copy) Engine::Get().Destroy(copy);
    throw;
  }
  Scene::SetPendingActive(copy, original.activeSelf());
  return copy;
}
}  // namespace

GameObject* Instantiate(const GameObject& original, GameObject* parent, bool instantiateInWorldSpace) {
  GameObject* copy = CopyLive(original);
  Transform* from = original.transform();
  Vector3 worldPos = from->position();
  float worldZ = from->eulerZ();
  Vector3 worldScale = from->lossyScale();
  // Local values (a RectTransform's anchored ones) stay as copied.
  if (parent) copy->SetParent(parent, false);
  if (instantiateInWorldSpace || !parent) {
    copy->transform()->SetPosition(worldPos);
    copy->transform()->SetEulerZ(worldZ);
    Vector3 ps = parent ? parent->transform()->lossyScale() : Vector3::One();
    // Finds the local scale that gives the original's world scale under the parent: 6 under a
    // parent of 2 becomes 3. An axis with parent scale 0 has no such value and takes the world
    // scale as it is.
    auto safe = [](float v, float d) { return d != 0 ? v / d : v; };
    copy->transform()->SetLocalScale({safe(worldScale.x, ps.x), safe(worldScale.y, ps.y), safe(worldScale.z, ps.z)});
  }
  Scene::Activate(copy);
  return copy;
}

GameObject* Instantiate(const GameObject& original, Vector3 position, float rotationZ, GameObject* parent) {
  GameObject* copy = CopyLive(original);
  // Parenting comes first, so that the position and rotation set next hold in the world under that
  // parent; the local scale stays as copied.
  if (parent) copy->SetParent(parent, false);
  PlaceInWorld(copy, position, rotationZ);
  Scene::Activate(copy);
  return copy;
}

}  // namespace engine
