/*
 * Slides a content rectangle behind a viewport, either by dragging or by a normalized position
 * from 0 to 1 on each axis. Measurements go through Bounds, in the viewport's space, and the
 * resulting shift is converted to the content's parent space before the anchored position changes.
 * A drag depends on order: OnBeginDrag records the pointer and content positions, OnDrag works
 * from those records, and OnEndDrag ends it. Listeners are told after the content has moved.
 */
#include "engine/ui/ScrollRect.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/ui/RectTransformUtility.h"

namespace engine {

RectTransform* ScrollRect::Viewport() const {
  if (auto* v = viewport.Get()) return v;
  return gameObject()->rectTransform();
}

// Content is dereferenced without a test here, so it must resolve before the call.
void ScrollRect::Bounds(float& cMin, float& cMax, float& vMin, float& vMax, int axis) const {
  RectTransform* v = Viewport();
  RectTransform* c = content.Get();
  auto vr = v->rect();
  vMin = axis == 0 ? vr.x : vr.y;
  vMax = vMin + (axis == 0 ? vr.width : vr.height);
  // The content's rectangle in the viewport's space (content and viewport are not rotated).
  auto cr = c->rect();
  Vector3 lo = v->InverseTransformPoint(c->TransformPoint({cr.x, cr.y, 0}));
  Vector3 hi = v->InverseTransformPoint(c->TransformPoint({cr.x + cr.width, cr.y + cr.height, 0}));
  // A negative scale can swap the two corners, so they are sorted to keep cMin <= cMax.
  cMin = axis == 0 ? std::min(lo.x, hi.x) : std::min(lo.y, hi.y);
  cMax = axis == 0 ? std::max(lo.x, hi.x) : std::max(lo.y, hi.y);
}

float ScrollRect::Normalized(int axis) const {
  if (!content) return 0;
  float cMin, cMax, vMin, vMax;
  Bounds(cMin, cMax, vMin, vMax, axis);
  float range = (cMax - cMin) - (vMax - vMin);
  // Content that fits the view has nowhere to scroll; returning here also avoids dividing by a
  // range near zero.
  if (range <= 1e-4f) return 0;
  // 0: the content's low edge at the viewport's low edge.
  return (vMin - cMin) / range;
}

void ScrollRect::SetNormalized(float value, int axis) {
  if (!content) return;
  float cMin, cMax, vMin, vMax;
  Bounds(cMin, cMax, vMin, vMax, axis);
  float range = (cMax - cMin) - (vMax - vMin);
  // With a view of 0 to 100 and content 300 long, range is 200, and 0.25 puts the low edge at -50;
  // Normalized then reads back 50 / 200 = 0.25. Content shorter than the view gets its low edge on
  // the view's low edge.
  float wantedMin = vMin - std::max(range, 0.0f) * value;
  float shift = wantedMin - cMin;  // in viewport units
  RectTransform* c = content.Get();
  // Move the content in its parent's space by the viewport-space shift.
  Vector3 from = Viewport()->TransformPoint({0, 0, 0});
  Vector3 to = Viewport()->TransformPoint({axis == 0 ? shift : 0, axis == 1 ? shift : 0, 0});
  Transform* parent = c->parent();
  // Subtracting two converted points cancels the parent's translation and leaves a pure
  // displacement.
  Vector3 d = parent ? parent->InverseTransformPoint(to) - parent->InverseTransformPoint(from) : to - from;
  Vector2 p = c->anchoredPosition();
  c->SetAnchoredPosition({p.x + d.x, p.y + d.y});
}

float ScrollRect::horizontalNormalizedPosition() const { return Normalized(0); }
float ScrollRect::verticalNormalizedPosition() const { return Normalized(1); }

void ScrollRect::SetHorizontalNormalizedPosition(float value) {
  SetNormalized(std::clamp(value, 0.0f, 1.0f), 0);
  onValueChanged.Invoke(normalizedPosition());
}
void ScrollRect::SetVerticalNormalizedPosition(float value) {
  SetNormalized(std::clamp(value, 0.0f, 1.0f), 1);
  onValueChanged.Invoke(normalizedPosition());
}

void ScrollRect::Clamp() {
  for (int axis = 0; axis < 2; ++axis) {
    float cMin, cMax, vMin, vMax;
    Bounds(cMin, cMax, vMin, vMax, axis);
    float range = (cMax - cMin) - (vMax - vMin);
    if (range <= 0) continue;  // content smaller than the view: it stays where it is put
    float n = (vMin - cMin) / range;
    // Content 300 long in a view of 0 to 100 with its low edge at 20 gives n = -0.1, so it is
    // pulled back to 0.
    if (n < 0 || n > 1) SetNormalized(std::clamp(n, 0.0f, 1.0f), axis);
  }
}

void ScrollRect::OnBeginDrag(PointerEventData& e) {
  if (!content || !isActiveAndEnabled()) return;
  dragging_ = true;
  // From the press, so the content stays under the finger once the drag threshold is passed.
  RectTransformUtility::ScreenPointToLocalPointInRectangle(Viewport(), e.pressPosition, startLocal_);
  startContent_ = content->anchoredPosition();
}

void ScrollRect::OnDrag(PointerEventData& e) {
  if (!dragging_ || !content) return;
  Vector2 local;
  if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(Viewport(), e.position, local)) return;
  Vector2 delta = local - startLocal_;
  // Viewport-space movement into the content's parent space.
  RectTransform* c = content.Get();
  Vector3 from = Viewport()->TransformPoint({0, 0, 0});
  // An axis that is switched off contributes no movement.
  Vector3 to = Viewport()->TransformPoint({horizontal ? delta.x : 0, vertical ? delta.y : 0, 0});
  Transform* parent = c->parent();
  Vector3 d = parent ? parent->InverseTransformPoint(to) - parent->InverseTransformPoint(from) : to - from;
  // Added to the position at the start of the drag, not the current one, so repeated events don't
  // accumulate and Clamp's corrections don't shift the reference.
  c->SetAnchoredPosition({startContent_.x + d.x, startContent_.y + d.y});
  Clamp();
  onValueChanged.Invoke(normalizedPosition());
}

void ScrollRect::OnEndDrag(PointerEventData&) { dragging_ = false; }

}  // namespace engine
