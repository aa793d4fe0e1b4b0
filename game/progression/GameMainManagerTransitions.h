#pragma once
// The transition overlay's entry point on the player profile. GameMainManager takes this
// over as its first member (it derives from this class until then).
#include "engine/Delegate.h"

class GameMainManagerTransitions {
 public:
  static constexpr const char* kOverlayParentPath = "CanvasRoot/CanvasTips";

  // Puts the overlay up over everything; `onOpened` runs once it covers the screen.
  void ShowJumpPanel(engine::Action onOpened = {});
};
