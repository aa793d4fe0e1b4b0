// Pictures of each second food on the stream's desk, being eaten at the streamer's mouth and
// in the settlement's photo, in English and Simplified Chinese, for looking at them by eye. Not part of the test run:
//   QUOBEL_SHOTS=/tmp/shots build/bin/game_tests --gtest_also_run_disabled_tests --gtest_filter='*FoodEatingShots*'
#include <gtest/gtest.h>

#include "../ScreenShotsFixture.h"
#include "StreamDriver.h"
#include "framework/save/EaseUse.h"
#include "game/progression/GameMainManager.h"
#include "game/progression/MainPanel.h"

namespace {

class FoodEatingShots : public testing_support::ScreenShotsTest {
 protected:
  // Live from the completion screen with the stream's second food made.
  void Stream(int streamsBefore, testing_support::StreamDriver& play) {
    PlantSave([streamsBefore] {
      KorvoSDK::EaseUse::SetGlobleData("SaveLiveNum", streamsBefore);
      KorvoSDK::EaseUse::SetGlobleData("SaveCreateTeaNum", streamsBefore);
      KorvoSDK::EaseUse::SetGlobleData("SaveLiveLevel", 5);
      KorvoSDK::EaseUse::SetGlobleData("SavePlayerMoney", 1250);
    });
    Launch();
    UseLanguage();
    UseInstantAds();
    ASSERT_TRUE(play.StartNextStream() && play.WaitForRequest() && play.MakeTea() && play.MakeSecondFood() &&
                play.GoLiveFromCompletion())
        << play.failure();
  }
  // The desk, then two moments of the food held at the mouth.
  void Eat(const std::string& food, testing_support::StreamDriver& play) {
    RunFor(3);
    Shot(food + "_desk");
    // The first hold is the cup's; the food's come after it.
    int holds = 0;
    play.whileDrinking = [&](int frames) {
      if (frames == 0) ++holds;
      if ((holds == 2 || holds == 3) && frames == 0)
        shots_.Save(food + "_eating" + std::to_string(holds - 1) + "_" + GetParam());
    };
    ASSERT_TRUE(play.EatTheDesk()) << play.failure();
    play.whileDrinking = {};
    // The settlement's photo shows what was eaten.
    ASSERT_TRUE(play.WaitFor([] { return KorvoSDK::PanelController::Instance().IsOpenPanel("GameEndPanel"); }, 6));
    RunFor(3.5);
    Shot(food + "_settlement");
  }
};

TEST_P(FoodEatingShots, DISABLED_Hamburger) {
  testing_support::StreamDriver play(engine());
  Stream(2, play);
  Eat("ham", play);
}

TEST_P(FoodEatingShots, DISABLED_Pizza) {
  testing_support::StreamDriver play(engine());
  Stream(3, play);
  Eat("pizza", play);
}

TEST_P(FoodEatingShots, DISABLED_Skewer) {
  testing_support::StreamDriver play(engine());
  Stream(1, play);
  Eat("thl", play);
}

INSTANTIATE_TEST_SUITE_P(Languages, FoodEatingShots, testing::Values("en", "zh-Hans"), [](const auto& p) {
  return p.param == "en" ? std::string("English") : std::string("Chinese");
});

}  // namespace
