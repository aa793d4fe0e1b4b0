#pragma once
// A bundle holder that opens its file at once.
#include "framework/resource/BundleBase.h"

namespace ResourceFramework {

class Bundle final : public BundleBase {
 public:
  void Load() override;
  void UnLoad() override;
  std::unique_ptr<engine::AssetBundleRequest> LoadAssetAsync(const std::string& name, engine::AssetType type) override;
  engine::Asset* LoadAsset(const std::string& name, engine::AssetType type) override;
};

}  // namespace ResourceFramework
