#include "Buoyancy.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "ColliderShapes.h"
#include "PhysicsWorld.h"
#include "engine/GameObject.h"

namespace engine {
namespace {

class AreaQuery final : public b2QueryCallback {
 public:
  explicit AreaQuery(std::vector<b2Fixture*>& out) : out_(out) {}
  bool ReportFixture(b2Fixture* fixture) override {
    if (!fixture->IsSensor() && fixture->GetBody()->GetType() == b2_dynamicBody) out_.push_back(fixture);
    return true;
  }

 private:
  std::vector<b2Fixture*>& out_;
};

Buoyancy::Submerged CircleBelow(b2Vec2 c, float r, b2Vec2 up, float level) {
  float d = b2Dot(c, up) - level;  // height of the centre above the surface
  if (d >= r) return {};
  float pi = std::numbers::pi_v<float>;
  if (d <= -r) return {pi * r * r, c};
  float chord = std::sqrt(std::max(0.0f, r * r - d * d));
  float area = r * r * std::acos(d / r) - d * chord;
  float depth = area > 0 ? 2.0f * chord * chord * chord / (3.0f * area) : 0;  // below the centre
  return {area, c - depth * up};
}

Buoyancy::Submerged PolygonBelow(const b2Fixture& f, b2Vec2 up, float level) {
  auto* poly = static_cast<const b2PolygonShape*>(f.GetShape());
  const b2Body* body = f.GetBody();
  b2Vec2 in[b2_maxPolygonVertices];
  b2Vec2 out[2 * b2_maxPolygonVertices];
  int n = poly->m_count, m = 0;
  for (int i = 0; i < n; ++i) in[i] = body->GetWorldPoint(poly->m_vertices[i]);
  // One clipping plane: keep what lies below the surface.
  for (int i = 0; i < n; ++i) {
    b2Vec2 p = in[i], q = in[(i + 1) % n];
    float dp = b2Dot(p, up) - level, dq = b2Dot(q, up) - level;
    if (dp <= 0) out[m++] = p;
    if ((dp < 0) != (dq < 0) && dp != dq) out[m++] = p + (dp / (dp - dq)) * (q - p);
  }
  if (m < 3) return {};
  float twice = 0;
  b2Vec2 sum(0, 0);
  for (int i = 0; i < m; ++i) {
    b2Vec2 p = out[i], q = out[(i + 1) % m];
    float cross = p.x * q.y - q.x * p.y;
    twice += cross;
    sum += cross * (p + q);
  }
  if (std::fabs(twice) < 1e-12f) return {};
  return {std::fabs(twice) / 2, (1.0f / (3.0f * twice)) * sum};
}

}  // namespace

Buoyancy::Submerged Buoyancy::Below(const b2Fixture& fixture, b2Vec2 up, float level) {
  if (fixture.GetShape()->GetType() == b2Shape::e_circle) {
    auto* circle = static_cast<const b2CircleShape*>(fixture.GetShape());
    return CircleBelow(fixture.GetBody()->GetWorldPoint(circle->m_p), circle->m_radius, up, level);
  }
  return PolygonBelow(fixture, up, level);
}

void Buoyancy::Apply(BuoyancyEffector2D& effector, b2World& world, const LayerMatrix& layers, float upm,
                     std::vector<b2Fixture*>& scratch) {
  b2Vec2 g = world.GetGravity();
  float gLength = g.Length();
  if (gLength <= 0) return;
  b2Vec2 up = (-1.0f / gLength) * g;
  // The surface passes through the effector's (0, surfaceLevel), across gravity.
  Vector3 sp = effector.transform()->TransformPoint({0, effector.surfaceLevel, 0});
  float level = b2Dot(b2Vec2(sp.x / upm, sp.y / upm), up);
  int effectorLayer = effector.gameObject()->layer();

  scratch.clear();
  AreaQuery query(scratch);
  std::size_t areaStart = 0;
  for (const auto& component : effector.gameObject()->components()) {
    auto* area = dynamic_cast<Collider2D*>(component.get());
    if (!area || !area->usedByEffector || !area->isActiveAndEnabled()) continue;
    for (b2Fixture* zone : ColliderShapes::Fixtures(*area)) {
      areaStart = scratch.size();
      world.QueryAABB(&query, zone->GetAABB(0));
      // Keep only what really overlaps this part of the area.
      auto keep =
          std::remove_if(scratch.begin() + static_cast<std::ptrdiff_t>(areaStart), scratch.end(), [&](b2Fixture* f) {
            return f->GetBody() == zone->GetBody() ||
                   !b2TestOverlap(zone->GetShape(), 0, f->GetShape(), 0, zone->GetBody()->GetTransform(),
                                  f->GetBody()->GetTransform());
          });
      scratch.erase(keep, scratch.end());
    }
  }
  std::sort(scratch.begin(), scratch.end());
  scratch.erase(std::unique(scratch.begin(), scratch.end()), scratch.end());

  for (b2Fixture* f : scratch) {
    auto* collider = reinterpret_cast<Collider2D*>(f->GetUserData().pointer);
    if (!layers.Collide(effectorLayer, collider->gameObject()->layer())) continue;
    Submerged part = Below(*f, up, level);
    if (part.area <= 0) continue;
    b2Body* body = f->GetBody();
    float lift = effector.density * part.area * gLength * body->GetGravityScale();
    body->ApplyForce(lift * up, part.centroid, true);
    // Drag in proportion to the submerged share of the body's mass.
    float bodyArea = 0;
    for (b2Fixture* g2 = body->GetFixtureList(); g2; g2 = g2->GetNext())
      if (!g2->IsSensor()) bodyArea += ColliderShapes::Area(*g2);
    if (bodyArea <= 0) continue;
    float share = part.area / bodyArea;
    b2Vec2 v = body->GetLinearVelocityFromWorldPoint(part.centroid);
    body->ApplyForce((-effector.linearDrag * body->GetMass() * share) * v, part.centroid, true);
    float centralInertia = body->GetInertia() - body->GetMass() * body->GetLocalCenter().LengthSquared();
    body->ApplyTorque(-effector.angularDrag * centralInertia * share * body->GetAngularVelocity(), true);
  }
}

}  // namespace engine
