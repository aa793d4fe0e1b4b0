/*
 * Runs one piece of a FoodType3 dish, by touch or by PK. Trigger steps at the mouth feed the hold
 * timer, and each full hold calls EatBite. In PK the dish sets inPkBite and flies the piece over,
 * then OnPKEat hands the same EatBite to a repeating timer. Both paths share biteStage, and the
 * last bite reports to the parent dish.
 */
#include "game/modes/FoodDragType2.h"

#include "config/GameTableManager.h"
#include "engine/ComponentRegistry.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "framework/SingleTon.h"
#include "framework/ui/Tools.h"
#include "game/making/DeskEating.h"
#include "game/modes/FoodEating.h"
#include "game/modes/FoodType.h"
#include "game/modes/FoodType3.h"
#include "game/progression/GameEvent.h"
#include "game/progression/SceneLookup.h"

std::string FoodDragType2::StagePicture(int dishId, int piece, int stage) {
  return "Assets/Quobel/UI/Food/food" + std::to_string(dishId) + "_" + std::to_string(piece) + "_" +
         std::to_string(stage) + ".png";
}

void FoodDragType2::Start() { startPos = transform()->localPosition(); }

int FoodDragType2::EatTimes() const {
  auto row = FoodType::RowOf(foodId);
  return row ? row->eatTimes : 0;
}

void FoodDragType2::OnDrag(engine::PointerEventData& e) {
  // A PK bite owns the position, so neither a drag nor its end may move the piece.
  if (!inPkBite) DeskEating::FollowPointer(transform(), e.position, FoodEating::kDragLift);
}

void FoodDragType2::OnEndDrag(engine::PointerEventData& /*e*/) {
  if (!inPkBite) transform()->SetLocalPosition(startPos);
}

void FoodDragType2::OnTriggerEnter2D(engine::Collider2D& other) { FoodEating::HoldEnter(other, stayTimer); }

void FoodDragType2::OnTriggerStay2D(engine::Collider2D& other) {
  if (FoodEating::HoldStay(other, stayTimer)) EatBite();
}

void FoodDragType2::EatBite() {
  biteStage += 1;
  DeskEating::Vibrate();
  SendGameEvent<GameEvent::OnPlayerPlayEat>(foodId);
  // biteStage starts at 1, so with eatTimes 3 the first two bites show stages 2 and 3, and the
  // third reaches 4 and uses the piece up.
  if (EatTimes() < biteStage) {
    if (auto* dish = transform()->parent() ? transform()->parent()->gameObject()->GetComponent<FoodType3>() : nullptr)
      dish->OnComplete();
    if (auto* timer = pkTimer_.Get()) timer->Kill();
    engine::Destroy(gameObject());
    return;
  }
  SceneLookup::ReplacePicture(icon.Get(), StagePicture(foodId, pieceIndex, biteStage), true);
}

void FoodDragType2::OnPKEat(bool isMine) {
  inPkBite = true;
  SendGameEvent<GameEvent::OnPkEat>(foodId, isMine);
  EatBite();
  // The first bite may already be the last; a timer started then would bite with a destroyed
  // piece.
  if (IsDestroyed()) return;
  pkTimer_ = KorvoSDK::SingleTon<KorvoSDK::Tools>::Instance().RepeatInterval(
      false, -1, kPkBiteInterval, engine::Action::Bind(this, &FoodDragType2::EatBite), {});
}

void FoodDragType2::RegisterComponent() {
  engine::ComponentRegistry::Instance()
      .Register<FoodDragType2>("FoodDragType2")
      .Field("icon", &FoodDragType2::icon)
      .Field("foodId", &FoodDragType2::foodId)
      .Field("pieceIndex", &FoodDragType2::pieceIndex);
}
