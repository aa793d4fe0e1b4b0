#pragma once
// The shape of a 2-D body, or of an object with no body (then it is a static collider that
// follows its transform). Shapes are in the object's local units and follow its world
// placement: position, rotation and scale. A collider belongs to the nearest enabled
// Rigidbody2D on its object or above it. Trigger colliders do not collide; instead the
// world reports overlaps to ITriggerHandler2D components (engine/physics/TriggerHandler2D.h).
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Transform.h"

class b2Body;
class b2Fixture;

namespace engine {

class Rigidbody2D;

// A world-space box, in world units.
struct Bounds2D {
  Vector3 center;
  Vector3 size;
  Vector3 min() const { return center - size * 0.5f; }
  Vector3 max() const { return center + size * 0.5f; }
};

class Collider2D : public Component {
 public:
  Vector2 offset{};  // of the shape's centre, local units
  bool isTrigger = false;
  bool usedByEffector = false;  // the area of an effector on the same object
  float density = 1;            // kg per square metre, for bodies that use automatic mass
  float friction = 0.4f;
  float bounciness = 0;

  // The body it moves with: the nearest enabled Rigidbody2D on its object or above; null
  // for a static collider.
  Rigidbody2D* attachedRigidbody() const;
  // The attached body's velocity, zero for a collider without a body (m/s).
  Vector2 velocity() const;
  // Whether a world point lies inside the shape as it is placed now.
  virtual bool OverlapPoint(Vector2 worldPoint) const = 0;
  // The world-space box around the shape as it is placed now.
  virtual Bounds2D bounds() const = 0;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class PhysicsWorld;
  friend class ColliderShapes;
  friend class TriggerTracker;

  // Physics-side state, kept by the world while the collider is live.
  std::vector<b2Fixture*> fixtures_;
  b2Body* ownBody_ = nullptr;     // the static body of a collider without a Rigidbody2D
  Handle<Rigidbody2D> attached_;  // whose body fixtures_ are on (null: ownBody_)
  std::vector<float> shapeKey_;   // what the fixtures were built from
  int layer_ = -1;
  Affine2D lastPose_{};
  bool hasPose_ = false;
};

class CircleCollider2D : public Collider2D {
 public:
  float radius = 50;  // local units; the larger of the two scale axes applies

  bool OverlapPoint(Vector2 worldPoint) const override;
  Bounds2D bounds() const override;
  // The centre and radius in world units.
  Vector2 worldCenter() const;
  float worldRadius() const;
};

class BoxCollider2D : public Collider2D {
 public:
  Vector2 size{100, 100};  // local units

  bool OverlapPoint(Vector2 worldPoint) const override;
  Bounds2D bounds() const override;
};

// One outline, in local units, in order (either winding); a concave outline is split into
// triangles.
class PolygonCollider2D : public Collider2D {
 public:
  std::vector<Vector2> points;

  bool OverlapPoint(Vector2 worldPoint) const override;
  Bounds2D bounds() const override;
};

}  // namespace engine
