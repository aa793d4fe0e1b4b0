#pragma once
// A callback bound to an owner. The engine and the framework keep callbacks only in this
// form, so that a callback whose owner died is skipped (and dropped) instead of calling
// into freed memory. Two delegates are equal when they are the same handler of the same
// owner, which is what lets a listener be removed again.
#include <array>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>
#include <typeindex>
#include <typeinfo>

#include "engine/Object.h"

namespace engine {

// Who a callback belongs to, and whether that owner is still alive.
class DelegateOwner {
 public:
  DelegateOwner() = default;

  template <class Owner>
  static DelegateOwner Of(Owner* owner) {
    DelegateOwner o;
    if (!owner) return o;
    if constexpr (std::is_polymorphic_v<Owner>) {
      o.address_ = dynamic_cast<const void*>(owner);
      o.type_ = std::type_index(typeid(*owner));
    } else {
      o.address_ = owner;
      o.type_ = std::type_index(typeid(Owner));
    }
    if constexpr (std::is_base_of_v<Object, Owner>) {
      o.kind_ = Kind::EngineObject;
      o.object_ = owner->Id();
    } else if constexpr (requires { owner->weak_from_this(); }) {
      // Plain singletons are shared: once replaced and released, their callbacks die too.
      auto weak = owner->weak_from_this();
      if (!weak.expired()) {
        o.kind_ = Kind::Shared;
        o.shared_ = std::weak_ptr<const void>(weak.lock());
      }
    }
    return o;
  }

  bool Alive() const {
    switch (kind_) {
      case Kind::EngineObject: return Object::Resolve(object_) != nullptr;
      case Kind::Shared: return !shared_.expired();
      default: return true;
    }
  }
  bool HasTarget() const { return address_ != nullptr; }
  const void* Address() const { return address_; }
  std::type_index Type() const { return type_; }

 private:
  enum class Kind { Static, EngineObject, Shared };
  Kind kind_ = Kind::Static;
  const void* address_ = nullptr;
  std::type_index type_ = typeid(void);
  ObjectId object_;
  std::weak_ptr<const void> shared_;
};

// Identity of the handler part: a member or free function pointer, or a serial number for
// a lambda (each bound lambda is its own handler, like a fresh closure).
class DelegateIdentity {
 public:
  template <class Fn>
  static DelegateIdentity OfPointer(Fn fn) {
    static_assert(sizeof(Fn) <= sizeof(bytes_));
    DelegateIdentity id;
    id.kind_ = &typeid(Fn);
    std::memcpy(id.bytes_.data(), &fn, sizeof(Fn));
    return id;
  }
  static DelegateIdentity Unique();
  bool operator==(const DelegateIdentity& o) const { return kind_ == o.kind_ && bytes_ == o.bytes_; }

 private:
  const std::type_info* kind_ = nullptr;
  std::array<unsigned char, 2 * sizeof(void*)> bytes_{};
};

template <class... Args>
class Delegate {
  static_assert((std::is_same_v<Args, std::decay_t<Args>> && ...), "delegate argument types are plain value types");

 public:
  using Function = std::function<void(const Args&...)>;

  Delegate() = default;

  template <class Owner, class... P>
  static Delegate Bind(Owner* owner, void (Owner::*method)(P...)) {
    static_assert((std::is_same_v<std::decay_t<P>, Args> && ...), "handler parameters differ from the delegate");
    return Delegate(DelegateOwner::Of(owner), DelegateIdentity::OfPointer(method),
                    [owner, method](const Args&... a) { (owner->*method)(a...); });
  }
  template <class Owner, class... P>
  static Delegate Bind(Owner* owner, void (Owner::*method)(P...) const) {
    return Delegate(DelegateOwner::Of(owner), DelegateIdentity::OfPointer(method),
                    [owner, method](const Args&... a) { (owner->*method)(a...); });
  }
  template <class... P>
  static Delegate Bind(void (*fn)(P...)) {
    return Delegate(DelegateOwner(), DelegateIdentity::OfPointer(fn), [fn](const Args&... a) { fn(a...); });
  }
  // A lambda owned by `owner` (null: owned by nobody, lives forever). Equal only to its copies.
  template <class Owner, class F>
  static Delegate Lambda(Owner* owner, F&& f) {
    return Delegate(DelegateOwner::Of(owner), DelegateIdentity::Unique(), Function(std::forward<F>(f)));
  }

  bool IsSet() const { return static_cast<bool>(fn_); }
  bool Alive() const { return fn_ && owner_.Alive(); }
  const DelegateOwner& Owner() const { return owner_; }
  // Calls the handler when its owner is alive; answers whether it ran.
  bool operator()(const Args&... args) const {
    if (!Alive()) return false;
    fn_(args...);
    return true;
  }
  bool operator==(const Delegate& o) const {
    return owner_.Address() == o.owner_.Address() && identity_ == o.identity_;
  }

 private:
  Delegate(DelegateOwner owner, DelegateIdentity identity, Function fn)
      : owner_(std::move(owner)), identity_(identity), fn_(std::move(fn)) {}

  DelegateOwner owner_;
  DelegateIdentity identity_;
  Function fn_;
};

using Action = Delegate<>;

}  // namespace engine
