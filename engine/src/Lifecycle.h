#pragma once
// Calls into components on the engine's behalf, each call guarded so that an exception
// ends that callback only.
#include "engine/Component.h"

namespace engine {

class ComponentLifecycle {
 public:
  static void Awake(Component* c);
  static void Enable(Component* c);   // OnEnable when it should be on and is not
  static void Disable(Component* c);  // OnDisable when it is on
  static void Start(Component* c);
  static void Update(Component* c);
  static void LateUpdate(Component* c);
  static void FixedUpdate(Component* c);
  static void DestroyCallbacks(Component* c);  // OnDisable + OnDestroy, once
  static void Focus(Component* c, bool focused);
  static void Quit(Component* c);
  static bool ShouldBeLive(const Component* c);
  static bool Runnable(const Component* c);  // gets frame callbacks now
  static bool Started(const Component* c) { return c->started_; }
  static bool TakesFrameCallbacks(const Component* c) { return !c->quietType_ || *c->quietType_ != typeid(*c); }
  static void MarkDestroyed(Object* o);
  static void SetOwner(Component* c, GameObject* go) { c->owner_ = go; }
};

}  // namespace engine
