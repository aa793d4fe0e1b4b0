#include "engine/Object.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <mutex>
#include <typeinfo>
#include <vector>

#include "engine/Delegate.h"

namespace engine {
namespace {

// The slot table behind every handle. Slots are reused; generations never repeat for a slot.
struct Slot {
  Object* object = nullptr;
  std::uint32_t generation = 0;
};

struct SlotTable {
  std::vector<Slot> slots;
  std::vector<std::uint32_t> free;

  ObjectId Acquire(Object* object) {
    std::uint32_t index;
    if (!free.empty()) {
      index = free.back();
      free.pop_back();
    } else {
      index = static_cast<std::uint32_t>(slots.size());
      slots.emplace_back();
    }
    Slot& slot = slots[index];
    slot.object = object;
    slot.generation += 1;
    if (slot.generation == 0) slot.generation = 1;
    return {index, slot.generation};
  }

  void Release(ObjectId id) {
    if (id.slot >= slots.size() || slots[id.slot].generation != id.generation) return;
    slots[id.slot].object = nullptr;
    slots[id.slot].generation += 1;  // stale handles stop matching at once
    free.push_back(id.slot);
  }

  Object* Resolve(ObjectId id) const {
    if (!id || id.slot >= slots.size()) return nullptr;
    const Slot& slot = slots[id.slot];
    return slot.generation == id.generation ? slot.object : nullptr;
  }
};

SlotTable& Table() {
  static SlotTable table;
  return table;
}

}  // namespace

Object::Object() : id_(Table().Acquire(this)) {}

Object::~Object() {
  if (!destroyed_) Table().Release(id_);
}

void Object::MarkDestroyed() {
  if (destroyed_) return;
  destroyed_ = true;
  Table().Release(id_);
}

Object* Object::Resolve(ObjectId id) { return Table().Resolve(id); }

std::string Object::TypeName() const { return ShortTypeName(typeid(*this)); }

std::string ShortTypeName(const std::type_info& type) {
  int status = 0;
  std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                   std::free);
  std::string name = status == 0 && demangled ? demangled.get() : type.name();
  if (auto angle = name.find('<'); angle != std::string::npos) name.resize(angle);
  if (auto colon = name.rfind("::"); colon != std::string::npos) name = name.substr(colon + 2);
  return name;
}

DelegateIdentity DelegateIdentity::Unique() {
  static std::uint64_t serial = 0;
  DelegateIdentity id;
  id.kind_ = &typeid(DelegateIdentity);
  std::uint64_t n = ++serial;
  std::memcpy(id.bytes_.data(), &n, sizeof(n));
  return id;
}

}  // namespace engine
