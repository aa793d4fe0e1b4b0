#pragma once
// The save-file library's entry points by path. Paths are relative to the persistent data
// folder (Paths::persistentDataPath) unless absolute, and are used as given: the caller
// adds kFileExtension where it wants one.
//
// Two locations: File reads and writes the stored file at every call (each write is an
// atomic replace); Cache works on an in-memory copy kept by the running engine, which
// reaches storage only through StoreCachedFile. The cache starts empty: CacheFile loads a
// stored file into it.
#include <filesystem>
#include <optional>
#include <string>

#include "engine/SaveFile.h"

namespace engine {

enum class SaveLocation { File, Cache };

struct SaveSettings {
  SaveLocation location = SaveLocation::File;
};

class SaveSystem {
 public:
  static constexpr const char* kFileExtension = ".sav";

  static std::filesystem::path Resolve(const std::string& path);

  template <class T>
  static void Save(const std::string& key, const T& value, const std::string& path, SaveSettings settings = {}) {
    if (settings.location == SaveLocation::Cache) {
      Cached(path).Save(key, value);
    } else {
      SaveFile file = SaveFile::Open(Resolve(path));
      file.Save(key, value);
      file.Sync();
    }
  }
  template <class T>
  static std::optional<T> TryLoad(const std::string& key, const std::string& path, SaveSettings settings = {}) {
    if (settings.location == SaveLocation::Cache) {
      const SaveFile* file = FindCached(path);
      return file ? file->TryLoad<T>(key) : std::nullopt;
    }
    return SaveFile::Open(Resolve(path)).TryLoad<T>(key);
  }
  template <class T>
  static T Load(const std::string& key, const std::string& path, T defaultValue, SaveSettings settings = {}) {
    if (auto v = TryLoad<T>(key, path, settings)) return std::move(*v);
    return defaultValue;
  }

  static bool KeyExists(const std::string& key, const std::string& path, SaveSettings settings = {});
  // Removes the key; the File location writes the file back at once.
  static void DeleteKey(const std::string& key, const std::string& path, SaveSettings settings = {});
  static bool FileExists(const std::string& path, SaveSettings settings = {});
  static void DeleteFile(const std::string& path, SaveSettings settings = {});

  // Loads the stored file into the cache, replacing the cached copy (a missing file caches
  // an empty one).
  static void CacheFile(const std::string& path);
  // Writes the cached copy to storage; false (logged) on failure or when nothing is cached.
  static bool StoreCachedFile(const std::string& path);
  // The cached copy, created empty when the path is not cached yet.
  static SaveFile& Cached(const std::string& path);
  static const SaveFile* FindCached(const std::string& path);
};

}  // namespace engine
