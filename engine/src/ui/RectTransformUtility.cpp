/*
 * Converts points between the screen, the world and a rectangle's local space, going through the
 * main camera. Both hit tests and the conversion to local space first check that the rectangle's
 * transform can be inverted.
 */
#include "engine/ui/RectTransformUtility.h"

#include <cmath>

#include "engine/ui/Camera.h"

namespace engine {

namespace {
// The determinant is the area scale of the transform. A rectangle scaled to 0 on one axis has
// determinant 0, covers no area and has no inverse, so it contains no point.
bool Invertible(const Affine2D& m) { return std::fabs(m.a * m.d - m.b * m.c) > 1e-12f; }
}  // namespace

bool RectTransformUtility::ScreenPointToLocalPointInRectangle(const RectTransform* rect, Vector2 screen,
                                                              Vector2& local) {
  if (!rect) return false;
  // On a false return local is left as the caller passed it.
  if (!Invertible(rect->LocalToWorld())) return false;
  Vector3 world = Camera::main().ScreenToWorldPoint(screen);
  local = rect->WorldToLocal().Apply(world).xy();
  return true;
}

bool RectTransformUtility::RectangleContainsScreenPoint(const RectTransform* rect, Vector2 screen) {
  return rect && RectangleContainsWorldPoint(rect, Camera::main().ScreenToWorldPoint(screen));
}

bool RectTransformUtility::RectangleContainsWorldPoint(const RectTransform* rect, Vector3 world) {
  if (!rect || !Invertible(rect->LocalToWorld())) return false;
  return rect->rect().Contains(rect->WorldToLocal().Apply(world).xy());
}

Vector2 RectTransformUtility::WorldToScreenPoint(Vector3 world) { return Camera::main().WorldToScreenPoint(world); }

// Order is bottom left, top left, top right, bottom right in the rectangle's own space, so a
// rotated rectangle keeps its corner numbers. The rectangle must not be null.
void RectTransformUtility::GetWorldCorners(const RectTransform* rect, Vector3 corners[4]) {
  auto r = rect->rect();
  corners[0] = rect->TransformPoint({r.x, r.y, 0});
  corners[1] = rect->TransformPoint({r.x, r.y + r.height, 0});
  corners[2] = rect->TransformPoint({r.x + r.width, r.y + r.height, 0});
  corners[3] = rect->TransformPoint({r.x + r.width, r.y, 0});
}

}  // namespace engine
