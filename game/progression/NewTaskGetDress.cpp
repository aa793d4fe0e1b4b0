/*
 * Unlocks the items of the current bubble task's prize while the layout is set up, draws them, and
 * waits for a tap to wear or skip them. The wear tap looks the prize row up again by BubbleTaskId,
 * so that id must still be the rewarded step. It may move on only after that, when NewTaskPanel,
 * opened by either button, calls UpdateBubbleTask.
 */
#include "game/progression/NewTaskGetDress.h"

#include <string>

#include "config/GameTableManager.h"
#include "framework/panel/PanelController.h"
#include "game/progression/BubbleAward.h"
#include "game/progression/DressLook.h"
#include "game/progression/GameMainManager.h"
#include "game/progression/NewTaskPanel.h"
#include "game/progression/SceneLookup.h"
#include "game/progression/TaskManager.h"

void NewTaskGetDress::Inited() {
  PopupPanel::Inited();
  engine::GameObject* root = Root();
  const auto row = BubbleAward::Row(TaskManager::Instance().BubbleTaskId());
  const auto ids = row ? BubbleAward::ItemIds(*row) : std::vector<int>{};
  // Unlocks the whole list, including ids beyond the two slots drawn below.
  for (int id : ids) GameMainManager::Instance().UnlockItem(id);
  for (int i = 0; i < kShownItems; ++i) {
    const std::string slot = "bg/dressNode/item" + std::to_string(i + 1);
    // With one id, item1 shows and item2 is hidden; with no row, both are hidden.
    const bool used = i < static_cast<int>(ids.size());
    SceneLookup::SetActive(root, slot, used);
    if (used) SceneLookup::SetPicture(root, slot + "/icon", DressLook::ItemIconPath(ids[static_cast<std::size_t>(i)]));
  }
  SceneLookup::OnClick(root, "bg/dressBtn", this, [this] { OnClickWear(); });
  SceneLookup::OnClick(root, "black", this, [this] { OnClickContinue(); });
}

void NewTaskGetDress::OnClickWear() {
  if (IsClosing()) return;
  const auto row = BubbleAward::Row(TaskManager::Instance().BubbleTaskId());
  if (row) {
    auto& profile = GameMainManager::Instance();
    for (auto [type, id] : BubbleAward::Dresses(*row)) {
      if (type < 0 || type >= GameMainManager::kDressTypeCount) continue;
      // ChangeDress is given only the id, so the type has to be selected first.
      profile.currentChooseDressType = type;
      profile.ChangeDress(id);
    }
  }
  OnClickContinue();
}

void NewTaskGetDress::OnClickContinue() {
  if (IsClosing()) return;
  KorvoSDK::PanelController::Instance().Open<NewTaskPanel>();
  CloseWindow();
}
