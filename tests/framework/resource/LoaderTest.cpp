/*
 * Exercises the static Loader, whose first LoadAsset sets up the resource manager on demand and
 * marks that in resourcesInited. Tests that bring their own packed content set this flag by hand
 * after InitStandard, so that the on-demand setup is skipped. A path missing from the tables gives
 * null, while game data that cannot be read both throws and leaves a text in the engine's
 * fatalError. The Loader's state is static and is reset by the fixture's destructor.
 */
#include <gtest/gtest.h>

#include "ResourceFixture.h"
#include "engine/Paths.h"
#include "engine/Transform.h"
#include "engine/assets/ObjectTemplate.h"
#include "framework/resource/Errors.h"

using namespace ResourceFramework;

namespace {

// The loader over the bundle folder the build writes beside the executables.
class LoaderTest : public testing_support::ResourceTest {};

TEST_F(LoaderTest, ReadsTheBuiltBundleFolder) {
  auto* gray = Loader::LoadAsset<engine::Material>("Assets/GameMain/Material/UIGray.mat");
  ASSERT_NE(gray, nullptr);
  EXPECT_EQ(gray->materialName(), "UIGray");
  // The builder holds the root folder followed by the last bundle name asked for, so its first
  // bundleRootLength characters are the root.
  EXPECT_EQ(Loader::bundlePathBuilder.substr(0, static_cast<std::size_t>(Loader::bundleRootLength)),
            (engine::Paths::streamingAssetsPath() / "AssetBundle/Android/").string());
  for (int i = 1; i <= 5; ++i) {
    auto* picture = Loader::LoadAsset<engine::Sprite>("Assets/Quobel/UI/Main/" + std::to_string(i) + ".png");
    ASSERT_NE(picture, nullptr) << i;
    EXPECT_EQ(picture->texture()->width(), 480) << "drawn at the size the loading screen shows it";
  }
  auto* root = engine::GameObject::Create("Stage", nullptr, true);
  engine::GameObject* canvas = Loader::Instantiate("Assets/Quobel/Prefabs/Main/CanvasRoot.prefab", root->transform());
  EXPECT_EQ(canvas->parent(), root);
  for (const char* layer : {"CanvasUI", "CanvasWindows", "CanvasTips", "CanvasEffect"})
    EXPECT_NE(canvas->Find(layer), nullptr) << layer;
}

TEST_F(LoaderTest, PathOutsideTheTableYieldsNothingAndOpensNoBundle) {
  EXPECT_EQ(Loader::LoadAsset<engine::Sprite>("Assets/Quobel/UI/Icon/999.png"), nullptr);
  EXPECT_TRUE(Loader::resourcesInited);
  // The lookup fails before any holder is created, so there is no count to give back.
  EXPECT_EQ(bundles().bundleCount(), 0u);
  EXPECT_EQ(manager().resourceCount(), 0u);
  try {
    Loader::Instantiate("Assets/Quobel/Prefabs/Main/NoSuchPanel.prefab", nullptr);
    FAIL();
  } catch (const ResourceError& e) {
    EXPECT_STREQ(e.what(), "Loader.Instantiate() no layout at path \"Assets/Quobel/Prefabs/Main/NoSuchPanel.prefab\".");
  }
  // A path that holds no layout raises the same way.
  EXPECT_THROW(Loader::Instantiate("Assets/Quobel/UI/Main/1.png", nullptr), ResourceError);
}

TEST_F(LoaderTest, DamagedGameDataIsAFatalErrorNamingTheBundle) {
  InitStandard(false);
  // The bundle folder as installed, with the picture bundle cut short.
  std::filesystem::resize_file(out_.path() / "ui_a.ab", std::filesystem::file_size(out_.path() / "ui_a.ab") - 4);
  // Without the flag, LoadAsset would run its own setup and replace the content packed above.
  Loader::resourcesInited = true;  // the standard content stands in for the installed folder
  EXPECT_EQ(Loader::LoadAsset<engine::Sprite>(kIcon)->texture()->width(), 8) << "an intact bundle still loads";
  EXPECT_TRUE(engine().fatalError().empty());
  // kIcon lies in the intact shared.ab and kPic in the shortened ui_a.ab, so the damage shows up
  // when the bundle is opened, not at setup.
  EXPECT_THROW(Loader::LoadAsset<engine::Sprite>(kPic), engine::AssetError);
  const std::string& fatal = engine().fatalError();
  EXPECT_NE(fatal.find("required game data cannot be loaded (" + std::string(kPic) + ")"), std::string::npos) << fatal;
  EXPECT_NE(fatal.find("ui_a.ab"), std::string::npos) << fatal;
}

TEST_F(LoaderTest, AMissingBundleFolderIsAFatalError) {
  engine::EngineOptions options;
  options.dataDir = dataDir_.path();
  options.streamingAssetsDir = out_.path() / "nothing here";
  // The old engine is destroyed first; assigning directly would construct the new one while the
  // old one still existed.
  engine_.reset();
  engine_ = std::make_unique<engine::Engine>(options);
  EXPECT_ANY_THROW(Loader::LoadAsset<engine::Sprite>("Assets/Quobel/UI/Main/1.png"));
  EXPECT_NE(engine().fatalError().find("required game data cannot be loaded"), std::string::npos)
      << engine().fatalError();
  EXPECT_NE(engine().fatalError().find("nothing here"), std::string::npos) << "names where it looked";
}

TEST_F(LoaderTest, BundlePathReusesOneBuilder) {
  Loader::InitResources();
  std::string a = Loader::GetBundlePath("quobel_ui_main.ab");
  std::string b = Loader::GetBundlePath("x.ab");
  EXPECT_EQ(
      a, Loader::bundlePathBuilder.substr(0, static_cast<std::size_t>(Loader::bundleRootLength)) + "quobel_ui_main.ab");
  // "/x.ab" has 5 characters. The slash before the name shows that the longer name from the first
  // call was cut back to the root rather than appended to.
  EXPECT_EQ(b.substr(b.size() - 5), "/x.ab");
}

}  // namespace
