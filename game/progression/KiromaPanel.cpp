/*
 * Counts watched reward ads in the profile and, once the count reaches kAdsNeeded, grants the set
 * and hands over to KiromaGetPanel.
 */
#include "game/progression/KiromaPanel.h"

#include <string>

#include "framework/panel/PanelController.h"
#include "game/progression/GameEvent.h"
#include "game/progression/GameMainManager.h"
#include "game/progression/KiromaGetPanel.h"
#include "game/progression/SceneLookup.h"
#include "services/ads/AdsController.h"

void KiromaPanel::Inited() {
  PopupPanel::Inited();
  engine::GameObject* root = Root();
  SceneLookup::OnClick(root, "black", this, [this] { CloseWindow(kCloseState, kCloseSeconds); });
  SceneLookup::OnClick(root, "bg/closeBtn", this, [this] { CloseWindow(kCloseState, kCloseSeconds); });
  SceneLookup::OnClick(root, "bg/getBtn", this, [this] { OnClickAd(); });
  RefreshCount();
}

void KiromaPanel::RefreshCount() {
  SceneLookup::SetText(
      Root(), "bg/getBtn/adNum",
      std::to_string(GameMainManager::Instance().KiromaSeeAdsNum()) + "/" + std::to_string(kAdsNeeded));
}

void KiromaPanel::OnClickAd() {
  if (IsClosing()) return;
  AdsController::PlayRewardAd(engine::Action::Bind(this, &KiromaPanel::OnAdWatched), "Kiroma礼包广告", 0);
}

void KiromaPanel::OnAdWatched() {
  auto& profile = GameMainManager::Instance();
  // Recorded before the label and the check read the count. At 1 the label shows "1/2" and the
  // method returns; at 2 it goes on to the reward.
  profile.KiromaSeeAdsNum(0);
  RefreshCount();
  if (profile.KiromaSeeAdsNum() != kAdsNeeded) return;
  CloseWindow(kCloseState, kCloseSeconds);
  // MainPanel hides its offer button on this event.
  SendGameEvent<GameEvent::OnGetKiroma>();
  // Unlocked before the next window opens, where one of these items can be put on.
  for (int id : kCollabItems) profile.UnlockItem(id);
  KorvoSDK::PanelController::Instance().Open<KiromaGetPanel>();
}
