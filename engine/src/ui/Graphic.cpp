/*
 * Decides whether a graphic shows at a screen point, combining its enabled state, canvas, alpha,
 * shape and the masks above it. DrawsAt runs the cheap state checks first, then the virtual
 * IsRaycastLocationValid for the shape, then PassesMasks for the ancestors.
 */
#include "engine/ui/Graphic.h"

#include <cmath>

#include "engine/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransformUtility.h"
#include "ui/UiRegistry.h"

namespace engine {

Graphic::Graphic() {
  if (UiRegistry* registry = UiRegistry::Current()) registry->Add(this);
}

RectTransform* Graphic::rectTransform() const { return gameObject()->rectTransform(); }

Canvas* Graphic::canvas() const { return gameObject()->GetComponentInParent<Canvas>(); }

bool Graphic::IsRaycastLocationValid(Vector2 screen) const {
  return RectTransformUtility::RectangleContainsScreenPoint(rectTransform(), screen);
}

bool Graphic::PassesMasks(Vector2 screen) const {
  bool first = true;
  // Each active mask up to the root must agree, so one refusal is enough. drawOutsideMask reverses
  // the test for Mask only; a RectMask2D still clips to its inside.
  for (const GameObject* o = gameObject(); o; o = o->parent(), first = false) {
    // A mask's own graphic is not clipped by that mask.
    if (!first) {
      if (auto* m = o->GetComponent<Mask>(); m && m->isActiveAndEnabled()) {
        bool inside = m->Contains(screen);
        if (drawOutsideMask ? inside : !inside) return false;
      }
      if (auto* m = o->GetComponent<RectMask2D>(); m && m->isActiveAndEnabled() && !m->Contains(screen)) return false;
    }
  }
  return true;
}

float Graphic::EffectiveAlpha() const { return color.a * CanvasGroup::EffectiveAlpha(gameObject()); }

bool Graphic::DrawsAt(Vector2 screen) const {
  if (!isActiveAndEnabled() || !canvas()) return false;
  // A mask with showMaskGraphic off still clips its children, but its own graphic is not drawn.
  if (auto* mask = GetComponent<Mask>(); mask && mask->isActiveAndEnabled() && !mask->showMaskGraphic) return false;
  if (EffectiveAlpha() <= 0) return false;
  return IsRaycastLocationValid(screen) && PassesMasks(screen);
}

}  // namespace engine
