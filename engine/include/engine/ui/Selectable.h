#pragma once
// Base of the widgets the player operates (buttons, toggles, input fields). A widget takes
// input only while it is interactable and every canvas group above allows interaction.
// Transitions: none (screens give press feedback with tweens of their own).
#include "engine/Component.h"
#include "engine/ui/Graphic.h"

namespace engine {

class Selectable : public Component {
 public:
  enum class Transition { None = 0 };
  bool interactable = true;
  Transition transition = Transition::None;
  // The graphic the widget shows (and that the pointer hits); optional.
  Handle<Graphic> targetGraphic;

  bool IsInteractable() const;
};

}  // namespace engine
