/*
 * Starts opening a bundle file and takes the bundle out of the request at the first need. That
 * need is the per-frame CheckDone, an asset load that cannot wait for it, or UnLoad. Only
 * CheckDone sets done, and only once the dependencies are ready too.
 */
#include "framework/resource/BundleAsync.h"

#include "framework/resource/BundleManager.h"
#include "framework/resource/Errors.h"

namespace ResourceFramework {

void BundleAsync::Load() {
  if (m_AssetBundleCreateRequest)
    throw ResourceError(FormatMessage("{0}.{1}() {2} not null, {3}.",
                                      {"BundleAsync", "Load", "m_AssetBundleCreateRequest", ToString()}));
  BundleManager& manager = BundleManager::instance;
  closedWhenDone = false;
  m_AssetBundleCreateRequest = engine::AssetBundle::LoadFromFileAsync(manager.GetFileUrl(url), manager.Offset);
}

void BundleAsync::TakeBundle() {
  // The request is kept after the bundle is taken, because the asset loads test it and openError
  // reads the reason from it.
  if (assetBundle || !m_AssetBundleCreateRequest) return;
  assetBundle = m_AssetBundleCreateRequest->TakeAssetBundle();
  if (assetBundle) isStreamedSceneAssetBundle = assetBundle->isStreamedSceneAssetBundle();
}

const std::string& BundleAsync::openError() const {
  return m_AssetBundleCreateRequest ? m_AssetBundleCreateRequest->error() : BundleBase::openError();
}

engine::AssetBundle& BundleAsync::OpenBundle() {
  TakeBundle();
  if (!assetBundle) throw engine::AssetError(openError().empty() ? url + ": bundle is not open" : openError());
  return *assetBundle;
}

bool BundleAsync::Opened() const {
  return done || (m_AssetBundleCreateRequest && m_AssetBundleCreateRequest->isDone());
}

// Asked by BundleManager::Update until it answers true. When the take yields no bundle, done is
// set all the same, and a later asset load raises the error through OpenBundle.
bool BundleAsync::CheckDone() {
  if (done) return true;
  std::vector<const BundleBase*> asking;
  if (!ReadyWithin(asking)) return false;
  done = true;
  TakeBundle();
  // UnLoad sets done back to false, so the flag is what tells BundleManager::Load that this
  // registered holder must be opened again.
  if (reference == 0) {
    UnLoad();
    closedWhenDone = true;
  }
  return true;
}

void BundleAsync::UnLoad() {
  // A bundle still inside the request is taken first, so that it too gets its Unload call before
  // the request is dropped.
  TakeBundle();
  if (assetBundle) assetBundle->Unload();
  assetBundle.reset();
  m_AssetBundleCreateRequest.reset();
  done = false;
  reference = 0;
  isStreamedSceneAssetBundle = false;
}

std::unique_ptr<engine::AssetBundleRequest> BundleAsync::LoadAssetAsync(const std::string& name,
                                                                        engine::AssetType type) {
  if (name.empty()) throw ArgumentError("BundleAsync.LoadAssetAsync() name is null.");
  if (!m_AssetBundleCreateRequest)
    throw NullReferenceError("BundleAsync.LoadAssetAsync() m_AssetBundleCreateRequest is null.");
  return OpenBundle().LoadAssetAsync(name, type);
}

engine::Asset* BundleAsync::LoadAsset(const std::string& name, engine::AssetType type) {
  if (name.empty()) throw ArgumentError("BundleAsync.LoadAsset() name is null.");
  if (!m_AssetBundleCreateRequest)
    throw NullReferenceError("BundleAsync.LoadAsset() m_AssetBundleCreateRequest is null.");
  return OpenBundle().LoadAsset(name, type);
}

}  // namespace ResourceFramework
