#pragma once
// The player's state between launches: one global save file "GlobleData/GlobleData" read
// into memory at init and written back only by SyncGlobleData (on focus loss), plus named
// data files through the save-file library's cache and a pair of binary object files.
// A plain singleton: SingleTon<LocalDataManager>::Instance().
#include <concepts>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/SaveFile.h"
#include "engine/SaveSystem.h"
#include "framework/save/LocalData.h"

namespace KorvoSDK {

class LocalDataManager {
 public:
  static constexpr const char* kGlobleDataIdKey = "globleDataId";
  static constexpr int kGlobleDataId = 111;

  LocalDataManager();

  // A name without "." (or whose first "." is its first character) gets the file extension.
  static std::string FilePath(const std::string& name);

  engine::SaveSettings cacheSettings;
  engine::SaveSettings fileSettings;
  std::unique_ptr<engine::SaveFile> globleFile;  // none before init
  std::string globlePath;
  bool isInit = false;

  // Opens the store: marks the stored global file, reads it into memory and caches the
  // named files (and the global one).
  void init(std::optional<std::vector<std::string>> names = std::nullopt);

  // --- the global file (memory only until SyncGlobleData) -----------------------------
  template <class T>
  T ReadGlobleData(const std::string& key, T defaultValue) const {
    return Open("ReadGlobleData").Load(key, std::move(defaultValue));
  }
  std::string ReadGlobleData(const std::string& key, const char* defaultValue) const {
    return ReadGlobleData<std::string>(key, defaultValue);
  }
  template <class T>
  void SaveGlobleData(const std::string& key, const T& value) {
    Open("SaveGlobleData").Save(key, value);
  }
  void SaveGlobleData(const std::string& key, const char* value) { SaveGlobleData<std::string>(key, value); }
  void SyncGlobleData();
  void DelGlobleKey(const std::string& key);

  // --- named files ------------------------------------------------------------------------
  // The key of FilePath(name) from the cache; when the cache cannot answer, from storage
  // (and the stored file is then cached).
  template <class T>
  T ReadData(const std::string& key, const std::string& name, std::optional<T> defaultValue = std::nullopt) {
    T fallback = defaultValue ? std::move(*defaultValue) : T{};
    const std::string path = FilePath(name);
    if (auto cached = engine::SaveSystem::TryLoad<T>(key, path, cacheSettings)) return std::move(*cached);
    auto stored = engine::SaveSystem::TryLoad<T>(key, path, fileSettings);
    CacheAfterStorageRead(path, key, stored);
    return stored ? std::move(*stored) : fallback;
  }
  // Data objects are stored under their file's name as the key.
  template <class T>
  void SaveData(const T& data, const std::string& name) {
    engine::SaveSystem::Save(name, data, FilePath(name), cacheSettings);
  }
  template <class T>
  void saveDataToFile(const T& data, const std::string& name) {
    SaveData(data, name);
    syncDataToFile(name);
  }
  void syncDataToFile(const std::string& name);
  void DelKey(const std::string& key, const std::string& name);
  void DelData(const std::string& name);
  bool FileExists(const std::string& name) const;

  // --- binary object files ----------------------------------------------------------------
  // Writes the data object, as its own class, to "<persistent data>/<name><SaveNameID>.data";
  // false (logged "Write:...") on failure.
  template <class T>
  requires std::derived_from<T, LocalData>
  bool SaveData111(const T& data, const std::string& name) {
    CheckDataClass<T>();
    return WriteObjectFile(name + std::to_string(data.SaveNameID) + ".data", T::kSaveName,
                           engine::SaveType<T>::Write(data));
  }
  // Reads "<persistent data>/<fileName>" as T: nothing when it is missing, unreadable or
  // holds another class. Every data file reads as the base LocalData.
  template <class T>
  requires std::derived_from<T, LocalData> std::optional<T> ReadData11(const std::string& fileName) {
    auto bytes = ReadObjectFile(fileName);
    return bytes ? ReadObject<T>(*bytes) : std::nullopt;
  }
  // The same over a data file's bytes.
  template <class T>
  requires std::derived_from<T, LocalData>
  static std::optional<T> ReadObject(std::string_view bytes) {
    CheckDataClass<T>();
    auto object = ReadObjectFields(bytes, std::is_same_v<T, LocalData> ? nullptr : T::kSaveName);
    if (!object) return std::nullopt;
    try {
      return engine::SaveType<T>::Read(*object);
    } catch (const std::exception&) {
      return std::nullopt;
    }
  }

 private:
  // A derived class that does not name itself would be stored as its base part only.
  template <class T>
  static constexpr void CheckDataClass() {
    static_assert(
        std::is_same_v<T, LocalData> || std::string_view(T::kSaveName) != std::string_view(LocalData::kSaveName),
        "a data class names itself (kSaveName) and its fields (SaveFields)");
  }
  bool WriteObjectFile(const std::string& fileName, const char* className, const engine::SaveJson& fields);
  // The file's bytes; nothing when it is missing, no regular file or too large.
  static std::optional<std::string> ReadObjectFile(const std::string& fileName);
  // The stored fields, when the bytes hold an object of `className` (any class when null).
  static std::optional<engine::SaveJson> ReadObjectFields(std::string_view bytes, const char* className);

  engine::SaveFile& Open(const char* method) const;
  template <class T>
  void CacheAfterStorageRead(const std::string& path, const std::string& key, const std::optional<T>& stored) {
    if (!engine::SaveSystem::FileExists(path, fileSettings)) return;
    if (!engine::SaveSystem::FileExists(path, cacheSettings)) {
      engine::SaveSystem::CacheFile(path);
    } else if (stored) {
      // Replacing a cached copy would drop its unsynced changes: take over only this key.
      engine::SaveSystem::Save(key, *stored, path, cacheSettings);
    }
  }
};

}  // namespace KorvoSDK
