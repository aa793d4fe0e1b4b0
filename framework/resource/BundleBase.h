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
  virtual std::unique_ptr<engine::AssetBundleRequest> LoadAssetAsync(const std::string& name,
                                                                     engine::AssetType type) = 0;
  virtual engine::Asset* LoadAsset(const std::string& name, engine::AssetType type) = 0;

  void AddReference() { ++reference; }
  void ReduceReference();

  // The file is open, or its open has finished and only waits to be taken.
  virtual bool Opened() const { return done; }
  // Open, or opened with every dependency ready: a dependency that is already being asked
  // about (a cycle) counts as ready, so bundles that need each other finish together.
  bool ReadyWithin(std::vector<const BundleBase*>& asking) const;
  // The open failed (an asynchronous open of a missing or corrupt file); the reason.
  virtual const std::string& openError() const;
};

class AsyncBundleBase : public BundleBase {
 public:
  // True once the holder has finished opening.
  virtual bool CheckDone() = 0;
  // CheckDone closed it at once (its count had fallen to 0) while it stayed registered:
  // the next load of its name opens it again.
  bool closedWhenDone = false;
};

}  // namespace ResourceFramework
