/*
 * Turns the trigger contacts of a torn-off piece into an opened mouth or a bite; an eaten piece
 * destroys itself, and FoodType1 recognises the bite by its emptied handle on release.
 */
#include "game/modes/FoodDragType1.h"

#include "engine/ComponentRegistry.h"
#include "engine/Engine.h"
#include "game/making/DeskEating.h"
#include "game/progression/GameEvent.h"

void FoodDragType1::OnTriggerEnter2D(engine::Collider2D& other) {
  if (DeskEating::IsNearMouth(other)) {
    DeskEating::OpenMouth();
  } else if (DeskEating::IsMouth(other)) {
    DeskEating::Vibrate();
    engine::Destroy(gameObject());
    SendGameEvent<GameEvent::OnPlayerPlayEat>(foodId);
  }
}

void FoodDragType1::RegisterComponent() {
  engine::ComponentRegistry::Instance()
      .Register<FoodDragType1>("FoodDragType1")
      .Field("foodId", &FoodDragType1::foodId);
}
