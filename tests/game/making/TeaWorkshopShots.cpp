// Pictures of every tea step and the completion screen, in English and Simplified Chinese,
// for looking at them by eye. Not part of the test run: run them with
//   QUOBEL_SHOTS=/tmp/shots build/bin/game_tests --gtest_filter='*TeaWorkshopShots*'
#include <gtest/gtest.h>

#include "../ScreenShotsFixture.h"
#include "WorkshopFixture.h"

using testing_support::ShotsOver;
using testing_support::WorkshopTest;

namespace {

class TeaWorkshopShots : public ShotsOver<WorkshopTest> {
 protected:
  void SetUp() override {
    ShotsOver<WorkshopTest>::SetUp();
    if (!IsSkipped()) UseLanguage();
  }
};

TEST_P(TeaWorkshopShots, EveryStep) {
  StartStream(2);
  CreateQuobelPanel* panel = OpenTea();
  ASSERT_NE(panel, nullptr);
  RunFor(0.7);
  Shot("tea1_cup");
  TapNext();
  RunFor(1.6);
  Shot("tea2_pearls");
  // Mid-drag over the cup.
  engine::Vector2 from = CentreOf(Entry(FreeEntry()));
  engine::Vector2 to = testing_support::ScreenPointOf(std::string(kPanel) + "/bg/endPos");
  engine().input().InjectPointerDown(0, from);
  Frame();
  for (int i = 1; i <= 10; ++i) {
    engine().input().InjectPointerMove(0, from + (to - from) * (static_cast<float>(i) / 10));
    Frame();
  }
  Shot("tea2_drag");
  engine().input().InjectPointerUp(0, to);
  RunFor(1.0);
  Shot("tea2_dropped");
  TapNext();
  RunFor(0.8);
  DragEntryIntoCup(FreeEntry());
  RunFor(1.0);
  Shot("tea3_fruit");
  TapNext();
  RunFor(0.8);
  Shot("tea4_teas");
  TapEntry(FreeEntry());
  RunFor(2.0);
  Shot("tea4_pouring");
  RunFor(2.2);
  TapNext();
  RunFor(0.6);
  Shot("tea4_second");
  TapEntry(FreeEntry(1));
  FinishPour();
  TapNext();
  RunFor(1.6);
  TapEntry(FreeEntry(1));
  RunFor(0.6);
  Shot("tea5_lid");
  TapNext();
  RunFor(1.6);
  TapEntry(FreeEntry(1));
  RunFor(0.3);
  Shot("tea6_label");
  TapNext();
  RunFor(1.6);
  Shot("tea7_shake");
  engine::Vector2 at = CentreOf(Find(std::string(kPanel) + "/bg/capNode")->GetChild(0)->Find("front"));
  testing_support::DragBetween(engine(), at, at + engine::Vector2{300, 0}, 6);
  RunFor(0.8);
  Shot("tea7_shaking");
  RunFor(1.5);
  TapNext();
  RunFor(1.6);
  TapEntry(FreeEntry(1));
  RunFor(0.5);
  Shot("tea8_straw");
  TapNext();
  RunFor(1.0);
  Shot("tea9_complete");
  RunFor(1.5);
  Shot("tea9_decided");
}

// Orders for a cup and for a fruit: their entries carry the order mark.
TEST_P(TeaWorkshopShots, OrderedItems) {
  StartStream(2);
  Profile().currentTaskId = 2;  // "the marked cup"
  ASSERT_NE(OpenTea(), nullptr);
  RunFor(0.7);
  Shot("tea_order_cup");
  Profile().currentTaskId = 25;  // "the marked fruit", from the fruit list on
  TapNext();
  RunFor(1.6);
  DragEntryIntoCup(FreeEntry());
  RunFor(0.6);
  TapNext();
  RunFor(0.8);
  Shot("tea_order_fruit");
}

INSTANTIATE_TEST_SUITE_P(Languages, TeaWorkshopShots, testing::Values("en", "zh-Hans"),
                         testing_support::ShotLanguageName);

}  // namespace
