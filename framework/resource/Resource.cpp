/*
 * Carries a resource from its url to a stored asset and back again. Resource does it all inside
 * Load, while ResourceAsync only asks for its bundle there and is moved on by repeated Update
 * calls, or pushed to the end by ForceComplete when someone needs the asset early. EditorResource
 * finishes at once with no bundle and no asset. All three end loading in Finish, which sets done
 * and runs the callbacks.
 */
#include "framework/resource/Resource.h"

#include "engine/assets/ObjectTemplate.h"
#include "framework/resource/BundleManager.h"
#include "framework/resource/Errors.h"
#include "framework/resource/ResourceManager.h"

namespace ResourceFramework {
namespace {

// Gives a non-template asset back to the engine at once.
void ReleaseAsset(engine::Asset* asset) {
  if (asset && asset->type() != engine::AssetType::ObjectTemplate) engine::UnloadAsset(asset);
}

}  // namespace

// ---- Resource ------------------------------------------------------------------------------

void Resource::Load() {
  if (url().empty()) throw ArgumentError("Resource.Load() url is null.");
  // A second Load without an UnLoad between would overwrite the handle and lose the bundle
  // reference it stands for.
  if (bundle) throw ResourceError("Resource.Load() bundle not null.");
  const std::string* bundleUrl = ResourceManager::instance.BundleOf(url());
  if (!bundleUrl) throw ResourceError("Resource.Load() bundleUrl is null.");
  bundle = engine::Handle<BundleBase>(BundleManager::instance.Load(*bundleUrl));
  LoadAsset();
}

void Resource::LoadAsset() {
  BundleBase* holder = bundle.Get();
  if (!holder) throw ResourceError("Resource.LoadAsset() bundle is null.");
  // This resource is not asynchronous, so the call only finishes its dependencies. They may have
  // been started earlier by an asynchronous request and still be loading.
  ForceComplete();
  if (!holder->isStreamedSceneAssetBundle) SetAsset(holder->LoadAsset(url(), engine::AssetType::Any));
  Finish();
}

// Both bundle-backed kinds give back the asset, then their bundle, the same way.
void ResourceBase::ReleaseFromBundle() {
  BundleBase* holder = bundle.Get();
  if (!holder) throw ResourceError("Resource.UnLoad() bundle is null.");
  // The stored asset as it is: an unfinished async load is not forced to finish here.
  if (engine::Asset* a = ResourceBase::asset()) {
    ReleaseAsset(a);
    SetAsset(nullptr);
  }
  // The bundle goes back after the asset that came from it, and the handle is cleared last so that
  // a later Load passes its empty-bundle check.
  BundleManager::instance.UnLoad(holder);
  bundle.Reset();
  awaiter.reset();
  // Callbacks still waiting are dropped without being run.
  finishedCallback.clear();
}

void Resource::UnLoad() { ReleaseFromBundle(); }

// ---- ResourceAsync -------------------------------------------------------------------------

engine::Asset* ResourceAsync::asset() {
  // Reading the asset early blocks until the dependencies and this resource are loaded. Finish
  // sets done before it runs callbacks, so a callback that reads the asset does not start the load
  // again.
  if (!done) ForceComplete();
  return ResourceBase::asset();
}

void ResourceAsync::Load() {
  if (url().empty()) throw ArgumentError("Resource.Load() url is null.");
  if (bundle) throw ResourceError("Resource.Load() bundle not null.");
  const std::string* bundleUrl = ResourceManager::instance.BundleOf(url());
  if (!bundleUrl) throw ResourceError("ResourceAsync.Load() bundleUrl is null.");
  bundle = engine::Handle<BundleBase>(BundleManager::instance.LoadAsync(*bundleUrl));
}

// Reached from Update once the request is done, or from ForceComplete at any stage. With no
// request started yet, the asset is loaded directly from the bundle.
void ResourceAsync::LoadAsset() {
  BundleBase* holder = bundle.Get();
  if (!holder) throw ResourceError("ResourceAsync.LoadAsset() bundle is null.");
  if (!holder->isStreamedSceneAssetBundle)
    SetAsset(m_AssetBundleRequest ? m_AssetBundleRequest->asset() : holder->LoadAsset(url(), engine::AssetType::Any));
  Finish();
}

void ResourceAsync::LoadAssetAsync() {
  BundleBase* holder = bundle.Get();
  if (!holder) throw ResourceError("ResourceAsync.LoadAssetAsync() bundle is null.");
  m_AssetBundleRequest = holder->LoadAssetAsync(url(), engine::AssetType::Any);
}

// Each call goes as far as it can: dependencies, then the bundle, then the asset request. A
// request that is done as soon as it is made finishes in the same call.
bool ResourceAsync::Update() {
  // ForceComplete may have finished the load between two polls; returning true lets the manager
  // drop it from its list.
  if (done) return true;
  for (auto& dependency : dependencies)
    if (!dependency || !dependency->done) return false;
  // A holder that is gone (or still opening) is not finished.
  BundleBase* holder = bundle.Get();
  if (!holder || !holder->done) return false;
  if (!holder->openError().empty()) {
    // The open failed and was logged naming the file: finish with no asset.
    Finish();
    return true;
  }
  if (!m_AssetBundleRequest) LoadAssetAsync();
  if (!m_AssetBundleRequest->isDone()) return false;
  LoadAsset();
  return true;
}

void ResourceAsync::UnLoad() {
  ReleaseFromBundle();
  m_AssetBundleRequest.reset();
}

// ---- EditorResource ------------------------------------------------------------------------

void EditorResource::Load() {
  if (url().empty()) throw ArgumentError("EditorResource.Load() url is null.");
  LoadAsset();
}

void EditorResource::LoadAsset() { Finish(); }

void EditorResource::UnLoad() {
  ReleaseAsset(asset());
  SetAsset(nullptr);
  awaiter.reset();
  finishedCallback.clear();
}

// Unlike the bundle-backed kinds, a mismatch gives null and never reloads the asset as a sprite.
engine::Asset* EditorResource::GetAssetAs(engine::AssetType type) {
  engine::Asset* a = asset();
  if (!a || type == engine::AssetType::Any || a->type() == type) return a;
  return nullptr;
}

}  // namespace ResourceFramework
