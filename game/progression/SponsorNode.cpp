/*
 * Offers the player money in return for watching a rewarded ad. Inited draws an offer, fills in
 * its text and amount and picks a sponsor picture; the button starts the ad with Collect as its
 * callback. Collect closes the panel, pays the amount kept from Inited and reports it.
 */
#include "game/progression/SponsorNode.h"

#include "config/GameTableManager.h"
#include "engine/Random.h"
#include "framework/panel/PanelController.h"
#include "game/progression/GameMainManager.h"
#include "game/progression/LocalText.h"
#include "game/progression/SceneLookup.h"
#include "game/progression/ViewerFaces.h"
#include "services/ads/AdsController.h"
#include "services/analytics/AnalyticsController.h"

void SponsorNode::Inited() {
  PopupPanel::Inited();
  auto& profile = GameMainManager::Instance();
  offerId = profile.GetRandomInsert();
  auto& tables = GameTableManager::Instance();
  auto row = tables.investConfig ? tables.investConfig->GetInvestExcelItem(offerId) : nullptr;
  engine::GameObject* root = Root();
  // Without a row the amount stays 0 and the layout keeps its own texts.
  if (row) {
    amount = row->award;
    SceneLookup::SetTypedText(root, "sponsorNode/node/des",
                              LocalText::Format(LocalText::Get(row->text), profile.PlayerName()));
    SceneLookup::SetText(root, "sponsorNode/node/moneyDi/num", std::to_string(amount));
  }
  SceneLookup::SetPicture(root, "sponsorNode/node/progressDi/icon",
                          ViewerFaces::Path(engine::Random::Range(1, ViewerFaces::kSponsorCount + 1)));
  SceneLookup::OnClick(root, "sponsorNode/node/getBtn", this, [this] {
    if (!paid) AdsController::PlayRewardAd(engine::Action::Bind(this, &SponsorNode::Collect), "直播赞助", 0);
  });
}

void SponsorNode::Collect() {
  if (paid) return;
  // Set before anything is paid, so a second callback, or another press of the button, finds the
  // offer already taken.
  paid = true;
  KorvoSDK::PanelController::Instance().Close(PanelName());
  GameMainManager::Instance().ChangeMoney(amount);
  AnalyticsController::GetMoneyEvent("Quobel直播赞助", amount);
}
