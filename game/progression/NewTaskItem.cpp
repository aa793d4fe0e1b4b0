/*
 * Draws one ladder step from its task record and award row, then animates its marks as the ladder
 * moves. Init sets the resting state, and for a step that is both current and complete it leaves
 * the stamp to a delayed Stamp call. UpdateNew is meant for after the current id has changed: it
 * compares the stored taskId with the new id, so just the matching entry reacts.
 */
#include "game/progression/NewTaskItem.h"

#include "config/GameTableManager.h"
#include "engine/ComponentRegistry.h"
#include "engine/tween/TransformTweens.h"
#include "framework/SingleTon.h"
#include "framework/ui/Tools.h"
#include "game/progression/BubbleAward.h"
#include "game/progression/SceneLookup.h"
#include "game/progression/TaskManager.h"

namespace {

engine::GameObject* ObjectOf(const engine::Handle<engine::Animator>& animator) {
  auto* a = animator.Get();
  return a ? a->gameObject() : nullptr;
}

}  // namespace

void NewTaskItem::Init(int id) {
  taskId = id;
  auto& tasks = TaskManager::Instance();
  const BubbleTaskData* record = tasks.GetBubbleTaskData(id);
  // Without a record the given id itself is used to find the award row.
  const auto row = BubbleAward::Row(record ? record->id : id);
  // A missing row counts as not coins, so the dress node shows and the number is hidden.
  const bool coins = row && BubbleAward::IsCoins(*row);
  SceneLookup::Show(dressNode, !coins);
  if (auto* text = numTxt.Get()) {
    text->gameObject()->SetActive(coins);
    if (coins) text->SetText(row->awardnum);
  }
  const bool current = id == tasks.BubbleTaskId();
  const bool complete = record && record->isComplete;
  // If steps 1 and 2 are complete and 3 is current and complete, 1 and 2 are stamped at once,
  // while 3 starts unstamped and gets its stamp after 0.5 s.
  SceneLookup::Show(ObjectOf(completeNode), complete && !current);
  SceneLookup::Show(nowNode, current);
  if (current && complete)
    stampDelay = KorvoSDK::SingleTon<KorvoSDK::Tools>::Instance().RepeatInterval(
        false, 1, kStampDelay, {}, engine::Action::Bind(this, &NewTaskItem::Stamp));
}

void NewTaskItem::Stamp() {
  // The single delay has run, so OnDestroy has nothing left to kill.
  stampDelay = nullptr;
  if (auto* stamp = completeNode.Get()) {
    stamp->gameObject()->SetActive(true);
    stamp->Play("completeNode");
  }
  if (auto* mark = nowNode.Get()) engine::DOScale(mark->transform(), 0.0f, kMarkTime);
}

void NewTaskItem::UpdateNew() {
  if (taskId != TaskManager::Instance().BubbleTaskId()) return;
  auto* mark = nowNode.Get();
  if (!mark) return;
  mark->SetActive(true);
  // Starts from zero so that the tween to full size is seen as growth.
  mark->transform()->SetLocalScale({0, 0, 0});
  engine::DOScale(mark->transform(), 1.0f, kMarkTime);
}

void NewTaskItem::OnDestroy() {
  // The delay is bound to this object, so a stamp still pending must end with it.
  if (auto* tween = stampDelay.Get()) tween->Kill();
}

void NewTaskItem::RegisterComponent() {
  engine::ComponentRegistry::Instance()
      .Register<NewTaskItem>("NewTaskItem")
      .Field("numTxt", &NewTaskItem::numTxt)
      .Field("dressNode", &NewTaskItem::dressNode)
      .Field("nowNode", &NewTaskItem::nowNode)
      .Field("completeNode", &NewTaskItem::completeNode);
}
