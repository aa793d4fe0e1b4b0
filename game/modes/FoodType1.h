#pragma once
// A dish eaten by tearing bites off it: pressing the dish makes a bite piece
// ("Food{id}Drag") that follows the finger; the piece eaten at the mouth is a bite, a piece
// let go anywhere else is taken back. The dish's picture shows the bites taken. FoodType2
// and FoodType4 tear their pieces differently.
#include "engine/GameObject.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/Image.h"
#include "game/modes/FoodType.h"

class FoodType1 : public FoodType, public engine::IPointerDownHandler {
 public:
  int biteStage = 1;
  engine::Handle<engine::GameObject> dragPiece;
  engine::Handle<engine::Image> foodImage;
  bool isDragging = false;
  bool isEatEnd = false;

  void OnPointerDown(engine::PointerEventData& e) override;
  void OnPkEat(engine::Vector3 target) override;
  bool IsEatEnd() const override { return isEatEnd; }
  bool IsPkBiting() const override { return pkFlying_; }

  // "Assets/Quobel/Prefabs/Food/Food{id}Drag.prefab".
  static std::string PieceTemplate(int dishId);

  static void RegisterComponent();

 protected:
  void Start() override;
  void Update() override;

  // A new bite piece under the dish's parent at the dish, its picture and the dish's stage
  // set; null when the piece template is missing.
  virtual engine::GameObject* TearPiece();
  // The piece was let go away from the mouth: the dish looks as before the press.
  virtual void TakeBack();
  // The piece was eaten.
  virtual void OnPieceEaten() {}
  // The bites after which the dish is used up.
  virtual int BiteCount() const { return EatTimes(); }
  void ShowStage();
  void CheckEatEnd();

  engine::GameObject* SpawnPiece();

 private:
  void Release();
  void FinishPkBite(engine::Handle<engine::GameObject> piece);

  bool pkFlying_ = false;
};
