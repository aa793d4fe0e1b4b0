// Pictures of every hamburger, pizza and skewer step, in English and Simplified Chinese, for
// looking at them by eye. Not part of the test run: run them with
//   QUOBEL_SHOTS=/tmp/shots build/bin/game_tests --gtest_filter='*FoodWorkshopShots*'
#include <gtest/gtest.h>

#include "../ScreenShotsFixture.h"
#include "FoodWorkshopFixture.h"

using testing_support::FoodWorkshopTest;
using testing_support::ShotsOver;
using testing_support::TapObject;

namespace {

// Drives the three workshops through taps and drags on the fixture's simulated input and takes a
// picture at chosen moments. SetUp picks the language and starts stream 3, and each test then
// opens one panel and walks its steps in order. The RunFor waits decide what a picture shows: a
// short one catches an animation midway, and the wait after it lets the step finish before the
// next tap.
class FoodWorkshopShots : public ShotsOver<FoodWorkshopTest> {
 protected:
  void SetUp() override {
    ShotsOver<FoodWorkshopTest>::SetUp();
    // A skip raised in the base SetUp returns only from that function, so it has to be checked
    // here before a stream is started.
    if (IsSkipped()) return;
    UseLanguage();
    StartStream(3);
  }
};

TEST_P(FoodWorkshopShots, Hamburger) {
  Profile().currentTaskId = 67;  // an order for the marked bun
  ASSERT_NE(OpenHamburger(), nullptr);
  RunFor(1);
  Shot("ham1_bottom");
  const char* names[] = {"ham2_meat", "ham3_cheese", "ham4_dishes", "ham5_sauce", "ham6_bread", "ham7_flag"};
  for (const char* name : names) {
    TapNext();
    RunFor(1.6);
    TapEntry(FreeEntry());
    // The sauce gets the shorter wait, which catches it while it is still being squeezed on. The
    // comparison goes through std::string because two char pointers would compare addresses.
    RunFor(name == std::string("ham5_sauce") ? 0.6 : 0.8);
    Shot(name);
  }
  RunFor(1.5);
  TapNext();
  RunFor(1.6);
  Shot("ham8_complete");
}

TEST_P(FoodWorkshopShots, Pizza) {
  ASSERT_NE(OpenPizza(), nullptr);
  RunFor(1);
  Shot("pizza0_dough");
  TapObject(engine(), panel_ + "/bg/capNode/CreatePizzaItem/miantuan");
  RunFor(0.9);
  Shot("pizza0_rolling");
  RunFor(1.2);
  TapNext();
  RunFor(1.6);
  TapEntry(FreeEntry());
  RunFor(0.5);
  Shot("pizza1_sauce");
  // In the sauce step this tap starts the spreading rather than leaving the step, so the picture
  // 0.7 s later shows it under way.
  TapNext();
  RunFor(0.7);
  Shot("pizza1_spreading");
  RunFor(1.2);
  const char* names[] = {"pizza2_cheese", "pizza3_topping", "pizza4_seasoning"};
  for (int i = 0; i < 3; ++i) {
    TapEntry(FreeEntry());
    RunFor(i == 2 ? 0.6 : 1.0);
    Shot(names[i]);
    RunFor(1.2);
    TapNext();
    RunFor(1.6);
  }
  RunFor(0.5);
  Shot("pizza5_oven");
  TapObject(engine(), panel_ + "/bg/kaoNode/kaoxiangBtn");
  RunFor(1.5);
  Shot("pizza5_baking");
  RunFor(2.6);
  Shot("pizza5_baked");
  TapNext();
  RunFor(1.4);
  Shot("pizza6_cutting");
  RunFor(2);
  Shot("pizza6_cut");
  TapNext();
  RunFor(1.6);
  Shot("pizza7_complete");
}

TEST_P(FoodWorkshopShots, Skewer) {
  CreateTangHuLuPanel* panel = OpenSkewer();
  ASSERT_NE(panel, nullptr);
  RunFor(1);
  Shot("thl1_fruits");
  DragFruit(0);
  RunFor(1.8);
  engine::Vector2 from = CentreOf(Entry(1));
  engine::Vector2 to = At("bg/dropPos");
  // This drag is spelled out instead of calling DragFruit, because the picture has to be taken
  // before the pointer is released.
  engine().input().InjectPointerDown(0, from);
  Frame();
  for (int i = 1; i <= 10; ++i) {
    engine().input().InjectPointerMove(0, from + (to - from) * (static_cast<float>(i) / 10));
    Frame();
  }
  Shot("thl1_drag");
  engine().input().InjectPointerUp(0, to);
  RunFor(1.8);
  FillSkewer(panel);
  Shot("thl1_full");
  RunFor(3.2);
  Shot("thl2_sugar");
  TapPot("guo/sugarBtn");
  RunFor(1.6);
  Shot("thl2_pouring");
  RunFor(2.5);
  Shot("thl3_water");
  TapPot("guo/waterBtn");
  RunFor(1.3);
  Shot("thl3_pouring");
  RunFor(1.5);
  Shot("thl4_fire");
  TapPot("zaotai/startEd");
  RunFor(2);
  Shot("thl4_boiling");
  RunFor(3.5);
  Shot("thl5_stir");
  Stir(3);
  Shot("thl5_stirring");
  Stir(8);
  RunFor(1.5);
  Shot("thl6_complete");
}

INSTANTIATE_TEST_SUITE_P(Languages, FoodWorkshopShots, testing::Values("en", "zh-Hans"), [](const auto& p) {
  // Test name suffixes may hold only letters, digits and underscores, so "zh-Hans" cannot serve as
  // one itself.
  return p.param == "en" ? std::string("English") : std::string("Chinese");
});

}  // namespace
