#pragma once
// The bite piece torn off a dish ("Food{id}Drag"): near the mouth the streamer opens it; at
// the mouth the piece is a bite and is gone.
#include "engine/Component.h"
#include "engine/physics/TriggerHandler2D.h"

class FoodDragType1 : public engine::Component, public engine::ITriggerHandler2D {
 public:
  int foodId = 0;

  void Init(int dishId) { foodId = dishId; }
  void OnTriggerEnter2D(engine::Collider2D& other) override;

  static void RegisterComponent();
};
