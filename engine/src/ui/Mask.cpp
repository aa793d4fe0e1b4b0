#include "engine/ui/Mask.h"

#include "engine/GameObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransformUtility.h"

namespace engine {

bool Mask::Contains(Vector2 screen) const {
  // The mask's shape is its graphic; a mask without one clips everything away.
  auto* graphic = GetComponent<Graphic>();
  if (!graphic || !graphic->isActiveAndEnabled()) return false;
  return graphic->IsRaycastLocationValid(screen);
}

bool RectMask2D::Contains(Vector2 screen) const {
  return RectTransformUtility::RectangleContainsScreenPoint(gameObject()->rectTransform(), screen);
}

}  // namespace engine
