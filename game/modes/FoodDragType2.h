#pragma once
// One piece of a FoodType3 dish: dragged to the mouth and held there, it takes a bite every
// 0.2 s and goes back onto the dish when let go; its last bite uses it up. In PK it bites
// by itself every 0.5 s.
#include "engine/physics/TriggerHandler2D.h"
#include "engine/tween/Tween.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/Image.h"

class FoodDragType2 : public engine::Component,
                      public engine::IBeginDragHandler,
                      public engine::IDragHandler,
                      public engine::IEndDragHandler,
                      public engine::ITriggerHandler2D {
 public:
  static constexpr float kPkBiteInterval = 0.5f;

  engine::Handle<engine::Image> icon;
  int foodId = 0;
  int pieceIndex = 0;
  int biteStage = 1;
  engine::Vector3 startPos{};
  float stayTimer = 0;
  // Taken by a PK bite (flying to the eater or biting on its timer).
  bool inPkBite = false;

  void Init(int dishId, int index) {
    foodId = dishId;
    pieceIndex = index;
  }
  void OnBeginDrag(engine::PointerEventData& /*e*/) override {}
  void OnDrag(engine::PointerEventData& e) override;
  void OnEndDrag(engine::PointerEventData& e) override;
  void OnTriggerEnter2D(engine::Collider2D& other) override;
  void OnTriggerStay2D(engine::Collider2D& other) override;

  void EatBite();
  // The piece arrived at the eater's mouth in PK.
  void OnPKEat(bool isMine);

  // "Assets/Quobel/UI/Food/food{id}_{piece}_{stage}.png".
  static std::string StagePicture(int dishId, int piece, int stage);
  static void RegisterComponent();

 protected:
  void Start() override;

 private:
  int EatTimes() const;

  engine::Handle<engine::Tween> pkTimer_;
};
