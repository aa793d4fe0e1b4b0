/*
 * Times bites for held food without state of its own: each caller keeps its stayTimer.
 */
#include "game/modes/FoodEating.h"

#include "engine/Time.h"
#include "game/making/DeskEating.h"

void FoodEating::HoldEnter(const engine::Collider2D& other, float& stayTimer) {
  if (DeskEating::IsNearMouth(other)) DeskEating::OpenMouth();
  else if (DeskEating::IsMouth(other)) stayTimer = 0;
}

bool FoodEating::HoldStay(const engine::Collider2D& other, float& stayTimer) {
  if (!DeskEating::IsMouth(other)) return false;
  stayTimer += engine::Time::deltaTime();
  if (stayTimer <= kBiteHold) return false;
  // The excess is dropped: 0.19 plus 0.02 gives a bite and restarts from 0.
  stayTimer = 0;
  return true;
}
