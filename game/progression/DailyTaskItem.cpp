/*
 * Shows one daily task from two sources: the TaskManager record gives the progress, and the table
 * row gives the icon, text and award. Awake connects the claim button, and Init fills the entry
 * for an id and keeps that id for the click. A claim goes through TaskManager, after which the
 * entry destroys itself and its parent list is laid out again.
 */
#include "game/progression/DailyTaskItem.h"

#include <string>

#include "config/GameTableManager.h"
#include "engine/ComponentRegistry.h"
#include "engine/Engine.h"
#include "engine/ui/Layout.h"
#include "game/progression/LocalText.h"
#include "game/progression/SceneLookup.h"
#include "game/progression/TaskManager.h"

void DailyTaskItem::Awake() {
  if (auto* button = getBtn.Get()) button->onClick.AddListener(this, &DailyTaskItem::OnClickGet);
}

void DailyTaskItem::Init(int id) {
  taskId = id;
  const DailyTaskData* record = TaskManager::Instance().DailyTaskDict().Find(id);
  auto& table = GameTableManager::Instance().tasksDailyConfig;
  const auto row = table ? table->GetTasksDailyExcelItem(id) : nullptr;
  // A missing record counts as 0 of 0; a missing row leaves the layout's own icon, text and award
  // in place.
  const int current = record ? record->currentValue : 0;
  const int target = record ? record->targetValue : 0;
  if (row) {
    SceneLookup::SetPicture(icon.Get(), LocalText::Format(kIconPath, row->img));
    // The task text may name the target count.
    if (auto* text = des.Get()) text->SetText(LocalText::Format(row->text, target));
    if (auto* text = rewardTxt.Get()) text->SetText(std::to_string(row->award));
  }
  if (auto* text = progresTxt.Get()) text->SetText(std::to_string(current) + "/" + std::to_string(target));
  // A record at 3 of 10 fills the bar to 0.3; a target of 0 leaves it empty instead of dividing by
  // zero.
  if (auto* bar = progressBar.Get())
    bar->SetFillAmount(target > 0 ? static_cast<float>(current) / static_cast<float>(target) : 0.0f);
  // Finished means exactly equal. DailyTaskPanel's sorting and OnClickGet use the same test, so
  // the three must change together.
  const bool done = current == target;
  if (auto* node = unCompleteNode.Get()) node->SetActive(!done);
  if (auto* button = getBtn.Get()) button->gameObject()->SetActive(done);
}

void DailyTaskItem::OnClickGet() {
  auto& tasks = TaskManager::Instance();
  const DailyTaskData* record = tasks.DailyTaskDict().Find(taskId);
  // Only a reached, unclaimed task pays.
  if (!record || record->getReward || record->currentValue != record->targetValue) return;
  tasks.GetDailyTaskReward(taskId);
  // The parent is taken before the entry is destroyed, as it can't be reached through this
  // component afterwards.
  auto* list = dynamic_cast<engine::RectTransform*>(transform()->parent());
  engine::Destroy(gameObject());
  // The rest of the list closes up.
  if (list) engine::LayoutRebuilder::ForceRebuildLayoutImmediate(list);
}

// Ties each name to the handle it fills. taskId is left out because Init sets it.
void DailyTaskItem::RegisterComponent() {
  engine::ComponentRegistry::Instance()
      .Register<DailyTaskItem>("DailyTaskItem")
      .Field("icon", &DailyTaskItem::icon)
      .Field("progressBar", &DailyTaskItem::progressBar)
      .Field("des", &DailyTaskItem::des)
      .Field("rewardTxt", &DailyTaskItem::rewardTxt)
      .Field("progresTxt", &DailyTaskItem::progresTxt)
      .Field("unCompleteNode", &DailyTaskItem::unCompleteNode)
      .Field("getBtn", &DailyTaskItem::getBtn);
}
