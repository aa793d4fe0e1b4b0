#pragma once
// Liquid in the area of the trigger colliders on the same object that are marked
// usedByEffector. The surface is level (across gravity) through the local point
// (0, surfaceLevel) of the effector's object, so it follows the object as it moves and
// tilts, and may change while it runs (a tween on surfaceLevel). Dynamic bodies whose
// colliders overlap the area are lifted by density x submerged area x gravity at the
// centre of the submerged part, and slowed by the drags in proportion to how much of them
// is under the surface. A body floats where that lift equals its weight: a 1 kg circle of
// radius 25 units (0.196 m^2) floats half under in a liquid of density 10.2.
#include "engine/Component.h"

namespace engine {

class BuoyancyEffector2D : public Component {
 public:
  float surfaceLevel = 0;  // local units of the effector's object
  float density = 2;       // kg per square metre
  float linearDrag = 1;    // per second, at full submersion
  float angularDrag = 1;

  // The surface's world height (world units).
  float SurfaceWorldY() const;

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace engine
