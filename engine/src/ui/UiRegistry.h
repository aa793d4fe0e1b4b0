#pragma once
// The running engine's graphics and canvases, so that the pointer raycast and the canvas
// order look at them alone instead of walking the whole scene. A component joins when it is
// made and leaves at the end of the frame it is destroyed in, before it is freed.
#include <algorithm>
#include <utility>
#include <vector>

#include "engine/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"

namespace engine {

class UiRegistry final : public EngineSystem {
 public:
  // Null while no engine runs.
  static UiRegistry* Current() { return Engine::Current() ? &Engine::Current()->System<UiRegistry>() : nullptr; }

  void Add(Graphic* g) { graphics_.push_back(g); }
  void Add(Canvas* c) { canvases_.push_back(c); }

  // Every live graphic, in no particular order.
  template <class F>
  void ForEachGraphic(F&& f) {
    for (Graphic* g : graphics_)
      if (!g->IsDestroyed()) f(g);
  }
  // The live root canvases in draw order (sortingOrder, then creation order), into `out`.
  void RootCanvasesInDrawOrder(std::vector<Canvas*>& out) {
    out.clear();
    for (Canvas* c : canvases_)
      if (c->isActiveAndEnabled() && c->isRootCanvas()) out.push_back(c);
    // Creation order stands in for hierarchy order between canvases of equal order. An
    // insertion sort keeps it as well, on a few canvases, and allocates nothing (a stable
    // sort takes a buffer every frame).
    for (std::size_t i = 1; i < out.size(); ++i)
      for (std::size_t j = i; j > 0 && out[j]->sortingOrder < out[j - 1]->sortingOrder; --j)
        std::swap(out[j], out[j - 1]);
  }
  void OnForgetDestroyed() override {
    std::erase_if(graphics_, [](Graphic* g) { return g->IsDestroyed(); });
    std::erase_if(canvases_, [](Canvas* c) { return c->IsDestroyed(); });
  }

  // The same in a list the registry keeps (valid until the next call), for the frame's
  // raycasts and fitting, which then allocate nothing.
  const std::vector<Canvas*>& RootCanvases() {
    RootCanvasesInDrawOrder(roots_);
    return roots_;
  }

 private:
  std::vector<Graphic*> graphics_;
  std::vector<Canvas*> canvases_;  // creation order
  std::vector<Canvas*> roots_;
};

}  // namespace engine
