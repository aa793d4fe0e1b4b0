#pragma once
// The current career step at the top of the ladder: its one or two goals with their step
// items, counts and bars, and the prize under a lock that opens when the step is done.
// Without a current step the node stays hidden and passes every update straight on.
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
  static constexpr float kBarTime = 0.5f;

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
  // Counts the stream's chosen ingredients into the current step, then `done` (at once
  // when the node is hidden).
  void UpdateTask(engine::Action done);

  static void RegisterComponent();

 private:
  void OnLockComplete(engine::SkeletonTrackEntry entry);
  void ShowGoal(std::size_t goal, engine::Image* target, engine::Text* text, engine::RectTransform* bar,
                engine::RectTransform* frame, bool animate);
  void Finish();
};
