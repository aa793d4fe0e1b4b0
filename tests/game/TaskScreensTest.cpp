// The task screens through the real UI: the daily list and its claims, the main screen's
// bubble on the stepped clock, the bubble prizes and the ladder that follows them.
#include <gtest/gtest.h>

#include <vector>

#include "HubScreensFixture.h"
#include "Required.h"
#include "engine/ui/Button.h"
#include "framework/EventCenter.h"
#include "game/progression/BubbleTask.h"
#include "game/progression/DailyTaskItem.h"
#include "game/progression/DailyTaskPanel.h"
#include "game/progression/GameEvent.h"
#include "game/progression/GameMainManager.h"
#include "game/progression/NewTaskGetDress.h"
#include "game/progression/NewTaskGetMoney.h"
#include "game/progression/NewTaskItem.h"
#include "game/progression/NewTaskPanel.h"
#include "game/progression/TaskManager.h"

using testing_support::HubScreensTest;

namespace {

// Runs the task panels and the main screen's bubble in a launched game, mostly by tapping, and
// checks the nodes shown, the money paid and the events reported. A bubble step passes through a
// settled stream, a tap on the bubble, a prize panel and then the ladder panel, which moves on to
// the next step. Panels and tests share the same manager instances, so a test can set up task
// state directly before it opens a panel. Time passes only when a test runs it, so animations and
// coin flights need RunFor or LandCoins before their end state is read.
class TaskScreensTest : public HubScreensTest {
 protected:
  static TaskManager& Tasks() { return TaskManager::Instance(); }
  static GameMainManager& Profile() { return GameMainManager::Instance(); }
  std::vector<DailyTaskItem*> DailyItems() {
    std::vector<DailyTaskItem*> out;
    // Child order is the order of the list on screen. Children without a DailyTaskItem are passed
    // over, and a missing content node gives an empty list. Claiming removes entries, so fetch the
    // list again after a claim.
    if (auto* content = In("DailyTaskPanel", DailyTaskPanel::kContentPath))
      for (int i = 0; i < content->ChildCount(); ++i)
        if (auto* item = content->GetChild(i)->GetComponent<DailyTaskItem>()) out.push_back(item);
    return out;
  }
  BubbleTask& Bubble() { return NodeComponent<BubbleTask>("bg/BubbleTask"); }
  std::string BubbleIcon() { return Picture(Node("bg/BubbleTask/icon")); }
  bool BubbleDone() { return Shown(Node("bg/BubbleTask/completeNode")); }
  // The current bubble task finished by a settled stream, as the hub hears it.
  void SettleStream() {
    // Marks the step complete through the event, as opposed to ReachBubbleStep, which calls the
    // task manager directly. The half second lets the bubble take on its finished look.
    SendGameEvent<GameEvent::OnGameEndPanelClose>();
    RunFor(0.5);
  }
  // Moves the ladder on to `id` with every earlier step finished and rewarded.
  void ReachBubbleStep(int id) {
    // Each pass finishes, rewards and leaves one step, in that order. It does nothing if the
    // ladder is already at or past id, and it ends only on reaching id, so id must be a step the
    // ladder gets to.
    while (Tasks().BubbleTaskId() < id) {
      Tasks().OnBubbleTaskComplete(BubbleTask::kCompleteByStream);
      Tasks().OnBubbleTaskGetReward();
      Tasks().UpdateBubbleTask();
    }
  }
};

TEST_F(TaskScreensTest, TheDailyListShowsFinishedTasksFirstAndLeavesOutClaimedOnes) {
  LaunchReturning();
  // Progress is set before the panel opens, so the list is built from it.
  Tasks().UpdateDailyTaskData(DailyTaskType::CreateTea, 1);    // task 1: 1 of 3
  Tasks().UpdateDailyTaskData(DailyTaskType::CreateHam, 2);    // task 2: done
  Tasks().UpdateDailyTaskData(DailyTaskType::ChangeDress, 1);  // task 6: done...
  Tasks().GetDailyTaskReward(6);                               // ...and claimed
  Open<DailyTaskPanel>();

  std::vector<int> ids;
  for (auto* item : DailyItems()) ids.push_back(item->taskId);
  // Task 2 is finished and unclaimed, so it leads. The open tasks follow in id order, and task 6
  // is gone because its reward was taken.
  EXPECT_EQ(ids, (std::vector<int>{2, 1, 3, 4, 5, 7}));
  auto items = DailyItems();
  ASSERT_GE(items.size(), 2u);
  // An entry shows either the claim button or the unfinished mark: the first item has the button,
  // the second the mark.
  EXPECT_TRUE(Shown(items[0]->getBtn->gameObject()));
  EXPECT_FALSE(Shown(items[0]->unCompleteNode.Get()));
  EXPECT_EQ(items[0]->progresTxt->text, "2/2");
  EXPECT_EQ(items[0]->des->text, "Make 2 burgers");
  EXPECT_FALSE(Shown(items[1]->getBtn->gameObject()));
  EXPECT_TRUE(Shown(items[1]->unCompleteNode.Get()));
  EXPECT_EQ(items[1]->progresTxt->text, "1/3");
  EXPECT_FLOAT_EQ(items[1]->progressBar->fillAmount(), 1.0f / 3.0f);
  EXPECT_EQ(Picture(items[1]->icon->gameObject()), "Assets/Quobel/UI/DailyTask/daily1.png");
}

TEST_F(TaskScreensTest, ClaimingADailyTaskPaysItsCoinsOnceAndRemovesItsEntry) {
  LaunchReturning(3, 40);
  Tasks().UpdateDailyTaskData(DailyTaskType::CreateHam, 2);
  Open<DailyTaskPanel>();
  auto items = DailyItems();
  ASSERT_FALSE(items.empty());
  DailyTaskItem* claim = items[0];
  ASSERT_EQ(claim->taskId, 2);
  testing_support::TapObject(engine(), claim->getBtn->gameObject());
  // Only the size of the old list is used here, since the claimed entry's pointer may no longer be
  // valid.
  EXPECT_EQ(DailyItems().size(), items.size() - 1) << "the claimed entry left the list";
  EXPECT_TRUE(Tasks().DailyTaskDict().Find(2)->getReward);
  // The reward travels as coins and counts towards the balance once they land: 40 + 150 = 190.
  LandCoins();
  EXPECT_EQ(Profile().PlayerMoney(), 40 + 150);
  auto done = Events("activity_complete");
  ASSERT_EQ(done.size(), 1u);
  EXPECT_EQ(done[0]["activity_name"], "任务");
  EXPECT_EQ(done[0]["activity_step_old"], 2);
  EXPECT_FALSE(Tasks().IsTaskComplete()) << "the red dot has nothing left to show";
}

TEST_F(TaskScreensTest, AnEntryPaysNothingForATaskAlreadyClaimedOrNotFinished) {
  LaunchReturning(3, 0);
  Tasks().UpdateDailyTaskData(DailyTaskType::CreateHam, 2);
  Tasks().UpdateDailyTaskData(DailyTaskType::CreateTea, 1);
  Open<DailyTaskPanel>();
  auto items = DailyItems();
  ASSERT_GE(items.size(), 2u);
  DailyTaskItem* done = items[0];
  DailyTaskItem* open = items[1];
  // The claim reached the task another way first (a stale list).
  Tasks().GetDailyTaskReward(done->taskId);
  // The handlers are called directly because a tap could not reach the unfinished entry, whose
  // button is hidden. This shows that the check sits in the claim itself and not just in what the
  // list displays.
  done->OnClickGet();
  open->OnClickGet();
  LandCoins();
  EXPECT_EQ(Profile().PlayerMoney(), 150) << "one payment for task 2, none for the unfinished task 1";
  EXPECT_FALSE(Tasks().DailyTaskDict().Find(1)->getReward);
}

struct IconCase {
  int liveNum;
  const char* icon;
};
// Runs the bubble once for each number of streams played, since the icon for the next food depends
// on that number.
class BubbleIconTest : public TaskScreensTest, public testing::WithParamInterface<IconCase> {};

TEST_P(BubbleIconTest, ShowsTheNextStreamsFood) {
  const IconCase c = GetParam();
  // LiveNum reads the count without an argument and raises it with one. It has to be raised before
  // InitBubble is sent, as the bubble picks its icon when it is set up.
  LaunchReturning(3, 0, 3);
  while (Profile().LiveNum() < c.liveNum) Profile().LiveNum(0);
  // The ladder's own event sets the bubble up again.
  SendGameEvent<GameEvent::InitBubble>();
  RunFor(0.4);
  EXPECT_EQ(BubbleIcon(), c.icon);
  EXPECT_FALSE(BubbleDone());
  EXPECT_TRUE(Bubble().IsShown());
}
INSTANTIATE_TEST_SUITE_P(LiveNums, BubbleIconTest,
                         testing::Values(IconCase{3, "Assets/Quobel/UI/NewTask/hp_bottom_btnLv0.png"},
                                         IconCase{4, "Assets/Quobel/UI/NewTask/hp_bottom_btnLv1.png"},
                                         IconCase{5, "Assets/Quobel/UI/NewTask/hp_bottom_btnLv2.png"}));

TEST_F(TaskScreensTest, BeforeTheFirstStreamTheBubbleAsksForTheFirstDrink) {
  // While the loading screen plays nothing has been streamed yet.
  Boot();
  RunFor(1.0);
  // A precondition: with any stream already counted, the bubble would choose a different icon.
  ASSERT_EQ(Profile().LiveNum(), 0);
  // The bubble is put together by hand on the loading screen's canvas. Its icon field is therefore
  // wired here, before InitBubble needs it.
  auto* node = engine::GameObject::Create("bubble", Find("CanvasRoot/CanvasUI"), true);
  auto* icon = engine::GameObject::Create("icon", node, true);
  icon->AddComponent<engine::Image>();
  auto* bubble = node->AddComponent<BubbleTask>();
  bubble->icon = icon->GetComponent<engine::Image>();
  bubble->InitBubble();
  EXPECT_EQ(Picture(icon), "Assets/Quobel/UI/NewTask/hp_bottom_btnLv10.png");
}

TEST_F(TaskScreensTest, TheBubbleShowsThenIdlesAndATapStartsTheNextStream) {
  LaunchReturning(3, 0, 3);
  auto* bubble = Node("bg/BubbleTask");
  RunFor(0.35);
  EXPECT_GE(bubble->transform()->localScale().x, 0.99f) << "the hub shows it once set up";
  RunFor(1.0);
  const float angle = bubble->transform()->localEulerZ();
  // The lower bound leaves out 0, so a bubble standing still fails the check.
  EXPECT_TRUE(angle > 0.5f && angle < 10.5f) << "it sways about z while the task is open: " << angle;

  int starts = 0;
  // The listener is tied to the bubble node and counts events, so a tap that started the stream
  // twice would be noticed.
  KorvoSDK::EventCenter::AddListener(GameEvent::OnContinueBtnClick,
                                     engine::Delegate<>::Lambda(bubble, [&starts] { ++starts; }));
  testing_support::TapObject(engine(), bubble);
  EXPECT_EQ(starts, 1);
  EXPECT_TRUE(GameMainManager::Instance().calCreateTime) << "the main screen started the stream";
  // IsShown turns false at the tap, while the node still needs time to shrink. The scale is
  // therefore checked only after 0.4 s.
  EXPECT_FALSE(Bubble().IsShown());
  RunFor(0.4);
  EXPECT_LE(bubble->transform()->localScale().x, 0.01f);
  EXPECT_EQ(Events("game_pause").size(), 1u) << "the bubble tap is reported";
}

TEST_F(TaskScreensTest, ABubbleSetUpAgainStandsAtFullSizeAtOnce) {
  LaunchReturning(3, 0, 3);
  auto* bubble = Node("bg/BubbleTask");
  // The bubble is hidden first so that its scale is near 0; otherwise full size after the set-up
  // would prove nothing.
  Bubble().HideBubble();
  RunFor(0.4);
  ASSERT_LE(bubble->transform()->localScale().x, 0.01f);
  // Stopping the idle loop puts the bubble back to its full size; it does not grow in.
  Bubble().InitBubble();
  // Checked before a frame has run, then again after one, to catch an animation that would start
  // from a small scale on the next frame.
  EXPECT_FLOAT_EQ(bubble->transform()->localScale().x, 1.0f);
  Frame();
  EXPECT_FLOAT_EQ(bubble->transform()->localScale().x, 1.0f);
  EXPECT_TRUE(Bubble().IsShown());
}

TEST_F(TaskScreensTest, ASettledStreamFinishesTheBubbleTaskAndItsRewardIsClaimedOnce) {
  LaunchReturning(3, 10, 3);
  SettleStream();
  EXPECT_TRUE(Tasks().GetBubbleTaskData()->isComplete);
  EXPECT_TRUE(BubbleDone());
  EXPECT_EQ(BubbleIcon(), "Assets/Quobel/UI/NewTask/lihe1.png");

  auto* bubble = Node("bg/BubbleTask");
  testing_support::TapObject(engine(), bubble);
  EXPECT_TRUE(IsOpen<NewTaskGetMoney>());
  EXPECT_TRUE(Tasks().GetBubbleTaskData()->isGetReward);
  // The second tap, and any late call, find the bubble claimed: nothing more is paid and
  // the next step is not marked rewarded.
  Panels().Close("NewTaskGetMoney");
  Frame();
  // The direct call stands for a late callback and the tap after it for a second press. Neither
  // may reopen the prize panel.
  Bubble().OnClickBubble();
  testing_support::TapObject(engine(), bubble);
  EXPECT_FALSE(IsOpen<NewTaskGetMoney>());
  // Step 2 is looked up by its own id, because a reward call too many could have marked the
  // following step.
  EXPECT_FALSE(Tasks().GetBubbleTaskData(2)->isGetReward);
  LandCoins();
  // 10 coins at the start and one prize of 200; a second payment would give 410.
  EXPECT_EQ(Profile().PlayerMoney(), 10 + 200);
  EXPECT_EQ(Events("activity_complete").size(), 1u);
  EXPECT_EQ(Events("activity_complete")[0]["activity_name"], "愿望");
  // The coins are reported as every coin reward is.
  auto paid = Events("item_get");
  ASSERT_EQ(paid.size(), 1u);
  EXPECT_EQ(paid[0]["item_name"], "金钱");
  EXPECT_EQ(paid[0]["item_game"], "愿望任务获得");
  EXPECT_EQ(paid[0]["item_number"], 200);
}

TEST_F(TaskScreensTest, TheCoinPrizeLeadsToTheLadderWhichMovesOnAndSetsTheBubbleUpAgain) {
  LaunchReturning(3, 0, 3);
  SettleStream();
  testing_support::TapObject(engine(), Node("bg/BubbleTask"));
  auto* money = dynamic_cast<NewTaskGetMoney*>(Panels().GetPanel("NewTaskGetMoney"));
  ASSERT_NE(money, nullptr);
  EXPECT_EQ(TextOf(In("NewTaskGetMoney", "bg/Text (Legacy)")), "You got 200 coins!");
  // Opening again while it is open shows it again without paying again.
  Open<NewTaskGetMoney>();
  // Continuing opens the ladder, and opening the ladder is what moves the step from 1 to 2.
  testing_support::TapObject(engine(), In("NewTaskGetMoney", "bg/continueBtn"));
  EXPECT_TRUE(IsOpen<NewTaskPanel>());
  EXPECT_EQ(Tasks().BubbleTaskId(), 2);
  Open<NewTaskPanel>();
  EXPECT_EQ(Tasks().BubbleTaskId(), 2) << "a re-show does not move the ladder again";
  EXPECT_TRUE(Bubble().IsShown());
  EXPECT_FALSE(BubbleDone()) << "the bubble shows the next stream's food again";
  LandCoins();
  // The prize panel was opened twice, so 400 here would mean that showing it again had paid again.
  EXPECT_EQ(Profile().PlayerMoney(), 200);

  auto* ladder = dynamic_cast<NewTaskPanel*>(Panels().GetPanel("NewTaskPanel"));
  ASSERT_EQ(ladder->items.size(), 4u);
  // The stamp on step 1 and the light on step 2 come after delays, so they are read once 1.2 s
  // have passed.
  RunFor(1.2);
  EXPECT_TRUE(Shown(ladder->items[0]->completeNode->gameObject())) << "step 1 stamped done";
  EXPECT_TRUE(Shown(ladder->items[1]->nowNode.Get())) << "step 2 lit up as the current one";
  EXPECT_GE(ladder->items[1]->nowNode->transform()->localScale().x, 0.99f);
  EXPECT_FALSE(Shown(ladder->items[2]->nowNode.Get()));
  // A step shows a dress or a coin number, not both at once.
  EXPECT_FALSE(Shown(ladder->items[2]->dressNode.Get()) && Shown(ladder->items[2]->numTxt->gameObject()));
  EXPECT_TRUE(Shown(ladder->items[2]->dressNode.Get())) << "step 3 pays a dress";
  EXPECT_EQ(ladder->items[3]->numTxt->text, "500");
}

TEST_F(TaskScreensTest, ADressPrizeUnlocksItsItemsAndWearsEachInItsType) {
  LaunchReturning(3, 0, 3);
  ReachBubbleStep(3);  // "1|2", "12009|13005"
  SettleStream();
  EXPECT_EQ(BubbleIcon(), "Assets/Quobel/UI/NewTask/zhuangban1.png");
  testing_support::TapObject(engine(), Node("bg/BubbleTask"));
  ASSERT_TRUE(IsOpen<NewTaskGetDress>());
  // The items are unlocked when the prize panel opens, before the dress button is tapped; the
  // button only puts them on.
  EXPECT_TRUE(Profile().IsItemUnlock(12009));
  EXPECT_TRUE(Profile().IsItemUnlock(13005));
  EXPECT_EQ(Picture(In("NewTaskGetDress", "bg/dressNode/item2/icon")), "Assets/Quobel/UI/Icon/13005.png");
  testing_support::TapObject(engine(), In("NewTaskGetDress", "bg/dressBtn"));
  // The row's two lists pair up by position: type 1 gets 12009 and type 2 gets 13005.
  EXPECT_EQ(Profile().GetDressId(1), 12009);
  EXPECT_EQ(Profile().GetDressId(2), 13005);
  EXPECT_TRUE(IsOpen<NewTaskPanel>());
  EXPECT_EQ(Tasks().BubbleTaskId(), 4);
  // The dress panel takes a moment to close, so it is checked after the ladder has already opened.
  RunFor(0.5);
  EXPECT_FALSE(IsOpen<NewTaskGetDress>());
}

// A finished step shows the prize its row pays: the dress at steps 3 and 7, the gift box of
// coins at the others.
TEST_F(TaskScreensTest, AFinishedStepShowsThePrizeItsRowPays) {
  LaunchReturning(3, 0, 3);
  for (int step = 1; step <= 8; ++step) {
    // From the second pass on the previous step is already settled, so one round of the loop
    // rewards it and moves ahead by one.
    ReachBubbleStep(step);
    SettleStream();
    const bool dress = step == 3 || step == 7;
    EXPECT_EQ(BubbleIcon(), dress ? "Assets/Quobel/UI/NewTask/zhuangban1.png" : "Assets/Quobel/UI/NewTask/lihe1.png")
        << "step " << step;
  }
}

TEST_F(TaskScreensTest, TheLadderAfterStepFourBuildsTheNextBatchAndMarksNoShownStepCurrent) {
  LaunchReturning(3, 0, 3);
  ReachBubbleStep(4);
  // Step 4 is finished and rewarded without its prize panel, leaving the move to step 5 to the
  // opening of the ladder.
  Tasks().OnBubbleTaskComplete(BubbleTask::kCompleteByStream);
  Tasks().OnBubbleTaskGetReward();
  auto* ladder = Open<NewTaskPanel>();
  ASSERT_NE(ladder, nullptr);
  EXPECT_EQ(Tasks().BubbleTaskId(), 5);
  std::vector<int> batch;
  for (auto& [id, record] : Tasks().BubbleTaskDict()) batch.push_back(id);
  EXPECT_EQ(batch, (std::vector<int>{5, 6, 7, 8}));
  std::vector<int> shown;
  for (auto& item : ladder->items) shown.push_back(item->taskId);
  // The panel still lists steps 1 to 4, the batch just finished, while the records already hold 5
  // to 8. The current step 5 is therefore not among the items shown.
  EXPECT_EQ(shown, (std::vector<int>{1, 2, 3, 4}));
  RunFor(1.5);
  for (auto& item : ladder->items) {
    SCOPED_TRACE(item->taskId);
    auto* mark = item->nowNode.Get();
    // A mark may stay active if it is scaled down to nearly nothing, so either state counts as not
    // shown.
    EXPECT_TRUE(!Shown(mark) || mark->transform()->localScale().x < 0.01f);
  }
  EXPECT_TRUE(Shown(ladder->items[3]->completeNode->gameObject())) << "the step just rewarded is stamped";
}

TEST_F(TaskScreensTest, ClosingTheLadderKillsItsDelays) {
  LaunchReturning(3, 0, 3);
  SettleStream();
  Tasks().OnBubbleTaskGetReward();
  auto* ladder = Open<NewTaskPanel>();
  ASSERT_NE(ladder, nullptr);
  testing_support::TapObject(engine(), In("NewTaskPanel", "bg/closeBtn"));
  // The panel is closed before its delayed steps are due. Running 1.5 s passes the time they would
  // have fired, and one that still touched the closed panel could show up as a logged exception.
  RunFor(1.5);
  EXPECT_FALSE(IsOpen<NewTaskPanel>());
  EXPECT_EQ(log_.Count(engine::LogLevel::Exception), 0);
}

}  // namespace
