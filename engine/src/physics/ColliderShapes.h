#pragma once
// Builds and keeps a collider's Box2D fixtures: its shape placed relative to the body it
// belongs to, in metres, rebuilt only when the placement relative to that body or the
// shape's settings changed.
#include <box2d/box2d.h>

#include <vector>

#include "engine/Transform.h"
#include "engine/physics/Collider2D.h"

namespace engine {

class ColliderShapes {
 public:
  // The body under the fixtures is being destroyed and takes them along.
  static void Forget(Collider2D& collider);
  // Removes the fixtures and the collider's own static body.
  static void Destroy(Collider2D& collider, b2World& world);
  // Puts the fixtures on `target` (whose placement is current), collider world matrix `m`.
  // Answers whether they were rebuilt.
  static bool Sync(Collider2D& collider, b2Body& target, const Affine2D& m, float unitsPerMetre,
                   std::vector<float>& key);
  static const std::vector<b2Fixture*>& Fixtures(const Collider2D& collider) { return collider.fixtures_; }
  // The full area of a fixture's shape, square metres.
  static float Area(const b2Fixture& fixture);
};

}  // namespace engine
