/*
 * Builds the burger layer by layer: each choice stores the id, restarts that layer's animator
 * state and loads its picture. Sauce takes a longer way, as a skeletal clip plays first and
 * OnSauceComplete then brings in the layer. The skeleton object's active state is the only record
 * that squeezing is under way.
 */
#include "game/making/Hamburger.h"

#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "framework/audio/AudioManager.h"
#include "framework/resource/Loader.h"
#include "game/making/FoodPictures.h"

using KorvoSDK::AudioManager;
using KorvoSDK::AudioName;

void Hamburger::Start() {
  if (auto* skeleton = sauceAnim.Get()) skeleton->onAnimationComplete.AddListener(this, &Hamburger::OnSauceComplete);
}

void Hamburger::ShowPicture(const engine::Handle<engine::Image>& layer, int id) {
  auto* image = layer.Get();
  if (!image) return;
  auto* picture = ResourceFramework::Loader::LoadAsset<engine::Sprite>(FoodPictures::Item(id));
  image->sprite = picture;
  // An override sprite is drawn in place of the plain one, so both are set to keep an earlier
  // override from hiding the new picture.
  image->overrideSprite = picture;
}

// `chosen` refers to the caller's id field, so one body serves every layer but the sauce. Playing
// from time 0 replays the drop even when the same layer is chosen again.
void Hamburger::ChooseLayer(const engine::Handle<engine::Image>& layer, int& chosen, int id, const char* state) {
  chosen = id;
  if (auto* animator = anim.Get()) animator->Play(state, 0, 0);
  ShowPicture(layer, id);
  AudioManager::Instance().Play(AudioName::fangzhi);
}

void Hamburger::ChooseBottom(int id) { ChooseLayer(bottom, bottomId, id, "HamburgerBottom"); }
void Hamburger::ChooseMeat(int id) { ChooseLayer(meat, meatId, id, "HamburgerMeat"); }
void Hamburger::ChooseCheese(int id) { ChooseLayer(cheese, cheeseId, id, "HamburgerCheese"); }
void Hamburger::ChooseDishes(int id) { ChooseLayer(dishes, dishesId, id, "HamburgerDishes"); }
void Hamburger::ChooseBread(int id) { ChooseLayer(bread, breadId, id, "HamburgerBread"); }

void Hamburger::ChooseFlag(int id) {
  ChooseLayer(flag, flagId, id, "HamburgerFlag");
  // Flags take their size from their picture, so this has to follow ChooseLayer, which loads it.
  if (auto* image = flag.Get()) image->SetNativeSize();
}

void Hamburger::ChooseSauce(int id, int /*position*/) {
  sauceId = id;
  // The sauce layer is put in its closed state while its picture is changed, until the squeeze is
  // over.
  if (auto* animator = anim.Get()) animator->Play("HamburgerSauceClose", 0, 0);
  ShowPicture(sauce, id);
  if (auto* skeleton = sauceAnim.Get()) {
    skeleton->gameObject()->SetActive(true);
    // The clip's name is the id itself: sauce 12 plays clip "12", once and without looping.
    skeleton->SetAnimation(0, std::to_string(id), false);
  }
  AudioManager::Instance().Stop(AudioName::fangzhi);
  AudioManager::Instance().Play(AudioName::jijiang);
}

bool Hamburger::Squeezing() const {
  auto* skeleton = sauceAnim.Get();
  return skeleton && skeleton->gameObject()->activeSelf();
}

void Hamburger::OnSauceComplete(engine::SkeletonTrackEntry /*entry*/) {
  if (auto* animator = anim.Get()) animator->Play("HamburgerSauce", 0, 0);
  // Hiding the skeleton is what makes Squeezing return false again.
  if (auto* skeleton = sauceAnim.Get()) skeleton->gameObject()->SetActive(false);
}

void Hamburger::RegisterComponent() {
  engine::ComponentRegistry::Instance()
      .Register<Hamburger>("Hamburger")
      .Field("anim", &Hamburger::anim)
      .Field("bottom", &Hamburger::bottom)
      .Field("meat", &Hamburger::meat)
      .Field("cheese", &Hamburger::cheese)
      .Field("dishes", &Hamburger::dishes)
      .Field("sauce", &Hamburger::sauce)
      .Field("bread", &Hamburger::bread)
      .Field("flag", &Hamburger::flag)
      .Field("sauceAnim", &Hamburger::sauceAnim)
      .Field("bottomId", &Hamburger::bottomId)
      .Field("meatId", &Hamburger::meatId)
      .Field("cheeseId", &Hamburger::cheeseId)
      .Field("dishesId", &Hamburger::dishesId)
      .Field("sauceId", &Hamburger::sauceId)
      .Field("breadId", &Hamburger::breadId)
      .Field("flagId", &Hamburger::flagId);
}
