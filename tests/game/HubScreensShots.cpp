// Pictures of the hub's own screens for looking at them by eye, in English and Simplified
// Chinese. Not part of the test run: run them with
//   QUOBEL_SHOTS=/tmp/hub-shots build/bin/game_tests --gtest_also_run_disabled_tests
//   --gtest_filter='*HubScreensShots*:*LockedHubShots*'
#include <gtest/gtest.h>

#include <functional>

#include "ScreenShotsFixture.h"
#include "framework/save/EaseUse.h"
#include "game/modes/PKEndPanel.h"
#include "game/progression/BuyPanel.h"
#include "game/progression/CareeTaskPanel.h"
#include "game/progression/ChangeNamePanel.h"
#include "game/progression/DailyTaskPanel.h"
#include "game/progression/DressPanel.h"
#include "game/progression/GameEvent.h"
#include "game/progression/GameMainManager.h"
#include "game/progression/KiromaGetPanel.h"
#include "game/progression/KiromaPanel.h"
#include "game/progression/LevelUpPanel.h"
#include "game/progression/NewTaskGetDress.h"
#include "game/progression/NewTaskGetMoney.h"
#include "game/progression/NewTaskPanel.h"
#include "game/progression/PraisePanel.h"
#include "game/progression/SettingPanel.h"
#include "game/progression/TaskManager.h"

namespace {

// A returning player past four streams, on the main screen in the test's language.
class ReturningPlayerShots : public testing_support::ScreenShotsTest {
 protected:
  void LaunchAt(int level, int money, const std::function<void()>& more) {
    PlantSave([&] {
      KorvoSDK::EaseUse::SetGlobleData("SaveLiveNum", 4);
      KorvoSDK::EaseUse::SetGlobleData("SaveCreateTeaNum", 4);
      KorvoSDK::EaseUse::SetGlobleData("SaveLiveLevel", level);
      KorvoSDK::EaseUse::SetGlobleData("SavePlayerMoney", money);
      more();
    });
    Launch();
    UseLanguage();
  }
};

class HubScreensShots : public ReturningPlayerShots {
 protected:
  void SetUp() override {
    ScreenShotsTest::SetUp();
    if (IsSkipped()) return;
    LaunchAt(4, 1250, [] { KorvoSDK::EaseUse::SetGlobleData("SaveCurrentLifeTaskId", 4); });
  }
};

TEST_P(HubScreensShots, DISABLED_Screens) {
  auto& tasks = TaskManager::Instance();
  tasks.UpdateDailyTaskData(DailyTaskType::CreateTea, 3);
  tasks.UpdateDailyTaskData(DailyTaskType::ChangeDress, 1);
  tasks.UpdateDailyTaskData(DailyTaskType::CreateHam, 1);
  RunFor(1);
  Shot("hub");
  Panels().Open<DailyTaskPanel>();
  Popup("DailyTaskPanel");
  Panels().Open<CareeTaskPanel>();
  Popup("CareeTaskPanel");
  Tap("CanvasRoot/CanvasUI/MainPanel/bg/topNode/leftNode/dressBtn");
  RunFor(0.6);
  Shot("DressPanel_cat");
  Tap("CanvasRoot/CanvasWindows/DressPanel/bg/togNode/tab1");
  RunFor(0.5);
  Shot("DressPanel");
  // A dress item on sale: the purchase says what it is for.
  Panels().Open<BuyPanel>(std::string("12003"), 300, engine::Action(), 12003);
  Popup("BuyPanel_dress");
  // Its own close brings the main screen's side buttons back.
  Tap("CanvasRoot/CanvasWindows/DressPanel/bg/closeBtn");
  RunFor(0.6);
  Panels().Open<SettingPanel>();
  Popup("SettingPanel");
  Panels().Open<ChangeNamePanel>();
  Popup("ChangeNamePanel");
  Panels().Open<PraisePanel>();
  Popup("PraisePanel");
  Panels().Open<KiromaPanel>();
  Popup("KiromaPanel");
  Panels().Open<KiromaGetPanel>();
  Popup("KiromaGetPanel");
  tasks.OnBubbleTaskComplete(1);
  Panels().Open<NewTaskGetMoney>();
  Popup("NewTaskGetMoney");
  // Step 3 pays a dress for the outfit and the desk.
  tasks.UpdateBubbleTask();
  tasks.UpdateBubbleTask();
  tasks.OnBubbleTaskComplete(1);
  Panels().Open<NewTaskGetDress>();
  Popup("NewTaskGetDress");
  Panels().Open<NewTaskPanel>();
  Popup("NewTaskPanel", 1.6);
  RunFor(1);
  Shot("hub_bubble");
  // The longest name the name field takes, in wide letters.
  GameMainManager::Instance().PlayerName("喵喵喵喵喵喵喵喵喵喵喵喵");
  RunFor(0.2);
  Shot("hub_long_name");
  Panels().Open<ChangeNamePanel>();
  Popup("ChangeNamePanel_long_name");
}

// A level-2 player whose name holds tags: the bakery behind its lock, the gift button gray
// while its countdown runs, the name as typed; then a level-up over a PK result.
class LockedHubShots : public ReturningPlayerShots {
 protected:
  void SetUp() override {
    ScreenShotsTest::SetUp();
    if (IsSkipped()) return;
    LaunchAt(2, 300, [] { KorvoSDK::EaseUse::SetGlobleData("SavePlayerName", std::string("<color=red>Mimi")); });
  }
};

TEST_P(LockedHubShots, DISABLED_Screens) {
  RunFor(0.5);
  SendGameEvent<GameEvent::OnGetGiftReward>();
  RunFor(1.5);
  Shot("hub_locked_and_counting");
  Panels().Open<PKEndPanel>(0);
  RunFor(1.5);
  // The gift box's button is what brings the level-up.
  Panels().Close("PKEndGiftNode");
  Panels().Open<LevelUpPanel>();
  RunFor(1.5);
  Shot("PKEndPanel_levelup");
}
INSTANTIATE_TEST_SUITE_P(Languages, LockedHubShots, testing::Values("en", "zh-Hans"),
                         testing_support::ShotLanguageName);

INSTANTIATE_TEST_SUITE_P(Languages, HubScreensShots, testing::Values("en", "zh-Hans"),
                         testing_support::ShotLanguageName);

}  // namespace
