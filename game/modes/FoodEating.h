#pragma once
// What the eat mode's dishes add to DeskEating: how high a dragged dish floats, and food
// held at the mouth biting at a steady pace.
namespace engine {
class Collider2D;
}  // namespace engine

class FoodEating {
 public:
  // Dragged food floats this far above the finger.
  static constexpr float kDragLift = 200;
  // Held at the mouth, a bite comes each time this much time has passed.
  static constexpr float kBiteHold = 0.2f;

  // Food held at the mouth: entering near it opens the mouth, entering the mouth starts the
  // hold afresh; each physics step inside the mouth counts, and answers true when a bite is
  // due (the timer then starts again).
  static void HoldEnter(const engine::Collider2D& other, float& stayTimer);
  static bool HoldStay(const engine::Collider2D& other, float& stayTimer);
};
