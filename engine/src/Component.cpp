/*
 * Decides when a component's callbacks may run, from its flags and its object's active state.
 * Awake comes first, since nothing counts as live before `awoken_` is set; OnEnable then sets
 * `live_`, Start needs a live component, and the per-frame callbacks need a started one. Each
 * one-time flag changes before its callback runs, so a callback that leads back here cannot run
 * itself twice.
 */
#include "engine/Component.h"

#include "Lifecycle.h"
#include "RoutineRunner.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Transform.h"

namespace engine {

Component::~Component() = default;

Transform* Component::transform() const { return owner_ ? owner_->transform() : nullptr; }

bool Component::isActiveAndEnabled() const { return ComponentLifecycle::ShouldBeLive(this); }

// Before Awake this only stores the flag: Enable finds the component not awoken and returns, so
// OnEnable has to wait for a later Enable call.
void Component::SetEnabled(bool value) {
  if (enabled_ == value || IsDestroyed()) return;
  enabled_ = value;
  if (value) ComponentLifecycle::Enable(this);
  else ComponentLifecycle::Disable(this);
}

// Only the object's active state counts here, so a disabled component on an active object can
// still start a routine. On refusal the caller gets a default handle and an error is logged.
RoutineHandle Component::StartRoutine(Routine routine) {
  if (IsDestroyed() || !owner_ || !owner_->activeInHierarchy()) {
    Log::Error("Routine couldn't be started because the game object '" + (owner_ ? owner_->name() : std::string("?")) +
               "' is inactive");
    return {};
  }
  return Engine::Get().routines().Start(this, std::move(routine));
}

void Component::StopRoutine(RoutineHandle handle) {
  if (auto* e = Engine::Current()) e->routines().Stop(handle);
}

// ---- lifecycle ------------------------------------------------------------------------

bool ComponentLifecycle::ShouldBeLive(const Component* c) {
  return !c->IsDestroyed() && c->enabled_ && c->awoken_ && c->owner_ && c->owner_->activeInHierarchy();
}

bool ComponentLifecycle::Runnable(const Component* c) { return ShouldBeLive(c) && c->live_; }

void ComponentLifecycle::Awake(Component* c) {
  if (c->awoken_ || c->IsDestroyed()) return;
  c->awoken_ = true;
  Engine::Guard("Awake", [c] { c->Awake(); });
}

void ComponentLifecycle::Enable(Component* c) {
  if (c->live_ || !ShouldBeLive(c)) return;
  c->live_ = true;
  Engine::Guard("OnEnable", [c] { c->OnEnable(); });
}

// Tests `live_` rather than ShouldBeLive, which is already false by now when SetEnabled has
// cleared `enabled_`.
void ComponentLifecycle::Disable(Component* c) {
  if (!c->live_) return;
  c->live_ = false;
  Engine::Guard("OnDisable", [c] { c->OnDisable(); });
}

void ComponentLifecycle::Start(Component* c) {
  if (c->started_ || !Runnable(c)) return;
  c->started_ = true;
  Engine::Guard("Start", [c] { c->Start(); });
}

void ComponentLifecycle::Update(Component* c) {
  if (c->started_ && Runnable(c)) Engine::Guard("Update", [c] { c->Update(); });
}

void ComponentLifecycle::LateUpdate(Component* c) {
  if (c->started_ && Runnable(c)) Engine::Guard("LateUpdate", [c] { c->LateUpdate(); });
}

void ComponentLifecycle::FixedUpdate(Component* c) {
  if (c->started_ && Runnable(c)) Engine::Guard("FixedUpdate", [c] { c->FixedUpdate(); });
}

// Runs after the component is marked destroyed, so it relies on the flags alone. One that never
// awoke gets neither callback.
void ComponentLifecycle::DestroyCallbacks(Component* c) {
  if (c->live_) {
    c->live_ = false;
    Engine::Guard("OnDisable", [c] { c->OnDisable(); });
  }
  if (c->awoken_) {
    c->awoken_ = false;  // OnDestroy runs once
    Engine::Guard("OnDestroy", [c] { c->OnDestroy(); });
  }
}

void ComponentLifecycle::Focus(Component* c, bool focused) {
  if (Runnable(c)) Engine::Guard("OnApplicationFocus", [c, focused] { c->OnApplicationFocus(focused); });
}

// Unlike Focus, this also reaches disabled and inactive components, provided they have awoken.
void ComponentLifecycle::Quit(Component* c) {
  if (!c->IsDestroyed() && c->awoken_) Engine::Guard("OnApplicationQuit", [c] { c->OnApplicationQuit(); });
}

void ComponentLifecycle::MarkDestroyed(Object* o) { o->MarkDestroyed(); }

}  // namespace engine
