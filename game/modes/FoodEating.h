#pragma once
// What every eat behaviour does alike: the short vibration of a bite, the dragged thing
// floating above the finger, the mouth layers of a trigger contact, pictures by path.
#include <string>

#include "engine/Math.h"
#include "engine/Transform.h"

namespace engine {
class Collider2D;
class Image;
}  // namespace engine

class FoodEating {
 public:
  // Dragged food floats this far above the finger.
  static constexpr float kDragLift = 200;
  // Held at the mouth, a bite comes each time this much time has passed.
  static constexpr float kBiteHold = 0.2f;

  static void Vibrate();
  // The object's local position becomes the pointer's point in its parent's rectangle,
  // lifted by kDragLift.
  static void FollowPointer(engine::Transform* dragged, engine::Vector2 screen);
  static bool IsNearMouth(const engine::Collider2D& other);
  static bool IsMouth(const engine::Collider2D& other);
  // The image shows the picture at `path` (left as it is when no bundle holds it).
  static void ShowPicture(engine::Image* image, const std::string& path, bool nativeSize);
  // Broadcasts that the streamer opens its mouth.
  static void OpenMouth();

  // Food held at the mouth: entering near it opens the mouth, entering the mouth starts the
  // hold afresh; each physics step inside the mouth counts, and answers true when a bite is
  // due (the timer then starts again).
  static void HoldEnter(const engine::Collider2D& other, float& stayTimer);
  static bool HoldStay(const engine::Collider2D& other, float& stayTimer);
};
