#pragma once
// Holders of open bundles (the lower layer of the resource framework). A holder keeps one
// engine bundle and a reference count; the bundle manager owns the holders.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/Object.h"
#include "engine/assets/AssetBundle.h"

namespace ResourceFramework {

class BundleBase : public engine::Object {
 public:
  std::unique_ptr<engine::AssetBundle> assetBundle;
  bool isStreamedSceneAssetBundle = false;
  std::string url;
  std::int32_t reference = 0;
  bool done = false;
  // Direct dependencies in manifest order, one counted reference each; empty when none.
  std::vector<engine::Handle<BundleBase>> dependencies;

  virtual void Load() = 0;
  virtual void UnLoad() = 0;
  virtual std::unique_ptr<engine::AssetBundleRequest> LoadAssetAsync(const std::string& name, engine::AssetType type) = 0;
  virtual engine::Asset* LoadAsset(const std::string& name, engine::AssetType type) = 0;

  void AddReference() { ++reference; }
  void ReduceReference();

  // Neither open nor opening: what UnLoad leaves behind.
  virtual bool IsClosed() const { return !done && !assetBundle; }
  // The open failed (an asynchronous open of a missing or corrupt file); the reason.
  virtual const std::string& openError() const;
};

class AsyncBundleBase : public BundleBase {
 public:
  // True once the holder has finished opening.
  virtual bool CheckDone() = 0;
};

}  // namespace ResourceFramework
