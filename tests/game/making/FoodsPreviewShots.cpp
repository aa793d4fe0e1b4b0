// Pictures of the made foods on a plain stage, for looking at them by eye. Not part of the
// test run: QUOBEL_SHOTS=/tmp/x build/bin/game_tests --gtest_also_run_disabled_tests --gtest_filter='*FoodsPreview*'
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "DeskFoodFixture.h"
#include "engine/Instantiate.h"
#include "engine/render/Renderer.h"
#include "engine/ui/FontMetrics.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "framework/resource/Loader.h"
#include "game/making/CreatePizzaItem.h"
#include "game/making/CreateTangHuItem.h"
#include "game/making/HamShowItem.h"
#include "game/making/Hamburger.h"
#include "game/making/PizzaShowItem.h"
#include "game/making/TangHuLuItem.h"

namespace {

// Builds the foods directly from their prefabs, without a workshop panel, and saves two pictures
// of them. The item methods are called in the order a player's choices would come, with waits
// between them for the animations. Copies of the finished burger and pizza are then stored in the
// profile before the two show items are created. Those are put into a half-eaten state by hand for
// the second picture.
class FoodsPreviewShots : public testing_support::DeskFoodTest {};

TEST_F(FoodsPreviewShots, DISABLED_MadeFoods) {
  const char* dir = std::getenv("QUOBEL_SHOTS");
  // Without an output folder there is nowhere to save, so the test skips before anything is
  // created.
  if (!dir) GTEST_SKIP();
  std::filesystem::create_directories(dir);
  auto renderer = engine::Renderer::CreateOffscreen();
  auto* back = canvas_->AddComponent<engine::Image>();
  back->color = {1, 0.957f, 0.902f, 1};
  auto* burger =
      ResourceFramework::Loader::Instantiate("Assets/Quobel/Prefabs/Game/Hamburger.prefab", canvas_->transform());
  burger->transform()->SetLocalPosition({-260, 520, 0});
  burger->transform()->SetLocalScale({0.7f, 0.7f, 1});
  auto* ham = burger->GetComponent<Hamburger>();
  ham->ChooseBottom(21003);
  RunFor(0.5);
  ham->ChooseMeat(22001);
  RunFor(0.5);
  ham->ChooseCheese(23001);
  RunFor(0.5);
  ham->ChooseDishes(24002);
  RunFor(0.5);
  ham->ChooseSauce(25001, 1);
  // Only 0.8 s after the sauce is chosen, so sauce.png catches it being squeezed on. The 1.2 s
  // after the picture let it finish before the bread covers it.
  RunFor(0.8);
  renderer->Render();
  renderer->SaveScreenshot(std::filesystem::path(dir) / "sauce.png");
  RunFor(1.2);
  ham->ChooseBread(26001);
  RunFor(0.5);
  ham->ChooseFlag(27004);
  RunFor(0.5);
  auto* pizzaGo =
      ResourceFramework::Loader::Instantiate("Assets/Quobel/Prefabs/Game/CreatePizzaItem.prefab", canvas_->transform());
  pizzaGo->transform()->SetLocalPosition({250, 520, 0});
  pizzaGo->transform()->SetLocalScale({0.7f, 0.7f, 1});
  auto* pizza = pizzaGo->GetComponent<CreatePizzaItem>();
  // Runs one frame between creating the pizza and the first call on it.
  Frame();
  pizza->OnDoughClick();
  RunFor(2);
  pizza->OnJiangliaoChoose(31001);
  RunFor(1);
  // Stands in for the panel's Next button, which starts the spreading in the workshop. It comes
  // after the sauce has been chosen and given its second to play.
  pizza->OnPlayJiangliaoAnim({});
  RunFor(1.5);
  // These three are chosen in the same frame and share one wait, unlike the burger's layers, which
  // get one each.
  pizza->OnZhishiChoose(32001);
  pizza->OnZhuliaoChoose(33001);
  pizza->OnTiaoliaoChoose(34001);
  RunFor(1.6);
  pizza->ChangeMianbing();
  pizza->OnQiege({});
  RunFor(2.2);
  auto* skewerGo = ResourceFramework::Loader::Instantiate("Assets/Quobel/Prefabs/Game/CreateTangHuItem.prefab",
                                                          canvas_->transform());
  skewerGo->transform()->SetLocalPosition({-300, -700, 0});
  // Places THL41001 to THL41005 by hand, 124 apart: k = 0 sits at y = 202 and k = 4 at 698. The
  // second and fourth get their sugar shown, so coated and plain fruits stand next to each other.
  for (int k = 0; k < 5; ++k) {
    auto* fruit = ResourceFramework::Loader::Instantiate(
        "Assets/Quobel/Prefabs/TangHuLu/THL4100" + std::to_string(k + 1) + ".prefab", skewerGo->transform());
    fruit->transform()->SetLocalPosition({0, 202.0f + 124.0f * k, 0});
    if (k % 2) fruit->GetComponent<TangHuLuItem>()->ShowSuger();
  }
  Profile().createHamNode = burger;
  Profile().createPizzaNode = pizzaGo;
  // The pizza on the stage is moved and scaled to 0.7, and a copy takes that over. Position and
  // scale are reset so that the kept copy has its full size at its parent's origin; the burger's
  // copy is treated the same way.
  auto* keptPizza = engine::Instantiate(*pizzaGo, kept_);
  keptPizza->transform()->SetLocalPosition({});
  keptPizza->transform()->SetLocalScale({1, 1, 1});
  Profile().createPizzaNode = keptPizza;
  auto* keptHam = engine::Instantiate(*burger, kept_);
  keptHam->transform()->SetLocalPosition({});
  keptHam->transform()->SetLocalScale({1, 1, 1});
  Profile().createHamNode = keptHam;
  auto* showHam =
      ResourceFramework::Loader::Instantiate("Assets/Quobel/Prefabs/Game/HamShowItem.prefab", canvas_->transform());
  showHam->transform()->SetLocalPosition({80, -300, 0});
  showHam->transform()->SetLocalScale({0.5f, 0.5f, 1});
  auto* showPizza =
      ResourceFramework::Loader::Instantiate("Assets/Quobel/Prefabs/Game/PizzaShowItem.prefab", canvas_->transform());
  showPizza->transform()->SetLocalPosition({330, -300, 0});
  showPizza->transform()->SetLocalScale({0.4f, 0.4f, 1});
  RunFor(0.5);
  auto* h = showHam->GetComponent<HamShowItem>();
  // Eating is started and the bite count and mask are then set directly, so the picture shows a
  // bitten burger without playing the eating through.
  h->OnStartEat();
  h->biteCount = 1;
  h->icon->SetEnabled(true);
  h->icon->GetComponent<engine::Mask>()->SetEnabled(true);
  auto* p = showPizza->GetComponent<PizzaShowItem>();
  // The stage number and the mask picture are set together and have to match: stage 2 goes with
  // 2.png.
  p->sliceStage = 2;
  p->mask->sprite = ResourceFramework::Loader::LoadAsset<engine::Sprite>("Assets/Quobel/UI/Piza/2.png");
  // One more frame runs with the changed fields before the picture is rendered.
  Frame();
  renderer->Render();
  renderer->SaveScreenshot(std::filesystem::path(dir) / "foods.png");
}

}  // namespace
