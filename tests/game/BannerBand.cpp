/*
 * Measures the shown banner as a screen band and lists the game's controls that reach into it.
 * ControlsUnderBanner joins the two steps: BannerBand reads the strip's top edge, then ControlsIn
 * compares each graphic that takes raycasts with that band. Both force a canvas update first,
 * because the rectangles come from world corners and pending layout changes would otherwise be
 * missed. Nothing is kept between calls, so a result holds only for the moment it was asked for.
 */
#include "BannerBand.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <map>

#include "engine/Engine.h"
#include "engine/Input.h"
#include "engine/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Selectable.h"

namespace testing_support {

namespace {

struct ScreenRect {
  float left, bottom, right, top;
  bool Empty() const { return right <= left || top <= bottom; }
  // Rectangles that do not meet come out inverted, which Empty() catches: 0 to 100 within 200 to
  // 300 gives left 200 and right 100.
  ScreenRect Within(const ScreenRect& o) const {
    return {std::max(left, o.left), std::max(bottom, o.bottom), std::min(right, o.right), std::min(top, o.top)};
  }
};

ScreenRect ScreenRectOf(const engine::GameObject* go) {
  const engine::RectTransform* rt = go->rectTransform();
  if (!rt) return {0, 0, 0, 0};
  engine::Vector3 corners[4];
  engine::RectTransformUtility::GetWorldCorners(rt, corners);
  // Starts inside out so that the first corner replaces all four sides. A rotated object yields
  // the upright box around its corners.
  ScreenRect r{1e9f, 1e9f, -1e9f, -1e9f};
  for (const auto& corner : corners) {
    engine::Vector2 at = engine::RectTransformUtility::WorldToScreenPoint(corner);
    r = {std::min(r.left, at.x), std::min(r.bottom, at.y), std::max(r.right, at.x), std::max(r.top, at.y)};
  }
  return r;
}

// What of the graphic's rectangle the screen and the masks above it let through.
ScreenRect VisiblePart(const engine::Graphic* graphic) {
  ScreenRect r =
      ScreenRectOf(graphic->gameObject())
          .Within({0, 0, static_cast<float>(engine::Screen::width()), static_cast<float>(engine::Screen::height())});
  // Such a graphic escapes the masks only; the cut to the screen above still applies.
  if (graphic->drawOutsideMask) return r;
  for (const engine::GameObject* o = graphic->gameObject()->parent(); o; o = o->parent())
    if (o->GetComponent<engine::RectMask2D>() || o->GetComponent<engine::Mask>()) r = r.Within(ScreenRectOf(o));
  return r;
}

// The object a press on `go` goes to: what takes the press or the tap, else the drag.
engine::GameObject* ControlOf(engine::GameObject* go) {
  using engine::EventSystem;
  // The order decides the name reported: an object that takes taps is preferred to one that only
  // takes drags.
  if (auto* press = EventSystem::GetEventHandler<engine::IPointerDownHandler>(go)) return press;
  if (auto* click = EventSystem::GetEventHandler<engine::IPointerClickHandler>(go)) return click;
  return EventSystem::GetEventHandler<engine::IDragHandler>(go);
}

// The ad SDKs' own screens (the banner itself, a full-screen ad) are not the game's.
bool OnAnAdScreen(const engine::GameObject* go) {
  const engine::GameObject* root = go;
  while (root->parent()) root = root->parent();
  return root->name().rfind("StandIn", 0) == 0;
}

}  // namespace

engine::GameObject* ShownBanner() {
  auto* strip = engine::GameObject::FindGlobal("StandInBanner");
  return strip && strip->activeInHierarchy() ? strip : nullptr;
}

std::optional<ScreenBand> BannerBand() {
  engine::GameObject* strip = ShownBanner();
  if (!strip || strip->ChildCount() == 0) return std::nullopt;
  engine::Canvas::ForceUpdateCanvases();
  // The height comes from the strip's first child, not from the strip itself.
  return ScreenBand{0, ScreenRectOf(strip->GetChild(0)).top};
}

std::vector<std::string> ControlsIn(ScreenBand band) {
  engine::Canvas::ForceUpdateCanvases();
  const auto height = static_cast<float>(engine::Screen::height());
  std::map<std::string, std::string> found;  // by path: one line per control
  for (engine::Graphic* graphic : engine::FindObjectsOfType<engine::Graphic>()) {
    if (!graphic->raycastTarget || !graphic->isActiveAndEnabled()) continue;
    engine::GameObject* go = graphic->gameObject();
    if (OnAnAdScreen(go) || !engine::CanvasGroup::AllowsRaycasts(go)) continue;
    engine::GameObject* control = ControlOf(go);
    if (!control) continue;
    if (auto* selectable = control->GetComponent<engine::Selectable>(); selectable && !selectable->IsInteractable())
      continue;
    ScreenRect r = VisiblePart(graphic);
    // Touching edges do not count: a control whose bottom equals the band's top is clear of it. On
    // a 1920 pixel screen, anything 1919 or taller is skipped.
    if (r.Empty() || r.top - r.bottom >= height - 1 || r.bottom >= band.top || r.top <= band.bottom) continue;
    char box[96];
    std::snprintf(box, sizeof box, " [%.0f,%.0f - %.0f,%.0f]", r.left, r.bottom, r.right, r.top);
    // A control with several graphics keeps the box of the first one found inside the band.
    found.emplace(control->Path(), control->Path() + box);
  }
  std::vector<std::string> out;
  for (auto& [path, line] : found) out.push_back(line);
  return out;
}

std::vector<std::string> ControlsUnderBanner() {
  std::optional<ScreenBand> band = BannerBand();
  if (!band) {
    // The failure is recorded here because the empty list returned next would satisfy a caller
    // expecting no controls.
    ADD_FAILURE() << "no banner shows";
    return {};
  }
  return ControlsIn(*band);
}

}  // namespace testing_support
