#pragma once
// An image drawn only outside the mask above it: the cup's liquid bars sit under masks
// that cover the empty top of the cup, so a bar shows exactly the filled part.
#include "engine/ui/Image.h"

class HoleImage : public engine::Image {
 public:
  HoleImage() { drawOutsideMask = true; }

  static void RegisterComponent();
};
