#pragma once
// Screen and rectangle geometry that screens call (always through the main camera).
#include "engine/Math.h"
#include "engine/Transform.h"

namespace engine {

class RectTransformUtility {
 public:
  // The screen point in the rectangle's local space (its pivot is the origin). False when the
  // rectangle's placement cannot be inverted (a zero scale).
  static bool ScreenPointToLocalPointInRectangle(const RectTransform* rect, Vector2 screen, Vector2& local);
  static bool RectangleContainsScreenPoint(const RectTransform* rect, Vector2 screen);
  // The same for a world point (a screen point already through the camera).
  static bool RectangleContainsWorldPoint(const RectTransform* rect, Vector3 world);
  static Vector2 WorldToScreenPoint(Vector3 world);
  // The four corners in world space: lower left, upper left, upper right, lower right.
  static void GetWorldCorners(const RectTransform* rect, Vector3 corners[4]);
};

}  // namespace engine
