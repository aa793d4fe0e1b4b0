#include "ColliderShapes.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "../geometry/PolygonMath.h"

namespace engine {
namespace {

enum Tag : int { kCircle = 1, kBox = 2, kPolygon = 3 };

// The collider's local space relative to the body's frame, in world units.
Affine2D RelativeTo(const b2Body& body, const Affine2D& m, float upm) {
  const b2Transform& xf = body.GetTransform();
  Affine2D inv;  // the inverse of the body's rigid placement, in world units
  inv.a = xf.q.c;
  inv.b = -xf.q.s;
  inv.c = xf.q.s;
  inv.d = xf.q.c;
  float px = xf.p.x * upm, py = xf.p.y * upm;
  inv.tx = -(inv.a * px + inv.c * py);
  inv.ty = -(inv.b * px + inv.d * py);
  return inv * m;
}

void AppendKey(const Collider2D& c, const Affine2D& rel, float upm, std::vector<float>& key) {
  key.clear();
  key.insert(key.end(), {rel.a, rel.b, rel.c, rel.d, rel.tx, rel.ty, upm, c.offset.x, c.offset.y,
                         c.isTrigger ? 1.0f : 0.0f, c.density, c.friction, c.bounciness});
  if (auto* circle = dynamic_cast<const CircleCollider2D*>(&c)) {
    key.insert(key.end(), {float(kCircle), circle->radius});
  } else if (auto* box = dynamic_cast<const BoxCollider2D*>(&c)) {
    key.insert(key.end(), {float(kBox), box->size.x, box->size.y});
  } else if (auto* poly = dynamic_cast<const PolygonCollider2D*>(&c)) {
    key.push_back(float(kPolygon));
    for (Vector2 p : poly->points) key.insert(key.end(), {p.x, p.y});
  }
}

// Matrix entries must match closely; positions and sizes (world units) to a hundredth,
// which is far below what shows and far above the noise of writing a body back.
bool SameKey(const std::vector<float>& x, const std::vector<float>& y) {
  if (x.size() != y.size()) return false;
  for (std::size_t i = 0; i < x.size(); ++i) {
    float eps = i < 4 ? 1e-5f : 1e-2f;
    if (std::fabs(x[i] - y[i]) > eps) return false;
  }
  return true;
}

// Box2D stops the process on a polygon it cannot hull: points that weld together or line
// up, or numbers so large (or not finite) that its arithmetic overflows. A piece is cut to
// its convex hull here first, each corner turning well above rounding, so that Box2D's own
// hull of the points is the same; a piece with less (a scale tweened to zero, an outline
// from a bad layout) simply has no fixture until it changes.
constexpr float kFarthest = 1e6f;    // metres
constexpr float kClearTurn = 1e-5f;  // the sine of the smallest corner kept

bool ClearLeftTurn(const b2Vec2& o, const b2Vec2& a, const b2Vec2& b) {
  b2Vec2 r = a - o, v = b - o;
  return b2Cross(r, v) > kClearTurn * r.Length() * v.Length();
}

std::vector<b2Vec2> ClearHull(std::vector<b2Vec2> pts) {
  if (pts.size() < 3) return {};
  for (const b2Vec2& p : pts)
    if (!(std::fabs(p.x) <= kFarthest && std::fabs(p.y) <= kFarthest)) return {};
  std::sort(pts.begin(), pts.end(),
            [](const b2Vec2& a, const b2Vec2& b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
  // Lower then upper chain, counter-clockwise; repeated and near-collinear points drop out.
  std::vector<b2Vec2> hull;
  for (int pass = 0; pass < 2; ++pass) {
    const std::size_t start = hull.size();
    for (std::size_t i = 0; i < pts.size(); ++i) {
      const b2Vec2& p = pass == 0 ? pts[i] : pts[pts.size() - 1 - i];
      while (hull.size() >= start + 2 && !ClearLeftTurn(hull[hull.size() - 2], hull.back(), p)) hull.pop_back();
      hull.push_back(p);
    }
    hull.pop_back();  // each chain's last point starts the other
  }
  for (std::size_t i = 0; i < hull.size(); ++i)
    if (!ClearLeftTurn(hull[i], hull[(i + 1) % hull.size()], hull[(i + 2) % hull.size()])) return {};
  return hull;
}

bool Usable(const std::vector<b2Vec2>& pts) {
  if (pts.size() < 3 || pts.size() > static_cast<std::size_t>(b2_maxPolygonVertices)) return false;
  float twice = 0;
  for (std::size_t i = 0; i < pts.size(); ++i) {
    const b2Vec2& p = pts[i];
    const b2Vec2& q = pts[(i + 1) % pts.size()];
    twice += b2Cross(p - pts[0], q - pts[0]);
    for (std::size_t j = i + 1; j < pts.size(); ++j)
      if (b2DistanceSquared(p, pts[j]) < 0.25f * b2_linearSlop * b2_linearSlop) return false;
  }
  return std::fabs(twice) / 2 > b2_linearSlop * b2_linearSlop;
}

void AddPolygon(b2Body& body, const std::vector<b2Vec2>& piece, b2FixtureDef def, std::vector<b2Fixture*>& out) {
  std::vector<b2Vec2> pts = ClearHull(piece);
  if (!Usable(pts)) return;
  b2PolygonShape shape;
  shape.Set(pts.data(), static_cast<int32>(pts.size()));
  def.shape = &shape;
  out.push_back(body.CreateFixture(&def));
}

void Build(Collider2D& c, b2Body& body, const Affine2D& rel, float upm, std::vector<b2Fixture*>& out) {
  b2FixtureDef def;
  def.density = c.isTrigger ? 0.0f : std::max(0.0f, c.density);
  def.friction = c.friction;
  def.restitution = c.bounciness;
  def.isSensor = c.isTrigger;
  def.userData.pointer = reinterpret_cast<uintptr_t>(&c);
  auto toBody = [&](Vector2 local) {
    Vector3 p = rel.Apply({local.x, local.y, 0});
    return b2Vec2(p.x / upm, p.y / upm);
  };
  if (auto* circle = dynamic_cast<CircleCollider2D*>(&c)) {
    float axis = std::max(std::hypot(rel.a, rel.b), std::hypot(rel.c, rel.d));
    float r = std::fabs(circle->radius) * axis / upm;
    if (r < b2_linearSlop) return;
    b2CircleShape shape;
    shape.m_p = toBody(c.offset);
    shape.m_radius = r;
    def.shape = &shape;
    out.push_back(body.CreateFixture(&def));
  } else if (auto* box = dynamic_cast<BoxCollider2D*>(&c)) {
    Vector2 h = box->size * 0.5f, o = c.offset;
    AddPolygon(body,
               {toBody({o.x - h.x, o.y - h.y}), toBody({o.x + h.x, o.y - h.y}), toBody({o.x + h.x, o.y + h.y}),
                toBody({o.x - h.x, o.y + h.y})},
               def, out);
  } else if (auto* poly = dynamic_cast<PolygonCollider2D*>(&c)) {
    std::vector<Vector2> local;
    local.reserve(poly->points.size());
    for (Vector2 p : poly->points) local.push_back(p + c.offset);
    if (local.size() <= static_cast<std::size_t>(b2_maxPolygonVertices) && polygon::IsConvex(local)) {
      std::vector<b2Vec2> pts;
      for (Vector2 p : local) pts.push_back(toBody(p));
      AddPolygon(body, pts, def, out);
    } else {
      for (auto& tri : polygon::Triangulate(local))
        AddPolygon(body, {toBody(tri[0]), toBody(tri[1]), toBody(tri[2])}, def, out);
    }
  }
}

}  // namespace

void ColliderShapes::Forget(Collider2D& collider) {
  collider.fixtures_.clear();
  collider.shapeKey_.clear();
  collider.attached_ = nullptr;
}

void ColliderShapes::Destroy(Collider2D& collider, b2World& world) {
  for (b2Fixture* f : collider.fixtures_) f->GetBody()->DestroyFixture(f);
  collider.fixtures_.clear();
  collider.shapeKey_.clear();
  if (collider.ownBody_) {
    world.DestroyBody(collider.ownBody_);
    collider.ownBody_ = nullptr;
    collider.hasPose_ = false;
  }
}

bool ColliderShapes::Sync(Collider2D& collider, b2Body& target, const Affine2D& m, float upm, std::vector<float>& key) {
  Affine2D rel = RelativeTo(target, m, upm);
  AppendKey(collider, rel, upm, key);
  bool onTarget = collider.fixtures_.empty() || collider.fixtures_.front()->GetBody() == &target;
  if (onTarget && !collider.shapeKey_.empty() && SameKey(key, collider.shapeKey_)) return false;
  for (b2Fixture* f : collider.fixtures_) f->GetBody()->DestroyFixture(f);
  collider.fixtures_.clear();
  Build(collider, target, rel, upm, collider.fixtures_);
  collider.shapeKey_ = key;
  return true;
}

float ColliderShapes::Area(const b2Fixture& fixture) {
  const b2Shape* shape = fixture.GetShape();
  if (shape->GetType() == b2Shape::e_circle) return std::numbers::pi_v<float> * shape->m_radius * shape->m_radius;
  auto* poly = static_cast<const b2PolygonShape*>(shape);
  float twice = 0;
  for (int32 i = 0; i < poly->m_count; ++i) {
    const b2Vec2& p = poly->m_vertices[i];
    const b2Vec2& q = poly->m_vertices[(i + 1) % poly->m_count];
    twice += p.x * q.y - q.x * p.y;
  }
  return std::fabs(twice) / 2;
}

}  // namespace engine
