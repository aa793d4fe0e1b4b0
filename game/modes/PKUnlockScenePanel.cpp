/*
 * Shows the picture numbered by the profile's gift count and grants the gift as soon as the panel
 * is set up; the button merely closes it.
 */
#include "game/modes/PKUnlockScenePanel.h"

#include "framework/panel/PanelController.h"
#include "game/progression/GameMainManager.h"
#include "game/progression/SceneLookup.h"

void PKUnlockScenePanel::OnInit() {
  PanelPath = kLayoutPath;
  panelOrder = KorvoSDK::PanelOrder::CanvasTips;
}

void PKUnlockScenePanel::Inited() {
  PanelBase::Inited();
  engine::GameObject* root = panelTransform->gameObject();
  auto& profile = GameMainManager::Instance();
  // The count is read before GetPkGift runs, so keep this order. A count of 2 shows
  // jiesuan_img2_big.png.
  SceneLookup::SetPicture(root, "bg/cupNode/icon",
                          "Assets/Quobel/UI/PK/jiesuan_img" + std::to_string(profile.PkGiftTimes()) + "_big.png");
  profile.GetPkGift();
  SceneLookup::OnClick(root, "bg/startBtn", this,
                       [] { KorvoSDK::PanelController::Instance().Close("PKUnlockScenePanel"); });
}
