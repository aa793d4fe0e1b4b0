/*
 * Opens a bundle file within the call that asks for it, so the holder is finished as soon as Load
 * returns. BundleManager::Load calls Load after asking for the dependencies, and assets can be
 * read from then until UnLoad.
 */
#include "framework/resource/Bundle.h"

#include "framework/resource/BundleManager.h"
#include "framework/resource/Errors.h"

namespace ResourceFramework {

void Bundle::Load() {
  if (assetBundle) throw ResourceError("Bundle.Load() assetBundle not null , Url:" + url + ".");
  BundleManager& manager = BundleManager::instance;
  assetBundle = engine::AssetBundle::LoadFromFile(manager.GetFileUrl(url), manager.Offset);
  isStreamedSceneAssetBundle = assetBundle->isStreamedSceneAssetBundle();
  done = true;
}

// Leaves url and dependencies as they are, because BundleManager::LateUpdate walks the
// dependencies after this call to give them back.
void Bundle::UnLoad() {
  if (assetBundle) assetBundle->Unload();
  assetBundle.reset();
  done = false;
  reference = 0;
  isStreamedSceneAssetBundle = false;
}

std::unique_ptr<engine::AssetBundleRequest> Bundle::LoadAssetAsync(const std::string& name, engine::AssetType type) {
  if (name.empty()) throw ArgumentError("Bundle.LoadAssetAsync() name is null.");
  if (!assetBundle) throw NullReferenceError("Bundle.LoadAssetAsync() Bundle is null.");
  return assetBundle->LoadAssetAsync(name, type);
}

engine::Asset* Bundle::LoadAsset(const std::string& name, engine::AssetType type) {
  if (name.empty()) throw ArgumentError("Bundle.LoadAsset() name is null.");
  if (!assetBundle) throw NullReferenceError("Bundle.LoadAsset() Bundle is null.");
  return assetBundle->LoadAsset(name, type);
}

}  // namespace ResourceFramework
