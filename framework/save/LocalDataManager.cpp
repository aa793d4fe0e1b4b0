#include "framework/save/LocalDataManager.h"

#include <cstring>

#include "engine/AtomicFile.h"
#include "engine/Log.h"
#include "engine/Paths.h"

namespace KorvoSDK {
namespace {

// Binary object file: the magic, then SaveNameID as a 32-bit little-endian int. Nothing
// else is read from such a file, whatever it holds.
constexpr char kMagic[4] = {'Q', 'L', 'D', '1'};
constexpr std::size_t kLocalDataSize = sizeof kMagic + 4;

}  // namespace

LocalDataManager::LocalDataManager() : globlePath("GlobleData/GlobleData") {
  fileSettings.location = engine::SaveLocation::File;
}

std::string LocalDataManager::FilePath(const std::string& name) {
  auto dot = name.find('.');
  return dot == std::string::npos || dot == 0 ? name + engine::SaveSystem::kFileExtension : name;
}

void LocalDataManager::init(std::optional<std::vector<std::string>> names) {
  std::vector<std::string> files = names ? std::move(*names) : std::vector<std::string>{};
  cacheSettings.location = engine::SaveLocation::Cache;

  const std::string globleFilePath = FilePath(globlePath);
  const bool firstLaunch = !engine::SaveSystem::FileExists(globleFilePath, fileSettings);
  engine::SaveSystem::Save<int>(kGlobleDataIdKey, kGlobleDataId, globleFilePath, fileSettings);
  globleFile = std::make_unique<engine::SaveFile>(engine::SaveFile::Open(engine::SaveSystem::Resolve(globleFilePath)));

  engine::Log::Info((firstLaunch ? "save store: first launch, created " : "save store: opened ") +
                    globleFile->path().string() + " (" + std::to_string(globleFile->size()) + " keys)");

  files.push_back(globlePath);
  for (const auto& name : files) {
    const std::string path = FilePath(name);
    if (engine::SaveSystem::FileExists(path, fileSettings)) engine::SaveSystem::CacheFile(path);
  }
  isInit = true;
}

engine::SaveFile& LocalDataManager::Open(const char* method) const {
  if (!globleFile) throw std::logic_error(std::string("LocalDataManager.") + method + "() the store is not open.");
  return *globleFile;
}

void LocalDataManager::SyncGlobleData() {
  if (globleFile) globleFile->Sync();
}

void LocalDataManager::DelGlobleKey(const std::string& key) {
  Open("DelGlobleKey").DeleteKey(key);
  globleFile->Sync();
}

void LocalDataManager::syncDataToFile(const std::string& name) { engine::SaveSystem::StoreCachedFile(FilePath(name)); }

void LocalDataManager::DelKey(const std::string& key, const std::string& name) {
  const std::string path = FilePath(name);
  engine::SaveSystem::DeleteKey(key, path, cacheSettings);
  engine::SaveSystem::StoreCachedFile(path);
}

void LocalDataManager::DelData(const std::string& name) {
  const std::string path = FilePath(name);
  if (engine::SaveSystem::FileExists(path, cacheSettings)) engine::SaveSystem::DeleteFile(path, cacheSettings);
  if (engine::SaveSystem::FileExists(path, fileSettings)) engine::SaveSystem::DeleteFile(path, fileSettings);
}

bool LocalDataManager::FileExists(const std::string& name) const {
  const std::string path = FilePath(name);
  return engine::SaveSystem::FileExists(path, cacheSettings) || engine::SaveSystem::FileExists(path, fileSettings);
}

bool LocalDataManager::SaveData111(const LocalData& data, const std::string& name) {
  try {
    auto path = engine::Paths::persistentDataPath() / (name + std::to_string(data.SaveNameID) + ".data");
    char bytes[kLocalDataSize];
    std::memcpy(bytes, kMagic, sizeof kMagic);
    auto id = static_cast<std::uint32_t>(data.SaveNameID);
    for (int i = 0; i < 4; ++i) bytes[sizeof kMagic + i] = static_cast<char>((id >> (8 * i)) & 0xFF);
    engine::AtomicFile::Write(path, std::string_view(bytes, sizeof bytes));
    return true;
  } catch (const std::exception& e) {
    engine::Log::Info(std::string("Write:") + e.what());
    return false;
  }
}

std::optional<LocalData> LocalDataManager::ReadData11(const std::string& fileName) {
  try {
    auto bytes = engine::AtomicFile::Read(engine::Paths::persistentDataPath() / fileName);
    if (!bytes || bytes->size() != kLocalDataSize || std::memcmp(bytes->data(), kMagic, sizeof kMagic) != 0)
      return std::nullopt;
    std::uint32_t id = 0;
    for (int i = 0; i < 4; ++i) id |= static_cast<std::uint32_t>(static_cast<unsigned char>((*bytes)[sizeof kMagic + i])) << (8 * i);
    LocalData data;
    data.SaveNameID = static_cast<std::int32_t>(id);
    return data;
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

}  // namespace KorvoSDK
