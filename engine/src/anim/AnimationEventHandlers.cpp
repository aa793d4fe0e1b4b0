/*
 * Passes an animation event to the components of one object that have a handler under their type
 * and the event's function name. Receivers are collected first and called afterwards.
 */
#include "engine/anim/AnimationEventHandlers.h"

#include <vector>

#include "engine/Component.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"

namespace engine {

AnimationEventHandlers& AnimationEventHandlers::Instance() {
  static AnimationEventHandlers handlers;
  return handlers;
}

bool AnimationEventHandlers::Deliver(GameObject& target, const AnimationEvent& event) const {
  // A handler may add or destroy components: go over handles taken first.
  std::vector<std::pair<Handle<Component>, const Handler*>> receivers;
  for (const auto& c : target.components()) {
    const Component& component = *c;
    // The match is on the component's exact type, so a handler registered for a base class is not
    // found for a derived one.
    auto it = handlers_.find({std::type_index(typeid(component)), event.functionName});
    if (it != handlers_.end() && !c->IsDestroyed()) receivers.emplace_back(Handle<Component>(c.get()), &it->second);
  }
  for (auto& receiver : receivers) {
    Component* c = receiver.first.Get();
    const Handler* handler = receiver.second;
    // Checked just before each call, since an earlier handler may have destroyed or disabled this
    // component.
    if (!c || !c->isActiveAndEnabled()) continue;
    Engine::Guard("animation event", [&] { (*handler)(*c, event); });
  }
  // Also true when every receiver was skipped as inactive: the caller learns whether a handler
  // exists, not whether it ran.
  return !receivers.empty();
}

}  // namespace engine
