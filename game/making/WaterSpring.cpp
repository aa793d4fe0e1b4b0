/*
 * Moves one spring by a damped force and copies its height onto its outline point. Init has to run
 * once the object is parented and placed, as the index and rest height come from there; after that
 * the controller calls WaveSpringUpdate and then WavePointUpdate in each physics step.
 */
#include "game/making/WaterSpring.h"

#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/physics/Collider2D.h"

void WaterSpring::Init(engine::SpriteShapeController* controller) {
  // The + 1 skips outline point 0, the lower left corner.
  waveIndex = gameObject()->GetSiblingIndex() + 1;
  velocity = 0;
  spriteShapeController = controller;
  height = targetHeight = transform()->localPosition().y;
}

void WaterSpring::WaveSpringUpdate(float springStiffness, float dampening) {
  engine::Vector3 p = transform()->localPosition();
  // With stiffness 0.1, a spring at rest speed 0 and 1 unit too high gets force -0.1 and moves
  // down 0.1 in this same step.
  force = -dampening * velocity - springStiffness * (p.y - targetHeight);
  height = p.y;
  velocity += force;
  transform()->SetLocalPosition({p.x, p.y + velocity, p.z});
}

void WaterSpring::WavePointUpdate() {
  auto* shape = spriteShapeController.Get();
  if (!shape) return;
  engine::Spline& spline = shape->spline();
  if (waveIndex < 0 || waveIndex >= spline.GetPointCount()) return;
  engine::Vector3 point = spline.GetPosition(waveIndex);
  spline.SetPosition(waveIndex, {point.x, transform()->localPosition().y, point.z});
}

// A body falling at -6 with resistance 30 adds -0.2; resistance must not be 0.
void WaterSpring::OnTriggerEnter2D(engine::Collider2D& other) { velocity += other.velocity().y / resistance; }

void WaterSpring::RegisterComponent() {
  engine::ComponentRegistry::Instance()
      .Register<WaterSpring>("WaterSpring")
      .Field("waveIndex", &WaterSpring::waveIndex)
      .Field("spriteShapeController", &WaterSpring::spriteShapeController)
      .Field("velocity", &WaterSpring::velocity)
      .Field("height", &WaterSpring::height)
      .Field("targetHeight", &WaterSpring::targetHeight)
      .Field("resistance", &WaterSpring::resistance);
}
