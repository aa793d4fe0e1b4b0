/*
 * Pays the gift coins for a rewarded ad: the button starts the ad, and OnAdWatched closes the
 * window, pays the amount on show, reports it and sends OnGetGiftReward.
 */
#include "game/progression/GiftPanel.h"

#include "engine/Log.h"
#include "engine/ui/Text.h"
#include "game/progression/GameEvent.h"
#include "game/progression/GameMainManager.h"
#include "game/progression/GlobalValues.h"
#include "game/progression/SceneLookup.h"
#include "services/ads/AdsController.h"
#include "services/analytics/AnalyticsController.h"

void GiftPanel::Inited() {
  PopupPanel::Inited();
  engine::GameObject* root = Root();
  SceneLookup::SetText(root, "bg/moneyDi/num", GlobalValues::Text("AdsGift", 2));
  BindBackdrop();
  SceneLookup::OnClick(root, "bg/startCreateBtn", this, [this] {
    // Clicks after the payout or during closing start no further ad.
    if (!paid && !IsClosing())
      AdsController::PlayRewardAd(engine::Action::Bind(this, &GiftPanel::OnAdWatched), "福利按钮", 0);
  });
}

void GiftPanel::OnAdWatched() {
  if (paid) return;
  // Set before any coins are paid, so a repeated callback stops at the check above and cannot pay
  // twice.
  paid = true;
  CloseWindow();
  // What the window showed is what is paid.
  auto* shown = SceneLookup::Get<engine::Text>(Root(), "bg/moneyDi/num");
  // The table cell is read again only when the text widget is not found.
  const std::string text = shown ? shown->text : GlobalValues::Text("AdsGift", 2);
  if (auto amount = GlobalValues::ParseWholeNumber(text)) {
    GameMainManager::Instance().ChangeMoney(*amount);
    AnalyticsController::GetMoneyEvent("五分钟福利礼包", *amount);
  } else {
    engine::Log::Error("GiftPanel: the gift amount \"" + text + "\" is not a whole number; nothing paid.");
  }
  SendGameEvent<GameEvent::OnGetGiftReward>();
}
