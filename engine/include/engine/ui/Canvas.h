#pragma once
// Canvas layers and their scaler. A canvas draws its subtree; canvases of one scene draw in
// sortingOrder, lowest first. The scaler fits the reference resolution to the screen by
// width, by height or in between (matchWidthOrHeight 0 = width, 1 = height).
#include "engine/Component.h"
#include "engine/Math.h"

namespace engine {

class Canvas : public Component {
 public:
  int sortingOrder = 0;
};

class CanvasScaler : public Component {
 public:
  Vector2 referenceResolution{1080, 1920};
  float matchWidthOrHeight = 0;

  // Scale from reference units to screen pixels for a screen of the given size.
  float ScaleFactor(float screenWidth, float screenHeight) const;
};

}  // namespace engine
