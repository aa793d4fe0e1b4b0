#pragma once
// One asset of the resource manager: its bundle holder, the resources it needs, a
// reference count, and the callbacks and awaiter waiting for it. A routine can wait on it:
// it keeps waiting while the resource is not done.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/Routine.h"
#include "framework/resource/BundleBase.h"
#include "framework/resource/IResource.h"
#include "framework/resource/ResourceAwaiter.h"

namespace ResourceFramework {

class ResourceBase : public IResource, public engine::YieldInstruction {
 public:
  const std::string& url() const override { return url_; }
  void SetUrl(std::string url) { url_ = std::move(url); }

  // The loaded asset; an asynchronous resource finishes loading first.
  virtual engine::Asset* asset() { return asset_.Get(); }
  engine::Asset* GetAsset() override { return asset(); }

  engine::Handle<BundleBase> bundle;
  std::vector<engine::Handle<ResourceBase>> dependencies;
  std::int32_t reference = 0;
  bool done = false;
  std::unique_ptr<ResourceAwaiter> awaiter;
  std::vector<ResourceCallback> finishedCallback;

  virtual void Load() = 0;
  virtual void UnLoad() = 0;
  virtual void LoadAsset() = 0;

  void AddReference() { ++reference; }
  void ReduceReference();
  // Finishes loading at once: dependencies first, then (asynchronous only) this one.
  void ForceComplete();

  bool KeepWaiting() const override { return !done; }

  engine::GameObject* Instantiate() override;
  engine::GameObject* Instantiate(bool autoUnload) override;
  engine::GameObject* Instantiate(engine::Vector3 position, float rotationZ) override;
  engine::GameObject* Instantiate(engine::Vector3 position, float rotationZ, bool autoUnload) override;
  engine::GameObject* Instantiate(engine::Transform* parent, bool instantiateInWorldSpace) override;
  engine::GameObject* Instantiate(engine::Transform* parent, bool instantiateInWorldSpace, bool autoUnload) override;

 protected:
  void SetAsset(engine::Asset* value) { asset_ = engine::Handle<engine::Asset>(value); }
  // Marks the resource done and runs the finished callbacks once.
  void Finish();
  // Gives back the asset and the bundle reference; raises when there is no bundle.
  void ReleaseFromBundle();
  // The sprite rule shared by bundle-backed resources.
  engine::Asset* GetAssetFromBundle(engine::AssetType type);
  virtual bool IsAsync() const { return false; }

 private:
  engine::GameObject* Attach(engine::GameObject* copy, bool autoUnload);
  std::string url_;
  engine::Handle<engine::Asset> asset_;
};

class AsyncResourceBase : public ResourceBase {
 public:
  // Per-frame poll: true once finished.
  virtual bool Update() = 0;
  virtual void LoadAssetAsync() = 0;

 protected:
  bool IsAsync() const override { return true; }
};

}  // namespace ResourceFramework
