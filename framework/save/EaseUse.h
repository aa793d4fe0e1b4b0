#pragma once
// The global save file, safe to use before the store is open: defaults until then, and
// writes are dropped.
#include <string>

#include "framework/SingleTon.h"
#include "framework/save/LocalDataManager.h"

namespace KorvoSDK {

class EaseUse {
 public:
  template <class T>
  static T GetGlobleData(const std::string& key, T defaultValue) {
    auto& store = SingleTon<LocalDataManager>::Instance();
    return store.isInit ? store.ReadGlobleData<T>(key, std::move(defaultValue)) : defaultValue;
  }
  static std::string GetGlobleData(const std::string& key, const char* defaultValue) {
    return GetGlobleData<std::string>(key, defaultValue);
  }
  template <class T>
  static void SetGlobleData(const std::string& key, const T& value) {
    auto& store = SingleTon<LocalDataManager>::Instance();
    if (store.isInit) store.SaveGlobleData<T>(key, value);
  }
  static void SetGlobleData(const std::string& key, const char* value) { SetGlobleData<std::string>(key, value); }
};

}  // namespace KorvoSDK
