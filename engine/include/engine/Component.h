#pragma once
// Behaviour attached to a GameObject. Lifecycle, in the order the engine calls it:
//   Awake      inside AddComponent (or at the object's first activation when added inactive)
//   OnEnable   whenever the component becomes enabled on an active object
//   Start      once, before the component's first Update (never inside AddComponent)
//   FixedUpdate / Update / LateUpdate   every frame (fixed: every 0.02 s of game time)
//   OnDisable  when it stops being enabled and active (also inside Destroy)
//   OnDestroy  inside Destroy, after OnDisable, for components that had woken
// A disabled component, or one on an inactive object, gets no frame, input or trigger call.
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "engine/Object.h"
#include "engine/Routine.h"

namespace engine {

class GameObject;
class Transform;
class Component;
namespace detail {
class CastTable;
CastTable& CastTableOf(const Component* c);
}  // namespace detail

class Component : public Object {
 public:
  ~Component() override;

  GameObject* gameObject() const { return owner_; }
  Transform* transform() const;

  bool enabled() const { return enabled_; }
  void SetEnabled(bool value);
  bool isActiveAndEnabled() const;

  template <class T>
  T* GetComponent() const;

  // Routines run on this component: they stop when it is destroyed or its object deactivates.
  RoutineHandle StartRoutine(Routine routine);
  void StopRoutine(RoutineHandle handle);

 protected:
  Component() = default;

  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void Update() {}
  virtual void LateUpdate() {}
  virtual void FixedUpdate() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnApplicationFocus(bool /*focused*/) {}
  virtual void OnApplicationQuit() {}

  // An engine class with no Start, frame, focus or quit callback (Transform, Image...) calls
  // this in its constructor with its own type: a component of exactly that type is left out
  // of the frame's walks, a subclass (which may add callbacks) is not. Remove the call from
  // a class that gains one of those callbacks.
  void LeaveOutOfFrameWalks(const std::type_info& exactType) { quietType_ = &exactType; }

 private:
  friend class GameObject;
  friend class Engine;
  friend class ComponentLifecycle;
  friend detail::CastTable& detail::CastTableOf(const Component* c);

  mutable detail::CastTable* castTable_ = nullptr;  // of the concrete type, learnt on first cast
  GameObject* owner_ = nullptr;
  bool enabled_ = true;
  bool awoken_ = false;
  bool started_ = false;
  bool live_ = false;  // OnEnable ran and OnDisable has not yet
  const std::type_info* quietType_ = nullptr;
};

}  // namespace engine

#include "engine/GameObject.h"

namespace engine {
template <class T>
T* Component::GetComponent() const {
  return owner_ ? owner_->template GetComponent<T>() : nullptr;
}
}  // namespace engine
