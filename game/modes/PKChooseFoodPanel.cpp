/*
 * Fills a grid with dish cards and turns taps on them into an ordered list of picks. The list is
 * not held by the panel but by GameMainManager as pkChooseFoodArr, so it outlives the panel and
 * PKPanel reads it to lay the player's desk. An accepted tap changes that list first and then
 * calls UpdateView, which redraws the cards, the counter and the start button from it.
 */
#include "game/modes/PKChooseFoodPanel.h"

#include <algorithm>

#include "config/GameTableManager.h"
#include "engine/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Layout.h"
#include "framework/audio/AudioManager.h"
#include "framework/panel/PanelController.h"
#include "game/modes/ModeScreens.h"
#include "game/modes/PKChooseFoodItem.h"
#include "game/modes/PKPanel.h"
#include "game/progression/GameMainManager.h"
#include "game/progression/SceneLookup.h"

void PKChooseFoodPanel::OnInit() {
  PanelPath = kLayoutPath;
  panelOrder = KorvoSDK::PanelOrder::CanvasWindows;
}

void PKChooseFoodPanel::Inited() {
  PanelBase::Inited();
  engine::GameObject* root = panelTransform->gameObject();
  foodNode = SceneLookup::Object(root, "bg/board/foodNode");
  countText = SceneLookup::Get<engine::Text>(root, "bg/countNode/num");
  startBtn = SceneLookup::OnClick(root, "bg/startBtn", this, [this] { OnClickStart(); });
  ShowFoods();
}

// The canteen's dishes, in the table's order: those that ride a belt (the others are the
// workshop foods' bites) and that the game can show.
void PKChooseFoodPanel::ShowFoods() {
  // The list outlives the panel, so picks of an earlier visit are dropped before the first
  // UpdateView; they would show as chosen otherwise.
  GameMainManager::Instance().pkChooseFoodArr.clear();
  auto& tables = GameTableManager::Instance();
  engine::GameObject* grid = foodNode.Get();
  if (grid && tables.foodRestConfig) {
    for (const auto& row : tables.foodRestConfig->items) {
      if (!row || row->eatLocation == 0) continue;
      engine::GameObject* card = SceneLookup::TryInstantiate(kItemPath, grid->transform());
      auto* item = card ? card->GetComponent<PKChooseFoodItem>() : nullptr;
      if (!item) continue;
      // A dish that refuses its id loses its card and stays out of items, because Needed counts
      // items as the dishes on offer.
      if (!item->Init(row->id)) {
        engine::Destroy(card);
        continue;
      }
      items.push_back(item);
      const int id = row->id;
      if (auto* button = card->GetComponent<engine::Button>())
        button->onClick.AddLambda(this, [this, id] { OnClickFood(id); });
    }
    if (auto* rect = grid->rectTransform()) engine::LayoutRebuilder::ForceRebuildLayoutImmediate(rect);
  }
  UpdateView();
}

// With two cards on offer this is min(3, 2) = 2, so the start button can still go live; with none
// it is 0 and matches the empty list at once.
int PKChooseFoodPanel::Needed() const { return std::min(kDishes, static_cast<int>(items.size())); }

void PKChooseFoodPanel::OnClickFood(int foodId) {
  std::vector<int>& chosen = GameMainManager::Instance().pkChooseFoodArr;
  auto at = std::find(chosen.begin(), chosen.end(), foodId);
  if (at != chosen.end()) {
    // Later picks move up: from 4, 7, 9 taking out 7 leaves 4, 9, and the card of 9 changes from 3
    // to 2 in UpdateView.
    chosen.erase(at);
  } else if (static_cast<int>(chosen.size()) < Needed()) {
    chosen.push_back(foodId);
  } else {
    ModeScreens::Toolbox().ShowGameTips(kFullTip);
    return;
  }
  KorvoSDK::AudioManager::Instance().Play(KorvoSDK::AudioName::xuanze);
  UpdateView();
}

void PKChooseFoodPanel::UpdateView() {
  const std::vector<int>& chosen = GameMainManager::Instance().pkChooseFoodArr;
  for (auto& handle : items) {
    PKChooseFoodItem* item = handle.Get();
    if (!item) continue;
    auto at = std::find(chosen.begin(), chosen.end(), item->id);
    // Cards get their place in the picking order counted from 1; 0 stands for not picked.
    item->UpdateView(at == chosen.end() ? 0 : static_cast<int>(at - chosen.begin()) + 1);
  }
  if (auto* label = countText.Get()) label->SetText(std::to_string(chosen.size()) + "/" + std::to_string(kDishes));
  ModeScreens::SetButtonLive(startBtn.Get(), static_cast<int>(chosen.size()) == Needed());
}

void PKChooseFoodPanel::OnClickStart() {
  engine::Button* start = startBtn.Get();
  if (!start || !start->interactable) return;
  // One way on: the picks are kept and nothing more is tapped on the way out.
  start->interactable = false;
  if (auto* group = panelTransform->gameObject()->GetComponent<engine::CanvasGroup>()) group->interactable = false;
  KorvoSDK::AudioManager::Instance().Play(KorvoSDK::AudioName::kaishianniu);
  // PKPanel opens from the transition's callback, after this panel is closed.
  GameMainManager::Instance().ShowJumpPanel(engine::Action::Lambda(this, [] {
    auto& panels = KorvoSDK::PanelController::Instance();
    panels.Close("PKChooseFoodPanel");
    panels.Open<PKPanel>();
  }));
}
