/*
 * Works out which part of an image's rectangle is drawn and which part takes a tap. DrawnRect fits
 * the sprite into the rectangle, the outline tests convert between that area and sprite pixels,
 * and InFilledPart cuts the drawing down to the fill amount. Taps go by the rectangle and the
 * outline but ignore the fill, while DrawsAt takes the fill into account too.
 */
#include "engine/ui/Image.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/ui/RectTransformUtility.h"
#include "geometry/PolygonMath.h"

namespace engine {

namespace {
constexpr float kReferencePixelsPerUnit = 100;
}

// NaN is turned into 0 first, because std::clamp would hand it back unchanged.
void Image::SetFillAmount(float amount) { fillAmount_ = std::clamp(std::isnan(amount) ? 0.0f : amount, 0.0f, 1.0f); }

Vector2 Image::PreferredSize() const {
  Sprite* s = activeSprite();
  if (!s) return {0, 0};
  // A sprite 64 pixels wide at 50 pixels per unit gets k = 2 and so a preferred width of 128.
  float k = kReferencePixelsPerUnit / s->pixelsPerUnit();
  return {s->rect().width * k, s->rect().height * k};
}

void Image::SetNativeSize() {
  if (!activeSprite()) return;
  auto* rt = rectTransform();
  Vector2 size = PreferredSize();
  // With both anchors at one point the size delta is the size itself, whatever the parent
  // measures.
  rt->SetAnchorMax(rt->anchorMin());
  rt->SetSizeDelta(size);
}

bool Image::InFilledPart(Vector2 local) const {
  if (type != Type::Filled || fillAmount_ >= 1) return true;
  if (fillAmount_ <= 0) return false;
  auto r = rectTransform()->rect();
  if (r.width <= 0 || r.height <= 0) return false;
  float u = (local.x - r.x) / r.width, v = (local.y - r.y) / r.height;  // 0..1 in the rectangle
  switch (fillMethod) {
    // At a fill of 0.25, origin 0 keeps u up to 0.25 and any other origin keeps u from 0.75 on.
    case FillMethod::Horizontal: return fillOrigin == 0 ? u <= fillAmount_ : u >= 1 - fillAmount_;
    case FillMethod::Vertical: return fillOrigin == 0 ? v <= fillAmount_ : v >= 1 - fillAmount_;
    default: {
      // Radial fills sweep an angle about the centre (360) from the bottom, counter-clockwise
      // unless clockwise; the 90 and 180 forms are treated alike about the centre.
      float full = fillMethod == FillMethod::Radial90 ? 90.0f : fillMethod == FillMethod::Radial180 ? 180.0f : 360.0f;
      float angle = std::atan2(u - 0.5f, -(v - 0.5f)) * 180.0f / std::numbers::pi_v<float>;  // 0 at the bottom
      if (!fillClockwise) angle = -angle;
      if (angle < 0) angle += 360;
      return angle <= full * fillAmount_;
    }
  }
}

RectTransform::Rect Image::DrawnRect() const {
  auto r = rectTransform()->rect();
  Sprite* s = activeSprite();
  if (!s || !preserveAspect || (type != Type::Simple && type != Type::Filled)) return r;
  auto sr = s->rect();
  if (sr.width <= 0 || sr.height <= 0 || r.width <= 0 || r.height <= 0) return r;
  float aspect = sr.width / sr.height;
  // The rectangle is wider than the sprite's shape, so the width shrinks and the area is centred.
  // A 200x100 sprite in a 400x100 rectangle is drawn 200 wide, starting 100 further right.
  if (r.width / r.height > aspect) {
    float w = r.height * aspect;
    r.x += (r.width - w) / 2;
    r.width = w;
  } else {
    float h = r.width / aspect;
    r.y += (r.height - h) / 2;
    r.height = h;
  }
  return r;
}

bool Image::HasOutline() const {
  Sprite* s = activeSprite();
  // The size checks matter to the callers, which divide by the sprite's width and height once this
  // is true.
  return type == Type::Simple && s && !s->outline().empty() && s->rect().width > 0 && s->rect().height > 0;
}

// Needs an active sprite of non-zero size, which HasOutline guarantees.
Vector2 Image::OutlineToLocal(Vector2 spritePoint) const {
  auto r = DrawnRect();
  auto sr = activeSprite()->rect();
  return {r.x + spritePoint.x / sr.width * r.width, r.y + spritePoint.y / sr.height * r.height};
}

bool Image::IsRaycastLocationValid(Vector2 screen) const {
  if (!Graphic::IsRaycastLocationValid(screen)) return false;
  if (!HasOutline()) return true;
  Vector2 local;
  if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(rectTransform(), screen, local)) return false;
  // The tap in sprite pixels, where the outline is.
  auto r = DrawnRect();
  if (r.width <= 0 || r.height <= 0) return false;
  auto sr = activeSprite()->rect();
  // The inverse of OutlineToLocal; the two must change together or taps will miss the shape.
  Vector2 p{(local.x - r.x) / r.width * sr.width, (local.y - r.y) / r.height * sr.height};
  for (const auto& piece : activeSprite()->outline())
    if (polygon::Contains(piece, p)) return true;
  // With an outline present, a point inside the rectangle but outside all its pieces is no hit.
  return false;
}

bool Image::DrawsAt(Vector2 screen) const {
  if (!Graphic::DrawsAt(screen)) return false;
  Vector2 local;
  return RectTransformUtility::ScreenPointToLocalPointInRectangle(rectTransform(), screen, local) &&
         InFilledPart(local);
}

}  // namespace engine
