/*
 * Shows the current step's one or two goals and animates a stream's progress on them. UpdateTask
 * books the progress first, then runs a chain: items fly to their goals, bars grow, and the last
 * one to finish either ends the show or opens the lock. An opened lock pays the prize, and a prize
 * other than coins also flies to its target. The node draws from taskData, its own copy of the
 * record, so the finished step stays on screen until Refresh loads the current one. Every path
 * ends in Finish, which runs the caller's callback once.
 */
#include "game/progression/CareerTaskNode.h"

#include <algorithm>
#include <string>

#include "config/GameTableManager.h"
#include "engine/ComponentRegistry.h"
#include "engine/Engine.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "game/progression/CareeTaskItem.h"
#include "game/progression/DressLook.h"
#include "game/progression/GameMainManager.h"
#include "game/progression/LocalText.h"
#include "game/progression/SceneLookup.h"
#include "game/progression/TaskManager.h"

namespace {

// Both starts the lock's opening and identifies its completion, so AfterProgress and
// OnLockComplete must agree on it.
constexpr const char* kOpen = "open";

std::shared_ptr<const TasksLifeExcelItem> LifeRow(int id) {
  auto& table = GameTableManager::Instance().tasksLifeConfig;
  return table ? table->GetTasksLifeExcelItem(id) : nullptr;
}

std::string StepItemIcon(int id) {
  auto& table = GameTableManager::Instance().stepTaskConfig;
  const auto row = table ? table->GetStepTaskExcelItem(id) : nullptr;
  // Without a row for the id, the id itself serves as the icon name.
  return DressLook::ItemIconPath(row ? row->img : std::to_string(id));
}

std::string PrizeIcon(int taskId) {
  const auto row = LifeRow(taskId);
  return row ? LocalText::Format(CareeTaskItem::kIconPath, row->img) : "";
}

}  // namespace

// Listeners are added here and not in Refresh, which runs again after each paid step.
void CareerTaskNode::Init() {
  for (auto* lock : {task1Lock.Get(), task2Lock.Get()})
    if (lock) lock->onAnimationComplete.AddListener(this, &CareerTaskNode::OnLockComplete);
  Refresh();
}

void CareerTaskNode::Refresh() {
  const LifeTaskData* record = TaskManager::Instance().GetCurrentLifeData();
  // No record means no step is left to show. The node hides itself, and the panel reads that to
  // enlarge the list.
  if (!record) {
    taskData.reset();
    gameObject()->SetActive(false);
    return;
  }
  taskData = *record;
  gameObject()->SetActive(true);
  const bool two = TwoGoals();
  SceneLookup::Show(task1, !two);
  SceneLookup::Show(task2, two);
  SceneLookup::SetPicture(ShownPrize(), PrizeIcon(taskData->id));
  for (std::size_t goal = 0; goal < (two ? 2u : 1u); ++goal) {
    ShowGoal(goal);
    const GoalView view = Goal(goal);
    // Undoes what OnGoalGrown leaves behind on a reached goal: the mark shown and the count
    // hidden.
    SceneLookup::Show(view.doneMark, false);
    if (view.text) view.text->gameObject()->SetActive(true);
  }
  if (auto* lock = ShownLock()) lock->SetAnimation(0, "idle", true);
}

// Maps a goal index to the widgets of the layout in use. The single-goal layout has no done mark,
// and the two bars of the other layout measure against the same frame.
CareerTaskNode::GoalView CareerTaskNode::Goal(std::size_t goal) const {
  if (!TwoGoals()) return {task1TargetIcon.Get(), task1Txt.Get(), task1Bar.Get(), task1Rect.Get(), nullptr};
  if (goal == 0)
    return {task2_1TargetIcon.Get(), task2_1Txt.Get(), task2_1Bar.Get(), task2Rect.Get(), task2_1Complete.Get()};
  return {task2_2TargetIcon.Get(), task2_2Txt.Get(), task2_2Bar.Get(), task2Rect.Get(), task2_2Complete.Get()};
}

