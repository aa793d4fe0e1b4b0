#include "engine/physics/BuoyancyEffector2D.h"

#include "PhysicsWorld.h"
#include "engine/Transform.h"

namespace engine {

void BuoyancyEffector2D::OnEnable() { PhysicsWorld::Get().AddEffector(this); }
void BuoyancyEffector2D::OnDisable() { PhysicsWorld::Get().RemoveEffector(this); }

float BuoyancyEffector2D::SurfaceWorldY() const { return transform()->TransformPoint({0, surfaceLevel, 0}).y; }

}  // namespace engine
