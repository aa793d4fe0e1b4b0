#pragma once
// The scene singleton: one component of type T, found in the loaded scene or created on an
// object of its own that survives scene loads.
#include <mutex>
#include <string>

#include "engine/Engine.h"
#include "engine/Log.h"

namespace KorvoSDK {

template <class T>
class MonoSingleton : public engine::Component {
 public:
  // The lock is recursive: T's Awake, inside the creation below, may read Instance itself.
  static T* Instance() {
    std::lock_guard<std::recursive_mutex> lock(Mutex());
    if (T* cached = Cached().Get()) return cached;
    auto found = engine::FindObjectsOfType<T>();
    Cached() = found.empty() ? nullptr : found.front();
    if (found.size() >= 2) {
      engine::Log::Error("不能重复创建单例");
      return Cached().Get();
    }
    if (found.empty()) {
      auto* go = engine::GameObject::Create("(Singleton) " + engine::ShortTypeName(typeid(T)));
      T* created = go->AddComponent<T>();
      Cached() = created;
      go->DontDestroyOnLoad();
    } else {
      engine::Log::Info("单例已经创建过了 " + found.front()->gameObject()->name());
    }
    return Cached().Get();
  }

 protected:
  MonoSingleton() = default;

 private:
  static std::recursive_mutex& Mutex() {
    static std::recursive_mutex mutex;
    return mutex;
  }
  static engine::Handle<T>& Cached() {
    static engine::Handle<T> cached;
    return cached;
  }
};

}  // namespace KorvoSDK