engine::Skeleton* CareerTaskNode::ShownLock() const { return (TwoGoals() ? task2Lock : task1Lock).Get(); }
engine::Image* CareerTaskNode::ShownPrize() const { return (TwoGoals() ? task2UnlockIcon : task1UnlockIcon).Get(); }

float CareerTaskNode::BarWidth(std::size_t goal, const GoalView& view) const {
  const int got = taskData->getNum[goal], need = taskData->needNum[goal];
  // With a frame 200 wide, 3 of 4 gives 150, and 6 of 4 is capped at 200. A need of 0 gives an
  // empty bar instead of a division by zero.
  const float share = need > 0 ? std::min(1.0f, static_cast<float>(got) / static_cast<float>(need)) : 0.0f;
  return view.frame ? view.frame->rect().width * share : 0.0f;
}

void CareerTaskNode::ShowGoal(std::size_t goal) {
  if (!taskData || goal >= taskData->needId.size()) return;
  const GoalView view = Goal(goal);
  SceneLookup::SetPicture(view.target, StepItemIcon(taskData->needId[goal]));
  if (view.text)
    view.text->SetText(std::to_string(taskData->getNum[goal]) + "/" + std::to_string(taskData->needNum[goal]));
  if (view.bar) view.bar->SetSizeDelta({BarWidth(goal, view), view.bar->sizeDelta().y});
}

// --- a stream's progress ------------------------------------------------------------------

void CareerTaskNode::UpdateTask(engine::Action done) {
  // A hidden node has nothing to play but must still report back, because the caller waits for the
  // callback.
  if (!gameObject()->activeSelf() || !taskData) {
    if (done.IsSet()) done();
    return;
  }
  pending = std::move(done);
  // Taken before the update, so the same step can be looked up afterwards even if the current step
  // has changed.
  const int id = taskData->id;
  const auto& chosen = GameMainManager::Instance().PlayerChooseList();
  // Indexes of the goals this stream feeds. With needs 4 and 7 and chosen ingredients 2 and 7,
  // only index 1 is listed, and one item flies.
  std::vector<std::size_t> goals;
  for (std::size_t i = 0; i < taskData->needId.size(); ++i)
    if (std::find(chosen.begin(), chosen.end(), taskData->needId[i]) != chosen.end()) goals.push_back(i);

  auto& tasks = TaskManager::Instance();
  tasks.UpdateLifeTaskData();
  // From here taskData holds the new counts, while the screen keeps the old ones until each item
  // lands.
  if (const LifeTaskData* after = tasks.LifeTaskDict().Find(id)) taskData = *after;
  // With no flights, nothing would ever bring flightsLeft down to 0, so the show ends here.
  if (goals.empty()) {
    Finish();
    return;
  }
  // Set to the full number before the first flight starts: FlyToGoal can finish at once when a
  // widget is missing, and counting up one by one would then reach 0 too early.
  flightsLeft = static_cast<int>(goals.size());
  for (std::size_t goal : goals) FlyToGoal(goal);
}

void CareerTaskNode::FlyToGoal(std::size_t goal) {
  const GoalView view = Goal(goal);
  engine::GameObject* item = SceneLookup::TryInstantiate(kFlyItemPath, transform());
  if (!item || !view.target) {
    if (item) engine::Destroy(item);
    // A flight that cannot be shown counts as landed, which keeps flightsLeft right and the
    // callback coming.
    OnItemArrived(goal);
    return;
  }
  SceneLookup::SetPicture(item->GetComponent<engine::Image>(), StepItemIcon(taskData->needId[goal]));
  engine::Transform* t = item->transform();
  // The item starts at zero width and height and grows in place before it sets off.
  t->SetLocalPosition({0, kFlyFromY, 0});
  t->SetLocalScale({0, 0, 1});
  engine::Handle<engine::GameObject> flying = item;
  engine::Sequence* flight = engine::Tweens::NewSequence()->SetLink(this);
  flight->Append(engine::DOScale(t, 1.0f, kGrowTime));
  // World positions are used because the item is a child of this node, while the target icon sits
  // elsewhere in the layout.
  flight->Append(
      engine::DOMove(t, view.target->transform()->position(), goal == 0 ? kFirstGoalFlyTime : kSecondGoalFlyTime));
  flight->OnComplete(engine::Action::Lambda(this, [this, goal, flying] {
    if (auto* gone = flying.Get()) engine::Destroy(gone);
    OnItemArrived(goal);
  }));
}

