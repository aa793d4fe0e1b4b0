#pragma once
// The platform manifest: every bundle of the build and its direct dependencies. Stored as
// the only asset of the manifest bundle (named after the platform), as JSON:
//   {"bundles": {"quobel_prefabs_main.ab": ["quobel_ui_main.ab"], ...}}
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/Asset.h"

namespace engine {

class AssetBundleManifest final : public Asset {
 public:
  static constexpr AssetType kType = AssetType::Manifest;
  static constexpr const char* kAssetName = "AssetBundleManifest";
  // Throws AssetError naming `source` for malformed data.
  static std::unique_ptr<AssetBundleManifest> Parse(std::string_view text, const std::string& source);
  explicit AssetBundleManifest(std::map<std::string, std::vector<std::string>> bundles)
      : Asset(kAssetName), bundles_(std::move(bundles)) {}
  AssetType type() const override { return kType; }

  // Direct dependencies in stored order; empty for an unknown bundle.
  std::vector<std::string> GetDirectDependencies(const std::string& bundle) const;
  // The stored form.
  std::string ToJson() const;

 private:
  std::map<std::string, std::vector<std::string>> bundles_;
};

}  // namespace engine
