#pragma once
// A dish of pieces that are each held at the mouth (drumsticks, churros): every child is a
// FoodDragType2 piece; the dish is used up when every piece is.
#include "game/modes/FoodType.h"

class FoodType3 : public FoodType {
 public:
  int pieceCount = 0;
  int finishedCount = 0;

  // A piece was used up.
  void OnComplete();
  void OnPkEat(engine::Vector3 target) override;
  bool IsEatEnd() const override { return pieceCount > 0 && finishedCount >= pieceCount; }
  // A piece flies to the eater or bites at its mouth.
  bool IsPkBiting() const override;
  // Its pieces take no touch either.
  void ShowAsPicture() override;

  static void RegisterComponent();

 protected:
  void Start() override;
};
