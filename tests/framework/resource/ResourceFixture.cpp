/*
 * Builds the packed content the resource tests run on: assets are collected in packer_, Pack
 * writes them as bundles to out_, and InitStandard points the manager at that folder.
 */
#include "ResourceFixture.h"

#include "TestPng.h"

namespace testing_support {

// The field names registered here are the keys the layout texts use, which lets a copied layout
// fill its Tinted component.
ResourceTest::ResourceTest() {
  engine::ComponentRegistry::Instance()
      .Register<Tinted>("Tinted")
      .Field("material", &Tinted::material)
      .Field("icon", &Tinted::icon);
  engine::ComponentRegistry::Instance().Register<ResourceDriver>("ResourceDriver");
}

// The managers outlive a test, so they are reset here, before the temp folder and the engine base
// are destroyed.
ResourceTest::~ResourceTest() {
  ResourceFramework::ResourceManager::instance.Reset();
  ResourceFramework::Loader::Reset();
}

void ResourceTest::AddText(const std::string& path, const std::string& text) {
  packer_.AddAsset(path, {text.begin(), text.end()});
}

void ResourceTest::AddPicture(const std::string& path, int width, int height) {
  packer_.AddAsset(path, MakePng(width, height));
}

const std::filesystem::path& ResourceTest::Pack() {
  packer_.Write(out_.path(), "Android", 8);
  return out_.path();
}

void ResourceTest::InitStandard(bool drive) {
  AddPicture(kIcon, 8, 4);
  AddText(kGray, R"({"shader": "UI/Gray", "textures": {"_MainTex": {"asset": "Assets/Shared/icon.png"}}})");
  AddText(kPanel, R"({"name": "Panel", "ui": true, "components": [{"type": "Tinted",
      "material": {"asset": "Assets/Shared/Gray.mat"}, "icon": {"asset": "Assets/Shared/icon.png"}}],
      "children": [{"name": "title"}]})");
  AddPicture(kPic, 16, 16);
  AddText(kOther,
          R"({"name": "Other", "components": [{"type": "Tinted", "icon": {"asset": "Assets/Shared/icon.png"}}]})");
  AddText(kPlain, R"({"name": "Plain"})");
  auto dir = Pack();
  manager().Initialize(
      "Android", [dir](const std::string& name) { return (dir / name).string(); }, false, 8);
  // Without the driver, a test steps the managers itself.
  if (drive) engine::GameObject::Create("Driver")->AddComponent<ResourceDriver>();
}

}  // namespace testing_support