void CareerTaskNode::OnItemArrived(std::size_t goal) {
  const GoalView view = Goal(goal);
  // Without a bar there is no tween to wait for, but the goal must still be counted as finished.
  if (!view.bar) {
    OnGoalGrown(goal);
    return;
  }
  engine::DOSizeDelta(view.bar, {BarWidth(goal, view), view.bar->sizeDelta().y}, kBarTime)
      ->SetLink(this)
      ->OnComplete(engine::Action::Lambda(this, [this, goal] { OnGoalGrown(goal); }));
}

void CareerTaskNode::OnGoalGrown(std::size_t goal) {
  // The count text changes only now, after the bar has grown to its new width.
  ShowGoal(goal);
  const GoalView view = Goal(goal);
  if (view.doneMark) {
    // A goal at 5 of 5 swaps its count for the done mark; at 4 of 5 the count stays.
    const bool reached = taskData->getNum[goal] >= taskData->needNum[goal];
    SceneLookup::Show(view.doneMark, reached);
    if (view.text) view.text->gameObject()->SetActive(!reached);
  }
  // The lock waits for the last flight: the second goal's item flies longest.
  if (--flightsLeft == 0) AfterProgress();
}

void CareerTaskNode::AfterProgress() {
  engine::Skeleton* lock = ShownLock();
  // With a lock, payment waits for the opening animation and OnLockComplete carries on, with
  // pending still held. Without one, the prize is paid right here.
  if (taskData->isComplete && lock) {
    lock->SetAnimation(0, kOpen, false);
    return;
  }
  if (taskData->isComplete) {
    TaskManager::Instance().PayLifeTaskAward(taskData->id);
    Refresh();
  }
  Finish();
}

void CareerTaskNode::OnLockComplete(engine::SkeletonTrackEntry entry) {
  // The looping idle animation uses the same listener, so completions other than the opening are
  // ignored.
  if (entry.animationName != kOpen || !taskData) return;
  const int id = taskData->id;
  const auto row = LifeRow(id);
  // Paid before the prize flies: the flight is only for show, and cutting it short cannot lose the
  // prize. A missing row skips the flight.
  TaskManager::Instance().PayLifeTaskAward(id);
  if (row && row->Awardtype != TaskManager::kLifeCoinAward) {
    FlyPrize(id);
    return;
  }
  // Refreshed before the callback, which reads what the node shows now.
  Refresh();
  Finish();
}

void CareerTaskNode::FlyPrize(int prizeTask) {
  // Nothing has been refreshed yet, so this is still the finished step's prize picture, where the
  // copy starts.
  engine::Image* prize = ShownPrize();
  engine::GameObject* target = gameObject()->Find(kPrizeTargetPath);
  engine::GameObject* copy = SceneLookup::TryInstantiate(kFlyItemPath, transform());
  if (!copy || !prize || !target) {
    if (copy) engine::Destroy(copy);
    // When the flight cannot be shown, do at once what its landing would have done.
    Refresh();
    Finish();
    return;
  }
  SceneLookup::SetPicture(copy->GetComponent<engine::Image>(), PrizeIcon(prizeTask), true);
  engine::Transform* t = copy->transform();
  t->SetPosition(prize->transform()->position());
  t->SetLocalScale({1, 1, 1});
  engine::Handle<engine::GameObject> flying = copy;
  engine::DOMove(t, target->transform()->position(), kPrizeFlyTime)
      ->SetLink(this)
      ->OnComplete(engine::Action::Lambda(this, [this, flying] {
        if (auto* gone = flying.Get()) engine::Destroy(gone);
        // The same order as for coins: the node shows the current step before the callback reads
        // it.
        Refresh();
        Finish();
      }));
}

void CareerTaskNode::Finish() {
  engine::Action done = std::move(pending);
  // Cleared before the call, so a callback that starts another update can store its own action
  // without it being wiped afterwards.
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
