#include "game/progression/TaskTipsNode.h"

#include "config/GameTableManager.h"
#include "game/progression/GameMainManager.h"
#include "game/progression/LocalText.h"
#include "game/progression/SceneLookup.h"

void TaskTipsNode::Inited() {
  PopupPanel::Inited();
  BindBackdrop();
  auto& tables = GameTableManager::Instance();
  auto row = tables.taskConfig ? tables.taskConfig->GetTaskExcelItem(GameMainManager::Instance().currentTaskId) : nullptr;
  if (!row) return;
  engine::GameObject* root = Root();
  SceneLookup::SetText(root, "bg/des", LocalText::Get(row->text));
  SceneLookup::SetText(root, "bg/moneyDi/num", std::to_string(row->award));
  SceneLookup::SetText(root, "bg/Image (1)/name", LocalText::Format(652, "<color=#F264B1>" + LocalText::Get(row->name) + "</color>"));
}
