#include "game/modes/FoodType5.h"

#include "engine/ComponentRegistry.h"
#include "engine/tween/TransformTweens.h"
#include "game/making/DeskEating.h"
#include "game/modes/FoodEating.h"
#include "game/progression/GameEvent.h"
#include "game/progression/SceneLookup.h"

void FoodType5::Start() {
  foodImage = GetComponent<engine::Image>();
  startPos = transform()->localPosition();
}

// A dish may be placed after it started (the stream flies its sponsored dish in): it goes
// back to where it was picked up.
void FoodType5::OnBeginDrag(engine::PointerEventData& /*e*/) { startPos = transform()->localPosition(); }

void FoodType5::OnDrag(engine::PointerEventData& e) {
  DeskEating::FollowPointer(transform(), e.position, FoodEating::kDragLift);
}

void FoodType5::OnEndDrag(engine::PointerEventData& /*e*/) { transform()->SetLocalPosition(startPos); }

void FoodType5::OnTriggerEnter2D(engine::Collider2D& other) {
  if (isEatEnd || !HasRow()) return;
  FoodEating::HoldEnter(other, stayTimer);
}

void FoodType5::OnTriggerStay2D(engine::Collider2D& other) {
  if (isEatEnd || !HasRow()) return;
  if (FoodEating::HoldStay(other, stayTimer)) EatBite();
}

void FoodType5::EatBite() {
  biteStage += 1;
  DeskEating::Vibrate();
  SendGameEvent<GameEvent::OnPlayerPlayEat>(id);
  SceneLookup::ReplacePicture(foodImage.Get(), StagePicture(id, biteStage), true);
  if (!isEatEnd && biteStage >= EatTimes()) {
    isEatEnd = true;
    SendGameEvent<GameEvent::OnFootEatEnd>();
  }
}

void FoodType5::OnPkEat(engine::Vector3 target) {
  // Taken again in mid-flight, the dish would come back to where the flight had got to.
  if (isEatEnd || pkFlying_ || !HasRow()) return;
  pkFlying_ = true;
  startPos = transform()->localPosition();
  engine::DOMove(transform(), target, kPkFlight)
      ->SetLink(this)
      ->OnComplete(engine::Action::Bind(this, &FoodType5::FinishPkBite));
}

void FoodType5::FinishPkBite() {
  pkFlying_ = false;
  SendGameEvent<GameEvent::OnPkEat>(id, ismy);
  EatBite();
  transform()->SetLocalPosition(startPos);
}

void FoodType5::RegisterComponent() {
  engine::ComponentRegistry::Instance()
      .Register<FoodType5>("FoodType5")
      .Field("id", &FoodType5::id)
      .Field("ismy", &FoodType5::ismy)
      .Field("biteStage", &FoodType5::biteStage);
}
