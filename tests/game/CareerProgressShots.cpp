// Pictures of the career ladder playing a stream's progress, for looking at them by eye, in
// English and Simplified Chinese. Not part of the test run: run them with
//   QUOBEL_SHOTS=/tmp/career-shots build/bin/game_tests --gtest_also_run_disabled_tests
//   --gtest_filter='*CareerProgressShots*'
#include <gtest/gtest.h>

#include "HubScreensFixture.h"
#include "ScreenShotsFixture.h"
#include "UiInput.h"
#include "framework/save/EaseUse.h"
#include "game/progression/CareeTaskPanel.h"
#include "game/progression/GameEndPanel.h"
#include "game/progression/GameMainManager.h"
#include "game/progression/TaskManager.h"

namespace {

class CareerProgressShots : public testing_support::ShotsOver<testing_support::HubScreensTest> {
 protected:
  void LaunchAtStep(int step) {
    PlantSave([step] { KorvoSDK::EaseUse::SetGlobleData("SaveCurrentLifeTaskId", step); });
    LaunchReturning(3, 640, 6);
    UseLanguage();
    UseInstantAds();
  }
  void Choose(std::initializer_list<int> chosen) {
    auto& profile = GameMainManager::Instance();
    profile.RefreshPlayerChooseList();
    for (int id : chosen) profile.AddPlayerChoose(id);
  }
  void Settle(std::initializer_list<int> chosen) {
    Choose(chosen);
    Panels().Open<GameEndPanel>(0);
    RunFor(0.6);
    Tap("CanvasRoot/CanvasWindows/GameEndPanel/bg/bottomNode/moneyDi");
  }
};

TEST_P(CareerProgressShots, DISABLED_TheLadderPlaysAStream) {
  // Two goals, both chosen: the items fly, the bars grow, the lock opens, coins pay out.
  LaunchAtStep(4);
  Settle({31001, 32001});
  RunFor(0.9);
  Shot("career_flying");
  RunFor(1.1);
  Shot("career_first_goal_done");
  RunFor(1.2);
  Shot("career_lock_opening");
  RunFor(0.8);
  Shot("career_next_step");
}

TEST_P(CareerProgressShots, DISABLED_AnItemPrizeAndTheButtonsLadder) {
  // One goal, reached: the item prize flies off.
  LaunchAtStep(3);
  Choose({4002});
  TaskManager::Instance().UpdateLifeTaskData();
  Settle({4002});
  RunFor(2.2);
  Shot("career_one_goal_done");
  RunFor(0.65);
  Shot("career_item_prize_flying");
  RunFor(2);
  // From its button: the current step with its progress, the list scrolled to it.
  Choose({1016});
  TaskManager::Instance().UpdateLifeTaskData();
  Tap("CanvasRoot/CanvasUI/MainPanel/bg/careerTaskNode/careerBtn");
  RunFor(0.6);
  Shot("career_from_button");
}

TEST_P(CareerProgressShots, DISABLED_EveryStepDone) {
  LaunchAtStep(16);
  Tap("CanvasRoot/CanvasUI/MainPanel/bg/careerTaskNode/careerBtn");
  RunFor(0.6);
  Shot("career_all_done");
}

INSTANTIATE_TEST_SUITE_P(Languages, CareerProgressShots, testing::Values("en", "zh-Hans"),
                         testing_support::ShotLanguageName);

}  // namespace
