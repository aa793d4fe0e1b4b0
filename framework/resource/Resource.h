#pragma once
// Resources loaded at once, asynchronously, or (in editor mode) without bundles.
#include "framework/resource/ResourceBase.h"

namespace ResourceFramework {

class Resource final : public ResourceBase {
 public:
  void Load() override;
  void UnLoad() override;
  void LoadAsset() override;

 protected:
  engine::Asset* GetAssetAs(engine::AssetType type) override { return GetAssetFromBundle(type); }
};

class ResourceAsync final : public AsyncResourceBase {
 public:
  std::unique_ptr<engine::AssetBundleRequest> m_AssetBundleRequest;

  engine::Asset* asset() override;
  void Load() override;
  void UnLoad() override;
  void LoadAsset() override;
  void LoadAssetAsync() override;
  bool Update() override;

 protected:
  engine::Asset* GetAssetAs(engine::AssetType type) override { return GetAssetFromBundle(type); }
};

// Editor mode reads the project's files, which the shipped game has not: the asset stays none.
class EditorResource final : public ResourceBase {
 public:
  void Load() override;
  void UnLoad() override;
  void LoadAsset() override;

 protected:
  engine::Asset* GetAssetAs(engine::AssetType type) override;
};

}  // namespace ResourceFramework
