#include "engine/physics/Physics2D.h"

#include "PhysicsWorld.h"

namespace engine {

void Physics2D::SetGravity(Vector2 g) { PhysicsWorld::Get().SetGravity(g); }

void Physics2D::IgnoreLayerCollision(int layerA, int layerB, bool ignore) {
  PhysicsWorld::Get().SetLayerCollision(layerA, layerB, !ignore);
}

bool Physics2D::GetIgnoreLayerCollision(int layerA, int layerB) {
  return !PhysicsWorld::Get().layers().Collide(layerA, layerB);
}

}  // namespace engine
