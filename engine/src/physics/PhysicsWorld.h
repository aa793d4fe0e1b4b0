#pragma once
// The 2-D physics world (Box2D underneath), an engine system stepped at the fixed step:
// it carries bodies and colliders to where their transforms are, applies the buoyancy,
// steps, writes dynamic and moving kinematic bodies back to their transforms and reports
// trigger overlaps. Components register while they are live.
#include <box2d/box2d.h>

#include <array>
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "TriggerTracker.h"
#include "engine/Engine.h"
#include "engine/physics/BuoyancyEffector2D.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/ui/Canvas.h"

namespace engine {

// Which layers collide with which (symmetric).
class LayerMatrix {
 public:
  LayerMatrix() { masks_.fill(~0u); }
  bool Collide(int a, int b) const { return (masks_[Index(a)] >> Index(b)) & 1u; }
  void Set(int a, int b, bool collide);

 private:
  static int Index(int layer) { return layer >= 0 && layer < 32 ? layer : 0; }
  std::array<std::uint32_t, 32> masks_{};
};

class PhysicsWorld final : public EngineSystem, private b2ContactFilter {
 public:
  PhysicsWorld();
  ~PhysicsWorld() override;
  static PhysicsWorld& Get() { return Engine::Get().System<PhysicsWorld>(); }

  void AddBody(Rigidbody2D* body);
  void RemoveBody(Rigidbody2D* body);
  void AddCollider(Collider2D* collider);
  void RemoveCollider(Collider2D* collider);
  void AddEffector(BuoyancyEffector2D* effector);
  void RemoveEffector(BuoyancyEffector2D* effector);
  // After a body's mass, kind or drag changed.
  void RefreshBody(Rigidbody2D& body);

  void SetGravity(Vector2 g);
  const LayerMatrix& layers() const { return layers_; }
  void SetLayerCollision(int a, int b, bool collide);

  // World units per metre at this step (100 canvas units, times the canvas scale).
  float unitsPerMetre() const { return unitsPerMetre_; }
  b2World& world() { return *world_; }

  void OnFixedStep(float dt) override;

 private:
  bool ShouldCollide(b2Fixture* a, b2Fixture* b) override;

  void RefreshScale();
  void RefreshOwners();
  Rigidbody2D* AttachedBodyOf(const Collider2D& collider) const;
  void SyncBodies();
  void SyncColliders();
  void SyncCollider(Collider2D& collider);
  void ApplyMass(Rigidbody2D& body);
  void ApplyBuoyancy();
  void WriteBack();
  b2Vec2 ToMetres(Vector2 world) const { return {world.x / unitsPerMetre_, world.y / unitsPerMetre_}; }

  std::unique_ptr<b2World> world_;
  LayerMatrix layers_;
  float unitsPerMetre_ = 100;
  Handle<Canvas> scaleCanvas_;

  std::vector<Handle<Rigidbody2D>> bodies_;
  std::vector<Handle<Collider2D>> colliders_;
  std::vector<Handle<BuoyancyEffector2D>> effectors_;
  // Objects that carry a live body, rebuilt when bodies come or go.
  std::unordered_map<const GameObject*, Handle<Rigidbody2D>> owners_;
  bool ownersDirty_ = true;

  std::vector<float> keyScratch_;
  std::vector<b2Fixture*> candidatesScratch_;
  TriggerTracker triggers_;
};

}  // namespace engine
