// Task state: the daily records and their clamp and reward, the life-career ladder and
// the bubble batches, with the dictionaries' order kept through save and load.
#include <gtest/gtest.h>

#include "PlayerStateFixture.h"
#include "framework/save/GameSaveClass.h"

using KorvoSDK::GameSaveClass;
using namespace testing_support;

namespace {

// Drives the task manager over small hand-made tables and checks its records both in memory and in
// the save. The tables are put in place before a test loads the profile, because a fresh save
// builds its records from the rows at that point. Tests then advance daily, life or bubble tasks,
// read the stored value with Saved, and use Reload to act as the next launch. Reported events are
// read back to see that a reward or a finished task is announced once.
class TaskManagerTest : public PlayerStateTest {
 protected:
  TaskManagerTest() {
    StartPublisher();
    // Out of id order on purpose: the records follow the table rows.
    Tables().tasksDailyConfig = MakeTable<TasksDailyExcelData>({DailyRow(5, DailyTaskType::CreateTea, 4, 80),
                                                                DailyRow(2, DailyTaskType::CreateTea, 2, 50),
                                                                DailyRow(9, DailyTaskType::BakeryWork, 1, 120)});
    // Needs and counts are parallel lists split at the bar: row 1 asks for 1001 three times and
    // 2003 twice. Row 3 has empty text, which must give empty lists.
    Tables().tasksLifeConfig =
        MakeTable<TasksLifeExcelData>({LifeRow(1, "1001|2003", "3|2"), LifeRow(2, "3005", "1"), LifeRow(3, "", "")});
  }
  std::vector<int> DailyIds() { return Tasks().DailyTaskDict().Keys(); }
  // The activity events sent: (activity, step).
  static std::vector<std::pair<std::string, int>> Activities() {
    std::vector<std::pair<std::string, int>> out;
    for (auto& p : Events("activity_complete")) out.emplace_back(p["activity_name"], p["activity_step_old"]);
    return out;
  }
};

TEST_F(TaskManagerTest, FreshSaveBuildsEveryRecordInTableOrder) {
  LoadProfile();
  auto& t = Tasks();
  EXPECT_EQ(DailyIds(), (std::vector<int>{5, 2, 9}));
  EXPECT_EQ(t.DailyTaskDict().at(5), (DailyTaskData{5, 4, 0, 1, false}));
  ASSERT_EQ(t.LifeTaskDict().Keys(), (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(t.LifeTaskDict().at(1), (LifeTaskData{1, {1001, 2003}, {3, 2}, {0, 0}, false}));
  EXPECT_TRUE(t.LifeTaskDict().at(3).needId.empty());
  EXPECT_EQ(t.CurrentLifeTaskId(), 1);
  EXPECT_EQ(t.BubbleTaskId(), 1);
  EXPECT_EQ(t.BubbleTaskDict().Keys(), (std::vector<int>{1, 2, 3, 4}));
  // Both sides are pointers, so this checks that the current task is the record inside the
  // dictionary and not a copy of it.
  EXPECT_EQ(t.GetCurrentLifeData(), t.LifeTaskDict().Find(1));

  // A new row in the table does not reach an existing save; the order survives the reload.
  Tables().tasksLifeConfig = MakeTable<TasksLifeExcelData>({LifeRow(4, "1", "1"), LifeRow(1, "1001", "3")});
  // Progress is made before the reload, so a dictionary rebuilt from the table would show up as a
  // count of 0.
  Tasks().UpdateDailyTaskData(DailyTaskType::BakeryWork, 1);
  Reload();
  EXPECT_EQ(DailyIds(), (std::vector<int>{5, 2, 9}));
  EXPECT_EQ(Tasks().DailyTaskDict().at(9).currentValue, 1);
  EXPECT_EQ(Tasks().LifeTaskDict().Keys(), (std::vector<int>{1, 2, 3}));
}

TEST_F(TaskManagerTest, DailyCountsRiseToTheirTargetOnly) {
  LoadProfile();
  auto& t = Tasks();
  struct Step {
    DailyTaskType type;
    int add;
    // The expected counts of records 5, 2 and 9 after the step.
    int at5, at2, at9;
  };
  // The steps build on one another, so their order matters. In the last one record 9, with a
  // target of 1, is given 3 and stops at 1.
  const Step steps[] = {
      {DailyTaskType::CreateTea, 1, 1, 1, 0},  // both tea records advance
      {DailyTaskType::CreateTea, 2, 3, 2, 0},  // record 2 is clamped to its target
      {DailyTaskType::CreateTea, 5, 4, 2, 0},  // 3 of 4 plus 5 gives 4
      {DailyTaskType::CreateTea, 1, 4, 2, 0},  // at the target: unchanged
      {DailyTaskType::CreateHam, 1, 4, 2, 0},  // no record of that kind
      {DailyTaskType::BakeryWork, 3, 4, 2, 1},
  };
  for (const auto& s : steps) {
    t.UpdateDailyTaskData(s.type, s.add);
    EXPECT_EQ(t.DailyTaskDict().at(5).currentValue, s.at5);
    EXPECT_EQ(t.DailyTaskDict().at(2).currentValue, s.at2);
    EXPECT_EQ(t.DailyTaskDict().at(9).currentValue, s.at9);
  }
  // The empty dictionary is the fallback for a missing save entry, so if nothing had been written
  // the comparison would fail.
  auto saved = Saved(GameSaveClass::SaveDailyTaskDict, TaskManager::DailyDict{});
  EXPECT_EQ(saved, t.DailyTaskDict());
}

TEST_F(TaskManagerTest, ClaimingADailyRewardPaysThroughFlyingCoins) {
  auto& p = LoadProfile();
  auto& t = Tasks();
  EXPECT_FALSE(t.IsTaskComplete());
  // Both tea records advance: record 5 to 2 of 4, record 2 to 2 of 2. Only record 2 can be
  // claimed, which is why nothing is left to claim after its reward.
  t.UpdateDailyTaskData(DailyTaskType::CreateTea, 2);
  EXPECT_TRUE(t.IsTaskComplete());  // record 2 reached 2 of 2
  t.GetDailyTaskReward(2);
  EXPECT_FALSE(t.IsTaskComplete());
  EXPECT_TRUE(t.DailyTaskDict().at(2).getReward);
  // The reward is first owed as late money. The number of coins in the flight is a separate
  // figure: 10 for a reward of 50.
  EXPECT_EQ(p.LateAddMoney(), 50);
  ASSERT_EQ(flyCoins_.size(), 1u);
  EXPECT_EQ(flyCoins_[0].coins, 10);
  const auto gets = Events("item_get");
  ASSERT_EQ(gets.size(), 1u);
  EXPECT_EQ(gets[0]["item_game"], "每日任务获得");
  EXPECT_EQ(gets[0]["item_number"], 50);
  EXPECT_EQ(Activities(), (std::vector<std::pair<std::string, int>>{{"任务", 2}}));
  EXPECT_TRUE(Saved(GameSaveClass::SaveDailyTaskDict, TaskManager::DailyDict{}).at(2).getReward);
  t.GetDailyTaskReward(77);  // no such record
  EXPECT_EQ(Events("item_get").size(), 1u);
}

TEST_F(TaskManagerTest, LifeTaskCountsOncePerStreamAndCompletes) {
  auto& p = LoadProfile();
  auto& t = Tasks();
  // Three choices of the same item before one update still add only 1 to its count.
  for (int i = 0; i < 3; ++i) p.AddPlayerChoose(1001);
  t.UpdateLifeTaskData();
  EXPECT_EQ(t.LifeTaskDict().at(1).getNum, (std::vector<int>{1, 0}));

  p.AddPlayerChoose(2003);
  // The choice list has not been refreshed, so 1001 is still in it. Two updates take the counts
  // from [1, 0] to [3, 2], which meets both needs and moves the ladder to task 2.
  for (int stream = 0; stream < 2; ++stream) t.UpdateLifeTaskData();
  EXPECT_EQ(t.LifeTaskDict().at(1).getNum, (std::vector<int>{3, 2}));
  EXPECT_TRUE(t.IsLifeTaskComplete(1));
  EXPECT_EQ(t.CurrentLifeTaskId(), 2);
  EXPECT_EQ(Activities(), (std::vector<std::pair<std::string, int>>{{"生涯任务", 1}}));
  EXPECT_EQ(Saved(GameSaveClass::SaveCurrentLifeTaskId, 0), 2);
  EXPECT_FLOAT_EQ(t.GetLifeTaskProgress(1), 1.0f);
}

TEST_F(TaskManagerTest, LifeTaskProgress) {
  Tables().tasksLifeConfig = MakeTable<TasksLifeExcelData>({LifeRow(1, "1001|2003", "3|2"), LifeRow(2, "", "")});
  auto& p = LoadProfile();
  auto& t = Tasks();
  p.AddPlayerChoose(1001);
  for (int stream = 0; stream < 3; ++stream) t.UpdateLifeTaskData();
  // Refreshing empties the choices, so the next update counts 2003 alone. The counts become [3,
  // 1], and progress is (3 + 1) / (3 + 2) = 0.8.
  p.RefreshPlayerChooseList();
  p.AddPlayerChoose(2003);
  t.UpdateLifeTaskData();
  EXPECT_FLOAT_EQ(t.GetLifeTaskProgress(1), 0.8f);  // needs [3, 2], counts [3, 1]
  EXPECT_EQ(t.GetLifeTaskProgress(2), 0.0f) << "no needs: no division by zero";
  EXPECT_EQ(t.GetLifeTaskProgress(42), 0.0f);
  EXPECT_FALSE(t.IsLifeTaskComplete(42));

  // A count goes on past its need while the task waits for its other goal.
  p.RefreshPlayerChooseList();
  p.AddPlayerChoose(1001);
  for (int stream = 0; stream < 2; ++stream) t.UpdateLifeTaskData();
  EXPECT_EQ(t.LifeTaskDict().at(1).getNum, (std::vector<int>{5, 1}));
  EXPECT_FALSE(t.IsLifeTaskComplete(1));
  EXPECT_EQ(Saved(GameSaveClass::SaveLifeTaskDict, TaskManager::LifeDict{}).at(1).getNum, (std::vector<int>{5, 1}));
}

TEST_F(TaskManagerTest, LifeProgressWithoutARecordChangesNothing) {
  // Planted before the profile loads, as the load is what reads it. The table ends at row 3, so id
  // 4 has no record.
  Plant(GameSaveClass::SaveCurrentLifeTaskId, 4);  // past the last task
  auto& p = LoadProfile();
  // auto makes a copy here, so the later comparison is against the old state and not the
  // dictionary with itself.
  auto before = Tasks().LifeTaskDict();
  p.AddPlayerChoose(1001);
  Tasks().UpdateLifeTaskData();
  EXPECT_EQ(Tasks().LifeTaskDict(), before);
  EXPECT_EQ(Tasks().CurrentLifeTaskId(), 4);
  EXPECT_EQ(Tasks().GetCurrentLifeData(), nullptr);
  EXPECT_FALSE(Tasks().StreamCountsForLifeTask());
  EXPECT_TRUE(Activities().empty());
}

TEST_F(TaskManagerTest, BubbleLadderWalksItsBatches) {
  LoadProfile();
  auto& t = Tasks();
  struct Step {
    int id;
    std::vector<int> records;
  };
  // Ids 2 to 4 stay in the first batch, 5 builds records 5 to 8, and after 8 the ladder returns to
  // 5, not to 1. Only step 1 is marked complete, so UpdateBubbleTask moves on without asking
  // whether the step is finished.
  const Step steps[] = {{2, {1, 2, 3, 4}}, {3, {1, 2, 3, 4}}, {4, {1, 2, 3, 4}}, {5, {5, 6, 7, 8}},
                        {6, {5, 6, 7, 8}}, {7, {5, 6, 7, 8}}, {8, {5, 6, 7, 8}}, {5, {5, 6, 7, 8}}};
  t.OnBubbleTaskComplete(2);
  for (const auto& s : steps) {
    t.UpdateBubbleTask();
    EXPECT_EQ(t.BubbleTaskId(), s.id);
    EXPECT_EQ(t.BubbleTaskDict().Keys(), s.records) << s.id;
    EXPECT_EQ(Saved(GameSaveClass::SaveBubbleTaskId, 0), s.id);
  }
  EXPECT_FALSE(t.GetBubbleTaskData(5)->isComplete) << "a new batch starts with fresh records";
}

TEST_F(TaskManagerTest, BubbleTaskMarksAndTheStartUpCheck) {
  LoadProfile();
  auto& t = Tasks();
  t.UpdateBubbleTask();  // id 2
  t.OnBubbleTaskComplete(3);
  // The 3 is the value handed to OnBubbleTaskComplete, kept in the record; the task's id is the
  // leading 2.
  EXPECT_EQ(*t.GetBubbleTaskData(), (BubbleTaskData{2, true, 3, false}));
  Reload();
  EXPECT_EQ(Tasks().BubbleTaskId(), 2) << "complete but not rewarded: stays";
  // With the reward taken, the next load moves the ladder from 2 to 3 within the same batch, and
  // record 2 keeps its mark.
  Tasks().OnBubbleTaskGetReward();
  Reload();
  EXPECT_EQ(Tasks().BubbleTaskId(), 3);
  EXPECT_EQ(Tasks().BubbleTaskDict().Keys(), (std::vector<int>{1, 2, 3, 4}));
  EXPECT_TRUE(Tasks().GetBubbleTaskData(2)->isGetReward);
}

// One prize to run through the whole claim: coins and unlocked are what must have arrived after
// all the pay calls, 0 meaning none of that kind.
struct PrizeCase {
  int awardType, award;
  int coins;     // landed on the balance
  int unlocked;  // the item unlocked, 0 for none
};
class LifePrizeTest : public TaskManagerTest, public testing::WithParamInterface<PrizeCase> {};

TEST_P(LifePrizeTest, ACompletedTaskOwesItsPrizeUntilItIsPaidOnceAcrossLaunches) {
  const PrizeCase c = GetParam();
  TasksLifeExcelItem row = LifeRow(1, "1001", "1");
  row.Awardtype = c.awardType, row.Award = c.award;
  // Task 2 needs 2001, which is chosen below while task 1 is still current, to show that only the
  // current task's needs count.
  Tables().tasksLifeConfig = MakeTable<TasksLifeExcelData>({row, LifeRow(2, "2001", "1")});
  auto& p = LoadProfile();
  p.AddPlayerChoose(2001);
  EXPECT_FALSE(Tasks().StreamCountsForLifeTask()) << "2001 is the next task's";
  p.AddPlayerChoose(1001);
  EXPECT_TRUE(Tasks().StreamCountsForLifeTask());
  Tasks().UpdateLifeTaskData();
  EXPECT_TRUE(Tasks().LifeTaskDict().at(1).awardDue);
  // The update finishes one task at most: 2001 is among the choices too, yet task 2 is only made
  // current and stays open.
  EXPECT_EQ(Tasks().GetCurrentLifeData()->id, 2);

  // The app closed before the prize was shown: the next launch still owes it.
  Reload().RefreshPlayerChooseList();
  ASSERT_TRUE(Tasks().LifeTaskDict().at(1).awardDue);
  // Only this call may pay. The direct call and the repeats before and after the reload must find
  // the debt cleared, so the clearing has to be saved as well.
  Tasks().PayDueLifeAwards();
  EXPECT_FALSE(Tasks().PayLifeTaskAward(1)) << "paid already";
  Tasks().PayDueLifeAwards();
  Reload();
  Tasks().PayDueLifeAwards();
  EXPECT_FALSE(Tasks().LifeTaskDict().at(1).awardDue);

  // The sum covers coins that have landed and coins still owed, so the check does not depend on
  // when they move across.
  EXPECT_EQ(Profile().PlayerMoney() + Profile().LateAddMoney(), c.coins);
  EXPECT_EQ(Events("item_get").size(), c.coins ? 1u : 0u);
  if (c.coins) {
    EXPECT_EQ(Events("item_get")[0]["item_game"], "生涯任务完成");
  }
  if (c.unlocked) {
    EXPECT_TRUE(Profile().IsItemUnlock(c.unlocked));
  }
  EXPECT_FALSE(Tasks().PayLifeTaskAward(2)) << "an open task owes nothing";
}
// Award type 1 pays the award as 300 coins; type 2 unlocks item 1016 and pays none, so no coin
// event is expected for it.
INSTANTIATE_TEST_SUITE_P(Prizes, LifePrizeTest,
                         testing::Values(PrizeCase{1, 300, 300, 0}, PrizeCase{2, 1016, 0, 1016}));

}  // namespace
