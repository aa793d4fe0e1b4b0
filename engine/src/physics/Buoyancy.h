#pragma once
// The lift and drag a buoyancy effector puts on the dynamic bodies in its area, applied
// as forces before the world steps.
#include <box2d/box2d.h>

#include <vector>

#include "engine/physics/BuoyancyEffector2D.h"

namespace engine {

class LayerMatrix;

class Buoyancy {
 public:
  static void Apply(BuoyancyEffector2D& effector, b2World& world, const LayerMatrix& layers, float unitsPerMetre,
                    std::vector<b2Fixture*>& scratch);

  // The part of a fixture below the surface (points p with dot(p, up) <= level), in world
  // metres: its area and the centre of that area.
  struct Submerged {
    float area = 0;
    b2Vec2 centroid{0, 0};
  };
  static Submerged Below(const b2Fixture& fixture, b2Vec2 up, float level);
};

}  // namespace engine
