#pragma once
// A torn-bite dish whose pieces change after half its bites (the noodles first, then the
// topping): from then on a piece shows "food{id}_drag2.png".
#include "game/modes/FoodType1.h"

class FoodType4 : public FoodType1 {
 public:
  int eatTimes = 0;

  static std::string SecondPiecePicture(int dishId);
  static void RegisterComponent();

 protected:
  void Start() override;
  engine::GameObject* TearPiece() override;
  int BiteCount() const override { return eatTimes; }
};
