#include "engine/ui/Image.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/ui/RectTransformUtility.h"

namespace engine {

namespace {
constexpr float kReferencePixelsPerUnit = 100;
}

void Image::SetFillAmount(float amount) { fillAmount_ = std::clamp(std::isnan(amount) ? 0.0f : amount, 0.0f, 1.0f); }

Vector2 Image::PreferredSize() const {
  Sprite* s = activeSprite();
  if (!s) return {0, 0};
  float k = kReferencePixelsPerUnit / s->pixelsPerUnit();
  return {s->rect().width * k, s->rect().height * k};
}

void Image::SetNativeSize() {
  if (!activeSprite()) return;
  auto* rt = rectTransform();
  Vector2 size = PreferredSize();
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

bool Image::DrawsAt(Vector2 screen) const {
  if (!Graphic::DrawsAt(screen)) return false;
  Vector2 local;
  return RectTransformUtility::ScreenPointToLocalPointInRectangle(rectTransform(), screen, local) && InFilledPart(local);
}

}  // namespace engine
