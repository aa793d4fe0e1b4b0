/*
 * Shows the items of one dress type at a time and keeps their marks in step with the profile.
 * Inited wires the buttons and tabs and opens type 0; each tab switch goes through ShowType, which
 * reuses the entries already in the grid. A money change refreshes the tab marks and then the
 * entries, while a dress update refreshes the entries alone.
 */
#include "game/progression/DressPanel.h"

#include "config/GameTableManager.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ScrollRect.h"
#include "framework/EventCenter.h"
#include "game/progression/DressItem.h"
#include "game/progression/GameEvent.h"
#include "game/progression/GameMainManager.h"
#include "game/progression/SceneLookup.h"
#include "services/analytics/AnalyticsController.h"

void DressPanel::Awake() {
  KorvoSDK::EventCenter::AddListener(GameEvent::OnUpdateDressItem, this, &DressPanel::UpdateItems);
  KorvoSDK::EventCenter::AddListener(GameEvent::OnMoneyChange, this, &DressPanel::OnMoneyChange);
}

// Mirrors Awake: both listeners were registered with this panel's pointer and must not outlive it.
void DressPanel::OnDestroy() {
  KorvoSDK::EventCenter::RemoveListener(GameEvent::OnUpdateDressItem, this, &DressPanel::UpdateItems);
  KorvoSDK::EventCenter::RemoveListener(GameEvent::OnMoneyChange, this, &DressPanel::OnMoneyChange);
}

void DressPanel::Inited() {
  PopupPanel::Inited();
  engine::GameObject* root = Root();
  SceneLookup::OnClick(root, "black", this, [this] { OnClickClose(); });
  SceneLookup::OnClick(root, "bg/closeBtn", this, [this] { OnClickClose(); });
  if (engine::GameObject* node = SceneLookup::Object(root, "bg/togNode")) {
    for (int i = 0; i < node->ChildCount(); ++i) {
      auto* tab = node->GetChild(i)->GetComponent<engine::Toggle>();
      // Children without a toggle are skipped. ShowType gets the child index while RefreshTabMarks
      // uses the position in `tabs`, so the two agree as long as the toggles come before any other
      // child.
      if (!tab) continue;
      tabs.emplace_back(tab);
      tab->onValueChanged.AddLambda(this, [this, i](bool on) {
        // The tab being switched off reports a change too; only the one switched on may fill the
        // grid.
        if (on) ShowType(i);
      });
    }
  }
  ShowType(0);
  RefreshTabMarks();
}

void DressPanel::ShowType(int dressType) {
  auto& tables = GameTableManager::Instance();
  // Must be set before the entries are filled, since DressItem::Init takes its dress type from
  // here.
  GameMainManager::Instance().currentChooseDressType = dressType;
  engine::GameObject* content = SceneLookup::Object(Root(), kContentPath);
  if (!content) return;
  // Everything is hidden first and only the needed entries come back. With 8 entries, 5 rows leave
  // three hidden, while 10 rows reuse all 8 and create two more.
  for (int i = 0; i < content->ChildCount(); ++i) content->GetChild(i)->SetActive(false);
  if (dressType >= 0 && dressType < static_cast<int>(tables.skinConfig.size()) &&
      tables.skinConfig[static_cast<std::size_t>(dressType)]) {
    const auto& rows = tables.skinConfig[static_cast<std::size_t>(dressType)]->items;
    for (std::size_t k = 0; k < rows.size(); ++k) {
      engine::GameObject* entry = nullptr;
      if (static_cast<int>(k) < content->ChildCount()) {
        entry = content->GetChild(static_cast<int>(k));
        entry->SetActive(true);
      } else {
        entry = SceneLookup::TryInstantiate(DressItem::kLayoutPath, content->transform());
      }
      if (auto* item = entry ? entry->GetComponent<DressItem>() : nullptr) item->Init(rows[k]);
    }
  }
  // Rebuilt at once so that the scroll reset below works with the size of the new content.
  if (auto* rect = dynamic_cast<engine::RectTransform*>(content->transform()))
    engine::LayoutRebuilder::ForceRebuildLayoutImmediate(rect);
  if (auto* view = SceneLookup::Get<engine::ScrollRect>(Root(), "bg/dressView"))
    view->SetHorizontalNormalizedPosition(0);
}

void DressPanel::RefreshTabMarks() {
  auto& profile = GameMainManager::Instance();
  for (std::size_t i = 0; i < tabs.size(); ++i)
    if (auto* tab = tabs[i].Get())
      SceneLookup::SetActive(tab->gameObject(), "red", profile.IsDressCanBuy(static_cast<int>(i)));
  UpdateItems();
}

// Hidden spare entries are updated as well; this does no harm to the grid, because UpdateView
// never changes the active state of the entry itself.
void DressPanel::UpdateItems() {
  engine::GameObject* content = SceneLookup::Object(Root(), kContentPath);
  if (!content) return;
  for (int i = 0; i < content->ChildCount(); ++i)
    if (auto* item = content->GetChild(i)->GetComponent<DressItem>()) item->UpdateView();
}

void DressPanel::OnMoneyChange() { RefreshTabMarks(); }

void DressPanel::OnClickClose() {
  // Further taps while the closing animation runs stop here, so the event and the reports go out
  // once.
  if (IsClosing()) return;
  CloseWindow(kCloseState, kCloseSeconds);
  SendGameEvent<GameEvent::OnShowMainBtns>();
  auto& profile = GameMainManager::Instance();
  // Types are reported counting from 1: type 0 goes out as 1.
  for (int k = 0; k < GameMainManager::kDressTypeCount; ++k)
    AnalyticsController::DressEvent(k + 1, profile.GetDressId(k));
}
