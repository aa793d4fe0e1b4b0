/*
 * Shared part of all resources: reference counting, forced completion, finished callbacks, typed
 * access to the asset and copies of templates. Derived classes supply LoadAsset and call Finish
 * from it. Code here reads the asset through the virtual asset(), so asking an asynchronous
 * resource for a typed asset or a copy first completes its load.
 */
#include "framework/resource/ResourceBase.h"

#include "engine/Instantiate.h"
#include "engine/Transform.h"
#include "engine/assets/ObjectTemplate.h"
#include "framework/resource/AutoUnload.h"
#include "framework/resource/Errors.h"

namespace ResourceFramework {

void ResourceBase::ReduceReference() {
  --reference;
  if (reference < 0)
    throw ResourceError(FormatMessage("{0}.{1}() less than 0,{2}:{3}.", {TypeName(), "ReduceReference", "url", url_}));
}

void ResourceBase::ForceComplete() {
  if (done) return;
  for (auto& dependency : dependencies)
    if (ResourceBase* d = dependency.Get()) d->ForceComplete();
  // Only asynchronous resources load here. Resource::LoadAsset itself calls ForceComplete, so
  // calling it back for a synchronous one would recurse without end.
  if (IsAsync()) LoadAsset();
}

void ResourceBase::Finish() {
  // Set before the callbacks, so they see a finished resource.
  done = true;
  if (finishedCallback.empty()) return;
  // The loop runs over a local list, so a callback that adds to or clears finishedCallback cannot
  // invalidate it.
  auto callbacks = std::move(finishedCallback);
  finishedCallback.clear();
  for (auto& callback : callbacks) callback(this);
}

engine::Asset* ResourceBase::GetAssetFromBundle(engine::AssetType type) {
  engine::Asset* current = asset();
  if (type == engine::AssetType::Sprite && (!current || current->type() != engine::AssetType::Sprite)) {
    // A picture loads as a texture by default: give that back and load it as a sprite.
    if (current && current->type() != engine::AssetType::ObjectTemplate) engine::UnloadAsset(current);
    BundleBase* holder = bundle.Get();
    // The sprite replaces the stored asset for every later caller: after this, Any returns the
    // sprite, and a request for another specific type returns null.
    SetAsset(holder ? holder->LoadAsset(url_, engine::AssetType::Sprite) : nullptr);
    return asset_.Get();
  }
  if (!current || type == engine::AssetType::Any || current->type() == type) return current;
  return nullptr;
}

engine::GameObject* ResourceBase::Attach(engine::GameObject* copy, bool autoUnload) {
  if (copy && autoUnload) copy->AddComponent<AutoUnload>()->resource = engine::Handle<IResource>(this);
  return copy;
}

namespace {
// The cast gives null for a missing asset and for one that is not a template, and each Instantiate
// turns that into a null result.
engine::ObjectTemplate* TemplateOf(engine::Asset* asset) { return dynamic_cast<engine::ObjectTemplate*>(asset); }
}  // namespace

engine::GameObject* ResourceBase::Instantiate() { return Instantiate(false); }

engine::GameObject* ResourceBase::Instantiate(bool autoUnload) {
  auto* t = TemplateOf(asset());
  return t ? Attach(engine::Instantiate(*t), autoUnload) : nullptr;
}

engine::GameObject* ResourceBase::Instantiate(engine::Vector3 position, float rotationZ) {
  return Instantiate(position, rotationZ, false);
}

engine::GameObject* ResourceBase::Instantiate(engine::Vector3 position, float rotationZ, bool autoUnload) {
  auto* t = TemplateOf(asset());
  return t ? Attach(engine::Instantiate(*t, position, rotationZ), autoUnload) : nullptr;
}

engine::GameObject* ResourceBase::Instantiate(engine::Transform* parent, bool instantiateInWorldSpace) {
  return Instantiate(parent, instantiateInWorldSpace, false);
}

engine::GameObject* ResourceBase::Instantiate(engine::Transform* parent, bool instantiateInWorldSpace,
                                              bool autoUnload) {
  auto* t = TemplateOf(asset());
  if (!t) return nullptr;
  return Attach(engine::Instantiate(*t, parent ? parent->gameObject() : nullptr, instantiateInWorldSpace), autoUnload);
}

}  // namespace ResourceFramework
