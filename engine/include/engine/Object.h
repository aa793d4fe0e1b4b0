#pragma once
// Base of everything that lives in a scene, and the weak handle that game code keeps
// across frames instead of a raw pointer.
//
// Every live object owns one slot of a process-wide table; a handle is (slot, generation).
// Destroying an object bumps its slot's generation at once, so every handle to it reads as
// null from that moment on, although its memory stays valid until the end of the frame.
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>

namespace engine {

struct ObjectId {
  std::uint32_t slot = 0;
  std::uint32_t generation = 0;  // 0 is never issued: a default id is null
  constexpr bool operator==(const ObjectId&) const = default;
  constexpr explicit operator bool() const { return generation != 0; }
};

class Object {
 public:
  Object();
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;
  virtual ~Object();

  ObjectId Id() const { return id_; }
  // True from the moment Destroy was called on this object (or an ancestor).
  bool IsDestroyed() const { return destroyed_; }
  // The type's name without namespaces, for logs and tree dumps.
  virtual std::string TypeName() const;

  // Looks a live object up by id; null once it was destroyed.
  static Object* Resolve(ObjectId id);

 protected:
  friend class ComponentLifecycle;
  // Marks the object dead: frees its slot for reuse under a new generation.
  void MarkDestroyed();

 private:
  ObjectId id_;
  bool destroyed_ = false;
};

// A weak reference to an engine object. Reads as null once the object is destroyed.
template <class T>
class Handle {
 public:
  Handle() = default;
  Handle(std::nullptr_t) {}
  Handle(T* object) : id_(object && !object->IsDestroyed() ? object->Id() : ObjectId{}) {}
  template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
  Handle(const Handle<U>& other) : id_(other.Id()) {}

  T* Get() const {
    static_assert(std::is_base_of_v<Object, T>, "handles refer to engine objects");
    return static_cast<T*>(Object::Resolve(id_));
  }
  T* operator->() const { return Get(); }
  T& operator*() const { return *Get(); }
  explicit operator bool() const { return Get() != nullptr; }
  ObjectId Id() const { return id_; }
  void Reset() { id_ = {}; }

  bool operator==(const Handle& o) const { return id_ == o.id_; }
  bool operator==(std::nullptr_t) const { return Get() == nullptr; }

 private:
  ObjectId id_;
};

template <class T>
Handle(T*) -> Handle<T>;

// Strips namespaces and template noise from a demangled type name.
std::string ShortTypeName(const std::type_info& type);

}  // namespace engine
