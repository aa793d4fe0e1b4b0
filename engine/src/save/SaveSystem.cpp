/*
 * Gives access to save files by path, either on disk or as copies in the engine's SaveCache, as
 * settings.location selects. The disk route opens and parses the file on each call, and a deleted
 * key is written back at once. Cached copies change in memory only, until StoreCachedFile writes
 * them.
 */
#include "engine/SaveSystem.h"

#include "SaveCache.h"
#include "engine/Log.h"
#include "engine/Paths.h"

namespace engine {
namespace {
SaveCache& Cache() { return Engine::Get().System<SaveCache>(); }
}  // namespace

std::filesystem::path SaveSystem::Resolve(const std::string& path) {
  std::filesystem::path p(path);
  return p.is_absolute() ? p : Paths::persistentDataPath() / p;
}

// Adds an empty copy for an unknown path without looking at the disk; CacheFile is what loads one.
// The reference stays valid while other paths are added, but not after DeleteFile erases this one.
SaveFile& SaveSystem::Cached(const std::string& path) {
  auto full = Resolve(path);
  auto& files = Cache().files;
  auto it = files.find(full.string());
  if (it == files.end()) {
    SaveFile empty;
    it = files.emplace(full.string(), std::move(empty)).first;
  }
  return it->second;
}

// Unlike Cached it adds nothing, so asking about a file does not make it exist.
const SaveFile* SaveSystem::FindCached(const std::string& path) {
  auto& files = Cache().files;
  auto it = files.find(Resolve(path).string());
  return it == files.end() ? nullptr : &it->second;
}

bool SaveSystem::KeyExists(const std::string& key, const std::string& path, SaveSettings settings) {
  if (settings.location == SaveLocation::Cache) {
    const SaveFile* file = FindCached(path);
    return file && file->KeyExists(key);
  }
  // Even this query can change the disk, as Open moves an unreadable file aside.
  return SaveFile::Open(Resolve(path)).KeyExists(key);
}

void SaveSystem::DeleteKey(const std::string& key, const std::string& path, SaveSettings settings) {
  if (settings.location == SaveLocation::Cache) {
    Cached(path).DeleteKey(key);
    return;
  }
  SaveFile file = SaveFile::Open(Resolve(path));
  if (file.DeleteKey(key)) file.Sync();
}

bool SaveSystem::FileExists(const std::string& path, SaveSettings settings) {
  if (settings.location == SaveLocation::Cache) return FindCached(path) != nullptr;
  std::error_code ec;
  return std::filesystem::is_regular_file(Resolve(path), ec);
}

void SaveSystem::DeleteFile(const std::string& path, SaveSettings settings) {
  if (settings.location == SaveLocation::Cache) {
    Cache().files.erase(Resolve(path).string());
    return;
  }
  std::error_code ec;
  // A file that is already missing sets no error.
  std::filesystem::remove(Resolve(path), ec);
  if (ec) Log::Error("save file " + Resolve(path).string() + " cannot be deleted: " + ec.message());
}

void SaveSystem::CacheFile(const std::string& path) {
  auto full = Resolve(path);
  // Replaces an earlier copy, dropping its unstored changes. A missing file is cached as an empty
  // one.
  Cache().files.insert_or_assign(full.string(), SaveFile::Open(full));
}

bool SaveSystem::StoreCachedFile(const std::string& path) {
  auto full = Resolve(path);
  auto& files = Cache().files;
  auto it = files.find(full.string());
  if (it == files.end()) {
    Log::Error("save file " + full.string() + " is not cached; nothing to store");
    return false;
  }
  // A copy that Cached created has no path yet and receives it here.
  return it->second.path() == full ? it->second.Sync() : it->second.Sync(full);
}

}  // namespace engine
