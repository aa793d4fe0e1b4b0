/*
 * Hands the dish's id to its pieces, starts their PK bites and counts the used-up ones. The pieces
 * do their own biting and call OnComplete from their last bite, which ends the dish once
 * finishedCount reaches pieceCount.
 */
#include "game/modes/FoodType3.h"

#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/tween/TransformTweens.h"
#include "game/modes/FoodDragType2.h"
#include "game/progression/GameEvent.h"

void FoodType3::Start() {
  // Counted once, as used-up pieces are destroyed and the live child count shrinks.
  pieceCount = gameObject()->ChildCount();
  // Without its row a piece would be used up at its first bite: the pieces stay off.
  if (!HasRow()) return;
  for (int i = 0; i < pieceCount; ++i) {
    if (auto* piece = gameObject()->GetChild(i)->GetComponent<FoodDragType2>()) {
      piece->SetEnabled(true);
      piece->Init(id, i);
    }
  }
}

void FoodType3::ShowAsPicture() {
  FoodType::ShowAsPicture();
  for (auto* piece : gameObject()->GetComponentsInChildren<FoodDragType2>(true)) piece->SetEnabled(false);
}

void FoodType3::OnComplete() {
  // Guards the end event: with three pieces, the third call sends it and a further call does
  // nothing.
  if (IsEatEnd()) return;
  finishedCount += 1;
  if (IsEatEnd()) SendGameEvent<GameEvent::OnFootEatEnd>();
}

bool FoodType3::IsPkBiting() const {
  for (int i = 0; i < gameObject()->ChildCount(); ++i) {
    auto* piece = gameObject()->GetChild(i)->GetComponent<FoodDragType2>();
    // The flag is not cleared after a bite; the piece stops blocking the next when it is
    // destroyed.
    if (piece && piece->inPkBite) return true;
  }
  return false;
}

void FoodType3::OnPkEat(engine::Vector3 target) {
  // One piece at a time: the next flies once the one at the mouth is used up.
  if (!HasRow() || IsPkBiting()) return;
  for (int i = 0; i < gameObject()->ChildCount(); ++i) {
    auto* piece = gameObject()->GetChild(i)->GetComponent<FoodDragType2>();
    if (!piece) continue;
    // Set before the flight, so that IsPkBiting already holds and a drag cannot pull the piece off
    // its path.
    piece->inPkBite = true;
    const bool mine = ismy;
    engine::Handle<FoodDragType2> flying = piece;
    engine::DOMove(piece->transform(), target, kPkFlight)
        ->SetLink(piece)
        ->OnComplete(engine::Action::Lambda(piece, [flying, mine] {
          if (auto* arrived = flying.Get()) arrived->OnPKEat(mine);
        }));
    return;
  }
}

void FoodType3::RegisterComponent() {
  engine::ComponentRegistry::Instance()
      .Register<FoodType3>("FoodType3")
      .Field("id", &FoodType3::id)
      .Field("ismy", &FoodType3::ismy);
}
