/*
 * Shows a newly won dress item by its icon and, when the button is clicked, puts it on if the skin
 * tables know it, then closes.
 */
#include "game/progression/NewDressGetPanel.h"

#include <any>

#include "config/GameTableManager.h"
#include "game/progression/DressLook.h"
#include "game/progression/GameMainManager.h"
#include "game/progression/SceneLookup.h"

void NewDressGetPanel::Inited() {
  PopupPanel::Inited();
  BindBackdrop();
  SceneLookup::OnClick(Root(), "bg/getBtn", this, [this] { OnClickWear(); });
}

void NewDressGetPanel::OnShow(const KorvoSDK::PanelArgs& args) {
  // The pointer form of any_cast gives null on a type mismatch instead of throwing, so a missing
  // or mistyped argument falls back to id 0 or type -1.
  auto* id = args.size() > 0 ? std::any_cast<int>(&args[0]) : nullptr;
  auto* type = args.size() > 1 ? std::any_cast<int>(&args[1]) : nullptr;
  itemId = id ? *id : 0;
  dressType = type ? *type : -1;
  SceneLookup::SetPicture(Root(), "bg/dressNode/icon", DressLook::ItemIconPath(itemId));
}

bool NewDressGetPanel::IsWearable(int type, int id) {
  auto& tables = GameTableManager::Instance();
  // The type doubles as the table index, so the -1 fallback ends here as not wearable.
  if (type < 0 || type >= static_cast<int>(tables.skinConfig.size())) return false;
  auto& table = tables.skinConfig[static_cast<std::size_t>(type)];
  return table && table->GetSkinChangeExcelItem(id) != nullptr;
}

void NewDressGetPanel::OnClickWear() {
  // A further click while the window closes must not change the dress again.
  if (IsClosing()) return;
  // An award that is not a dress item of its type is only shown.
  if (IsWearable(dressType, itemId)) GameMainManager::Instance().OtherChangeDress(dressType, itemId);
  CloseWindow();
}
