#include "game/progression/CareerTaskNode.h"

#include <string>

#include "config/GameTableManager.h"
#include "engine/ComponentRegistry.h"
#include "engine/tween/TransformTweens.h"
#include "game/progression/CareeTaskItem.h"
#include "game/progression/DressLook.h"
#include "game/progression/GameMainManager.h"
#include "game/progression/LocalText.h"
#include "game/progression/SceneLookup.h"
#include "game/progression/TaskManager.h"
#include "services/analytics/AnalyticsController.h"

namespace {

std::shared_ptr<const TasksLifeExcelItem> LifeRow(int id) {
  auto& table = GameTableManager::Instance().tasksLifeConfig;
  return table ? table->GetTasksLifeExcelItem(id) : nullptr;
}

std::string StepItemIcon(int id) {
  auto& table = GameTableManager::Instance().stepTaskConfig;
  const auto row = table ? table->GetStepTaskExcelItem(id) : nullptr;
  return DressLook::ItemIconPath(row ? row->img : std::to_string(id));
}

}  // namespace

void CareerTaskNode::Init() {
  for (auto* lock : {task1Lock.Get(), task2Lock.Get()})
    if (lock) lock->onAnimationComplete.AddListener(this, &CareerTaskNode::OnLockComplete);
  Refresh();
}

void CareerTaskNode::Refresh() {
  const LifeTaskData* record = TaskManager::Instance().GetCurrentLifeData();
  if (!record) {
    taskData.reset();
    gameObject()->SetActive(false);
    return;
  }
  taskData = *record;
  gameObject()->SetActive(true);
  const bool two = taskData->needId.size() > 1;
  SceneLookup::Show(task1, !two);
  SceneLookup::Show(task2, two);
  const auto row = LifeRow(taskData->id);
  const std::string prize = row ? LocalText::Format(CareeTaskItem::kIconPath, row->img) : "";
  if (two) {
    SceneLookup::SetPicture(task2UnlockIcon.Get(), prize);
    ShowGoal(0, task2_1TargetIcon.Get(), task2_1Txt.Get(), task2_1Bar.Get(), task2Rect.Get(), false);
    ShowGoal(1, task2_2TargetIcon.Get(), task2_2Txt.Get(), task2_2Bar.Get(), task2Rect.Get(), false);
    SceneLookup::Show(task2_1Complete, false);
    SceneLookup::Show(task2_2Complete, false);
    for (auto* text : {task2_1Txt.Get(), task2_2Txt.Get()})
      if (text) text->gameObject()->SetActive(true);
  } else {
    SceneLookup::SetPicture(task1UnlockIcon.Get(), prize);
    ShowGoal(0, task1TargetIcon.Get(), task1Txt.Get(), task1Bar.Get(), task1Rect.Get(), false);
  }
  if (auto* lock = (two ? task2Lock : task1Lock).Get()) lock->SetAnimation(0, "idle", true);
}

void CareerTaskNode::ShowGoal(std::size_t goal, engine::Image* target, engine::Text* text, engine::RectTransform* bar,
                              engine::RectTransform* frame, bool animate) {
  if (!taskData || goal >= taskData->needId.size() || goal >= taskData->getNum.size() || goal >= taskData->needNum.size())
    return;
  const int got = taskData->getNum[goal], need = taskData->needNum[goal];
  SceneLookup::SetPicture(target, StepItemIcon(taskData->needId[goal]));
  if (text) text->SetText(std::to_string(got) + "/" + std::to_string(need));
  if (!bar || !frame) return;
  const float share = need > 0 ? std::min(1.0f, static_cast<float>(got) / static_cast<float>(need)) : 0.0f;
  const engine::Vector2 size{frame->rect().width * share, bar->sizeDelta().y};
  if (animate) {
    engine::DOSizeDelta(bar, size, kBarTime);
  } else {
    bar->SetSizeDelta(size);
  }
}

