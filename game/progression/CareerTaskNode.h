#pragma once
// The current career step at the top of the ladder: its one or two goals with their step
// items, counts and bars, and the prize under a lock that opens when the step is done.
// After a stream it plays the stream's progress: each chosen needed item flies to its goal,
// the goal's bar grows, and a finished step opens its lock and pays its prize. Without a
// current step the node stays hidden and passes every update straight on.
#include <cstddef>
#include <optional>

#include "engine/Component.h"
#include "engine/Delegate.h"
#include "engine/GameObject.h"
#include "engine/anim/Skeleton.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/progression/TaskData.h"

class CareerTaskNode : public engine::Component {
 public:
  static constexpr const char* kFlyItemPath = "Assets/Quobel/Prefabs/Main/LifeTaskFlyItem.prefab";
  static constexpr const char* kPrizeTargetPath = "pos";
  static constexpr float kGrowTime = 0.3f;
  // A chosen item's flight to the first goal and to the second.
  static constexpr float kFirstGoalFlyTime = 1;
  static constexpr float kSecondGoalFlyTime = 2;
  static constexpr float kBarTime = 0.5f;
  static constexpr float kPrizeFlyTime = 0.5f;
  // Where the chosen items set off, below the node over the ladder (node-local).
  static constexpr float kFlyFromY = -520;

  engine::Handle<engine::GameObject> task1;
  engine::Handle<engine::Image> task1TargetIcon, task1UnlockIcon;
  engine::Handle<engine::Text> task1Txt;
  engine::Handle<engine::RectTransform> task1Bar, task1Rect;
  engine::Handle<engine::Skeleton> task1Lock;

  engine::Handle<engine::GameObject> task2;
  engine::Handle<engine::Image> task2_1TargetIcon, task2_2TargetIcon, task2UnlockIcon;
  engine::Handle<engine::Text> task2_1Txt, task2_2Txt;
  engine::Handle<engine::GameObject> task2_1Complete, task2_2Complete;
  engine::Handle<engine::RectTransform> task2_1Bar, task2_2Bar, task2Rect;
  engine::Handle<engine::Skeleton> task2Lock;

  std::optional<LifeTaskData> taskData;
  engine::Action pending;

  void Init();
  void Refresh();
  // Counts the stream's chosen ingredients into the current step and plays it, then `done`
  // (at once when the node is hidden or nothing chosen counts).
  void UpdateTask(engine::Action done);

  static void RegisterComponent();

 private:
  struct GoalView {
    engine::Image* target = nullptr;
    engine::Text* text = nullptr;
    engine::RectTransform* bar = nullptr;
    engine::RectTransform* frame = nullptr;
    engine::GameObject* doneMark = nullptr;
  };
  bool TwoGoals() const { return taskData && taskData->needId.size() > 1; }
  GoalView Goal(std::size_t goal) const;
  engine::Skeleton* ShownLock() const;
  engine::Image* ShownPrize() const;
  void ShowGoal(std::size_t goal);
  float BarWidth(std::size_t goal, const GoalView& view) const;
  void FlyToGoal(std::size_t goal);
  void OnItemArrived(std::size_t goal);
  void OnGoalGrown(std::size_t goal);
  void AfterProgress();
  void OnLockComplete(engine::SkeletonTrackEntry entry);
  void FlyPrize(int prizeTask);
  void Finish();

  int flightsLeft = 0;
};
