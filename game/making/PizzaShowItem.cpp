/*
 * Lets the player eat the pizza slice by slice, with sliceStage as the one record of how much is
 * gone. A press raises the stage and creates a slice, Update moves it while the button is held,
 * and the release decides: a slice that still exists goes back, one that is gone was eaten.
 * ShowStage has to follow each change of the stage to keep the plate in line with it.
 */
#include "game/making/PizzaShowItem.h"

#include "engine/ComponentRegistry.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Instantiate.h"
#include "framework/resource/Loader.h"
#include "game/making/DeskEating.h"
#include "game/making/FoodPictures.h"
#include "game/making/PizzaDragItem.h"
#include "game/progression/GameEvent.h"
#include "game/progression/GameMainManager.h"
#include "game/progression/SceneLookup.h"

void PizzaShowItem::Start() {
  engine::GameObject* made = GameMainManager::Instance().createPizzaNode.Get();
  auto* plate = mask.Get();
  if (!made || !plate) return;
  // The copy hangs under the plate's mask, so changing the mask's picture is enough to cut slices
  // out of it.
  engine::Instantiate(*made, plate->gameObject(), false)->SetActive(true);
}

// One slice at a time: presses are ignored during a drag, even after the slice has been eaten,
// until the button is released.
void PizzaShowItem::OnPointerDown(engine::PointerEventData& /*e*/) {
  if (isFinished || asPicture || isDragging) return;
  isDragging = true;
  ++sliceStage;
  auto* parent = transform()->parent();
  engine::GameObject* slice = ResourceFramework::Loader::Instantiate(kSliceTemplate, parent);
  dragSlice = slice;
  // The stage has already gone up, so the first press makes it 2 and tears off slice 1, and the
  // fourth makes it 5 and tears off slice 4.
  if (auto* item = slice ? slice->GetComponent<PizzaDragItem>() : nullptr) item->Init(sliceStage - 1);
  ShowStage();
  DeskEating::DragEvent(DeskEating::kDragStarted);
}

void PizzaShowItem::Update() {
  if (!isDragging) return;
  if (engine::Input::GetMouseButton(0)) {
    if (auto* slice = dragSlice.Get())
      DeskEating::FollowPointer(slice->transform(), engine::Input::mousePosition(), kDragLift);
  }
  if (!engine::Input::GetMouseButtonUp(0)) return;
  isDragging = false;
  if (auto* slice = dragSlice.Get()) {
    // Never reached the mouth: back on the plate.
    engine::Destroy(slice);
    dragSlice = nullptr;
    // Undoes the press: a fourth slice let go takes the stage from 5 back to 4, and ShowStage
    // brings the hidden plate back.
    --sliceStage;
    ShowStage();
    DeskEating::DragEvent(DeskEating::kLetGo);
    return;
  }
  // Runs only on release, so taking the last slice does not finish the pizza while that slice can
  // still be put back.
  CheckFinished();
  DeskEating::DragEvent(DeskEating::kEaten);
}

void PizzaShowItem::ShowStage() {
  SceneLookup::ReplacePicture(mask.Get(), FoodPictures::Piza(sliceStage));
  // Stage 4 means three slices are taken and one is left, the only stage that shows this line.
  if (auto* line = hengxian.Get()) line->SetActive(sliceStage == 4);
  if (auto* plate = mask.Get()) plate->gameObject()->SetActive(sliceStage != kAllTaken);
}

void PizzaShowItem::CheckFinished() {
  if (sliceStage != kAllTaken) return;
  isFinished = true;
  SendGameEvent<GameEvent::OnHamEatEnd>(index);
  engine::Destroy(gameObject());
}

void PizzaShowItem::RegisterComponent() {
  engine::ComponentRegistry::Instance()
      .Register<PizzaShowItem>("PizzaShowItem")
      .Field("mask", &PizzaShowItem::mask)
      .Field("hengxian", &PizzaShowItem::hengxian)
      .Field("sliceStage", &PizzaShowItem::sliceStage)
      .Field("isFinished", &PizzaShowItem::isFinished)
      .Field("index", &PizzaShowItem::index)
      .Field("asPicture", &PizzaShowItem::asPicture);
}