void CareerTaskNode::UpdateTask(engine::Action done) {
  if (!gameObject()->activeSelf() || !taskData) {
    if (done.IsSet()) done();
    return;
  }
  pending = std::move(done);
  auto& tasks = TaskManager::Instance();
  const LifeTaskData before = *taskData;
  tasks.UpdateLifeTaskData();
  const LifeTaskData* after = tasks.LifeTaskDict().Find(before.id);
  if (after) taskData = *after;
  const bool two = taskData->needId.size() > 1;
  if (two) {
    ShowGoal(0, task2_1TargetIcon.Get(), task2_1Txt.Get(), task2_1Bar.Get(), task2Rect.Get(), true);
    ShowGoal(1, task2_2TargetIcon.Get(), task2_2Txt.Get(), task2_2Bar.Get(), task2Rect.Get(), true);
    const std::pair<engine::GameObject*, engine::Text*> marks[] = {{task2_1Complete.Get(), task2_1Txt.Get()},
                                                                  {task2_2Complete.Get(), task2_2Txt.Get()}};
    for (std::size_t i = 0; i < 2 && i < taskData->getNum.size(); ++i) {
      const bool reached = taskData->getNum[i] >= taskData->needNum[i];
      SceneLookup::Show(marks[i].first, reached);
      if (marks[i].second) marks[i].second->gameObject()->SetActive(!reached);
    }
  } else {
    ShowGoal(0, task1TargetIcon.Get(), task1Txt.Get(), task1Bar.Get(), task1Rect.Get(), true);
  }
  if (taskData->isComplete) {
    if (auto* lock = (two ? task2Lock : task1Lock).Get()) {
      lock->SetAnimation(0, "open", false);
      return;
    }
  }
  Finish();
}

void CareerTaskNode::OnLockComplete(engine::SkeletonTrackEntry entry) {
  if (entry.animationName != "open" || !taskData) return;
  const auto row = LifeRow(taskData->id);
  if (row && row->Awardtype == CareeTaskItem::kCoinAward) {
    GameMainManager::Instance().ChangeMoney(row->Award);
    AnalyticsController::GetMoneyEvent("生涯任务完成", row->Award);
  } else if (row) {
    GameMainManager::Instance().UnlockItem(row->Award);
  }
  Finish();
  Refresh();
}

void CareerTaskNode::Finish() {
  engine::Action done = std::move(pending);
  pending = {};
  if (done.IsSet()) done();
}

void CareerTaskNode::RegisterComponent() {
  engine::ComponentRegistry::Instance()
      .Register<CareerTaskNode>("CareerTaskNode")
      .Field("task1", &CareerTaskNode::task1)
      .Field("task1TargetIcon", &CareerTaskNode::task1TargetIcon)
      .Field("task1UnlockIcon", &CareerTaskNode::task1UnlockIcon)
      .Field("task1Txt", &CareerTaskNode::task1Txt)
      .Field("task1Bar", &CareerTaskNode::task1Bar)
      .Field("task1Rect", &CareerTaskNode::task1Rect)
      .Field("task1Lock", &CareerTaskNode::task1Lock)
      .Field("task2", &CareerTaskNode::task2)
      .Field("task2_1TargetIcon", &CareerTaskNode::task2_1TargetIcon)
      .Field("task2_2TargetIcon", &CareerTaskNode::task2_2TargetIcon)
      .Field("task2UnlockIcon", &CareerTaskNode::task2UnlockIcon)
      .Field("task2_1Txt", &CareerTaskNode::task2_1Txt)
      .Field("task2_2Txt", &CareerTaskNode::task2_2Txt)
      .Field("task2_1Complete", &CareerTaskNode::task2_1Complete)
      .Field("task2_2Complete", &CareerTaskNode::task2_2Complete)
      .Field("task2_1Bar", &CareerTaskNode::task2_1Bar)
      .Field("task2_2Bar", &CareerTaskNode::task2_2Bar)
      .Field("task2Rect", &CareerTaskNode::task2Rect)
      .Field("task2Lock", &CareerTaskNode::task2Lock);
}
