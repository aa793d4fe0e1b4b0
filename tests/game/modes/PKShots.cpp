// Pictures of a PK match for looking at them by eye, in English and Simplified Chinese. Not
// part of the test run: run them with
//   QUOBEL_SHOTS=/tmp/modes-shots build/bin/game_tests --gtest_filter='*PKShots*'
#include <gtest/gtest.h>

#include "../ScreenShotsFixture.h"
#include "PKFlowFixture.h"
#include "game/modes/FoodDragType1.h"
#include "game/modes/PKChooseFoodPanel.h"
#include "game/modes/PKPanel.h"
#include "game/modes/PKPreparePanel.h"

using namespace testing_support;

namespace {

class PKShots : public ShotsOver<PKFlowTest> {
 protected:
  void SetUp() override {
    ShotsOver<PKFlowTest>::SetUp();
    if (!IsSkipped()) UseLanguage();
  }
};

TEST_P(PKShots, AMatch) {
  // Two matches behind: this one fills the gift box and unlocks a scene.
  Profile().PkGiftNum(0);
  Profile().PkGiftNum(0);
  TapObject(engine(), "CanvasRoot/CanvasUI/MainPanel/bg/bottomNode/pkBtn");
  RunFor(1);
  Shot("pk1_prepare");
  RunFor(1.5);
  Shot("pk2_opponent");
  auto* prepare = dynamic_cast<PKPreparePanel*>(Panels().GetPanel("PKPreparePanel"));
  RunFor(1.5);
  Shot("pk3_roulette");
  ASSERT_TRUE(RunUntil([&] { return prepare->startBtn->interactable; }, 30));
  RunFor(0.5);
  Shot("pk4_ready");
  TapObject(engine(), "CanvasRoot/CanvasWindows/PKPreparePanel/bg/startBtn");
  RunFor(1.3);
  Shot("pk5_versus");
  ASSERT_TRUE(RunUntil([&] { return Open("CreateQuobelPanel"); }, 6));
  RunFor(1);
  Shot("pk6_workshop");
  MakeTheTea();
  ASSERT_TRUE(RunUntil(
      [&] {
        auto* start = Find("CanvasRoot/CanvasWindows/CreateCompletePanel/bg/startBtn");
        return start && start->activeInHierarchy();
      },
      4));
  RunFor(0.5);
  TapObject(engine(), "CanvasRoot/CanvasWindows/CreateCompletePanel/bg/startBtn");
  ASSERT_TRUE(RunUntil([&] { return Open("PKChooseFoodPanel") && engine::FindObjectsOfType<JumpPanel>().empty(); }, 3));
  Shot("pk7a_dishes");
  auto* picker = dynamic_cast<PKChooseFoodPanel*>(Panels().GetPanel("PKChooseFoodPanel"));
  picker->OnClickFood(14);
  picker->OnClickFood(3);
  Frame();
  Shot("pk7b_two_dishes");
  picker->OnClickFood(9);
  Frame();
  Shot("pk7c_three_dishes");
  TapObject(engine(), "CanvasRoot/CanvasWindows/PKChooseFoodPanel/bg/startBtn");
  ASSERT_TRUE(RunUntil([&] { return Open("PKPanel"); }, 3));
  RunFor(2.6);  // the cover has gone and the opponent's half has slid in
  Shot("pk7_intro");
  RunFor(2.4);
  Shot("pk8_match");
  auto* match = dynamic_cast<PKPanel*>(Panels().GetPanel("PKPanel"));
  // The pictures show a win: the winner's half and the prize.
  match->isWin = 1;
  ASSERT_TRUE(RunUntil([&] { return match->revealIndex > 0; }, 10));
  RunFor(0.4);
  Shot("pk9_reveal");
  ASSERT_TRUE(RunUntil([&] { return match->eatPhase.started; }, 12));
  RunFor(0.8);
  Shot("pk9a_dishes");
  ASSERT_TRUE(RunUntil([&] { return !engine::FindObjectsOfType<FoodDragType1>().empty(); }, 4));
  RunFor(0.3);
  Shot("pk9b_bite");
  RunFor(0.5);
  Shot("pk9c_eating");
  ASSERT_TRUE(RunUntil([&] { return match->isFinished; }, 60));
  RunFor(2.2);
  Shot("pk10_winner");
  ASSERT_TRUE(RunUntil([&] { return Open("PKEndPanel"); }, 3));
  RunFor(0.8);
  Shot("pk11_result");
  RunFor(1.0);
  Shot("pk12_gift");
  ASSERT_TRUE(RunUntil([&] { return Open("PKUnlockScenePanel"); }, 4));
  RunFor(0.6);
  Shot("pk13_unlock");
}

INSTANTIATE_TEST_SUITE_P(Languages, PKShots, testing::Values("en", "zh-Hans"), ShotLanguageName);

}  // namespace
