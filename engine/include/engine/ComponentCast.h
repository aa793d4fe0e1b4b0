#pragma once
// Casts from a component to what it may be (one of its classes, or an interface such as a
// pointer handler), learnt once per concrete type: the first cast of a type to a target
// asks the language's dynamic cast and keeps the pointer offset, every later one of any
// component of that type is an indexed load. The frame's hot paths (GetComponent, event
// handlers, object searches) go through it. Component classes do not use virtual
// inheritance (the offsets of a concrete type are then fixed).
#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {

class Component;

namespace detail {

class CastTable {
 public:
  static constexpr std::ptrdiff_t kUnknown = PTRDIFF_MIN;
  static constexpr std::ptrdiff_t kNone = PTRDIFF_MIN + 1;
  std::ptrdiff_t Offset(std::size_t target) const { return target < offsets_.size() ? offsets_[target] : kUnknown; }
  void Learn(std::size_t target, std::ptrdiff_t offset);

 private:
  std::vector<std::ptrdiff_t> offsets_;
};

// A small number per cast target type, handed out on first use.
std::size_t NewCastTarget();
template <class T>
std::size_t CastTargetOf() {
  static const std::size_t id = NewCastTarget();
  return id;
}

// The table of the component's concrete type (kept in the component after the first ask).
CastTable& CastTableOf(const Component* c);

}  // namespace detail

template <class T>
T* ComponentCast(Component* c) {
  if (!c) return nullptr;
  std::size_t target = detail::CastTargetOf<T>();
  detail::CastTable& table = detail::CastTableOf(c);
  std::ptrdiff_t offset = table.Offset(target);
  if (offset == detail::CastTable::kUnknown) {
    T* t = dynamic_cast<T*>(c);
    offset = t ? reinterpret_cast<char*>(t) - reinterpret_cast<char*>(c) : detail::CastTable::kNone;
    table.Learn(target, offset);
  }
  return offset == detail::CastTable::kNone ? nullptr : reinterpret_cast<T*>(reinterpret_cast<char*>(c) + offset);
}

template <class T>
const T* ComponentCast(const Component* c) {
  return ComponentCast<T>(const_cast<Component*>(c));
}

}  // namespace engine
