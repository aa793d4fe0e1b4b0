#pragma once
// An open bundle file and the assets loaded from it. The bundle owns those assets: closing
// it (Unload or destruction) unloads them all, and their handles read null.
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/assets/AsyncOperation.h"
#include "engine/assets/BundleFormat.h"

namespace engine {

class AssetBundleCreateRequest;
class AssetBundleRequest;

class AssetBundle final : public Object {
 public:
  // Opens a bundle file whose container starts at byte `offset`. Throws AssetError naming
  // the file when it is missing, shorter than the offset, truncated or corrupt.
  static std::unique_ptr<AssetBundle> LoadFromFile(const std::filesystem::path& path, std::uint64_t offset = 0);
  // The same, carried out by the engine; the request can be polled and forced.
  static std::unique_ptr<AssetBundleCreateRequest> LoadFromFileAsync(const std::filesystem::path& path,
                                                                     std::uint64_t offset = 0);
  // A bundle from bytes that start at the container; `source` names it in errors.
  static std::unique_ptr<AssetBundle> LoadFromMemory(std::vector<std::uint8_t> data, std::string source);
  ~AssetBundle() override;

  // The file (or source) it was opened from.
  const std::string& source() const { return source_; }
  bool isStreamedSceneAssetBundle() const { return directory_.sceneBundle; }
  bool Contains(const std::string& name) const { return index_.count(name) != 0; }
  std::vector<std::string> GetAllAssetNames() const;

  // The asset of that name read as `type`: null when the bundle has no such asset or it
  // cannot be read as that type; a picture reads as a texture or as a sprite. Loading
  // twice gives the same object. Throws AssetError when the stored data is corrupt or
  // fails its checksum (checked at the entry's first read).
  Asset* LoadAsset(const std::string& name, AssetType type = AssetType::Any);
  template <class T>
  T* LoadAsset(const std::string& name) {
    return dynamic_cast<T*>(LoadAsset(name, AssetTypeOf<T>()));
  }
  std::vector<Asset*> LoadAllAssets();
  std::unique_ptr<AssetBundleRequest> LoadAssetAsync(const std::string& name, AssetType type = AssetType::Any);

  // Closes the bundle together with every asset loaded from it. Further loads answer null.
  void Unload();
  bool unloaded() const { return unloaded_; }

  static std::vector<AssetBundle*> GetAllLoadedAssetBundles();
  // An asset by project path from whichever open bundle holds it (null when none does):
  // how layouts reach the assets they reference in other bundles.
  static Asset* FindAsset(const std::string& name, AssetType type = AssetType::Any);

 private:
  friend void UnloadAsset(Asset* asset);
  AssetBundle(std::vector<std::uint8_t> data, std::size_t start, std::string source);
  std::unique_ptr<Asset> Decode(const bundle_format::Entry& entry, AssetType as);
  void Verify(std::size_t index);
  void Forget(Asset* asset);

  std::vector<std::uint8_t> data_;
  std::size_t start_ = 0;  // where the container begins inside data_
  std::string source_;
  bundle_format::Directory directory_;
  std::map<std::string, std::size_t> index_;
  std::vector<bool> verified_;  // per entry: its checksum matched
  std::map<std::pair<std::size_t, AssetType>, std::unique_ptr<Asset>> loaded_;
  bool unloaded_ = false;
};

class AssetBundleCreateRequest final : public AsyncOperation {
 public:
  AssetBundleCreateRequest(std::filesystem::path path, std::uint64_t offset)
      : path_(std::move(path)), offset_(offset) {}
  // Forces the open when it is still pending, then hands the bundle over (null when the
  // open failed, or when it was already taken).
  std::unique_ptr<AssetBundle> TakeAssetBundle();
  // Why the open failed ("" when it did not).
  const std::string& error() const { return error_; }
  const std::filesystem::path& path() const { return path_; }

 protected:
  void Run() override;

 private:
  std::filesystem::path path_;
  std::uint64_t offset_;
  std::unique_ptr<AssetBundle> bundle_;
  std::string error_;
};

class AssetBundleRequest final : public AsyncOperation {
 public:
  AssetBundleRequest(AssetBundle* bundle, std::string name, AssetType type)
      : bundle_(bundle), name_(std::move(name)), type_(type) {}
  // Forces the load when it is still pending. Null when the bundle closed first, has no
  // such asset, or the data was corrupt (that is logged as an error naming the file).
  Asset* asset();
  const std::string& error() const { return error_; }

 protected:
  void Run() override;

 private:
  Handle<AssetBundle> bundle_;
  std::string name_;
  AssetType type_;
  Handle<Asset> asset_;
  std::string error_;
};

}  // namespace engine
