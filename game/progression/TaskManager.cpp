/*
 * Keeps the progress and rewards of the daily, life and bubble tasks and saves them as they
 * change. Init loads the saved state first, then builds whatever is empty from the tables or a
 * fixed id range. Daily tasks advance by event type, life tasks one at a time by the ingredients
 * chosen for a stream, and bubble tasks in batches of four. Money and unlocked items go through
 * GameMainManager, so the records here hold just progress and whether a reward was taken.
 */
#include "game/progression/TaskManager.h"

#include <algorithm>
#include <numeric>

#include "config/GameTableManager.h"
#include "framework/StringUtility.h"
#include "framework/save/EaseUse.h"
#include "framework/save/GameSaveClass.h"
#include "game/progression/GameMainManager.h"
#include "services/analytics/AnalyticsController.h"

using KorvoSDK::EaseUse;
using KorvoSDK::GameSaveClass;
using KorvoSDK::StringUtility;

void TaskManager::Init() {
  dailyTaskDict = EaseUse::GetGlobleData(GameSaveClass::SaveDailyTaskDict, DailyDict{});
  lifeTaskDict = EaseUse::GetGlobleData(GameSaveClass::SaveLifeTaskDict, LifeDict{});
  // Life tasks start at id 1. The 0 used for the bubble id below means that no batch has been made
  // yet, which InitBubbleTaskData relies on.
  currentLifeTaskId = EaseUse::GetGlobleData(GameSaveClass::SaveCurrentLifeTaskId, 1);
  bubbleTaskDict = EaseUse::GetGlobleData(GameSaveClass::SaveBubbleTaskList, BubbleDict{});
  bubbleTaskId = EaseUse::GetGlobleData(GameSaveClass::SaveBubbleTaskId, 0);

  if (dailyTaskDict.empty()) InitDailyTaskData();
  InitLifeTaskData();
  if (bubbleTaskDict.empty()) {
    InitBubbleTaskData();
  } else {
    // A saved batch may stand on a task that was finished and rewarded last time, so the id moves
    // on before it is used.
    CheckBubbleTask();
  }
}

void TaskManager::SaveDaily() const { EaseUse::SetGlobleData(GameSaveClass::SaveDailyTaskDict, dailyTaskDict); }
void TaskManager::SaveLife() const { EaseUse::SetGlobleData(GameSaveClass::SaveLifeTaskDict, lifeTaskDict); }
void TaskManager::SaveBubble() const { EaseUse::SetGlobleData(GameSaveClass::SaveBubbleTaskList, bubbleTaskDict); }

// --- daily ------------------------------------------------------------------------------------

void TaskManager::InitDailyTaskData() {
  dailyTaskDict.Clear();
  if (auto& table = GameTableManager::Instance().tasksDailyConfig) {
    for (const auto& row : table->items) {
      DailyTaskData record;
      record.id = row->id;
      record.targetValue = row->Tasknum;
      record.type = row->Tasktype;
      dailyTaskDict[row->id] = record;
    }
  }
  SaveDaily();
}

void TaskManager::UpdateDailyTaskData(DailyTaskType type, int add) {
  for (auto& [id, record] : dailyTaskDict) {
    // Several tasks may share a type, and one event advances them all. Those already at their
    // target are passed over.
    if (record.type != static_cast<int>(type) || record.currentValue >= record.targetValue) continue;
    // Capped at the target: 4 of 5 plus 3 gives 5. IsTaskComplete compares for equality and would
    // miss a count that ran past it.
    record.currentValue = std::min(record.currentValue + add, record.targetValue);
  }
  SaveDaily();
}

bool TaskManager::IsTaskComplete() const {
  // True while at least one reward is waiting; a finished task whose reward was taken no longer
  // counts.
  return std::any_of(dailyTaskDict.begin(), dailyTaskDict.end(), [](const auto& entry) {
    return entry.second.currentValue == entry.second.targetValue && !entry.second.getReward;
  });
}

