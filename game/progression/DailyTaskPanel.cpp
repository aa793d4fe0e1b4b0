/*
 * Builds the day's list once, when the window's layout is ready. It reads the records from
 * TaskManager, and each entry then looks its own record up again by id through
 * DailyTaskItem::Init.
 */
#include "game/progression/DailyTaskPanel.h"

#include <vector>

#include "engine/ui/Layout.h"
#include "game/progression/DailyTaskItem.h"
#include "game/progression/SceneLookup.h"
#include "game/progression/TaskManager.h"

void DailyTaskPanel::Inited() {
  PopupPanel::Inited();
  BindBackdrop();
  SceneLookup::OnClick(Root(), "bg/closeBtn", this, [this] { CloseWindow(); });
  BuildList();
}

void DailyTaskPanel::BuildList() {
  engine::GameObject* content = SceneLookup::Object(Root(), kContentPath);
  if (!content) return;
  std::vector<int> finished, open;
  for (const auto& [id, record] : TaskManager::Instance().DailyTaskDict()) {
    if (record.getReward) continue;
    (record.currentValue == record.targetValue ? finished : open).push_back(id);
  }
  // Each group keeps the dictionary's order: if 2 and 4 are finished and 1 and 3 open, the list
  // reads 2, 4, 1, 3.
  finished.insert(finished.end(), open.begin(), open.end());
  for (int id : finished) {
    engine::GameObject* entry = SceneLookup::TryInstantiate(kItemPath, content->transform());
    if (auto* item = entry ? entry->GetComponent<DailyTaskItem>() : nullptr) item->Init(id);
  }
  // Sizes the content at once, now that its entries are filled.
  if (auto* rect = dynamic_cast<engine::RectTransform*>(content->transform()))
    engine::LayoutRebuilder::ForceRebuildLayoutImmediate(rect);
}
