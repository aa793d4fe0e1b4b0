/*
 * Turns the state of mouse button 0 into press, drag, release and click events for the objects
 * under the pointer. OnInput polls once per call and runs Press, Move and Release, which share
 * pointer_ from one press to its release. Raycasts gather the graphics hit into hits_ and paths_,
 * buffers that each query clears and refills, and rank them by drawing order. Handlers may change
 * or destroy objects, so targets are fetched again from pointer_ between events.
 */
#include "engine/ui/EventSystem.h"

#include <algorithm>

#include "engine/Input.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransformUtility.h"
#include "ui/UiRegistry.h"

namespace engine {

EventSystem& EventSystem::current() { return Engine::Get().System<EventSystem>(); }

// Leaves the hits unsorted. The paths of all hits lie end to end in paths_, and each hit keeps the
// range that belongs to it.
void EventSystem::CollectHits(Vector2 screen) const {
  hits_.clear();
  paths_.clear();
  UiRegistry* registry = UiRegistry::Current();
  if (!registry) return;
  const std::vector<Canvas*>& roots = registry->RootCanvases();
  Vector3 world = Camera::main().ScreenToWorldPoint(screen);
  registry->ForEachGraphic([&](Graphic* g) {
    if (!g->raycastTarget || !g->isActiveAndEnabled()) return;
    // A graphic's shape lies within its rectangle (a shape only refines it): most fail here.
    if (!RectTransformUtility::RectangleContainsWorldPoint(g->rectTransform(), world) ||
        !g->IsRaycastLocationValid(screen))
      return;
    // It is drawn by its topmost canvas, which must be a live root canvas.
    GameObject* go = g->gameObject();
    Canvas* root = nullptr;
    for (GameObject* o = go; o; o = o->parent())
      if (auto* c = o->GetComponent<Canvas>()) root = c;
    auto rank = static_cast<std::size_t>(std::find(roots.begin(), roots.end(), root) - roots.begin());
    if (rank == roots.size()) return;
    if (!CanvasGroup::AllowsRaycasts(go) || !g->PassesMasks(screen)) return;
    // The path, read upwards, then turned round. An object's own graphics come before its
    // children (negative last entries, in component order).
    std::size_t begin = paths_.size();
    int component = 0;
    for (auto& c : go->components()) {
      if (c.get() == g) break;
      ++component;
    }
    // The offset makes the entry lower than any sibling index. A graphic that is component 2 of
    // child 1 gets the path 1, -1073741822; one on that object's child 0 gets 1, 0, -1073741822.
    // They differ at the second entry, so the parent's graphic sorts first.
    paths_.push_back(component - (1 << 30));
    // Stops below the root canvas, whose own place is already covered by the rank.
    for (GameObject* o = go; o != root->gameObject(); o = o->parent()) paths_.push_back(o->GetSiblingIndex());
    std::reverse(paths_.begin() + static_cast<std::ptrdiff_t>(begin), paths_.end());
    hits_.push_back({g, rank, begin, paths_.size()});
  });
}

bool EventSystem::DrawnBefore(const Hit& a, const Hit& b) const {
  // The canvas decides first; paths are comparable only under the same root.
  if (a.rank != b.rank) return a.rank < b.rank;
  auto from = paths_.begin();
  return std::lexicographical_compare(
      from + static_cast<std::ptrdiff_t>(a.pathBegin), from + static_cast<std::ptrdiff_t>(a.pathEnd),
      from + static_cast<std::ptrdiff_t>(b.pathBegin), from + static_cast<std::ptrdiff_t>(b.pathEnd));
}

std::vector<Graphic*> EventSystem::RaycastAll(Vector2 screen) const {
  CollectHits(screen);
  // The arguments are swapped to put the topmost graphic first.
  std::sort(hits_.begin(), hits_.end(), [this](const Hit& a, const Hit& b) { return DrawnBefore(b, a); });
  std::vector<Graphic*> out;
  out.reserve(hits_.size());
  for (auto& hit : hits_) out.push_back(hit.graphic);
  return out;
}

GameObject* EventSystem::Raycast(Vector2 screen) const {
  CollectHits(screen);
  if (hits_.empty()) return nullptr;
  // Only the topmost hit is wanted, so one pass replaces the sort.
  const Hit* top = &hits_.front();
  for (auto& hit : hits_)
    if (DrawnBefore(*top, hit)) top = &hit;
  return top->graphic->gameObject();
}

namespace {
template <class H, class F>
void Send(GameObject* go, const char* where, F&& call) {
  if (H* h = EventSystem::FindHandler<H>(go)) Engine::Guard(where, [&] { call(*h); });
}
}  // namespace

void EventSystem::Press(Vector2 screen) {
  // Canvases are fitted first, so the raycast tests rectangles that match the current screen and
  // camera.
  Canvas::ForceUpdateCanvases();
  pressed_ = true;
  PointerEventData& e = pointer_;
  e = PointerEventData{};
  e.position = e.pressPosition = screen;
  e.eligibleForClick = true;
  GameObject* hit = Raycast(screen);
  e.pointerEnter = hit;
  e.pointerPressRaycast = hit;
  // With no hit the targets stay null, so the moves and release that follow send nothing.
  if (!hit) return;
  GameObject* press = GetEventHandler<IPointerDownHandler>(hit);
  GameObject* click = GetEventHandler<IPointerClickHandler>(hit);
  e.pointerClick = click;
  // An object that handles only clicks still becomes the pressed one. It gets no pointer down,
  // since that is sent only to `press`.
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
  // The distance is measured from the press, not from the last move, so a slow drag adds up. With
  // a threshold of 10, moving by (6, 8) is exactly enough.
  if (!e.dragging && (screen - e.pressPosition).Magnitude() >= static_cast<float>(pixelDragThreshold)) {
    e.dragging = true;
    // Once a drag begins, the release no longer counts as a click.
    e.eligibleForClick = false;
    Send<IBeginDragHandler>(drag, "OnBeginDrag", [&](IBeginDragHandler& h) { h.OnBeginDrag(e); });
    // Another object takes the drag: the pressed one is released at once.
    GameObject* press = e.pointerPress.Get();
    if (press && press != drag) {
      Send<IPointerUpHandler>(press, "OnPointerUp", [&](IPointerUpHandler& h) { h.OnPointerUp(e); });
      // Cleared so that Release does not send a second pointer up.
      e.pointerPress = nullptr;
    }
  }
  // The move that starts a drag also sends its first OnDrag. The target is fetched again because
  // the handlers above may have destroyed it.
  if (e.dragging)
    if (GameObject* d = e.pointerDrag.Get()) Send<IDragHandler>(d, "OnDrag", [&](IDragHandler& h) { h.OnDrag(e); });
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
  // The click needs the release to land on something with the same click handler, not on the same
  // graphic: pressing a button's label and releasing on its background still counts.
  if (e.eligibleForClick && click && hit && GetEventHandler<IPointerClickHandler>(hit) == click) {
    e.clickCount = 1;
    Send<IPointerClickHandler>(click, "OnPointerClick", [&](IPointerClickHandler& h) { h.OnPointerClick(e); });
  }
  if (e.dragging)
    if (GameObject* d = e.pointerDrag.Get())
      Send<IEndDragHandler>(d, "OnEndDrag", [&](IEndDragHandler& h) { h.OnEndDrag(e); });
  // The targets are dropped only after the last event, since the handlers above receive this same
  // data.
  e.dragging = false;
  e.pointerPress = nullptr;
  e.pointerDrag = nullptr;
  e.pointerClick = nullptr;
}

void EventSystem::OnInput() {
  if (!enabled || !sendNavigationEvents) return;
  Vector2 pos = Input::mousePosition();
  // Press runs before Release, so a button pressed and let go within one poll still gives a full
  // click. Movement without a press is ignored.
  if (Input::GetMouseButtonDown(0)) Press(pos);
  if (pressed_ && !(pos == pointer_.position)) Move(pos);
  if (pressed_ && Input::GetMouseButtonUp(0)) Release(pos);
}

}  // namespace engine
