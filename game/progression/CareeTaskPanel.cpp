#include "game/progression/CareeTaskPanel.h"

#include "config/GameTableManager.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ScrollRect.h"
#include "game/progression/CareeTaskItem.h"
#include "game/progression/CareerTaskNode.h"
#include "game/progression/SceneLookup.h"

void CareeTaskPanel::Inited() {
  PopupPanel::Inited();
  engine::GameObject* root = Root();
  BindBackdrop();
  SceneLookup::OnClick(root, "bg/closeBtn", this, [this] { CloseWindow(); });

  engine::GameObject* content = SceneLookup::Object(root, kContentPath);
  auto& table = GameTableManager::Instance().tasksLifeConfig;
  if (content && table) {
    for (auto it = table->items.rbegin(); it != table->items.rend(); ++it) {
      engine::GameObject* entry = SceneLookup::TryInstantiate(kItemPath, content->transform());
      if (auto* item = entry ? entry->GetComponent<CareeTaskItem>() : nullptr) item->Init(**it);
    }
    if (auto* rect = dynamic_cast<engine::RectTransform*>(content->transform()))
      engine::LayoutRebuilder::ForceRebuildLayoutImmediate(rect);
    // The ladder is climbed from the bottom: open it there.
    if (auto* view = SceneLookup::Get<engine::ScrollRect>(root, "bg/lifeNode/lifeView")) view->SetVerticalNormalizedPosition(0);
  }
  if (auto* node = SceneLookup::Get<CareerTaskNode>(root, kNodePath)) node->Init();
}
