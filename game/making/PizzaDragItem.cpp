/*
 * Builds one torn-off slice and lets it be eaten. Init dresses the slice when it is created; after
 * that the trigger child reacts to the mouth and destroys the whole slice. That destruction is
 * also the signal to PizzaShowItem, whose handle to the slice then reads as none.
 */
#include "game/making/PizzaDragItem.h"

#include "engine/ComponentRegistry.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Instantiate.h"
#include "game/making/DeskEating.h"
#include "game/making/FoodPictures.h"
#include "game/progression/GameEvent.h"
#include "game/progression/GameMainManager.h"
#include "game/progression/SceneLookup.h"

namespace {
// A slice's shape follows the plate's five.
constexpr int kFirstSliceShape = 5;
}  // namespace

// The cut edges count from 0 and the shapes from kFirstSliceShape: slice 1 shows edge 0 and
// picture 5, slice 4 shows edge 3 and picture 8.
void PizzaDragItem::Init(int n) {
  auto* shape = mask.Get();
  // The copy goes under the mask, which trims it to the slice's shape. It is switched on
  // explicitly because a copy of a hidden pizza starts out hidden as well.
  if (engine::GameObject* made = GameMainManager::Instance().createPizzaNode.Get(); made && shape)
    engine::Instantiate(*made, shape->gameObject(), false)->SetActive(true);
  SceneLookup::ReplacePicture(shape, FoodPictures::Piza(n + kFirstSliceShape - 1));
  if (n >= 1 && n <= static_cast<int>(hengArr.size()))
    if (auto* edge = hengArr[static_cast<std::size_t>(n - 1)].Get()) edge->SetActive(true);
}

void PizzaDragItem::RegisterComponent() {
  engine::ComponentRegistry::Instance()
      .Register<PizzaDragItem>("PizzaDragItem")
      .Field("hengArr", &PizzaDragItem::hengArr)
      .Field("mask", &PizzaDragItem::mask);
}

void PizzaDragEat::OnTriggerEnter2D(engine::Collider2D& other) {
  if (DeskEating::IsNearMouth(other)) {
    DeskEating::OpenMouth();
  } else if (DeskEating::IsMouth(other)) {
    DeskEating::Vibrate();
    SendGameEvent<GameEvent::OnPlayerPlayEat>(DeskEating::kPizzaSlice);
    // This component sits on the trigger child, so the parent is destroyed to remove the picture
    // along with it.
    if (auto* slice = gameObject()->parent()) engine::Destroy(slice);
  }
}

void PizzaDragEat::RegisterComponent() { engine::ComponentRegistry::Instance().Register<PizzaDragEat>("PizzaDragEat"); }
