#pragma once
// Clipping. A Mask clips its subtree to its own graphic's shape: the outline of a simple
// image's sprite when it has one, otherwise the rectangle (showMaskGraphic: whether that
// graphic itself is drawn); a graphic under it with drawOutsideMask is drawn only
// outside. A RectMask2D clips its subtree to its rectangle without needing a graphic.
// Clipped parts are neither drawn nor hit by the pointer.
#include "engine/Component.h"
#include "engine/Math.h"

namespace engine {

class Mask : public Component {
 public:
  Mask() { LeaveOutOfFrameWalks(typeid(Mask)); }
  bool showMaskGraphic = true;
  bool Contains(Vector2 screen) const;
};

class RectMask2D : public Component {
 public:
  RectMask2D() { LeaveOutOfFrameWalks(typeid(RectMask2D)); }
  bool Contains(Vector2 screen) const;
};

}  // namespace engine
