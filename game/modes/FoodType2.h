#pragma once
// A dish of separate pieces torn off one by one: the children "food1", "food2", ... of the
// dish are its pieces; pressing the dish lifts the next one as a bite piece, and a piece let
// go away from the mouth goes back onto the dish.
#include "game/modes/FoodType1.h"

class FoodType2 : public FoodType1 {
 public:
  static void RegisterComponent();

 protected:
  engine::GameObject* TearPiece() override;
  void TakeBack() override;
  void OnPieceEaten() override { biteStage += 1; }

 private:
  engine::GameObject* CurrentChild() const;
};
