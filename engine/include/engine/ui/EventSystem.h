#pragma once
// Pointer events for the UI. Runs in the frame's input phase: raycasts the primary pointer
// against every graphic in draw order (root canvases by sortingOrder, hierarchy order within
// a canvas, later drawn on top), and dispatches:
//   down   to the nearest handler of pointer-down (else of click) from the hit upwards
//   begin-drag / drag / end-drag   to the nearest drag handler from the pressed hit upwards,
//          once the pointer moved pixelDragThreshold from the press
//   up     to the object that took the down
//   click  on release over the same click handler that the press found, unless a drag began
// A drag taken by another object than the one pressed sends that one its up at once and
// cancels the click, so a button inside a scroll view lets the view scroll.
// Raycasts skip inactive objects, disabled components, graphics that are not raycast
// targets, subtrees whose canvas group does not block raycasts and parts clipped by masks.
// They look only at the graphics of the engine (not the whole scene) and order the few
// that are under the pointer; handlers are found by casts learnt once per type.
#include <vector>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/Graphic.h"

namespace engine {

class EventSystem : public EngineSystem {
 public:
  static EventSystem& current();

  int pixelDragThreshold = 10;
  // Off: the pointer reaches no UI (what a full-screen blocker does for the whole app).
  bool sendNavigationEvents = true;
  bool enabled = true;

  // Every graphic under `screen` that takes the pointer, topmost first.
  std::vector<Graphic*> RaycastAll(Vector2 screen) const;
  // The topmost object under `screen` that takes the pointer, or null.
  GameObject* Raycast(Vector2 screen) const;
  GameObject* currentSelectedGameObject() const { return selected_.Get(); }
  void SetSelectedGameObject(GameObject* go) { selected_ = go; }

  // The nearest object from `go` upwards with an enabled component implementing H.
  template <class H>
  static GameObject* GetEventHandler(GameObject* go) {
    for (GameObject* o = go; o; o = o->parent())
      if (FindHandler<H>(o)) return o;
    return nullptr;
  }
  template <class H>
  static H* FindHandler(GameObject* go) {
    if (!go || !go->activeInHierarchy()) return nullptr;
    for (auto& c : go->components())
      if (auto* h = ComponentCast<H>(c.get()); h && c->isActiveAndEnabled() && !c->IsDestroyed()) return h;
    return nullptr;
  }

  void OnInput() override;

 private:
  // A graphic under the pointer and where it is drawn: its root canvas's place in the draw
  // order, then the sibling indices from that canvas down to it (in `paths_`).
  struct Hit {
    Graphic* graphic;
    std::size_t rank, pathBegin, pathEnd;
  };
  // Fills hits_ with what takes the pointer at `screen`, in no order.
  void CollectHits(Vector2 screen) const;
  bool DrawnBefore(const Hit& a, const Hit& b) const;
  mutable std::vector<Hit> hits_;
  mutable std::vector<int> paths_;

  void Press(Vector2 screen);
  void Move(Vector2 screen);
  void Release(Vector2 screen);
  PointerEventData pointer_;
  bool pressed_ = false;
  Handle<GameObject> selected_;
};

}  // namespace engine
