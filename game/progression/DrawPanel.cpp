/*
 * Runs the prize wheel from a rewarded ad to the payout. Inited writes the prizes on the sectors,
 * and the start button plays the ad, which calls StartWheel once it is rewarded. StartWheel fixes
 * the prize first; Update then turns the wheel, Turn slows it, and TryStopWheel halts it at the
 * sector already chosen, pays and closes the window. isRotating and paid keep it to one spin per
 * window.
 */
#include "game/progression/DrawPanel.h"

#include <algorithm>

#include "config/GameTableManager.h"
#include "engine/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "framework/SingleTon.h"
#include "framework/audio/AudioManager.h"
#include "framework/ui/Tools.h"
#include "game/progression/GameEvent.h"
#include "game/progression/GameMainManager.h"
#include "game/progression/SceneLookup.h"
#include "services/ads/AdsController.h"
#include "services/analytics/AnalyticsController.h"

void DrawPanel::Inited() {
  PopupPanel::Inited();
  engine::GameObject* root = Root();
  wheelNode = SceneLookup::Get<engine::Transform>(root, "bg/drawNode");
  SceneLookup::OnClick(root, "bg/startBtn", this, [this] {
    if (!isRotating && !paid && !IsClosing())
      AdsController::PlayRewardAd(engine::Action::Bind(this, &DrawPanel::StartWheel), "每日转盘", 0);
  });
  BindBackdrop();
  auto& tables = GameTableManager::Instance();
  engine::Transform* wheel = wheelNode.Get();
  if (!tables.lotteryConfig || !wheel) return;
  const auto& rows = tables.lotteryConfig->items;
  // Stops at the shorter of the two, table rows or sectors, so neither is read past its end.
  for (std::size_t i = 0; i < rows.size() && static_cast<int>(i) < wheel->gameObject()->ChildCount(); ++i) {
    engine::GameObject* sector = wheel->gameObject()->GetChild(static_cast<int>(i));
    if (sector->ChildCount() == 0) continue;
    if (auto* text = sector->GetChild(0)->GetComponent<engine::Text>())
      text->SetText(std::to_string(rows[i]->rewardMoney));
  }
}

void DrawPanel::StartWheel() {
  // Checked again because time passes between the click and the ad's reward, and the window may be
  // closing by then.
  if (isRotating || paid || IsClosing()) return;
  if (auto* backdrop = SceneLookup::Get<engine::Button>(Root(), "black")) backdrop->interactable = false;
  SceneLookup::SetActive(Root(), "bg/startBtn", false);
  isRotating = true;
  // The prize is known before the wheel moves; the angle only has to match it.
  rewardId = GameMainManager::Instance().GetLotteryRewardId();
  SendGameEvent<GameEvent::OnGetDraw>();
  KorvoSDK::AudioManager::Instance().Play(KorvoSDK::AudioName::zhuanpan);
}

void DrawPanel::Update() {
  if (isRotating) Turn(static_cast<float>(engine::Time::deltaTime()));
}

void DrawPanel::Turn(float dt) {
  engine::Transform* wheel = wheelNode.Get();
  if (!isRotating || !wheel) return;
  wheel->SetLocalEulerZ(wheel->localEulerZ() + rotateSpeed * dt);
  // Full speed lasts until speedTime runs below zero; from then on each frame slows the wheel, and
  // at creeping speed each frame tries to stop it.
  speedTime -= dt;
  if (speedTime >= 0) return;
  if (rotateSpeed > kCreepSpeed) {
    // However long the frame, the wheel slows to its creeping speed, never to a halt.
    rotateSpeed = std::max(kCreepSpeed, rotateSpeed - kDeceleration * dt);
    return;
  }
  TryStopWheel();
}

bool DrawPanel::InStopWindow(float angle, int sector) {
  // Sector 3 has its centre at 180, so it accepts 100 to 140 degrees. Windows are 40 degrees wide
  // and 60 apart, which leaves 20 degrees between neighbours where no sector matches.
  const float centre = 60.0f * static_cast<float>(sector);
  return angle >= centre - 80 && angle <= centre - 40;
}

void DrawPanel::TryStopWheel() {
  engine::Transform* wheel = wheelNode.Get();
  // Outside the window the wheel creeps on and the next frame tries again.
  if (!wheel || !InStopWindow(wheel->localEulerZ(), rewardId)) return;
  isRotating = false;
  paid = true;
  auto& tables = GameTableManager::Instance();
  auto row = tables.lotteryConfig ? tables.lotteryConfig->GetLotteryExcelItem(rewardId) : nullptr;
  // A prize id without a table row pays 0 coins, and the window still closes.
  const int coins = row ? row->rewardMoney : 0;
  GameMainManager::Instance().ChangeMoney(coins);
  AnalyticsController::GetMoneyEvent("每日转盘", coins);
  // The delay leaves the stopped wheel in view before the window closes.
  KorvoSDK::SingleTon<KorvoSDK::Tools>::Instance().RepeatInterval(
      false, 1, kCloseDelay, {}, engine::Action::Lambda(this, [this] { CloseWindow(); }));
}
