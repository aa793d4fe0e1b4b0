#include "PhysicsWorld.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "Buoyancy.h"
#include "ColliderShapes.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/physics/Physics2D.h"

namespace engine {
namespace {

constexpr float kDegrees = 180.0f / std::numbers::pi_v<float>;
constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 3;

// World placements closer than this (world units, or the matrix entries) count as unmoved,
// so writing a body back and reading it again does not look like a teleport.
bool SamePose(const Affine2D& x, const Affine2D& y) {
  auto near = [](float p, float q, float eps) { return std::fabs(p - q) <= eps; };
  return near(x.tx, y.tx, 1e-3f) && near(x.ty, y.ty, 1e-3f) && near(x.a, y.a, 1e-5f) && near(x.b, y.b, 1e-5f) &&
         near(x.c, y.c, 1e-5f) && near(x.d, y.d, 1e-5f);
}

float AngleOf(const Affine2D& m) { return std::atan2(m.b, m.a); }

template <class T>
void Erase(std::vector<Handle<T>>& list, const T* item) {
  std::erase_if(list, [item](const Handle<T>& h) { return h.Id() == item->Id(); });
}

b2BodyType ToBox2D(RigidbodyType2D type) {
  switch (type) {
    case RigidbodyType2D::Kinematic: return b2_kinematicBody;
    case RigidbodyType2D::Static: return b2_staticBody;
    default: return b2_dynamicBody;
  }
}

}  // namespace

void LayerMatrix::Set(int a, int b, bool collide) {
  int i = Index(a), j = Index(b);
  if (collide) {
    masks_[i] |= 1u << j;
    masks_[j] |= 1u << i;
  } else {
    masks_[i] &= ~(1u << j);
    masks_[j] &= ~(1u << i);
  }
}

PhysicsWorld::PhysicsWorld() : world_(std::make_unique<b2World>(b2Vec2(0, -9.81f))) { world_->SetContactFilter(this); }

PhysicsWorld::~PhysicsWorld() = default;

void PhysicsWorld::SetGravity(Vector2 g) { world_->SetGravity({g.x, g.y}); }

void PhysicsWorld::SetLayerCollision(int a, int b, bool collide) {
  if (layers_.Collide(a, b) == collide) return;
  layers_.Set(a, b, collide);
  for (b2Body* body = world_->GetBodyList(); body; body = body->GetNext())
    for (b2Fixture* f = body->GetFixtureList(); f; f = f->GetNext()) f->Refilter();
}

bool PhysicsWorld::ShouldCollide(b2Fixture* a, b2Fixture* b) {
  // Triggers never push; their overlaps are found by the trigger pass.
  if (a->IsSensor() || b->IsSensor()) return false;
  auto* ca = reinterpret_cast<Collider2D*>(a->GetUserData().pointer);
  auto* cb = reinterpret_cast<Collider2D*>(b->GetUserData().pointer);
  return layers_.Collide(ca->gameObject()->layer(), cb->gameObject()->layer());
}

// ---- registration ---------------------------------------------------------------------

void PhysicsWorld::AddBody(Rigidbody2D* body) {
  RefreshScale();
  Affine2D m = body->transform()->LocalToWorld();
  b2BodyDef def;
  def.type = ToBox2D(body->bodyType_);
  def.position = ToMetres({m.tx, m.ty});
  def.angle = AngleOf(m);
  def.gravityScale = body->gravityScale_;
  def.linearDamping = body->drag_;
  def.angularDamping = body->angularDrag_;
  def.fixedRotation = body->freezeRotation_;
  if (body->bodyType_ != RigidbodyType2D::Static) {
    def.linearVelocity = {body->pendingVelocity_.x, body->pendingVelocity_.y};
    def.angularVelocity = body->pendingAngularVelocity_ / kDegrees;
  }
  body->body_ = world_->CreateBody(&def);
  body->lastPose_ = m;
  body->hasPose_ = true;
  body->massDirty_ = true;
  bodies_.push_back(body);
  ownersDirty_ = true;
}

void PhysicsWorld::RemoveBody(Rigidbody2D* body) {
  if (b2Body* b = body->body_) {
    b2Vec2 v = b->GetLinearVelocity();
    body->pendingVelocity_ = {v.x, v.y};
    body->pendingAngularVelocity_ = b->GetAngularVelocity() * kDegrees;
    // Its colliders fall back to being static until the next step re-attaches them.
    for (b2Fixture* f = b->GetFixtureList(); f; f = f->GetNext())
      ColliderShapes::Forget(*reinterpret_cast<Collider2D*>(f->GetUserData().pointer));
    world_->DestroyBody(b);
    body->body_ = nullptr;
  }
  Erase(bodies_, body);
  ownersDirty_ = true;
}

void PhysicsWorld::AddCollider(Collider2D* collider) {
  collider->layer_ = collider->gameObject()->layer();
  colliders_.push_back(collider);
}

void PhysicsWorld::RemoveCollider(Collider2D* collider) {
  if (Rigidbody2D* body = collider->attached_.Get()) body->massDirty_ = true;
  ColliderShapes::Destroy(*collider, *world_);
  Erase(colliders_, collider);
  // The scene is being torn down: nobody is told anything any more.
  triggers_.SetQuiet(Engine::Get().shuttingDown());
  triggers_.ColliderGone(*collider);
}

void PhysicsWorld::AddEffector(BuoyancyEffector2D* effector) { effectors_.push_back(effector); }
void PhysicsWorld::RemoveEffector(BuoyancyEffector2D* effector) { Erase(effectors_, effector); }

void PhysicsWorld::RefreshBody(Rigidbody2D& body) {
  b2Body* b = body.body_;
  if (!b) return;
  b2BodyType type = ToBox2D(body.bodyType_);
  if (b->GetType() != type) {
    b->SetType(type);
    if (type != b2_dynamicBody) {
      b->SetLinearVelocity({0, 0});
      b->SetAngularVelocity(0);
    }
  }
  b->SetGravityScale(body.gravityScale_);
  b->SetLinearDamping(body.drag_);
  b->SetAngularDamping(body.angularDrag_);
  b->SetFixedRotation(body.freezeRotation_);
  b->SetAwake(true);
  body.massDirty_ = true;
}

// ---- the step -------------------------------------------------------------------------

void PhysicsWorld::OnFixedStep(float dt) {
  triggers_.SetQuiet(Engine::Get().shuttingDown());
  RefreshScale();
  RefreshOwners();
  SyncBodies();
  SyncColliders();
  for (auto& h : bodies_)
    if (Rigidbody2D* body = h.Get(); body && body->massDirty_) ApplyMass(*body);
  ApplyBuoyancy();
  world_->Step(dt, kVelocityIterations, kPositionIterations);
  WriteBack();
  triggers_.Step(*world_, colliders_, layers_);
}

void PhysicsWorld::RefreshScale() {
  // Canvas units are the unit: find the root canvas the physics objects live in.
  Canvas* canvas = scaleCanvas_.Get();
  if (!canvas || !canvas->isActiveAndEnabled()) {
    canvas = nullptr;
    for (auto& h : colliders_) {
      Collider2D* c = h.Get();
      if (!c) continue;
      if (auto* found = c->gameObject()->GetComponentInParent<Canvas>()) canvas = found->rootCanvas();
      break;
    }
    scaleCanvas_ = canvas;
  }
  float scale = canvas ? std::fabs(canvas->transform()->lossyScale().x) : 1.0f;
  unitsPerMetre_ = Physics2D::kUnitsPerMetre * (scale > 1e-6f ? scale : 1.0f);
}

void PhysicsWorld::RefreshOwners() {
  if (!ownersDirty_) return;
  owners_.clear();
  for (auto& h : bodies_)
    if (Rigidbody2D* body = h.Get()) owners_[body->gameObject()] = h;
  ownersDirty_ = false;
}

Rigidbody2D* PhysicsWorld::AttachedBodyOf(const Collider2D& collider) const {
  if (owners_.empty()) return nullptr;
  for (const GameObject* go = collider.gameObject(); go; go = go->parent()) {
    auto it = owners_.find(go);
    if (it != owners_.end())
      if (Rigidbody2D* body = it->second.Get()) return body;
  }
  return nullptr;
}

void PhysicsWorld::SyncBodies() {
  for (auto& h : bodies_) {
    Rigidbody2D* body = h.Get();
    if (!body || !body->body_) continue;
    Affine2D m = body->transform()->LocalToWorld();
    if (body->hasPose_ && SamePose(m, body->lastPose_)) continue;
    // Moved by code, a tween, a drag or a parent: the body goes along.
    body->body_->SetTransform(ToMetres({m.tx, m.ty}), AngleOf(m));
    body->body_->SetAwake(true);
    body->lastPose_ = m;
    body->hasPose_ = true;
  }
}

void PhysicsWorld::SyncColliders() {
  for (auto& h : colliders_)
    if (Collider2D* c = h.Get()) SyncCollider(*c);
}

void PhysicsWorld::SyncCollider(Collider2D& collider) {
  Rigidbody2D* attached = AttachedBodyOf(collider);
  if (!(collider.attached_.Id() == (attached ? attached->Id() : ObjectId{}))) {
    if (Rigidbody2D* previous = collider.attached_.Get()) previous->massDirty_ = true;
    ColliderShapes::Destroy(collider, *world_);
    collider.attached_ = attached;
  }
  Affine2D m = collider.transform()->LocalToWorld();
  b2Body* target = attached ? attached->body_ : nullptr;
  if (!target) {
    if (!collider.ownBody_) {
      b2BodyDef def;
      def.type = b2_staticBody;
      def.position = ToMetres({m.tx, m.ty});
      def.angle = AngleOf(m);
      collider.ownBody_ = world_->CreateBody(&def);
      collider.lastPose_ = m;
      collider.hasPose_ = true;
    } else if (!collider.hasPose_ || !SamePose(m, collider.lastPose_)) {
      collider.ownBody_->SetTransform(ToMetres({m.tx, m.ty}), AngleOf(m));
      collider.lastPose_ = m;
      collider.hasPose_ = true;
    }
    target = collider.ownBody_;
  } else if (collider.ownBody_) {
    ColliderShapes::Destroy(collider, *world_);
  }
  if (ColliderShapes::Sync(collider, *target, m, unitsPerMetre_, keyScratch_) && attached) attached->massDirty_ = true;
  int layer = collider.gameObject()->layer();
  if (layer != collider.layer_) {
    collider.layer_ = layer;
    for (b2Fixture* f : collider.fixtures_) f->Refilter();
  }
}

void PhysicsWorld::ApplyMass(Rigidbody2D& body) {
  body.massDirty_ = false;
  b2Body* b = body.body_;
  if (!b || b->GetType() != b2_dynamicBody) return;
  b->ResetMassData();
  if (body.useAutoMass_) return;
  b2MassData md;
  b->GetMassData(&md);
  float mass = body.mass_ > 1e-6f ? body.mass_ : 1e-6f;
  if (md.mass > 0) md.I *= mass / md.mass;
  md.mass = mass;
  b->SetMassData(&md);
}

void PhysicsWorld::ApplyBuoyancy() {
  for (auto& h : effectors_) {
    BuoyancyEffector2D* effector = h.Get();
    if (!effector) continue;
    Buoyancy::Apply(*effector, *world_, layers_, unitsPerMetre_, candidatesScratch_);
  }
}

void PhysicsWorld::WriteBack() {
  for (auto& h : bodies_) {
    Rigidbody2D* body = h.Get();
    if (!body || !body->body_) continue;
    b2Body* b = body->body_;
    if (b->GetType() == b2_staticBody || !b->IsAwake()) continue;
    if (b->GetType() == b2_kinematicBody && b->GetLinearVelocity().LengthSquared() == 0 && b->GetAngularVelocity() == 0)
      continue;
    Transform* t = body->transform();
    b2Vec2 p = b->GetPosition();
    Vector3 current = t->position();
    t->SetPosition({p.x * unitsPerMetre_, p.y * unitsPerMetre_, current.z});
    if (!body->freezeRotation_) t->SetEulerZ(b->GetAngle() * kDegrees);
    body->lastPose_ = t->LocalToWorld();
    body->hasPose_ = true;
  }
}

}  // namespace engine
