/*
 * Pays the coin prize of the current bubble task during setup, then waits for the tap that opens
 * NewTaskPanel. The row is found by BubbleTaskId, so this must run before that panel moves the
 * task on.
 */
#include "game/progression/NewTaskGetMoney.h"

#include "config/GameTableManager.h"
#include "framework/panel/PanelController.h"
#include "game/progression/BubbleAward.h"
#include "game/progression/GameMainManager.h"
#include "game/progression/LocalText.h"
#include "game/progression/NewTaskPanel.h"
#include "game/progression/SceneLookup.h"
#include "game/progression/TaskManager.h"
#include "services/analytics/AnalyticsController.h"

void NewTaskGetMoney::Inited() {
  PopupPanel::Inited();
  const auto row = BubbleAward::Row(TaskManager::Instance().BubbleTaskId());
  // The label shows the table's own string, while the payment uses the number from Coins. Without
  // a row the label gets "0" and nothing is paid or reported.
  const std::string amount = row ? row->awardnum : "0";
  SceneLookup::SetText(Root(), "bg/Text (Legacy)", LocalText::Format(kTextKey, amount));
  paidCoins = row ? BubbleAward::Coins(*row) : 0;
  if (paidCoins > 0) {
    GameMainManager::Instance().ChangeMoney(paidCoins);
    AnalyticsController::GetMoneyEvent(kMoneySource, paidCoins);
  }
  SceneLookup::OnClick(Root(), "bg/continueBtn", this, [this] { OnClickContinue(); });
}

void NewTaskGetMoney::OnClickContinue() {
  if (IsClosing()) return;
  KorvoSDK::PanelController::Instance().Open<NewTaskPanel>();
  CloseWindow();
}
