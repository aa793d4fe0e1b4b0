#pragma once
// What every food does alike when fed to the streamer (the workshop's burger, pizza slices
// and skewer, and the eat mode's dishes): the streamer's trigger layers, the short
// vibration of a bite, the streamer's mouth opening or going back to idle, the drag
// analytics, and a dragged food floating above the finger.
#include "engine/Math.h"
#include "engine/Transform.h"

namespace engine {
class Collider2D;
}  // namespace engine

class DeskEating {
 public:
  // The streamer's colliders: the zone near the mouth and the mouth.
  static constexpr int kNearMouthLayer = 7;
  static constexpr int kMouthLayer = 8;
  // Skewer fruits in eat mode.
  static constexpr int kSkewerFruitLayer = 9;
  static constexpr int kVibrateMs = 40;
  // Foodrestaurant rows whose animations the stream plays for a burger bite, a pizza slice
  // and a skewer fruit.
  static constexpr int kBurgerBite = 99;
  static constexpr int kPizzaSlice = 100;
  static constexpr int kSkewerFruit = 101;
  // Analytics of a drag: started, let go without eating, eaten at the mouth.
  static constexpr int kDragStarted = 1;
  static constexpr int kLetGo = 2;
  static constexpr int kEaten = 3;
  static constexpr const char* kModeName = "吃播";

  static bool IsNearMouth(const engine::Collider2D& other);
  static bool IsMouth(const engine::Collider2D& other);
  // The short buzz of a bite, also the workshops' buzz of a pour or a shake.
  static void Vibrate();
  static void OpenMouth();
  static void BackToIdle();
  static void DragEvent(int phase);
  // The object's local position becomes the pointer's point in its parent's rectangle,
  // `lift` higher.
  static void FollowPointer(engine::Transform* dragged, engine::Vector2 screen, float lift);
};
