#pragma once
// State of the three task systems: daily tasks (count an activity up to a target, claim
// coins once, rebuilt every new day), the life-career ladder and the bubble tasks (a short
// ladder in batches of four). Dictionaries iterate in table row order, through save and
// load alike.
#include <memory>

#include "engine/OrderedDictionary.h"
#include "framework/SingleTon.h"
#include "game/progression/DailyTaskType.h"
#include "game/progression/TaskData.h"

class TaskManager : public KorvoSDK::SingleTon<TaskManager>, public std::enable_shared_from_this<TaskManager> {
 public:
  using DailyDict = engine::OrderedDictionary<int, DailyTaskData>;
  using LifeDict = engine::OrderedDictionary<int, LifeTaskData>;
  using BubbleDict = engine::OrderedDictionary<int, BubbleTaskData>;
  // `Awardtype` of a career task that pays coins; any other pays the item `Award`.
  static constexpr int kLifeCoinAward = 1;

  // Reads the saved state and builds whatever is missing (needs the tables).
  void Init();

  // --- daily ----------------------------------------------------------------------------
  void InitDailyTaskData();
  void UpdateDailyTaskData(DailyTaskType type, int add);
  // A reached, unclaimed daily task exists (the red dot of the daily-task button).
  bool IsTaskComplete() const;
  void GetDailyTaskReward(int id);
  const DailyDict& DailyTaskDict() const { return dailyTaskDict; }

  // --- life career ----------------------------------------------------------------------
  // Counts the current stream's chosen ingredients into the current career task; a task
  // whose every goal is reached completes, owes its prize and hands over to the next.
  void UpdateLifeTaskData();
  float GetLifeTaskProgress(int id) const;
  bool IsLifeTaskComplete(int id) const;
  // The record of the current career task; none after the last one.
  const LifeTaskData* GetCurrentLifeData() const { return lifeTaskDict.Find(currentLifeTaskId); }
  // The current career task needs the item.
  bool IsLifeTaskNeedItem(int id) const;
  // The current stream's chosen ingredients would count toward the current career task.
  bool StreamCountsForLifeTask() const;
  // Pays the prize of a completed task once: coins through the flying coins, or the item
  // unlocked. Answers whether it paid (false when nothing was owed).
  bool PayLifeTaskAward(int id);
  // Pays every prize still owed (one cut short by a close of the app).
  void PayDueLifeAwards();
  const LifeDict& LifeTaskDict() const { return lifeTaskDict; }
  int CurrentLifeTaskId() const { return currentLifeTaskId; }

  // --- bubble ---------------------------------------------------------------------------
  const BubbleTaskData* GetBubbleTaskData() const { return bubbleTaskDict.Find(bubbleTaskId); }
  const BubbleTaskData* GetBubbleTaskData(int id) const { return bubbleTaskDict.Find(id); }
  void OnBubbleTaskComplete(int completeType);
  void OnBubbleTaskGetReward();
  void UpdateBubbleTask();
  const BubbleDict& BubbleTaskDict() const { return bubbleTaskDict; }
  int BubbleTaskId() const { return bubbleTaskId; }

 private:
  void InitLifeTaskData();
  void InitBubbleTaskData();
  void CheckBubbleTask();
  void SaveDaily() const;
  void SaveLife() const;
  void SaveBubble() const;

  DailyDict dailyTaskDict;
  LifeDict lifeTaskDict;
  int currentLifeTaskId = 1;
  BubbleDict bubbleTaskDict;
  int bubbleTaskId = 0;
};
