/*
 * Computes where objects stand: a 2D affine matrix with a separate scale and offset for z, chained
 * from parent to child. World matrix, inverse and rectangle are cached, each valid while its own
 * version equals geometryVersion_. Methods here that write placement fields directly call
 * Changed() afterwards. A RectTransform derives its local x and y from the parent's rectangle, its
 * anchors and anchored_, so its setters convert back to the anchored position.
 */
#include "engine/Transform.h"

#include <cmath>
#include <numbers>

#include "engine/GameObject.h"

namespace engine {
namespace {

// Brings an angle into 0 up to but not including 360. fmod keeps the sign of its input, so -90
// stays -90 and needs the added turn to become 270.
float Normalise360(float degrees) {
  float r = std::fmod(degrees, 360.0f);
  if (r < 0) r += 360.0f;
  if (r >= 360.0f) r = 0;  // fmod of a value just below 0 can round up to 360
  return r;
}

}  // namespace

// The right-hand matrix is applied first, so a world matrix is parent * local. For z, a parent
// with scale 2 and offset 1 takes a child offset of 3 to 2 * 3 + 1 = 7.
Affine2D Affine2D::operator*(const Affine2D& o) const {
  Affine2D r;
  r.a = a * o.a + c * o.b;
  r.b = b * o.a + d * o.b;
  r.c = a * o.c + c * o.d;
  r.d = b * o.c + d * o.d;
  r.tx = a * o.tx + c * o.ty + tx;
  r.ty = b * o.tx + d * o.ty + ty;
  r.sz = sz * o.sz;
  r.tz = sz * o.tz + tz;
  return r;
}

Affine2D Affine2D::Inverse() const {
  Affine2D r;
  float det = a * d - b * c;
  if (det == 0) det = 1e-12f;  // a zero scale collapses the plane; keep the result finite
  r.a = d / det;
  r.b = -b / det;
  r.c = -c / det;
  r.d = a / det;
  // The offset is undone after the linear part, so it goes through the inverted matrix. With scale
  // 2 and tx 10, r.a is 0.5 and r.tx is -5, which takes x = 10 back to 0.
  r.tx = -(r.a * tx + r.c * ty);
  r.ty = -(r.b * tx + r.d * ty);
  r.sz = sz != 0 ? 1 / sz : 1e12f;
  r.tz = -tz * r.sz;
  return r;
}

float Transform::localEulerZ() const { return Normalise360(localRotationZ_); }

Transform* Transform::parent() const {
  auto* p = gameObject() ? gameObject()->parent() : nullptr;
  return p ? p->transform() : nullptr;
}

// Scale is applied before rotation. At 90 degrees with scale (2, 1), the x axis becomes about (0,
// 2) and the y axis about (-1, 0).
Affine2D Affine2D::Placement(Vector3 position, float degrees, Vector3 scale) {
  float rad = degrees * std::numbers::pi_v<float> / 180.0f;
  float cs = std::cos(rad), sn = std::sin(rad);
  Affine2D m;
  m.a = cs * scale.x;
  m.b = sn * scale.x;
  m.c = -sn * scale.y;
  m.d = cs * scale.y;
  m.tx = position.x;
  m.ty = position.y;
  m.sz = scale.z;
  m.tz = position.z;
  return m;
}

Affine2D Transform::LocalMatrix() const { return Affine2D::Placement(localPosition(), localRotationZ_, localScale_); }

const Affine2D& Transform::LocalToWorld() const {
  if (worldVersion_ != geometryVersion_) {
    Transform* p = parent();
    // The parent refreshes its own matrix first through the same call, so a stale chain is rebuilt
    // from the root down.
    world_ = p ? p->LocalToWorld() * LocalMatrix() : LocalMatrix();
    worldVersion_ = geometryVersion_;
  }
  return world_;
}

const Affine2D& Transform::WorldToLocal() const {
  if (inverseVersion_ != geometryVersion_) {
    worldInverse_ = LocalToWorld().Inverse();
    inverseVersion_ = geometryVersion_;
  }
  return worldInverse_;
}

Vector3 Transform::position() const { return LocalToWorld().Apply({0, 0, 0}); }

void Transform::SetPosition(Vector3 world) {
  Transform* p = parent();
  // The stored position is relative to the parent, so the world point is first taken into the
  // parent's space.
  SetLocalPosition(p ? p->InverseTransformPoint(world) : world);
}

float Transform::eulerZ() const {
  float z = localRotationZ_;
  // Adds the raw angles up the chain and wraps once at the end: 100 under a parent of 300 gives
  // 400, so 40.
  for (Transform* p = parent(); p; p = p->parent()) z += p->localRotationZ_;
  return Normalise360(z);
}

void Transform::SetEulerZ(float degrees) {
  float parentZ = 0;
  for (Transform* p = parent(); p; p = p->parent()) parentZ += p->localRotationZ_;
  // With parents adding up to 30, a wanted world angle of 90 is stored as 60.
  SetLocalEulerZ(degrees - parentZ);
}

Vector3 Transform::lossyScale() const {
  Vector3 s = localScale_;
  for (Transform* p = parent(); p; p = p->parent()) s = s.Scale(p->localScale_);
  return s;
}

void Transform::CopyPlacementFrom(const Transform& original) {
  localPosition_ = original.localPosition_;
  localRotationZ_ = original.localRotationZ_;
  localScale_ = original.localScale_;
  Changed();
}

// ---- RectTransform ----------------------------------------------------------------------

Vector2 RectTransform::ParentSize() const {
  auto* p = gameObject() && gameObject()->parent() ? gameObject()->parent()->rectTransform() : nullptr;
  // A parent without a RectTransform counts as size zero, so stretched anchors add nothing to the
  // size.
  return p ? p->size() : Vector2{0, 0};
}

Vector2 RectTransform::AnchorReference() const {
  auto* p = gameObject() && gameObject()->parent() ? gameObject()->parent()->rectTransform() : nullptr;
  if (!p) return {0, 0};
  Rect pr = p->rect();
  // The reference point lies between the anchors at the pivot's share. In a parent 200 wide with a
  // centred pivot, pr.x is -100; anchors 0 and 1 with pivot 0.5 give -100 + 200 * 0.5 = 0.
  float ax = anchorMin_.x + (anchorMax_.x - anchorMin_.x) * pivot_.x;
  float ay = anchorMin_.y + (anchorMax_.y - anchorMin_.y) * pivot_.y;
  return {pr.x + pr.width * ax, pr.y + pr.height * ay};
}

RectTransform::Rect RectTransform::rect() const {
  if (rectVersion_ != geometryVersion_) {
    Vector2 ps = ParentSize();
    // sizeDelta is added to the span between the anchors. A delta of -20 with anchors 0 and 1 in a
    // parent 200 wide gives 180, and pivot 0.5 then puts the left edge at -90.
    float w = sizeDelta_.x + (anchorMax_.x - anchorMin_.x) * ps.x;
    float h = sizeDelta_.y + (anchorMax_.y - anchorMin_.y) * ps.y;
    rect_ = {-pivot_.x * w, -pivot_.y * h, w, h};
    rectVersion_ = geometryVersion_;
  }
  return rect_;
}

Vector2 RectTransform::anchoredPosition() const { return anchored_; }
void RectTransform::SetAnchoredPosition(Vector2 p) { Assign(anchored_, p); }

Vector3 RectTransform::localPosition() const {
  Vector2 ref = AnchorReference();
  return {ref.x + anchored_.x, ref.y + anchored_.y, localPosition_.z};
}

void RectTransform::SetLocalPosition(Vector3 p) {
  Vector2 ref = AnchorReference();
  Vector2 anchored{p.x - ref.x, p.y - ref.y};
  // An unchanged position returns early, so caches are not made stale for nothing.
  if (anchored == anchored_ && p.z == localPosition_.z) return;
  anchored_ = anchored;
  localPosition_.z = p.z;
  Changed();
}

// Anchor and pivot changes keep the anchored position, so the rectangle moves with them
// (screens animate pivots and rely on that).
void RectTransform::SetAnchorMin(Vector2 v) { Assign(anchorMin_, v); }
void RectTransform::SetAnchorMax(Vector2 v) { Assign(anchorMax_, v); }
void RectTransform::SetPivot(Vector2 v) { Assign(pivot_, v); }
void RectTransform::SetSizeDelta(Vector2 v) { Assign(sizeDelta_, v); }

void RectTransform::CopyPlacementFrom(const Transform& original) {
  Transform::CopyPlacementFrom(original);
  // Anchors, pivot and size are taken over only from another RectTransform. They are written after
  // the base class has signalled its change, so a second signal is needed.
  if (auto* rect = dynamic_cast<const RectTransform*>(&original)) {
    anchorMin_ = rect->anchorMin_;
    anchorMax_ = rect->anchorMax_;
    pivot_ = rect->pivot_;
    sizeDelta_ = rect->sizeDelta_;
    anchored_ = rect->anchored_;
    Changed();
  }
}

void RectTransform::SetSizeWithCurrentAnchors(bool horizontal, float value) {
  Vector2 ps = ParentSize();
  Vector2 size = sizeDelta_;
  // Solves the size formula of rect() for sizeDelta: a width of 180 in a parent of 200 with
  // anchors 0 and 1 needs -20.
  if (horizontal) size.x = value - (anchorMax_.x - anchorMin_.x) * ps.x;
  else size.y = value - (anchorMax_.y - anchorMin_.y) * ps.y;
  SetSizeDelta(size);
}

}  // namespace engine
