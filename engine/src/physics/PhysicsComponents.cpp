#include "PhysicsComponents.h"

#include "engine/physics/BuoyancyEffector2D.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"

namespace engine {
namespace {

template <class C>
ComponentRegistry::Builder<C> ColliderFields(ComponentRegistry::Builder<C> b) {
  return b.Field("offset", &Collider2D::offset)
      .Field("isTrigger", &Collider2D::isTrigger)
      .Field("usedByEffector", &Collider2D::usedByEffector)
      .Field("density", &Collider2D::density)
      .Field("friction", &Collider2D::friction)
      .Field("bounciness", &Collider2D::bounciness);
}

}  // namespace

void RegisterPhysicsComponents(ComponentRegistry& registry) {
  Rigidbody2D::Register(registry);
  ColliderFields(registry.Register<CircleCollider2D>("CircleCollider2D")).Field("radius", &CircleCollider2D::radius);
  ColliderFields(registry.Register<BoxCollider2D>("BoxCollider2D")).Field("size", &BoxCollider2D::size);
  ColliderFields(registry.Register<PolygonCollider2D>("PolygonCollider2D")).Field("points", &PolygonCollider2D::points);
  registry.Register<BuoyancyEffector2D>("BuoyancyEffector2D")
      .Field("surfaceLevel", &BuoyancyEffector2D::surfaceLevel)
      .Field("density", &BuoyancyEffector2D::density)
      .Field("linearDrag", &BuoyancyEffector2D::linearDrag)
      .Field("angularDrag", &BuoyancyEffector2D::angularDrag);
}

}  // namespace engine
