// An ad in the running game: a rewarded ad asked for on the main screen stands over
// everything (the game under it takes no taps), rewards, and gives the screen back; the
// banner sits at the bottom.
#include <gtest/gtest.h>

#include "BootedGame.h"
#include "engine/GameObject.h"
#include "engine/render/Renderer.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "framework/resource/Loader.h"
#include "framework/resource/ResourceManager.h"
#include "services/ads/AdsController.h"
#include "services/config/SDKLocalData.h"

namespace {

class AdsInTheGameTest : public testing_support::BootedGameTest {
 protected:
  AdsInTheGameTest() {
    ResourceFramework::ResourceManager::instance.Reset();
    ResourceFramework::Loader::Reset();
  }
  // The ads go before the engine that shows them.
  ~AdsInTheGameTest() override { AdsController::ResetForTests(); }
  // Boots the game and stays on the main screen until the ads loaded.
  void Launch() {
    Boot();
    RunFor(8);
  }
  // The topmost graphic at the centre of the screen belongs to the object at `path`.
  static bool CentreBelongsTo(const std::string& path) {
    auto hits = engine::EventSystem::current().RaycastAll({540, 960});
    if (hits.empty()) return false;
    auto* top = engine::GameObject::FindGlobal(path);
    return top && (hits.front()->gameObject() == top || hits.front()->gameObject()->IsChildOf(top));
  }
};

TEST_F(AdsInTheGameTest, ARewardedAdStandsOverTheMainScreenThenGivesItBack) {
  Launch();
  ASSERT_TRUE(AdsController::IsRewardAdReady());
  int rewarded = 0;
  AdsController::PlayRewardAd(
      engine::Action::Lambda(static_cast<engine::Object*>(nullptr), [&rewarded] { ++rewarded; }), "多倍结算", 0);
  AdsController::ShowBanner();
  Frames(2);
  ASSERT_NE(engine::GameObject::FindGlobal("StandInFullscreenAd"), nullptr);
  EXPECT_TRUE(CentreBelongsTo("StandInFullscreenAd"));
  EXPECT_NE(engine::GameObject::FindGlobal("StandInBanner/body"), nullptr);

  auto renderer = engine::Renderer::CreateOffscreen();
  renderer->Render();
  const auto picture = renderer->Capture();
  // The poster's sky-blue sunburst fills the middle of the screen.
  const auto centre = picture.At(picture.width * 28 / 100, picture.height / 2);
  EXPECT_GT(centre.b, centre.r) << int(centre.r) << "," << int(centre.g) << "," << int(centre.b);

  RunFor(4.5);
  EXPECT_EQ(rewarded, 1);
  EXPECT_EQ(SDKLocalData::RewardAdShowedCount(), 1);
  EXPECT_EQ(engine::GameObject::FindGlobal("StandInFullscreenAd"), nullptr);
  EXPECT_FALSE(CentreBelongsTo("StandInFullscreenAd"));
}

}  // namespace
