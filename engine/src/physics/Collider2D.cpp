#include "engine/physics/Collider2D.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "../geometry/PolygonMath.h"
#include "PhysicsWorld.h"
#include "engine/GameObject.h"
#include "engine/physics/Rigidbody2D.h"

namespace engine {
namespace {

Bounds2D BoundsOf(const Affine2D& m, const Vector2* local, std::size_t n) {
  float inf = std::numeric_limits<float>::infinity();
  Vector2 lo{inf, inf}, hi{-inf, -inf};
  for (std::size_t i = 0; i < n; ++i) {
    Vector3 p = m.Apply({local[i].x, local[i].y, 0});
    lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
    hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
  }
  if (n == 0) lo = hi = {m.tx, m.ty};
  return {{(lo.x + hi.x) / 2, (lo.y + hi.y) / 2, 0}, {hi.x - lo.x, hi.y - lo.y, 0}};
}

Vector2 ToLocal(const Transform* t, Vector2 world) {
  Vector3 p = t->InverseTransformPoint({world.x, world.y, 0});
  return {p.x, p.y};
}

}  // namespace

void Collider2D::OnEnable() { PhysicsWorld::Get().AddCollider(this); }
void Collider2D::OnDisable() { PhysicsWorld::Get().RemoveCollider(this); }

Rigidbody2D* Collider2D::attachedRigidbody() const {
  for (GameObject* go = gameObject(); go; go = go->parent())
    for (const auto& c : go->components())
      if (auto* body = dynamic_cast<Rigidbody2D*>(c.get()); body && body->isActiveAndEnabled()) return body;
  return nullptr;
}

Vector2 Collider2D::velocity() const {
  Rigidbody2D* body = attachedRigidbody();
  return body ? body->velocity() : Vector2{};
}

// ---- circle -----------------------------------------------------------------------------

Vector2 CircleCollider2D::worldCenter() const {
  Vector3 p = transform()->TransformPoint({offset.x, offset.y, 0});
  return {p.x, p.y};
}

float CircleCollider2D::worldRadius() const {
  Affine2D m = transform()->LocalToWorld();
  return std::fabs(radius) * std::max(std::hypot(m.a, m.b), std::hypot(m.c, m.d));
}

bool CircleCollider2D::OverlapPoint(Vector2 worldPoint) const {
  return (worldPoint - worldCenter()).Magnitude() <= worldRadius();
}

Bounds2D CircleCollider2D::bounds() const {
  Vector2 c = worldCenter();
  float r = worldRadius();
  return {{c.x, c.y, 0}, {2 * r, 2 * r, 0}};
}

// ---- box --------------------------------------------------------------------------------

bool BoxCollider2D::OverlapPoint(Vector2 worldPoint) const {
  Vector2 p = ToLocal(transform(), worldPoint) - offset;
  return std::fabs(p.x) <= std::fabs(size.x) / 2 && std::fabs(p.y) <= std::fabs(size.y) / 2;
}

Bounds2D BoxCollider2D::bounds() const {
  Vector2 h = size * 0.5f;
  Vector2 corners[4] = {offset + Vector2{-h.x, -h.y}, offset + Vector2{h.x, -h.y}, offset + Vector2{h.x, h.y},
                        offset + Vector2{-h.x, h.y}};
  return BoundsOf(transform()->LocalToWorld(), corners, 4);
}

// ---- polygon ----------------------------------------------------------------------------

bool PolygonCollider2D::OverlapPoint(Vector2 worldPoint) const {
  return points.size() >= 3 && polygon::Contains(points, ToLocal(transform(), worldPoint) - offset);
}

Bounds2D PolygonCollider2D::bounds() const {
  std::vector<Vector2> shifted;
  shifted.reserve(points.size());
  for (Vector2 p : points) shifted.push_back(p + offset);
  return BoundsOf(transform()->LocalToWorld(), shifted.data(), shifted.size());
}

}  // namespace engine
