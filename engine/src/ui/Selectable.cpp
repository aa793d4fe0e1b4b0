/*
 * Lets a button's click through only while it is active, enabled and interactable, and picks the
 * graphic to tint, falling back to one on the same object.
 */
#include "engine/ui/Selectable.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"

namespace engine {

bool Selectable::IsInteractable() const { return interactable && CanvasGroup::AllowsInteraction(gameObject()); }

Graphic* Selectable::TintedGraphic() const {
  if (Graphic* target = targetGraphic.Get()) return target;
  return gameObject()->GetComponent<Graphic>();
}

void Button::OnPointerClick(PointerEventData&) {
  if (!isActiveAndEnabled() || !IsInteractable()) return;
  onClick.Invoke();
}

}  // namespace engine