void TaskManager::GetDailyTaskReward(int id) {
  DailyTaskData* record = dailyTaskDict.Find(id);
  if (!record) return;
  record->getReward = true;
  auto& table = GameTableManager::Instance().tasksDailyConfig;
  // Without the table the award is 0, yet the task is still marked as rewarded and reported.
  const int award = table ? table->GetAward(id) : 0;
  GameMainManager::Instance().ChangeMoney(award);
  SaveDaily();
  AnalyticsController::GetMoneyEvent("每日任务获得", award);
  AnalyticsController::DailyTaskComplete(id);
}

// --- life career ------------------------------------------------------------------------------

void TaskManager::InitLifeTaskData() {
  // Existing records are kept as they are, so progress survives a launch; rows are read only into
  // an empty dictionary.
  if (!lifeTaskDict.empty()) return;
  if (auto& table = GameTableManager::Instance().tasksLifeConfig) {
    for (const auto& row : table->items) {
      LifeTaskData record;
      record.id = row->id;
      auto ids = StringUtility::StringToIntArray(row->Taskid).value_or(std::vector<int>{});
      auto nums = StringUtility::StringToIntArray(row->Tasknum).value_or(std::vector<int>{});
      // The three lists stay the same length even when a row's two columns disagree.
      const auto count = std::min(ids.size(), nums.size());
      record.needId.assign(ids.begin(), ids.begin() + static_cast<std::ptrdiff_t>(count));
      record.needNum.assign(nums.begin(), nums.begin() + static_cast<std::ptrdiff_t>(count));
      record.getNum.assign(count, 0);
      lifeTaskDict[row->id] = std::move(record);
    }
  }
  SaveLife();
}

void TaskManager::UpdateLifeTaskData() {
  // After the last task, or for a row added after the save was made, there is no record.
  LifeTaskData* record = lifeTaskDict.Find(currentLifeTaskId);
  if (!record) return;
  const auto& chosen = GameMainManager::Instance().PlayerChooseList();
  // Taking the shortest of the three lists keeps the loops below in range even if a saved record's
  // lists differ in length.
  const auto count = std::min({record->needId.size(), record->needNum.size(), record->getNum.size()});
  // Each needed ingredient gains at most 1 per call, since the search asks only whether it was
  // chosen, not how often.
  for (std::size_t i = 0; i < count; ++i)
    if (std::find(chosen.begin(), chosen.end(), record->needId[i]) != chosen.end()) record->getNum[i] += 1;
  // Saved here because the method returns below while the task is unfinished, and the new counts
  // must not be lost.
  SaveLife();

  bool reached = true;
  // Every ingredient must reach its own count; a surplus of one does not make up for another. With
  // needs of 3 and 2, counts of 5 and 1 are not enough.
  for (std::size_t i = 0; i < count; ++i) reached = reached && record->getNum[i] >= record->needNum[i];
  if (!reached) return;
  // Taken before the current id moves on, so the report names the task that was finished.
  const int finished = record->id;
  record->isComplete = true;
  record->awardDue = true;
  // Assumes that the rows' ids follow one another. After the last one no record is found, and
  // later calls return early.
  currentLifeTaskId += 1;
  AnalyticsController::LifeTaskComplete(finished);
  SaveLife();
  EaseUse::SetGlobleData(GameSaveClass::SaveCurrentLifeTaskId, currentLifeTaskId);
}

bool TaskManager::IsLifeTaskNeedItem(int id) const {
  const LifeTaskData* record = GetCurrentLifeData();
  return record && std::find(record->needId.begin(), record->needId.end(), id) != record->needId.end();
}

bool TaskManager::StreamCountsForLifeTask() const {
  const auto& chosen = GameMainManager::Instance().PlayerChooseList();
  // One needed ingredient among those chosen is enough, just as UpdateLifeTaskData counts each
  // separately.
  return std::any_of(chosen.begin(), chosen.end(), [this](int id) { return IsLifeTaskNeedItem(id); });
}

