/*
 * Fits root canvases to the camera's view and answers questions about canvas nesting and groups.
 * Fit combines the scaler's factor with the camera's world units per pixel, reading both at the
 * moment of the call, so ForceUpdateCanvases repeats it when the screen or camera may have
 * changed. The CanvasGroup functions walk from an object up through its parents and combine the
 * groups they meet.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"
#include "engine/Input.h"
#include "engine/Transform.h"
#include "engine/ui/Camera.h"
#include "engine/ui/EventSystem.h"
#include "ui/UiRegistry.h"

namespace engine {

float CanvasScaler::ScaleFactor(float screenWidth, float screenHeight) const {
  if (referenceResolution.x <= 0 || referenceResolution.y <= 0 || screenWidth <= 0 || screenHeight <= 0) return 1;
  // Interpolate in log space, so that matching halfway treats widening and narrowing alike.
  float w = std::log2(screenWidth / referenceResolution.x);
  float h = std::log2(screenHeight / referenceResolution.y);
  float m = std::clamp(matchWidthOrHeight, 0.0f, 1.0f);
  // With a reference of 1920 x 1080 and a screen of 960 x 2160, w is -1 and h is 1; matching
  // halfway gives 2^0, a factor of 1.
  return std::exp2(w + (h - w) * m);
}

// ---- Canvas ---------------------------------------------------------------------------

Canvas::Canvas() {
  LeaveOutOfFrameWalks(typeid(Canvas));
  if (UiRegistry* registry = UiRegistry::Current()) registry->Add(this);
}

bool Canvas::isRootCanvas() const {
  for (GameObject* o = gameObject()->parent(); o; o = o->parent())
    if (o->GetComponent<Canvas>()) return false;
  return true;
}

// The walk does not stop at the first canvas found, so the result is the topmost one, or this
// canvas when there is none above.
Canvas* Canvas::rootCanvas() const {
  Canvas* root = const_cast<Canvas*>(this);
  for (GameObject* o = gameObject()->parent(); o; o = o->parent())
    if (auto* c = o->GetComponent<Canvas>()) root = c;
  return root;
}

float Canvas::scaleFactor() const {
  // The scaler is looked up on the root, so nested canvases share its factor and a scaler of their
  // own has no effect here.
  auto* scaler = rootCanvas()->GetComponent<CanvasScaler>();
  if (!scaler) return 1;
  return scaler->ScaleFactor(static_cast<float>(Screen::width()), static_cast<float>(Screen::height()));
}

void Canvas::Fit() {
  auto* rt = gameObject()->rectTransform();
  if (!rt || !isRootCanvas()) return;
  float scale = scaleFactor();
  Camera& camera = Camera::main();
  float world = scale * camera.UnitsPerPixel();
  // With both anchors at one point, the size delta is the whole size. A screen 1920 wide at scale
  // 2 gives 960 canvas units, each covering two pixels.
  rt->SetAnchorMin({0.5f, 0.5f});
  rt->SetAnchorMax({0.5f, 0.5f});
  rt->SetPivot({0.5f, 0.5f});
  rt->SetSizeDelta({static_cast<float>(Screen::width()) / scale, static_cast<float>(Screen::height()) / scale});
  rt->SetLocalEulerZ(0);
  // Dividing by the parent's scale cancels it, so the canvas keeps its world size under a scaled
  // parent. A scale near zero counts as 1 to avoid dividing by zero.
  Vector3 parentScale = rt->parent() ? rt->parent()->lossyScale() : Vector3::One();
  auto safe = [](float s) { return std::fabs(s) < 1e-12f ? 1.0f : s; };
  rt->SetLocalScale({world / safe(parentScale.x), world / safe(parentScale.y), 1});
  Vector3 centre = camera.position;
  // Only x and y follow the camera; the canvas keeps its own depth.
  centre.z = rt->position().z;
  rt->SetPosition(centre);
}

void Canvas::OnEnable() {
  Fit();
  // Canvases bring the pointer events with them.
  Engine::Get().System<EventSystem>();
}

void Canvas::ForceUpdateCanvases() {
  if (UiRegistry* registry = UiRegistry::Current())
    for (Canvas* c : registry->RootCanvases()) c->Fit();
}

std::vector<Canvas*> Canvas::RootCanvasesInDrawOrder() {
  std::vector<Canvas*> roots;
  if (UiRegistry* registry = UiRegistry::Current()) registry->RootCanvasesInDrawOrder(roots);
  return roots;
}

// ---- CanvasGroup ----------------------------------------------------------------------

float CanvasGroup::EffectiveAlpha(const GameObject* object) {
  float alpha = 1;
  for (const GameObject* o = object; o; o = o->parent()) {
    auto* g = o->GetComponent<CanvasGroup>();
    // A disabled group is passed over entirely: it neither dims the object nor ends the walk.
    if (!g || !g->isActiveAndEnabled()) continue;
    alpha *= g->alpha;
    // Checked after the group's own alpha is applied, so only groups further up are ignored. Two
    // nested groups at 0.5 give 0.25, or 0.5 if the inner one ignores its parents.
    if (g->ignoreParentGroups) break;
  }
  return alpha;
}

bool CanvasGroup::AllowsInteraction(const GameObject* object) {
  for (const GameObject* o = object; o; o = o->parent()) {
    auto* g = o->GetComponent<CanvasGroup>();
    if (!g || !g->isActiveAndEnabled()) continue;
    // One group that forbids interaction decides the answer, whatever the groups above it say.
    if (!g->interactable) return false;
    if (g->ignoreParentGroups) break;
  }
  return true;
}

bool CanvasGroup::AllowsRaycasts(const GameObject* object) {
  for (const GameObject* o = object; o; o = o->parent()) {
    auto* g = o->GetComponent<CanvasGroup>();
    if (!g || !g->isActiveAndEnabled()) continue;
    if (!g->blocksRaycasts) return false;
    if (g->ignoreParentGroups) break;
  }
  return true;
}

}  // namespace engine
