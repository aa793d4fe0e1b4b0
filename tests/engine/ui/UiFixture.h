#pragma once
// A canvas tree built in code over the default 1080 x 1920 screen: world = reference units,
// the screen's centre at the world origin.
#include <string>
#include <vector>

#include "EngineTest.h"
#include "UiInput.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/Image.h"

namespace ui_test {

class UiTest : public testing_support::EngineTest {
 protected:
  engine::GameObject* MakeCanvas(const std::string& name, int order) {
    auto* go = engine::GameObject::Create(name, nullptr, true);
    go->AddComponent<engine::Canvas>()->sortingOrder = order;
    go->AddComponent<engine::CanvasScaler>();
    return go;
  }
  // A UI object centred at `centre` (relative to its parent's centre) of the given size.
  engine::GameObject* MakeRect(engine::GameObject* parent, const std::string& name, engine::Vector2 centre,
                               engine::Vector2 size) {
    auto* go = engine::GameObject::Create(name, parent, true);
    auto* rt = go->rectTransform();
    rt->SetSizeDelta(size);
    rt->SetAnchoredPosition(centre);
    return go;
  }
  engine::GameObject* MakeImage(engine::GameObject* parent, const std::string& name, engine::Vector2 centre,
                                engine::Vector2 size) {
    auto* go = MakeRect(parent, name, centre, size);
    go->AddComponent<engine::Image>();
    return go;
  }
  // Screen point of a world point (the camera maps the origin to the screen centre).
  static engine::Vector2 Screen(engine::Vector2 world) { return {world.x + 540, world.y + 960}; }
};

// Records which pointer events reached its object.
class Recorder : public engine::Component,
                 public engine::IPointerDownHandler,
                 public engine::IPointerUpHandler,
                 public engine::IPointerClickHandler {
 public:
  std::vector<std::string>* log = nullptr;
  void OnPointerDown(engine::PointerEventData&) override { Note("down"); }
  void OnPointerUp(engine::PointerEventData&) override { Note("up"); }
  void OnPointerClick(engine::PointerEventData&) override { Note("click"); }

 private:
  void Note(const std::string& what) {
    if (log) log->push_back(gameObject()->name() + ":" + what);
  }
};

class DownOnly : public engine::Component, public engine::IPointerDownHandler {
 public:
  int downs = 0;
  void OnPointerDown(engine::PointerEventData&) override { ++downs; }
};

}  // namespace ui_test
