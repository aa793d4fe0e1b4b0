#include "engine/ui/EventSystem.h"

#include "engine/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Mask.h"

namespace engine {

EventSystem& EventSystem::current() { return Engine::Get().System<EventSystem>(); }

namespace {

// Walks a canvas's subtree in draw order, keeping what the groups and masks above allow.
void Collect(GameObject* go, Vector2 screen, bool blocked, std::vector<Graphic*>& hits) {
  if (!go->activeInHierarchy()) return;
  bool clippedAway = false;
  for (auto& c : go->components()) {
    if (!c->isActiveAndEnabled() || c->IsDestroyed()) continue;
    if (auto* group = dynamic_cast<CanvasGroup*>(c.get())) {
      if (group->ignoreParentGroups) blocked = false;
      if (!group->blocksRaycasts) blocked = true;
    }
  }
  for (auto& c : go->components()) {
    if (!c->isActiveAndEnabled() || c->IsDestroyed()) continue;
    if (auto* g = dynamic_cast<Graphic*>(c.get()); g && !blocked && g->raycastTarget && g->IsRaycastLocationValid(screen)) {
      hits.push_back(g);
    }
    // Whatever a mask clips away below it is not hit; a graphic that draws only outside
    // its mask is checked on its own (PassesMasks).
    if (auto* m = dynamic_cast<Mask*>(c.get()); m && !m->Contains(screen)) clippedAway = true;
    if (auto* m = dynamic_cast<RectMask2D*>(c.get()); m && !m->Contains(screen)) clippedAway = true;
  }
  if (clippedAway) {
    // Only children drawn outside their mask can still be hit here.
    std::vector<Graphic*> below;
    for (auto& child : go->children()) Collect(child.get(), screen, blocked, below);
    for (Graphic* g : below)
      if (g->PassesMasks(screen)) hits.push_back(g);
    return;
  }
  for (auto& child : go->children()) Collect(child.get(), screen, blocked, hits);
}

}  // namespace

std::vector<Graphic*> EventSystem::RaycastAll(Vector2 screen) const {
  std::vector<Graphic*> drawn;  // draw order: first drawn first
  for (Canvas* canvas : Canvas::RootCanvasesInDrawOrder()) {
    // The groups above a canvas count too.
    bool blocked = canvas->gameObject()->parent() && !CanvasGroup::AllowsRaycasts(canvas->gameObject()->parent());
    Collect(canvas->gameObject(), screen, blocked, drawn);
  }
  // Graphics that draw only outside a mask are kept only where the mask lets them draw.
  std::vector<Graphic*> hits;
  for (auto it = drawn.rbegin(); it != drawn.rend(); ++it)
    if (!(*it)->drawOutsideMask || (*it)->PassesMasks(screen)) hits.push_back(*it);
  return hits;
}

GameObject* EventSystem::Raycast(Vector2 screen) const {
  auto hits = RaycastAll(screen);
  return hits.empty() ? nullptr : hits.front()->gameObject();
}

namespace {
template <class H, class F>
void Send(GameObject* go, const char* where, F&& call) {
  if (H* h = EventSystem::FindHandler<H>(go)) Engine::Guard(where, [&] { call(*h); });
}
}  // namespace

void EventSystem::Press(Vector2 screen) {
  Canvas::ForceUpdateCanvases();
  pressed_ = true;
  PointerEventData& e = pointer_;
  e = PointerEventData{};
  e.position = e.pressPosition = screen;
  e.eligibleForClick = true;
  GameObject* hit = Raycast(screen);
  e.pointerEnter = hit;
  e.pointerPressRaycast = hit;
  if (!hit) return;
  GameObject* press = GetEventHandler<IPointerDownHandler>(hit);
  GameObject* click = GetEventHandler<IPointerClickHandler>(hit);
  e.pointerClick = click;
  e.pointerPress = press ? press : click;
  e.pointerDrag = GetEventHandler<IDragHandler>(hit);
  if (press) Send<IPointerDownHandler>(press, "OnPointerDown", [&](IPointerDownHandler& h) { h.OnPointerDown(e); });
}

void EventSystem::Move(Vector2 screen) {
  PointerEventData& e = pointer_;
  e.delta = screen - e.position;
  e.position = screen;
  GameObject* drag = e.pointerDrag.Get();
  if (!drag) return;
  if (!e.dragging && (screen - e.pressPosition).Magnitude() >= static_cast<float>(pixelDragThreshold)) {
    e.dragging = true;
    e.eligibleForClick = false;
    Send<IBeginDragHandler>(drag, "OnBeginDrag", [&](IBeginDragHandler& h) { h.OnBeginDrag(e); });
    // Another object takes the drag: the pressed one is released at once.
    GameObject* press = e.pointerPress.Get();
    if (press && press != drag) {
      Send<IPointerUpHandler>(press, "OnPointerUp", [&](IPointerUpHandler& h) { h.OnPointerUp(e); });
      e.pointerPress = nullptr;
    }
  }
  if (e.dragging)
    if (GameObject* d = e.pointerDrag.Get())
      Send<IDragHandler>(d, "OnDrag", [&](IDragHandler& h) { h.OnDrag(e); });
}

void EventSystem::Release(Vector2 screen) {
  PointerEventData& e = pointer_;
  pressed_ = false;
  e.delta = screen - e.position;
  e.position = screen;
  GameObject* hit = Raycast(screen);
  e.pointerEnter = hit;
  if (GameObject* press = e.pointerPress.Get())
    Send<IPointerUpHandler>(press, "OnPointerUp", [&](IPointerUpHandler& h) { h.OnPointerUp(e); });
  GameObject* click = e.pointerClick.Get();
  if (e.eligibleForClick && click && hit && GetEventHandler<IPointerClickHandler>(hit) == click) {
    e.clickCount = 1;
    Send<IPointerClickHandler>(click, "OnPointerClick", [&](IPointerClickHandler& h) { h.OnPointerClick(e); });
  }
  if (e.dragging)
    if (GameObject* d = e.pointerDrag.Get())
      Send<IEndDragHandler>(d, "OnEndDrag", [&](IEndDragHandler& h) { h.OnEndDrag(e); });
  e.dragging = false;
  e.pointerPress = nullptr;
  e.pointerDrag = nullptr;
  e.pointerClick = nullptr;
}

void EventSystem::OnInput() {
  if (!enabled || !sendNavigationEvents) return;
  Vector2 pos = Input::mousePosition();
  if (Input::GetMouseButtonDown(0)) Press(pos);
  if (pressed_ && !(pos == pointer_.position)) Move(pos);
  if (pressed_ && Input::GetMouseButtonUp(0)) Release(pos);
}

}  // namespace engine
