/*
 * Maps component names from data files to factories and field readers, and component types back to
 * names. Create builds a component by name and fills it from JSON; CreateLike and CopyState clone
 * one in two steps, so that a caller can make all the copies before transferring state. The single
 * instance registers the engine's own components when it is first asked for.
 */
#include "engine/ComponentRegistry.h"

#include "anim/MotionComponents.h"
#include "engine/DebugLogConsole.h"
#include "engine/GameObject.h"
#include "engine/Localize.h"
#include "engine/ui/Canvas.h"
#include "physics/PhysicsComponents.h"
#include "ui/UiComponents.h"

namespace engine {

namespace {
// Engine components that data files may name.
void RegisterEngineComponents(ComponentRegistry& registry) {
  registry.Register<Canvas>("Canvas").Field("sortingOrder", &Canvas::sortingOrder);
  registry.Register<CanvasScaler>("CanvasScaler")
      .Field("referenceResolution", &CanvasScaler::referenceResolution)
      .Field("matchWidthOrHeight", &CanvasScaler::matchWidthOrHeight);
  registry.Register<DebugLogConsole>("DebugLogConsole");
  Localize::Register(registry);
  RegisterUiComponents(registry);
  RegisterMotionComponents(registry);
  RegisterPhysicsComponents(registry);
}
}  // namespace

ComponentRegistry& ComponentRegistry::Instance() {
  static ComponentRegistry registry = [] {
    ComponentRegistry r;
    // Works on the local r: calling Instance() from here would re-enter the initialisation of the
    // static.
    RegisterEngineComponents(r);
    return r;
  }();
  return registry;
}

ComponentRegistry::Entry& ComponentRegistry::Add(const std::string& name, std::type_index type, Factory factory,
                                                 Binder binder) {
  Entry entry;
  entry.name = name;
  entry.type = type;
  entry.factory = std::move(factory);
  entry.binder = std::move(binder);
  // Registering a name again replaces its entry, and a type registered under two names is known to
  // NameOf by the later one.
  auto [it, inserted] = entries_.insert_or_assign(name, std::move(entry));
  names_.insert_or_assign(type, name);
  return it->second;
}

const ComponentRegistry::Entry* ComponentRegistry::Find(const std::string& name) const {
  auto it = entries_.find(name);
  return it == entries_.end() ? nullptr : &it->second;
}

std::string ComponentRegistry::NameOf(const Component& component) const {
  // Matches the exact type: a subclass of a registered component isn't found unless it is
  // registered itself.
  auto it = names_.find(std::type_index(typeid(component)));
  return it == names_.end() ? std::string() : it->second;
}

Component* ComponentRegistry::Create(GameObject& target, const std::string& name, const nlohmann::json& fields,
                                     LayoutContext& ctx) const {
  const Entry* entry = Find(name);
  if (!entry) throw LayoutError("unknown component type \"" + name + "\"");
  // The component is already on target when a field fails, so cleaning up after an exception falls
  // to the caller.
  Component* component = target.AddComponent(entry->factory());
  if (!fields.is_object()) return component;
  nlohmann::json rest = nlohmann::json::object();
  for (auto& [key, value] : fields.items()) {
    const FieldEntry* field = nullptr;
    for (auto& f : entry->fields)
      if (f.name == key) field = &f;
    if (field) field->read(*component, value, ctx);
    else rest[key] = value;
  }
  // Keys without a declared field go to the binder together; without a binder the first of them is
  // reported as an error.
  if (!rest.empty()) {
    if (!entry->binder) throw LayoutError("component \"" + name + "\" has no field \"" + rest.begin().key() + "\"");
    entry->binder(*component, rest);
  }
  return component;
}

const ComponentRegistry::Entry& ComponentRegistry::EntryOf(const Component& component) const {
  std::string name = NameOf(component);
  const Entry* entry = name.empty() ? nullptr : Find(name);
  if (!entry) throw LayoutError("component " + component.TypeName() + " is not registered, so it cannot be copied");
  return *entry;
}

Component* ComponentRegistry::CreateLike(GameObject& target, const Component& original) const {
  const Entry& entry = EntryOf(original);
  // Apart from the enabled flag, state waits for CopyState, since fields may refer to copies that
  // don't exist yet.
  Component* copy = target.AddComponent(entry.factory());
  copy->SetEnabled(original.enabled());
  return copy;
}

void ComponentRegistry::CopyState(Component& copy, const Component& original, const ObjectRemap& remap) const {
  const Entry& entry = EntryOf(original);
  // Fields and hooks both get remap, so references inside the copied tree can point at the copies.
  for (auto& f : entry.fields) f.copy(copy, original, remap);
  for (auto& hook : entry.copyHooks) hook(copy, original, remap);
}

}  // namespace engine
