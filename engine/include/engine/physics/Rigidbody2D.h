#pragma once
// A 2-D body: its object (and the colliders on it and below it) moves under physics.
// Dynamic bodies fall, collide and are written back to their transform after every fixed
// step; kinematic bodies move only by their velocity; static ones never move by
// themselves. A transform moved by code, a tween or a drag (its own or a parent's) carries
// the body along at the next step, whatever its kind. Units: engine/physics/Physics2D.h.
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Transform.h"

class b2Body;

namespace engine {

class ComponentRegistry;

// Values as stored in layouts ("bodyType": 1 is kinematic).
enum class RigidbodyType2D { Dynamic = 0, Kinematic = 1, Static = 2 };
enum class ForceMode2D { Force = 0, Impulse = 1 };

class Rigidbody2D : public Component {
 public:
  RigidbodyType2D bodyType() const { return bodyType_; }
  // Switching to kinematic or static stops the body where it is.
  void SetBodyType(RigidbodyType2D type);

  // Metres per second.
  Vector2 velocity() const;
  void SetVelocity(Vector2 v);
  // A force acts over the next fixed step; an impulse changes the velocity at once. Only
  // dynamic bodies respond.
  void AddForce(Vector2 force, ForceMode2D mode = ForceMode2D::Force);

  float mass() const { return mass_; }
  void SetMass(float kilograms);
  // On: the mass comes from the colliders' density times their area (square metres).
  bool useAutoMass() const { return useAutoMass_; }
  float gravityScale() const { return gravityScale_; }
  void SetGravityScale(float scale);
  float drag() const { return drag_; }
  float angularDrag() const { return angularDrag_; }
  bool freezeRotation() const { return freezeRotation_; }

  static void Register(ComponentRegistry& registry);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class PhysicsWorld;

  RigidbodyType2D bodyType_ = RigidbodyType2D::Dynamic;
  float mass_ = 1;
  bool useAutoMass_ = false;
  float gravityScale_ = 1;
  float drag_ = 0;
  float angularDrag_ = 0.05f;
  bool freezeRotation_ = false;

  // Physics-side state, kept by the world while the body is live.
  b2Body* body_ = nullptr;
  bool massDirty_ = true;
  Vector2 pendingVelocity_{};
  float pendingAngularVelocity_ = 0;
  Affine2D lastPose_{};  // the transform's world matrix as the world last saw or wrote it
  bool hasPose_ = false;
};

}  // namespace engine
