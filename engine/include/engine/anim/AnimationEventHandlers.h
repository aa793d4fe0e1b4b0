#pragma once
// Which component types handle which animation events: C++ has no reflection, so a type
// registers its handlers by name once (beside its ComponentRegistry entry). An event goes
// to every enabled component of the animator's object whose type has a handler of that
// name, in component order.
#include <functional>
#include <map>
#include <string>
#include <typeindex>
#include <utility>

#include "engine/anim/AnimatorController.h"

namespace engine {

class Component;
class GameObject;

class AnimationEventHandlers {
 public:
  using Handler = std::function<void(Component&, const AnimationEvent&)>;

  static AnimationEventHandlers& Instance();

  template <class T>
  void Register(const std::string& name, void (T::*method)()) {
    Add<T>(name, [method](Component& c, const AnimationEvent&) { (static_cast<T&>(c).*method)(); });
  }
  template <class T>
  void Register(const std::string& name, void (T::*method)(int)) {
    Add<T>(name, [method](Component& c, const AnimationEvent& e) { (static_cast<T&>(c).*method)(e.intParameter); });
  }
  template <class T>
  void Register(const std::string& name, void (T::*method)(float)) {
    Add<T>(name, [method](Component& c, const AnimationEvent& e) { (static_cast<T&>(c).*method)(e.floatParameter); });
  }
  template <class T>
  void Register(const std::string& name, void (T::*method)(const std::string&)) {
    Add<T>(name, [method](Component& c, const AnimationEvent& e) { (static_cast<T&>(c).*method)(e.stringParameter); });
  }
  template <class T>
  void Register(const std::string& name, void (T::*method)(const AnimationEvent&)) {
    Add<T>(name, [method](Component& c, const AnimationEvent& e) { (static_cast<T&>(c).*method)(e); });
  }

  // Calls the handlers on `target`'s components; answers false when none of its
  // components (enabled or not) has a handler of that name.
  bool Deliver(GameObject& target, const AnimationEvent& event) const;

 private:
  template <class T>
  void Add(const std::string& name, Handler handler) {
    handlers_.insert_or_assign({std::type_index(typeid(T)), name}, std::move(handler));
  }
  std::map<std::pair<std::type_index, std::string>, Handler> handlers_;
};

}  // namespace engine
