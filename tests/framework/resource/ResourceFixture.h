#pragma once
// A small packed game: asset files written to a temp folder, packed into a bundle folder,
// and the resource framework driven once a frame the way its hosts drive it.
#include <string>

#include "BundlePacker.h"
#include "EngineTest.h"
#include "engine/ComponentRegistry.h"
#include "engine/assets/AssetTypes.h"
#include "engine/assets/Texture2D.h"
#include "framework/resource/Loader.h"
#include "framework/resource/ResourceManager.h"

namespace testing_support {

// Shows a material and an icon; layouts reference both.
class Tinted : public engine::Component {
 public:
  engine::Handle<engine::Material> material;
  engine::Handle<engine::Sprite> icon;
};

// Calls the managers' two steps in the frame, as the framework's hosts do.
class ResourceDriver : public engine::Component {
 protected:
  void Update() override { ResourceFramework::ResourceManager::instance.Update(); }
  void LateUpdate() override { ResourceFramework::ResourceManager::instance.LateUpdate(); }
};

class ResourceTest : public EngineTest {
 protected:
  ResourceTest();
  ~ResourceTest() override;

  void AddText(const std::string& path, const std::string& text);
  void AddPicture(const std::string& path, int width = 8, int height = 4);
  // Writes the bundle folder; answers its path.
  const std::filesystem::path& Pack();
  // Packs the standard content (below) and sets the resource manager up over it.
  void InitStandard(bool drive = true);
  std::string BundleFile(const std::string& name) const { return (out_.path() / name).string(); }

  // Standard content: bundle "shared.ab" (Gray.mat -> icon.png, icon.png), "ui_a.ab"
  // (Panel.prefab -> Gray.mat and icon.png, pic.png), "ui_b.ab" (Other.prefab -> icon.png),
  // "ui_c.ab" (Plain.prefab, no references).
  static constexpr const char* kGray = "Assets/Shared/Gray.mat";
  static constexpr const char* kIcon = "Assets/Shared/icon.png";
  static constexpr const char* kPanel = "Assets/UI/A/Panel.prefab";
  static constexpr const char* kPic = "Assets/UI/A/pic.png";
  static constexpr const char* kOther = "Assets/UI/B/Other.prefab";
  static constexpr const char* kPlain = "Assets/UI/C/Plain.prefab";

  ResourceFramework::ResourceManager& manager() { return ResourceFramework::ResourceManager::instance; }
  ResourceFramework::BundleManager& bundles() { return ResourceFramework::BundleManager::instance; }

  TempDir out_;
  packer::BundlePacker packer_;
};

}  // namespace testing_support
