/*
 * Sets up the rating reward notice after its base window: the icon is looked up from the item id
 * that OnPraise unlocks, and the button closes the panel by name.
 */
#include "game/progression/GetRewardPanel.h"

#include "framework/panel/PanelController.h"
#include "game/progression/DressLook.h"
#include "game/progression/GameMainManager.h"
#include "game/progression/SceneLookup.h"

void GetRewardPanel::Inited() {
  PopupPanel::Inited();
  SceneLookup::SetPicture(Root(), "bg/icon", DressLook::ItemIconPath(GameMainManager::kPraiseRewardItem));
  SceneLookup::OnClick(Root(), "bg/startCreateBtn", this,
                       [this] { KorvoSDK::PanelController::Instance().Close(PanelName()); });
}
