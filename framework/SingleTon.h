#pragma once
// The plain singleton: one lazily created instance of an ordinary class per type.
// Instances are shared pointers so that callbacks bound to a replaced instance (types that
// derive from std::enable_shared_from_this) die with it instead of dangling.
#include <memory>

namespace KorvoSDK {

template <class T>
class SingleTon {
 public:
  SingleTon() = default;

  // Creates the instance on first read. Main thread only: no lock.
  static T& Instance() {
    auto& slot = Slot();
    if (!slot) slot = std::make_shared<T>();
    return *slot;
  }
  // Replaces the instance; null drops it and the next read creates a fresh one.
  static void SetInstance(std::shared_ptr<T> instance) { Slot() = std::move(instance); }
  static bool HasInstance() { return static_cast<bool>(Slot()); }

 private:
  static std::shared_ptr<T>& Slot() {
    static std::shared_ptr<T> slot;
    return slot;
  }
};

}  // namespace KorvoSDK
