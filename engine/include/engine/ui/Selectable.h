#pragma once
// Base of the widgets the player operates (buttons, toggles, input fields). A widget takes
// input only while it is interactable and every canvas group above allows interaction.
// While `interactable` is off it looks disabled, as a phone UI's widgets do: with the
// ColorTint transition (the default) the renderer draws its target graphic in gray, times
// `disabledColor`. A canvas group that refuses input (a popup on its way out) does not gray
// it. Press feedback is the screens' own (tweens).
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/ui/Graphic.h"

namespace engine {

class Selectable : public Component {
 public:
  enum class Transition { None = 0, ColorTint = 1 };
  bool interactable = true;
  Transition transition = Transition::ColorTint;
  Color disabledColor{0.85f, 0.85f, 0.85f, 1};
  // The graphic the widget shows (and that the pointer hits); optional.
  Handle<Graphic> targetGraphic;

  bool IsInteractable() const;
  // The graphic the disabled look applies to: targetGraphic, else the graphic on the
  // widget's own object; null when there is none.
  Graphic* TintedGraphic() const;
  // Whether it shows the disabled look now.
  bool ShowsDisabled() const { return transition == Transition::ColorTint && !interactable; }
};

}  // namespace engine
