#pragma once
// A dish eaten whole: the player drags the dish itself to the streamer's mouth and holds
// it there; it takes a bite every 0.2 s and goes back to its place when let go.
#include "engine/physics/TriggerHandler2D.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/Image.h"
#include "game/modes/FoodType.h"

class FoodType5 : public FoodType,
                  public engine::IBeginDragHandler,
                  public engine::IDragHandler,
                  public engine::IEndDragHandler,
                  public engine::ITriggerHandler2D {
 public:
  int biteStage = 1;
  engine::Handle<engine::Image> foodImage;
  bool isEatEnd = false;
  engine::Vector3 startPos{};
  float stayTimer = 0;

  void OnBeginDrag(engine::PointerEventData& e) override;
  void OnDrag(engine::PointerEventData& e) override;
  void OnEndDrag(engine::PointerEventData& e) override;
  void OnTriggerEnter2D(engine::Collider2D& other) override;
  void OnTriggerStay2D(engine::Collider2D& other) override;

  void OnPkEat(engine::Vector3 target) override;
  bool IsEatEnd() const override { return isEatEnd; }
  bool IsPkBiting() const override { return pkFlying_; }
  void EatBite();

  static void RegisterComponent();

 protected:
  void Start() override;

 private:
  void FinishPkBite();

  bool pkFlying_ = false;
};
