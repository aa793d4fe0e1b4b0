/*
 * Assembles each food through its template's own component methods, lets time run, then
 * deactivates the object and stores it in the profile, from which the desk items take their copy.
 * A Make call therefore has to come before the matching desk item is placed. Everything made hangs
 * under kept_, which the constructor creates, and the constructor's listener gathers the index of
 * each desk item that ends in deskEnds_.
 */
#include "DeskFoodFixture.h"

#include "engine/Instantiate.h"
#include "framework/resource/Loader.h"
#include "game/making/CreatePizzaItem.h"
#include "game/making/CreateTangHuItem.h"
#include "game/making/Hamburger.h"
#include "game/making/TangHuLuItem.h"

namespace testing_support {

DeskFoodTest::DeskFoodTest() {
  StartPublisher();
  kept_ = engine::GameObject::Create("Kept", canvas_, true);
  KorvoSDK::EventCenter::AddListener(
      GameEvent::OnHamEatEnd, engine::Delegate<int>::Lambda(this, [this](int index) { deskEnds_.push_back(index); }));
}

engine::GameObject* DeskFoodTest::MakeBurger() {
  engine::GameObject* burger =
      ResourceFramework::Loader::Instantiate("Assets/Quobel/Prefabs/Game/Hamburger.prefab", kept_->transform());
  auto* ham = burger->GetComponent<Hamburger>();
  // The layers go on from the bottom up to the flag. The ids matter to the tests: meat 22001 is
  // later looked for as the picture 22001.png.
  ham->ChooseBottom(21001);
  ham->ChooseMeat(22001);
  ham->ChooseCheese(23001);
  ham->ChooseDishes(24001);
  ham->ChooseBread(26001);
  ham->ChooseFlag(27001);
  RunFor(0.6);  // the animator drops the last layer in
  burger->SetActive(false);
  Profile().createHamNode = burger;
  Profile().createHam = true;
  return burger;
}

engine::GameObject* DeskFoodTest::MakePizza() {
  engine::GameObject* pizza =
      ResourceFramework::Loader::Instantiate("Assets/Quobel/Prefabs/Game/CreatePizzaItem.prefab", kept_->transform());
  auto* item = pizza->GetComponent<CreatePizzaItem>();
  item->OnZhishiChoose(32001);
  item->OnZhuliaoChoose(33001);
  // The dough is switched by hand, mianbing shown and miantuan hidden, before ChangeMianbing runs.
  item->mianbing->gameObject()->SetActive(true);
  item->miantuan->gameObject()->SetActive(false);
  item->ChangeMianbing();
  RunFor(1);
  pizza->SetActive(false);
  Profile().createPizzaNode = pizza;
  return pizza;
}

engine::GameObject* DeskFoodTest::MakeSkewer(int fruits) {
  engine::GameObject* skewer =
      ResourceFramework::Loader::Instantiate("Assets/Quobel/Prefabs/Game/CreateTangHuItem.prefab", kept_->transform());
  for (int k = 0; k < fruits; ++k) {
    // The prefab number is k + 1, so five fruits load THL41001 to THL41005; a larger count needs a
    // prefab for every further number.
    engine::GameObject* fruit = ResourceFramework::Loader::Instantiate(
        "Assets/Quobel/Prefabs/TangHuLu/THL4100" + std::to_string(k + 1) + ".prefab", skewer->transform());
    // The lowest fruit sits at 202 and each next one 124 higher, so the fifth is at 202 + 4 * 124
    // = 698.
    fruit->transform()->SetLocalPosition({0, 202.0f + 124.0f * static_cast<float>(k), 0});
    fruit->GetComponent<TangHuLuItem>()->StartDrop();
    fruit->GetComponent<TangHuLuItem>()->ShowSuger();
  }
  skewer->GetComponent<CreateTangHuItem>()->CloseAllRigidBody();
  Frame();
  skewer->SetActive(false);
  Profile().createTHLNode = skewer;
  return skewer;
}

engine::GameObject* DeskFoodTest::PlaceOnDesk(const std::string& layout, float scale) {
  engine::GameObject* item = ResourceFramework::Loader::Instantiate(layout, desk_->transform());
  item->transform()->SetLocalScale({scale, scale, 1});
  Frame();
  return item;
}

std::vector<int> DeskFoodTest::DragPhases() {
  std::vector<int> phases;
  // Other features may log game_draw too, so only events with the eating mode's name count.
  for (auto& params : Events("game_draw"))
    if (params["mode_name"] == "吃播") phases.push_back(params["model_level_param1"].get<int>());
  return phases;
}

}  // namespace testing_support
