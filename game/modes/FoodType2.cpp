/*
 * Tears a dish made of separate children: biteStage names the next child, which is hidden while
 * its copy is dragged or flown. The stage moves on in OnPieceEaten, so TakeBack still finds the
 * child that was hidden.
 */
#include "game/modes/FoodType2.h"

#include "engine/ComponentRegistry.h"
#include "engine/ui/Image.h"

engine::GameObject* FoodType2::CurrentChild() const { return gameObject()->Find("food" + std::to_string(biteStage)); }

engine::GameObject* FoodType2::TearPiece() {
  engine::GameObject* child = CurrentChild();
  engine::GameObject* piece = SpawnPiece();
  if (!piece) return nullptr;
  auto* look = piece->GetComponent<engine::Image>();
  auto* childLook = child ? child->GetComponent<engine::Image>() : nullptr;
  if (look && childLook) {
    look->sprite = childLook->sprite;
    // The template's size need not fit the sprite just taken from the child.
    look->SetNativeSize();
  }
  if (child) child->SetActive(false);
  return piece;
}

void FoodType2::TakeBack() {
  if (engine::GameObject* child = CurrentChild()) child->SetActive(true);
}

void FoodType2::RegisterComponent() {
  engine::ComponentRegistry::Instance()
      .Register<FoodType2>("FoodType2")
      .Field("id", &FoodType2::id)
      .Field("ismy", &FoodType2::ismy)
      .Field("biteStage", &FoodType2::biteStage);
}
