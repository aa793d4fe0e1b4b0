#pragma once
// The workshop fixture (WorkshopTest) pointed at the hamburger, pizza or skewer workshop,
// with what each one's steps take: a fruit dragged to the drop point, stirring strokes.
#include <string>

#include "StreamDriver.h"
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
  // One stroke across the screen and back, `strokes` times.
  void Stir(int strokes, float width = 300) { StreamDriver(engine()).Stir(strokes, width); }
  // Taps the visible pot control: sugar, water, then the fire, each after its stage.
  void TapPot(const std::string& control) { TapObject(engine(), panel_ + "/bg/createBg/" + control); }
};

}  // namespace testing_support
