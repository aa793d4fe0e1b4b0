// Whole flows through the main screen's own buttons: a daily task claimed after a stream,
// a dress item bought and worn on the streamer, the language switched from the settings.
#include <gtest/gtest.h>

#include <algorithm>

#include "HubScreensFixture.h"
#include "engine/Engine.h"
#include "engine/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransformUtility.h"
#include "game/progression/DailyTaskItem.h"
#include "game/progression/DailyTaskPanel.h"
#include "game/progression/DressPanel.h"
#include "game/progression/GameEvent.h"
#include "game/progression/GameMainManager.h"
#include "game/progression/SettingPanel.h"
#include "game/progression/TaskManager.h"

using testing_support::HubScreensTest;

namespace {

constexpr const char* kMain = "CanvasRoot/CanvasUI/MainPanel/";

// Adds screen geometry to the hub fixture: the boxes of nodes are compared in screen pixels, so
// nodes with different parents can be checked against each other.
class HubFlowTest : public HubScreensTest {
 protected:
  void TapMain(const std::string& path) { Tap(kMain + path); }
  // Every button of the side columns lies wholly outside the screen's width.
  static bool SideButtonsOffScreen(engine::GameObject* left, engine::GameObject* right) {
    for (engine::GameObject* column : {left, right}) {
      for (engine::Button* button : column->GetComponentsInChildren<engine::Button>()) {
        engine::Vector3 corners[4];
        // Corner 0 is the lower left and corner 2 the upper right, so these two are enough to span
        // the button.
        engine::RectTransformUtility::GetWorldCorners(button->gameObject()->rectTransform(), corners);
        const float from = engine::RectTransformUtility::WorldToScreenPoint(corners[0]).x;
        const float to = engine::RectTransformUtility::WorldToScreenPoint(corners[2]).x;
        // A button that only touches the screen edge counts as outside: a right end at exactly 0
        // passes, one at 1 does not.
        if (to > 0 && from < engine::Screen::width()) return false;
      }
    }
    return true;
  }
  struct ScreenBox {
    float left, bottom, right, top;
  };
  static ScreenBox BoxOf(engine::GameObject* node) {
    engine::Vector3 corners[4];
    engine::RectTransformUtility::GetWorldCorners(node->rectTransform(), corners);
    const engine::Vector2 from = engine::RectTransformUtility::WorldToScreenPoint(corners[0]);
    const engine::Vector2 to = engine::RectTransformUtility::WorldToScreenPoint(corners[2]);
    // Sorting the corners keeps left below right and bottom below top even for a node that is
    // mirrored by a negative scale, which Overlap relies on.
    return {std::min(from.x, to.x), std::min(from.y, to.y), std::max(from.x, to.x), std::max(from.y, to.y)};
  }
  static bool Overlap(const ScreenBox& a, const ScreenBox& b) {
    // The comparisons are strict, so boxes that only share an edge do not overlap: one ending at x
    // = 100 and one starting there are clear of each other.
    return a.left < b.right && b.left < a.right && a.bottom < b.top && b.bottom < a.top;
  }
};

TEST_F(HubFlowTest, ADailyTaskFinishedInAStreamIsClaimedFromTheMainScreen) {
  Launch();  // the first launch goes live at once
  auto& tasks = TaskManager::Instance();
  // These two and the order fulfilled in the stream below make three, which finishes the task; the
  // stream alone would not.
  tasks.UpdateDailyTaskData(DailyTaskType::CompleteTask, 2);  // two orders done earlier today
  RunFor(9);
  MakeCup();
  SendGameEvent<GameEvent::OnTeaCreateComplete>();
  RunFor(1.5);  // the first order is always fulfilled
  ASSERT_TRUE(tasks.IsTaskComplete());
  // The flow depends on the order of these events. The first drink brings up the sponsor panel,
  // which has to be dismissed before the second drink ends the stream and leads to the settlement.
  SendGameEvent<GameEvent::OnTeaDrinkEnd>(1);
  Frame();
  ASSERT_TRUE(Panels().IsOpenPanel("FoodSponsorPanel"));
  TapBackdrop();
  SendGameEvent<GameEvent::OnTeaDrinkEnd>(2);
  RunFor(4.5);
  ASSERT_TRUE(Panels().IsOpenPanel("GameEndPanel"));
  Tap("CanvasRoot/CanvasWindows/GameEndPanel/bg/bottomNode/moneyDi");
  RunFor(3);
  ASSERT_TRUE(Shown(Node("bg/bottomNode"))) << "back on the hub";
  EXPECT_TRUE(Shown(Node("bg/topNode/leftNode/dailyTaskBtn/red"))) << "the hub points at the finished task";

  // Read after the stream has been settled, so the difference checked below is the task reward
  // alone.
  const int before = GameMainManager::Instance().PlayerMoney();
  TapMain("bg/topNode/leftNode/dailyTaskBtn");
  ASSERT_TRUE(IsOpen<DailyTaskPanel>());
  // Opening the panel clears the red mark, before the reward has been claimed.
  EXPECT_FALSE(Shown(Node("bg/topNode/leftNode/dailyTaskBtn/red")));
  auto* first = In("DailyTaskPanel", DailyTaskPanel::kContentPath)->GetChild(0)->GetComponent<DailyTaskItem>();
  ASSERT_EQ(first->taskId, 3) << "the finished order task heads the list";
  testing_support::TapObject(engine(), first->getBtn->gameObject());
  // A gain waits in the pending pot until its coins arrive, so the balance is only compared after
  // this.
  LandCoins();
  EXPECT_EQ(GameMainManager::Instance().PlayerMoney(), before + 200);
  EXPECT_TRUE(tasks.DailyTaskDict().Find(3)->getReward);
  EXPECT_EQ(Events("ui_open").back()["ui_name"], "DailyTaskPanel");
}

TEST_F(HubFlowTest, ADressItemBoughtAndWornShowsOnTheStreamer) {
  LaunchReturning(3, 500);
  // Taken before the dress-up opens, as the resting place the column has to return to.
  const float leftAt = Node("bg/topNode/leftNode")->transform()->localPosition().x;
  TapMain("bg/topNode/leftNode/dressBtn");
  ASSERT_TRUE(IsOpen<DressPanel>());
  // Gives the columns time to finish their slide; checked earlier, they could still be partly on
  // the screen.
  RunFor(0.6);
  EXPECT_TRUE(SideButtonsOffScreen(Node("bg/topNode/leftNode"), Node("bg/topNode/rightNode")))
      << "the side buttons slid off the screen, not over the streamer";
  // Tab 1 is the clothes type, whose ids start with 12, matching index 1 of the saved list read at
  // the end.
  testing_support::TapObject(engine(), In("DressPanel", "bg/togNode/tab1"));
  // The sunny raincoat, third in the first row, costs 300.
  engine::GameObject* raincoat = nullptr;
  auto* content = In("DressPanel", DressPanel::kContentPath);
  // Finds the item by its icon and not by its position, so a different sorting of the list would
  // not make the test buy something else. The search stops at the first match, and the assertion
  // below catches a missing one.
  for (int i = 0; i < content->ChildCount() && !raincoat; ++i)
    if (Picture(content->GetChild(i)->Find("icon")) == "Assets/Quobel/UI/Icon/12003.png")
      raincoat = content->GetChild(i);
  ASSERT_NE(raincoat, nullptr);
  testing_support::TapObject(engine(), raincoat);
  // Tapping an item that is not owned asks for the purchase first; nothing is paid or worn until
  // the buy button is tapped.
  ASSERT_TRUE(Panels().IsOpenPanel("BuyPanel"));
  Tap("CanvasRoot/CanvasWindows/BuyPanel/bg/layoutNode/buyBtn");
  // 500 at launch less the price of 300.
  EXPECT_EQ(GameMainManager::Instance().PlayerMoney(), 200);
  EXPECT_EQ(NodeComponent<engine::Skeleton>("bg/deskNode/role/yifu").skinName(), "12003")
      << "the streamer wears it at once";
  RunFor(0.5);
  testing_support::TapObject(engine(), In("DressPanel", "bg/closeBtn"));
  RunFor(1.0);
  EXPECT_FALSE(IsOpen<DressPanel>());
  EXPECT_NEAR(Node("bg/topNode/leftNode")->transform()->localPosition().x, leftAt, 0.5f) << "the side buttons are back";
  // The worn dress is in the save.
  auto dress = KorvoSDK::EaseUse::GetGlobleData("SaveDressList", std::vector<int>{});
  ASSERT_EQ(dress.size(), 5u);
  EXPECT_EQ(dress[1], 12003);
}

// Dress-up closed before its side columns finished sliding away, and opened again at once:
// the columns come back to where they stood, however often.
TEST_F(HubFlowTest, QuickDressUpCyclesLeaveTheSideColumnsInPlace) {
  LaunchReturning(3, 500);
  // Recorded once, before the first cycle, so that a small shift in each cycle would add up over
  // the four and show at the end.
  const engine::Vector3 left = Node("bg/topNode/leftNode")->transform()->localPosition();
  const engine::Vector3 right = Node("bg/topNode/rightNode")->transform()->localPosition();
  for (int cycle = 0; cycle < 4; ++cycle) {
    TapMain("bg/topNode/leftNode/dressBtn");
    ASSERT_TRUE(IsOpen<DressPanel>());
    // Shorter than the 0.6 s the other tests allow for the slide, so the close button is tapped
    // while the columns are still moving.
    RunFor(0.2);
    testing_support::TapObject(engine(), In("DressPanel", "bg/closeBtn"));
    // Waits only until the panel is gone, so the next cycle opens it while the columns may still
    // be on their way back. The limit of 120 frames keeps a panel that never closes from hanging
    // the test.
    for (int frame = 0; frame < 120 && IsOpen<DressPanel>(); ++frame) Frame();
    ASSERT_FALSE(IsOpen<DressPanel>());
  }
  RunFor(1);
  EXPECT_NEAR(Node("bg/topNode/leftNode")->transform()->localPosition().x, left.x, 0.5f);
  EXPECT_NEAR(Node("bg/topNode/rightNode")->transform()->localPosition().x, right.x, 0.5f);
}

TEST_F(HubFlowTest, TheDressCloseButtonStandsClearOfWhatStaysOnTheMainScreen) {
  LaunchReturning(4, 500);
  TapMain("bg/topNode/leftNode/dressBtn");
  ASSERT_TRUE(IsOpen<DressPanel>());
  RunFor(0.6);
  const ScreenBox close = BoxOf(In("DressPanel", "bg/closeBtn"));
  EXPECT_GE(close.left, 0);
  EXPECT_LE(close.right, engine::Screen::width());
  // The task bubble, the collab and career buttons do not slide away with the side columns,
  // and may come and go while the dress-up is open.
  for (const char* path : {"bg/BubbleTask", "bg/kiromaBtn", "bg/careerTaskNode/careerBtn"}) {
    SCOPED_TRACE(path);
    EXPECT_FALSE(Overlap(close, BoxOf(Node(path))));
  }
  for (engine::Button* button : In("MainPanel", "")->GetComponentsInChildren<engine::Button>()) {
    if (!Shown(button->gameObject())) continue;
    SCOPED_TRACE(button->gameObject()->name());
    const ScreenBox box = BoxOf(button->gameObject());
    // The side columns have slid away by now. Their boxes lie past the left or right edge and
    // cannot meet the close button, which was shown above to be inside the screen.
    if (box.right <= 0 || box.left >= engine::Screen::width()) continue;  // slid off the screen
    // The wandering wheel keeps to the wall above the streamer, well above the panel.
    EXPECT_FALSE(Overlap(close, box));
  }
  testing_support::TapObject(engine(), In("DressPanel", "bg/closeBtn"));
  RunFor(1.0);
  EXPECT_FALSE(IsOpen<DressPanel>());
}

TEST_F(HubFlowTest, SwitchingTheLanguageInTheSettingsChangesTheMainScreen) {
  LaunchReturning();
  // A release run: no log console over the top bar.
  if (auto* console = Find("DebugLogConsole")) engine::Destroy(console);
  EXPECT_EQ(TextOf(Node("bg/topNode/leftNode/dailyTaskBtn/label")), "Tasks");
  TapMain("bg/topNode/setBtn");
  ASSERT_TRUE(IsOpen<SettingPanel>());
  Tap("CanvasRoot/CanvasWindows/SettingPanel/bg/languageNode/rightBtn");
  Frame();
  // The main screen stays open under the settings, so its labels have to follow the switch without
  // being opened again.
  EXPECT_EQ(TextOf(Node("bg/topNode/leftNode/dailyTaskBtn/label")), "任务");
  EXPECT_EQ(TextOf(Node("bg/bottomNode/startBtn/txt")), "开播");
  // The fallback of -1 would show if the choice had not been saved.
  EXPECT_EQ(KorvoSDK::EaseUse::GetGlobleData("SaveLanguage", -1), 2) << "the choice is kept";
  TapBackdrop();
  RunFor(0.5);
  EXPECT_FALSE(IsOpen<SettingPanel>());
}

TEST_F(HubFlowTest, TheCollabButtonStaysAwayOnceTheCollabSetIsOwned) {
  // Both collab ads were watched in an earlier run: another would pay nothing.
  PlantSave([] { KorvoSDK::EaseUse::SetGlobleData("SaveKiromaSeeAdsNum", 2); });
  LaunchReturning();
  EXPECT_FALSE(Shown(Node("bg/kiromaBtn")));
}

TEST_F(HubFlowTest, TheCollabButtonIsThereWhileAnAdIsStillToWatch) {
  PlantSave([] { KorvoSDK::EaseUse::SetGlobleData("SaveKiromaSeeAdsNum", 1); });
  LaunchReturning();
  EXPECT_TRUE(Shown(Node("bg/kiromaBtn")));
}

TEST_F(HubFlowTest, TheMainScreensButtonsOpenTheHubScreens) {
  LaunchReturning(5);
  if (auto* console = Find("DebugLogConsole")) engine::Destroy(console);
  struct Case {
    const char* button;
    const char* screen;
  };
  // Two of the entries lead to the same panel: both the change button and the name itself open the
  // renaming.
  for (const Case c :
       {Case{"bg/topNode/leftNode/dailyTaskBtn", "DailyTaskPanel"},
        Case{"bg/careerTaskNode/careerBtn", "CareeTaskPanel"}, Case{"bg/topNode/leftNode/dressBtn", "DressPanel"},
        Case{"bg/kiromaBtn", "KiromaPanel"}, Case{"bg/topNode/setBtn", "SettingPanel"},
        Case{"bg/topNode/headNode/changeBtn", "ChangeNamePanel"},
        Case{"bg/topNode/headNode/name", "ChangeNamePanel"}}) {
    SCOPED_TRACE(c.button);
    TapMain(c.button);
    EXPECT_TRUE(Panels().IsOpenPanel(c.screen));
    // Closed through the controller so that the panel does not cover the button of the next case.
    Panels().Close(c.screen);
    RunFor(0.6);  // the side buttons come back after the dress-up sheet
    // The dress-up was not closed with its own button, so the event that brings the side columns
    // back is sent here by hand. The comma keeps the wait for the slide under the same condition.
    if (std::string(c.screen) == "DressPanel") SendGameEvent<GameEvent::OnShowMainBtns>(), RunFor(0.6);
  }
}

}  // namespace
