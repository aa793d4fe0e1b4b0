// A whole tea drink made through the workshop's real screens: taps on the list and the next
// button, pearls and fruit dragged into the cup, two teas poured, lid, no label, the shake
// and a straw; then what the profile, the daily tasks and the analytics log hold.
#include <gtest/gtest.h>

#include "WorkshopFixture.h"
#include "game/making/CreateCompletePanel.h"
#include "game/progression/TaskManager.h"

using namespace testing_support;

namespace {

class TeaWorkshopFlowTest : public WorkshopTest {};

TEST_F(TeaWorkshopFlowTest, AFirstStreamTeaIsMadeByTapsAndDragsAndHandedOver) {
  StartStream(1);
  std::size_t before = Events("game_progress").size();
  CreateQuobelPanel* panel = OpenTea();
  ASSERT_NE(panel, nullptr);
  // Step 1: the first cup is chosen at once and slides in.
  RunFor(0.6);
  Cup* cup = CupOf(panel);
  ASSERT_NE(cup, nullptr);
  EXPECT_EQ(cup->CupId(), 1001);
  EXPECT_EQ(EntryId(0), 1001);
  EXPECT_EQ(EntryId(1), 1002);
  ASSERT_TRUE(NextTakesTaps());
  TapNext();
  RunFor(1.6);
  ASSERT_EQ(panel->step, 2);

  // Step 2: pearls dragged into the cup.
  int pearl = EntryId(0);
  DragEntryIntoCup(0);
  int pearls = cup->bobaNode->gameObject()->ChildCount();
  EXPECT_TRUE(pearls == 8 || pearls == 9) << pearls;
  RunFor(0.6);
  ASSERT_TRUE(NextTakesTaps());
  TapNext();
  RunFor(0.6);
  ASSERT_EQ(panel->step, 3);

  // Step 3: a fruit.
  int fruit = EntryId(0);
  DragEntryIntoCup(0);
  EXPECT_EQ(cup->addNode->gameObject()->ChildCount(), 2);
  RunFor(0.6);
  TapNext();
  RunFor(0.6);
  ASSERT_EQ(panel->step, 4);

  // Step 4: two teas; next between them only brings the list back.
  int firstTea = EntryId(0);
  TapEntry(0);
  EXPECT_FALSE(NextTakesTaps());
  FinishPour();
  EXPECT_FLOAT_EQ(cup->waterMaskB->sizeDelta().y, 0.7f * cup->maskHeigh);
  ASSERT_TRUE(NextTakesTaps());
  TapNext();
  RunFor(0.6);
  EXPECT_EQ(panel->step, 4);
  EXPECT_EQ(panel->tipsText->text, "Now pour a second tea!");
  int secondTea = EntryId(1);
  TapEntry(1);
  FinishPour();
  EXPECT_FLOAT_EQ(cup->waterMaskB->sizeDelta().y, 0.2f * cup->maskHeigh);
  EXPECT_FLOAT_EQ(cup->SurfaceLevel(), Cup::kSurfaceSecond);
  TapNext();
  RunFor(0.6);
  ASSERT_EQ(panel->step, 5);

  // Step 5: a lid; step 6: the label is skipped.
  int lid = EntryId(0);
  TapEntry(0);
  EXPECT_EQ(cup->lidId, lid);
  TapNext();
  RunFor(1.6);
  ASSERT_EQ(panel->step, 6);
  ASSERT_TRUE(NextTakesTaps());
  TapNext();
  RunFor(1.6);
  ASSERT_EQ(panel->step, 7);

  // Step 7: the cup is shaken right and left; the shake ends by itself 2 s later.
  EXPECT_FALSE(NextTakesTaps());
  std::string front = std::string(kPanel) + "/bg/capNode/" + cup->gameObject()->name() + "/front";
  engine::Vector2 at = ScreenPointOf(front);
  DragBetween(engine(), at, at + engine::Vector2{400, 0}, 8);
  EXPECT_TRUE(cup->shakeStarted);
  EXPECT_FLOAT_EQ(cup->transform()->localEulerZ(), 30);
  RunFor(2.1);
  EXPECT_FALSE(cup->isShakeMode);
  EXPECT_FLOAT_EQ(cup->transform()->localEulerZ(), 0);
  ASSERT_TRUE(NextTakesTaps());
  TapNext();
  RunFor(1.6);
  ASSERT_EQ(panel->step, 8);

  // Step 8: a straw, then the hand-over.
  int straw = EntryId(0);
  TapEntry(0);
  TapNext();
  RunFor(1.6);
  EXPECT_FALSE(Panels().IsOpenPanel("CreateQuobelPanel"));
  ASSERT_TRUE(Panels().IsOpenPanel("CreateCompletePanel"));
  engine::GameObject* made = Profile().createCupNode.Get();
  ASSERT_NE(made, nullptr);
  EXPECT_FALSE(made->activeSelf());
  EXPECT_EQ(made->parent(), Find("CanvasRoot/CanvasEffect"));
  EXPECT_NE(Find("CanvasRoot/CanvasWindows/CreateCompletePanel/bg/cupNode")->ChildCount(), 0);

  EXPECT_EQ(Profile().PlayerChooseList(), (std::vector<int>{1001, pearl, fruit, firstTea, secondTea, lid, 0, straw}));
  int tea = 0;
  for (auto& [id, task] : TaskManager::Instance().DailyTaskDict())
    if (task.type == static_cast<int>(DailyTaskType::CreateTea)) tea = task.currentValue;
  EXPECT_EQ(tea, 1);
  std::vector<int> steps;
  auto progress = Events("game_progress");
  for (std::size_t i = before; i < progress.size(); ++i)
    if (progress[i]["mode_name"] == "1") steps.push_back(progress[i]["mode_level_progress"].get<int>());
  EXPECT_EQ(steps, (std::vector<int>{3, 4, 7, 8, 9, 10, 11, 12, 13, 1301}));
}

}  // namespace
