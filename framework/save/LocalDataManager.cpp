/*
 * Keeps player state at three levels: a global file held in memory, named files that go through a
 * cache, and binary object files written straight to disk. init opens the global file and fills
 * the cache; global reads, saves and key deletions go through Open, which throws until then. Named
 * data changes in the cache first and reaches storage when StoreCachedFile runs. Object files use
 * neither the cache nor the global file.
 */
#include "framework/save/LocalDataManager.h"

#include <cstring>

#include "engine/AtomicFile.h"
#include "engine/BoundedJson.h"
#include "engine/Log.h"
#include "engine/OutsideFile.h"
#include "engine/Paths.h"

namespace KorvoSDK {
namespace {

// Binary object file: the magic, then CBOR {"class": kSaveName, "fields": {...}}.
constexpr char kMagic[4] = {'Q', 'L', 'D', '2'};

}  // namespace

// cacheSettings gets its location only in init, so the named-file methods need init to have run.
LocalDataManager::LocalDataManager() : globlePath("GlobleData/GlobleData") {
  fileSettings.location = engine::SaveLocation::File;
}

// The first dot anywhere in the name counts, folders included: "a.b/Box" stays as it is, while
// "Box" and ".box" get the extension.
std::string LocalDataManager::FilePath(const std::string& name) {
  auto dot = name.find('.');
  return dot == std::string::npos || dot == 0 ? name + engine::SaveSystem::kFileExtension : name;
}

void LocalDataManager::init(std::optional<std::vector<std::string>> names) {
  std::vector<std::string> files = names ? std::move(*names) : std::vector<std::string>{};
  cacheSettings.location = engine::SaveLocation::Cache;

  // The stored global file is read once, into memory; the marker (the same at every launch)
  // is written into it only when it lacks it, so a launch writes the file at most once.
  const auto stored = engine::SaveSystem::Resolve(FilePath(globlePath));
  // Tested before the Sync below, which can create the file and would hide a first launch.
  const bool firstLaunch = !engine::SaveSystem::FileExists(FilePath(globlePath), fileSettings);
  globleFile = std::make_unique<engine::SaveFile>(engine::SaveFile::Open(stored));
  // The type is tested first, so Load<int> runs only on an entry that is an int.
  if (globleFile->TypeOf(kGlobleDataIdKey) != "int" || globleFile->Load<int>(kGlobleDataIdKey, 0) != kGlobleDataId) {
    globleFile->Save<int>(kGlobleDataIdKey, kGlobleDataId);
    globleFile->Sync();
  }

  engine::Log::Info((firstLaunch ? "save store: first launch, created " : "save store: opened ") +
                    globleFile->path().string() + " (" + std::to_string(globleFile->size()) + " keys)");

  // The global file itself is not put into the named-file cache: a second copy there would
  // cost its size again and, never updated, could overwrite newer progress if stored.
  for (const auto& name : files) {
    const std::string path = FilePath(name);
    // Names with no stored file are skipped; ReadData caches such a file later, once it exists in
    // storage.
    if (engine::SaveSystem::FileExists(path, fileSettings)) engine::SaveSystem::CacheFile(path);
  }
  isInit = true;
}

// Tests the pointer, not isInit. The message carries the caller's name, as in
// "LocalDataManager.DelGlobleKey() the store is not open."
engine::SaveFile& LocalDataManager::Open(const char* method) const {
  if (!globleFile) throw std::logic_error(std::string("LocalDataManager.") + method + "() the store is not open.");
  return *globleFile;
}

// Does nothing before init instead of throwing, unlike the methods that go through Open.
void LocalDataManager::SyncGlobleData() {
  if (globleFile) globleFile->Sync();
}

void LocalDataManager::DelGlobleKey(const std::string& key) {
  Open("DelGlobleKey").DeleteKey(key);
  globleFile->Sync();
}

void LocalDataManager::syncDataToFile(const std::string& name) { engine::SaveSystem::StoreCachedFile(FilePath(name)); }

// Stores the cached file after the deletion, so earlier SaveData changes under this name reach
// storage with it.
void LocalDataManager::DelKey(const std::string& key, const std::string& name) {
  const std::string path = FilePath(name);
  engine::SaveSystem::DeleteKey(key, path, cacheSettings);
  engine::SaveSystem::StoreCachedFile(path);
}

// Both copies have to go: ReadData asks the cache first and then storage, so either one left
// behind would still answer.
void LocalDataManager::DelData(const std::string& name) {
  const std::string path = FilePath(name);
  if (engine::SaveSystem::FileExists(path, cacheSettings)) engine::SaveSystem::DeleteFile(path, cacheSettings);
  if (engine::SaveSystem::FileExists(path, fileSettings)) engine::SaveSystem::DeleteFile(path, fileSettings);
}

// Data saved by SaveData but not yet synced counts as existing, since the cache is asked too.
bool LocalDataManager::FileExists(const std::string& name) const {
  const std::string path = FilePath(name);
  return engine::SaveSystem::FileExists(path, cacheSettings) || engine::SaveSystem::FileExists(path, fileSettings);
}

bool LocalDataManager::WriteObjectFile(const std::string& fileName, const char* className,
                                       const engine::SaveJson& fields) {
  try {
    engine::SaveJson object = {{"class", className}, {"fields", fields}};
    // The length is passed because kMagic has no terminating zero; to_cbor then appends after
    // these four bytes.
    std::string bytes(kMagic, sizeof kMagic);
    engine::SaveJson::to_cbor(object, bytes);
    engine::AtomicFile::Write(engine::Paths::persistentDataPath() / fileName, bytes);
    return true;
  } catch (const std::exception& e) {
    engine::Log::Info(std::string("Write:") + e.what());
    return false;
  }
}

std::optional<std::string> LocalDataManager::ReadObjectFile(const std::string& fileName) {
  try {
    auto stored = engine::OutsideFile::Read(engine::Paths::persistentDataPath() / fileName, engine::kSaveFileMaxBytes);
    if (stored.read()) return std::move(stored.text);
  } catch (const std::exception&) {}
  return std::nullopt;
}

std::optional<engine::SaveJson> LocalDataManager::ReadObjectFields(std::string_view bytes, const char* className) {
  try {
    // The size test comes first so that memcmp cannot read past a file shorter than the magic.
    if (bytes.size() < sizeof kMagic || std::memcmp(bytes.data(), kMagic, sizeof kMagic) != 0) return std::nullopt;
    auto object = engine::ParseCbor<engine::SaveJson>(bytes.substr(sizeof kMagic));
    if (!object.is_object() || !object.contains("class") || !object.contains("fields") || !object["class"].is_string())
      return std::nullopt;
    if (className && object["class"].get<std::string>() != className) return std::nullopt;
    // The shape of the fields is not tested here; ReadObject turns an exception from reading them
    // into an empty result.
    return object["fields"];
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

}  // namespace KorvoSDK
