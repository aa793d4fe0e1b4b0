/*
 * Draws one step of the ladder from its table row and the player's current step. Init picks the
 * side from the parity of the id and the locked or unlocked look from whether the step lies before
 * the current one, then fills in only the chosen set of widgets. It can run again on the same
 * item, which is how the panel refreshes the ladder after progress.
 */
#include "game/progression/CareeTaskItem.h"

#include <string>

#include "config/GameTableManager.h"
#include "engine/ComponentRegistry.h"
#include "game/progression/LocalText.h"
#include "game/progression/SceneLookup.h"
#include "game/progression/TaskManager.h"

namespace {

// Groups one side's widgets in one state, so Init can fill the chosen group without branching on
// side and state each time.
struct Variant {
  engine::GameObject* node;
  engine::Image* icon;
  engine::Text* name;
  engine::Text* lv;
};

void SetText(engine::Text* text, const std::string& value) {
  if (text) text->SetText(value);
}

}  // namespace

// A coin prize of 50 reads "x50"; other prizes take their text from the row's localization key.
std::string CareeTaskItem::PrizeName(const TasksLifeExcelItem& row) {
  if (row.Awardtype == TaskManager::kLifeCoinAward) return LocalText::Format("x{0}", std::to_string(row.Award));
  return LocalText::Get(row.text);
}

void CareeTaskItem::Init(const TasksLifeExcelItem& row) {
  // Kept so that the panel can later find this item's row again and scroll to it.
  taskId = row.id;
  const int current = TaskManager::Instance().CurrentLifeTaskId();
  SceneLookup::Show(progressDi1, row.id == 1);
  SceneLookup::Show(progressDi2, row.id != 1);

  const bool left = row.id % 2 != 0;
  const Variant locked =
      left ? Variant{leftLockNode.Get(), leftLockIcon.Get(), leftLockName.Get(), leftLockLv.Get()}
           : Variant{rightLockNode.Get(), rightLockIcon.Get(), rightLockName.Get(), rightLockLv.Get()};
  const Variant unlocked =
      left ? Variant{leftUnlockNode.Get(), leftUnlockIcon.Get(), leftUnlockName.Get(), leftUnlockLv.Get()}
           : Variant{rightUnlockNode.Get(), rightUnlockIcon.Get(), rightUnlockName.Get(), rightUnlockLv.Get()};
  // Hide the four groups first: on a repeated Init a step may have moved from locked to unlocked,
  // and its old bubble would otherwise stay visible beside the new one.
  for (auto* node : {leftLockNode.Get(), leftUnlockNode.Get(), rightLockNode.Get(), rightUnlockNode.Get()})
    SceneLookup::Show(node, false);

  // With current step 4, step 3 is unlocked, steps 4 and 5 are locked but show their prize, and
  // step 6 is locked with the far icon and "x?".
  const bool done = row.id < current;
  const Variant& shown = done ? unlocked : locked;
  SceneLookup::Show(shown.node, true);
  // Steps beyond the next keep their prize a secret.
  const bool secret = !done && row.id - current > 1;
  SceneLookup::SetPicture(shown.icon, LocalText::Format(secret ? kFarIconPath : kIconPath, row.img));
  SetText(shown.name, secret ? kFarName : PrizeName(row));
  SetText(shown.lv, std::to_string(row.id));
  // A finished step is full without asking for its progress. Both bars get the same fill, since
  // just one of their parents is visible.
  const float fill = done ? 1.0f : TaskManager::Instance().GetLifeTaskProgress(row.id);
  for (auto* bar : {progress1Bar.Get(), progress2Bar.Get()})
    if (bar) bar->SetFillAmount(fill);
}

void CareeTaskItem::RegisterComponent() {
  engine::ComponentRegistry::Instance()
      .Register<CareeTaskItem>("CareeTaskItem")
      .Field("progressDi1", &CareeTaskItem::progressDi1)
      .Field("progressDi2", &CareeTaskItem::progressDi2)
      .Field("progress1Bar", &CareeTaskItem::progress1Bar)
      .Field("progress2Bar", &CareeTaskItem::progress2Bar)
      .Field("leftLockNode", &CareeTaskItem::leftLockNode)
      .Field("leftLockIcon", &CareeTaskItem::leftLockIcon)
      .Field("leftLockName", &CareeTaskItem::leftLockName)
      .Field("leftLockLv", &CareeTaskItem::leftLockLv)
      .Field("leftUnlockNode", &CareeTaskItem::leftUnlockNode)
      .Field("leftUnlockIcon", &CareeTaskItem::leftUnlockIcon)
      .Field("leftUnlockName", &CareeTaskItem::leftUnlockName)
      .Field("leftUnlockLv", &CareeTaskItem::leftUnlockLv)
      .Field("rightLockNode", &CareeTaskItem::rightLockNode)
      .Field("rightLockIcon", &CareeTaskItem::rightLockIcon)
      .Field("rightLockName", &CareeTaskItem::rightLockName)
      .Field("rightLockLv", &CareeTaskItem::rightLockLv)
      .Field("rightUnlockNode", &CareeTaskItem::rightUnlockNode)
      .Field("rightUnlockIcon", &CareeTaskItem::rightUnlockIcon)
      .Field("rightUnlockName", &CareeTaskItem::rightUnlockName)
      .Field("rightUnlockLv", &CareeTaskItem::rightUnlockLv);
}
