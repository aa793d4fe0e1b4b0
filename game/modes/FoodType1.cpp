/*
 * Tears bite pieces off a dish and counts them, by touch or in PK. A press tears a piece, Update
 * moves it under the finger, and releasing the button decides whether it was eaten or is taken
 * back. A PK bite tears the same way but flies the piece to the mouth. Subclasses change the
 * tearing, the taking back and the count, while both paths end in OnPieceEaten and CheckEatEnd.
 */
#include "game/modes/FoodType1.h"

#include "engine/ComponentRegistry.h"
#include "engine/Engine.h"
#include "engine/Input.h"
#include "engine/Instantiate.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/tween/TransformTweens.h"
#include "framework/resource/Loader.h"
#include "game/making/DeskEating.h"
#include "game/modes/FoodDragType1.h"
#include "game/modes/FoodEating.h"
#include "game/progression/GameEvent.h"
#include "game/progression/SceneLookup.h"

std::string FoodType1::PieceTemplate(int dishId) {
  return "Assets/Quobel/Prefabs/Food/Food" + std::to_string(dishId) + "Drag.prefab";
}

void FoodType1::Start() { foodImage = GetComponent<engine::Image>(); }

void FoodType1::OnPointerDown(engine::PointerEventData& /*e*/) {
  if (isEatEnd || isDragging || !HasRow()) return;
  engine::GameObject* piece = TearPiece();
  // A failed tear leaves isDragging false, so Update does not later take an empty handle for an
  // eaten piece.
  if (!piece) return;
  dragPiece = piece;
  isDragging = true;
}

void FoodType1::Update() {
  if (!isDragging) return;
  if (engine::Input::GetMouseButton(0)) {
    if (auto* piece = dragPiece.Get())
      DeskEating::FollowPointer(piece->transform(), engine::Input::mousePosition(), FoodEating::kDragLift);
  }
  if (engine::Input::GetMouseButtonUp(0)) Release();
}

// The handle tells the outcome: still filled, the piece never met the mouth and the bite is
// undone; empty, FoodDragType1 destroyed it there.
void FoodType1::Release() {
  isDragging = false;
  // A piece that met the mouth is gone at once, even in this very frame.
  if (engine::GameObject* piece = dragPiece.Get()) {
    engine::Destroy(piece);
    TakeBack();
  } else {
    OnPieceEaten();
    CheckEatEnd();
  }
  dragPiece = nullptr;
}

engine::GameObject* FoodType1::SpawnPiece() {
  auto* layout = ResourceFramework::Loader::LoadAsset<engine::ObjectTemplate>(PieceTemplate(id));
  // The piece becomes a sibling of the dish, so a dish without a parent cannot be torn.
  engine::Transform* parent = transform()->parent();
  if (!layout || !parent) return nullptr;
  engine::GameObject* piece = engine::Instantiate(*layout, parent->gameObject(), false);
  piece->transform()->SetPosition(transform()->position());
  if (auto* bite = piece->GetComponent<FoodDragType1>()) bite->foodId = id;
  return piece;
}

engine::GameObject* FoodType1::TearPiece() {
  engine::GameObject* piece = SpawnPiece();
  if (!piece) return nullptr;
  // Raised once the piece exists, so a missing template costs no bite; TakeBack lowers it by the
  // same one.
  biteStage += 1;
  ShowStage();
  return piece;
}

void FoodType1::TakeBack() {
  biteStage -= 1;
  ShowStage();
}

void FoodType1::ShowStage() { SceneLookup::ReplacePicture(foodImage.Get(), StagePicture(id, biteStage)); }

void FoodType1::CheckEatEnd() {
  // With a BiteCount of 4, biteStage goes from 1 to 4 over three torn pieces, and the dish ends
  // when the third is eaten.
  if (isEatEnd || biteStage < BiteCount()) return;
  isEatEnd = true;
  SendGameEvent<GameEvent::OnFootEatEnd>();
}

void FoodType1::OnPkEat(engine::Vector3 target) {
  // A second piece torn before the first lands would run the stages past the dish's bites.
  if (isEatEnd || pkFlying_ || !HasRow()) return;
  engine::GameObject* piece = TearPiece();
  if (!piece) return;
  pkFlying_ = true;
  engine::Handle<engine::GameObject> flying = piece;
  engine::DOMove(piece->transform(), target, kPkFlight)
      ->SetLink(this)
      ->OnComplete(engine::Action::Lambda(this, [this, flying] { FinishPkBite(flying); }));
}

void FoodType1::FinishPkBite(engine::Handle<engine::GameObject> piece) {
  pkFlying_ = false;
  SendGameEvent<GameEvent::OnPkEat>(id, ismy);
  if (auto* flown = piece.Get()) engine::Destroy(flown);
  // Comes before the end check because FoodType2 raises biteStage here, not when tearing.
  OnPieceEaten();
  CheckEatEnd();
}

void FoodType1::RegisterComponent() {
  engine::ComponentRegistry::Instance()
      .Register<FoodType1>("FoodType1")
      .Field("id", &FoodType1::id)
      .Field("ismy", &FoodType1::ismy)
      .Field("biteStage", &FoodType1::biteStage);
}
