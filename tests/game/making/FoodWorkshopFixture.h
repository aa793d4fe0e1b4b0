#pragma once
// The workshop fixture (WorkshopTest) pointed at the hamburger, pizza or skewer workshop,
// with what each one's steps take: a fruit dragged to the drop point, stirring strokes.
#include <string>

#include "WorkshopFixture.h"
#include "game/making/CreateHamburgerPanel.h"
#include "game/making/CreatePizzaPanel.h"
#include "game/making/CreateTangHuLuPanel.h"

namespace testing_support {

class FoodWorkshopTest : public WorkshopTest {
 protected:
  using WorkshopTest::WorkshopTest;
  template <class Panel>
  Panel* Open(const std::string& name) {
    panel_ = "CanvasRoot/CanvasWindows/" + name;
    next_ = panel_ + "/bg/nextStepBtn";
    Panels().OpenByName(name);
    return dynamic_cast<Panel*>(Panels().GetPanel(name));
  }
  CreateHamburgerPanel* OpenHamburger() { return Open<CreateHamburgerPanel>("CreateHamburgerPanel"); }
  CreatePizzaPanel* OpenPizza() { return Open<CreatePizzaPanel>("CreatePizzaPanel"); }
  CreateTangHuLuPanel* OpenSkewer() { return Open<CreateTangHuLuPanel>("CreateTangHuLuPanel"); }
  // An object of the open workshop's layout, shown or not.
  engine::GameObject* Node(const std::string& path) const {
    engine::GameObject* root = Find(panel_);
    return root ? root->Find(path) : nullptr;
  }
  engine::Vector2 At(const std::string& path) const { return ScreenPointOf(panel_ + "/" + path); }

  // Presses a fruit entry and lets the fruit go `offset` from the drop point.
  void DragFruit(int index, engine::Vector2 offset = {}) {
    DragBetween(engine(), CentreOf(Entry(index)), At("bg/dropPos") + offset, 12);
  }
  // Fruits dropped one after the other until the skewer is full (at most `most`).
  int FillSkewer(CreateTangHuLuPanel* panel, int most = 8) {
    int dropped = 0;
    while (!panel->skewerFull && dropped < most) {
      DragFruit(dropped % 3);
      RunFor(1.8);
      ++dropped;
    }
    return dropped;
  }
  // One stroke across the screen and back, `strokes` times, from `from`.
  void Stir(int strokes, float width = 300) {
    engine::Vector2 from{540, 900};
    engine().input().InjectPointerDown(0, from);
    Frame();
    for (int s = 0; s < strokes; ++s)
      for (int i = 1; i <= 20; ++i) {
        float t = static_cast<float>(i) / 20;
        float x = s % 2 == 0 ? t : 1 - t;
        engine().input().InjectPointerMove(0, from + engine::Vector2{x * width, 0});
        Frame();
      }
    engine().input().InjectPointerUp(0, from);
    Frame();
  }
  // Taps the visible pot control: sugar, water, then the fire, each after its stage.
  void TapPot(const std::string& control) { TapObject(engine(), panel_ + "/bg/createBg/" + control); }

  // Whole foods through the open workshop's screen, choosing what can be taken as it is.
  void MakeWholeBurger() {
    RunFor(0.6);
    for (int i = 0; i < 6; ++i) {
      TapNext();
      RunFor(1.6);
      TapEntry(FreeEntry());
      RunFor(1.6);
    }
    TapNext();
    RunFor(1.6);
  }
  void MakeWholePizza() {
    RunFor(0.6);
    TapObject(engine(), panel_ + "/bg/capNode/CreatePizzaItem/miantuan");
    RunFor(2.1);
    TapNext();
    RunFor(1.6);
    for (int i = 0; i < 4; ++i) {
      TapEntry(FreeEntry());
      RunFor(1.7);
      TapNext();
      RunFor(i == 0 ? 2.6 : 0.6);
    }
    RunFor(1.6);
    TapObject(engine(), panel_ + "/bg/kaoNode/kaoxiangBtn");
    RunFor(4.1);
    TapNext();
    RunFor(2.6);
    TapNext();
    RunFor(1.6);
  }
  void MakeWholeSkewer(CreateTangHuLuPanel* panel) {
    RunFor(0.6);
    FillSkewer(panel);
    RunFor(3.5);
    TapPot("guo/sugarBtn");
    RunFor(3.8);
    TapPot("guo/waterBtn");
    RunFor(2.6);
    TapPot("zaotai/startEd");
    RunFor(5.6);
    // The screen closes itself once the last fruit is coated.
    engine::Handle<CreateTangHuLuPanel> open = panel;
    for (int i = 0; i < 12 && open && open->skewer && open->skewer->uncoatedCount > 0; ++i) Stir(10, 60);
    RunFor(1.6);
  }
};

}  // namespace testing_support
