/*
 * Tears bites as FoodType1 does, but swaps the piece's picture in the later part of the dish.
 */
#include "game/modes/FoodType4.h"

#include "engine/ComponentRegistry.h"
#include "engine/ui/Image.h"
#include "game/progression/SceneLookup.h"

std::string FoodType4::SecondPiecePicture(int dishId) {
  return "Assets/Quobel/UI/Food/food" + std::to_string(dishId) + "_drag2.png";
}

void FoodType4::Start() {
  FoodType1::Start();
  eatTimes = EatTimes();
}

engine::GameObject* FoodType4::TearPiece() {
  // Read before the base tear raises biteStage. With eatTimes 7 the half is 3, so stages 1 to 3
  // keep the template's picture and stage 4 is the first to change.
  const bool secondHalf = eatTimes / 2 < biteStage;
  engine::GameObject* piece = FoodType1::TearPiece();
  if (piece && secondHalf) SceneLookup::ReplacePicture(piece->GetComponent<engine::Image>(), SecondPiecePicture(id));
  return piece;
}

void FoodType4::RegisterComponent() {
  engine::ComponentRegistry::Instance()
      .Register<FoodType4>("FoodType4")
      .Field("id", &FoodType4::id)
      .Field("ismy", &FoodType4::ismy)
      .Field("biteStage", &FoodType4::biteStage);
}
