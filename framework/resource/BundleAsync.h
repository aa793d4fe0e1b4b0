#pragma once
// A bundle holder whose file the engine opens between frames.
#include "framework/resource/BundleBase.h"

namespace ResourceFramework {

class BundleAsync final : public AsyncBundleBase {
 public:
  std::unique_ptr<engine::AssetBundleCreateRequest> m_AssetBundleCreateRequest;

  void Load() override;
  void UnLoad() override;
  std::unique_ptr<engine::AssetBundleRequest> LoadAssetAsync(const std::string& name, engine::AssetType type) override;
  engine::Asset* LoadAsset(const std::string& name, engine::AssetType type) override;
  bool CheckDone() override;

  bool Opened() const override;
  const std::string& openError() const override;
  std::string ToString() const { return "ResourceFramework.BundleAsync"; }

 private:
  // Takes the bundle out of the request when that has not happened yet (finishing the open).
  void TakeBundle();
  // A failed open is reported as an error naming the file.
  engine::AssetBundle& OpenBundle();
};

}  // namespace ResourceFramework
