#include "game/progression/GetRewardPanel.h"

#include "framework/panel/PanelController.h"
#include "game/progression/SceneLookup.h"

void GetRewardPanel::Inited() {
  PopupPanel::Inited();
  SceneLookup::OnClick(Root(), "bg/startCreateBtn", this, [this] { KorvoSDK::PanelController::Instance().Close(PanelName()); });
}