bool TaskManager::PayLifeTaskAward(int id) {
  LifeTaskData* record = lifeTaskDict.Find(id);
  if (!record || !record->awardDue) return false;
  // Cleared and saved before the payment, so a repeated call or the next launch finds nothing due
  // and cannot pay twice.
  record->awardDue = false;
  SaveLife();
  auto& table = GameTableManager::Instance().tasksLifeConfig;
  const auto row = table ? table->GetTasksLifeExcelItem(id) : nullptr;
  if (!row) return true;
  auto& profile = GameMainManager::Instance();
  // For a coin award the Award column is a sum of money; for the other types it is the id of the
  // item to unlock.
  if (row->Awardtype == kLifeCoinAward) {
    profile.ChangeMoney(row->Award);
    AnalyticsController::GetMoneyEvent("生涯任务完成", row->Award);
  } else {
    profile.UnlockItem(row->Award);
  }
  return true;
}

void TaskManager::PayDueLifeAwards() {
  // Can go through every record because PayLifeTaskAward turns away those with nothing due.
  for (int id : lifeTaskDict.Keys()) PayLifeTaskAward(id);
}

float TaskManager::GetLifeTaskProgress(int id) const {
  const LifeTaskData* record = lifeTaskDict.Find(id);
  if (!record) return 0;
  // Progress is measured over all ingredients together: counts of 3 and 1 against needs of 3 and 5
  // give 4 / 8 = 0.5. A total need of 0 gives 0 instead of a division by zero.
  const int got = std::accumulate(record->getNum.begin(), record->getNum.end(), 0);
  const int need = std::accumulate(record->needNum.begin(), record->needNum.end(), 0);
  return need == 0 ? 0.0f : static_cast<float>(got) / static_cast<float>(need);
}

bool TaskManager::IsLifeTaskComplete(int id) const {
  const LifeTaskData* record = lifeTaskDict.Find(id);
  return record && record->isComplete;
}

// --- bubble -----------------------------------------------------------------------------------

void TaskManager::InitBubbleTaskData() {
  // The first batch is tasks 1 to 4; every later batch is tasks 5 to 8 again.
  bubbleTaskDict.Clear();
  bubbleTaskId = bubbleTaskId == 0 ? 1 : 5;
  // The id is both the current task and the start of the batch: from 0 it becomes 1 and the loop
  // makes 1 to 4, from anything else it becomes 5 and the loop makes 5 to 8.
  for (int id = bubbleTaskId; id <= bubbleTaskId + 3; ++id) {
    BubbleTaskData record;
    record.id = id;
    bubbleTaskDict[id] = record;
  }
  EaseUse::SetGlobleData(GameSaveClass::SaveBubbleTaskId, bubbleTaskId);
  SaveBubble();
}

void TaskManager::UpdateBubbleTask() {
  const int before = bubbleTaskId;
  bubbleTaskId += 1;
  // The batches end at 4 and 8. From 4 the id goes to 5 and a new batch starts there; from 8 it
  // goes to 9 and is set back to 5. From 2 it simply becomes 3.
  if (before == 4 || before == 8) InitBubbleTaskData();
  EaseUse::SetGlobleData(GameSaveClass::SaveBubbleTaskId, bubbleTaskId);
}

void TaskManager::CheckBubbleTask() {
  const BubbleTaskData* record = GetBubbleTaskData();
  // Both flags are needed: a finished task with its reward still waiting stays the current one.
  if (record && record->isComplete && record->isGetReward) UpdateBubbleTask();
}

void TaskManager::OnBubbleTaskComplete(int completeType) {
  BubbleTaskData* record = bubbleTaskDict.Find(bubbleTaskId);
  if (!record) return;
  // Completion and reward are saved separately, so closing the app between them does not lose the
  // waiting reward.
  record->isComplete = true;
  record->completeType = completeType;
  SaveBubble();
}

void TaskManager::OnBubbleTaskGetReward() {
  BubbleTaskData* record = bubbleTaskDict.Find(bubbleTaskId);
  if (!record) return;
  // Only marks the reward as taken; the step to the next task is made by UpdateBubbleTask.
  record->isGetReward = true;
  SaveBubble();
}
