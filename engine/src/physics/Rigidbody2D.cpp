/*
 * Keeps a body's settings and hands them to its Box2D body while it has one. Enabling and
 * disabling add it to and remove it from the physics world. A velocity set without a Box2D body is
 * kept in a pending field, and changes of type or gravity scale go through the world's
 * RefreshBody.
 */
#include "engine/physics/Rigidbody2D.h"

#include "PhysicsWorld.h"
#include "engine/ComponentRegistry.h"

namespace engine {

void Rigidbody2D::OnEnable() { PhysicsWorld::Get().AddBody(this); }
void Rigidbody2D::OnDisable() { PhysicsWorld::Get().RemoveBody(this); }

void Rigidbody2D::SetBodyType(RigidbodyType2D type) {
  if (type == bodyType_) return;
  bodyType_ = type;
  if (type != RigidbodyType2D::Dynamic) pendingVelocity_ = {}, pendingAngularVelocity_ = 0;
  if (body_) PhysicsWorld::Get().RefreshBody(*this);
}

Vector2 Rigidbody2D::velocity() const {
  if (!body_) return pendingVelocity_;
  b2Vec2 v = body_->GetLinearVelocity();
  return {v.x, v.y};
}

void Rigidbody2D::SetVelocity(Vector2 v) {
  if (bodyType_ == RigidbodyType2D::Static) return;
  // Stored even with a live body, though velocity() then answers from Box2D.
  pendingVelocity_ = v;
  if (body_) body_->SetLinearVelocity({v.x, v.y});
}

void Rigidbody2D::AddForce(Vector2 force, ForceMode2D mode) {
  // Without a live dynamic body a force is dropped, not kept as a velocity is.
  if (!body_ || bodyType_ != RigidbodyType2D::Dynamic) return;
  if (mode == ForceMode2D::Impulse) body_->ApplyLinearImpulseToCenter({force.x, force.y}, true);
  else body_->ApplyForceToCenter({force.x, force.y}, true);
}

void Rigidbody2D::SetMass(float kilograms) {
  mass_ = kilograms;
  // Only flagged here: unlike the gravity scale, this call touches no Box2D body.
  massDirty_ = true;
}

void Rigidbody2D::SetGravityScale(float scale) {
  gravityScale_ = scale;
  if (body_) PhysicsWorld::Get().RefreshBody(*this);
}

void Rigidbody2D::Register(ComponentRegistry& registry) {
  registry.Register<Rigidbody2D>("Rigidbody2D")
      .Field("bodyType", &Rigidbody2D::bodyType_)
      .Field("mass", &Rigidbody2D::mass_)
      .Field("useAutoMass", &Rigidbody2D::useAutoMass_)
      .Field("gravityScale", &Rigidbody2D::gravityScale_)
      .Field("drag", &Rigidbody2D::drag_)
      .Field("angularDrag", &Rigidbody2D::angularDrag_)
      .Field("freezeRotation", &Rigidbody2D::freezeRotation_);
}

}  // namespace engine
