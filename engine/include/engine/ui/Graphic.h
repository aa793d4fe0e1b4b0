#pragma once
// Something a canvas draws (images, texts): colour, material and whether the pointer can hit
// it. Nothing is rasterised; what a player would see is answered by DrawsAt.
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Transform.h"
#include "engine/assets/AssetTypes.h"

namespace engine {

class Canvas;

class Graphic : public Component {
 public:
  Graphic();

  Color color{};
  bool raycastTarget = true;
  Handle<Material> material;
  // Under a Mask: drawn only outside the mask's rectangle instead of only inside it (a
  // stencil "not equal" test: a hole cut out of a cover).
  bool drawOutsideMask = false;

  RectTransform* rectTransform() const;
  // The canvas this graphic draws in (the nearest above it), or null.
  Canvas* canvas() const;

  // Whether the pointer at `screen` hits this graphic's shape (the rectangle by default;
  // an Image may refine it, never extend it: the event system asks only graphics whose
  // rectangle holds the point). Masks and groups are checked by the event system.
  virtual bool IsRaycastLocationValid(Vector2 screen) const;
  // Whether the masks above this graphic let `screen` be drawn / hit.
  bool PassesMasks(Vector2 screen) const;
  // Whether this graphic paints the pixel at `screen`: active and enabled, non-zero alpha
  // (its colour times its canvas groups), inside its rectangle and its masks.
  virtual bool DrawsAt(Vector2 screen) const;
  float EffectiveAlpha() const;

  // Immediate layout and mesh work is not needed without a renderer; sizes are computed.
  virtual Vector2 PreferredSize() const { return {-1, -1}; }
};

}  // namespace engine
