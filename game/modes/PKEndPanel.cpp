/*
 * Pays out and shows the result of a PK match, then leads to the next match, out of the mode or to
 * the bakery. OnShow reads the outcome, books the coins and the counters and starts the banner;
 * the end of the banner brings the experience through ShowPKGiftPanel. Each way out sets leaving
 * before its transition starts, so a banner ending under the transition opens nothing. OnDestroy
 * closes the gift panels, switches the clocks back and destroys the match's cup.
 */
#include "game/modes/PKEndPanel.h"

#include <any>

#include "engine/Engine.h"
#include "engine/Instantiate.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/tween/TransformTweens.h"
#include "framework/EventCenter.h"
#include "framework/audio/AudioManager.h"
#include "framework/panel/PanelController.h"
#include "game/making/Cup.h"
#include "game/modes/ModeScreens.h"
#include "game/modes/PKPreparePanel.h"
#include "game/progression/GameEvent.h"
#include "game/progression/GameMainManager.h"
#include "game/progression/SceneLookup.h"
#include "services/ads/AdsController.h"
#include "services/analytics/AnalyticsController.h"

namespace {
using KorvoSDK::AudioName;
constexpr float kPopupTime = 0.3f;
}  // namespace

void PKEndPanel::OnInit() {
  PanelPath = kLayoutPath;
  panelOrder = KorvoSDK::PanelOrder::CanvasWindows;
}

void PKEndPanel::Inited() {
  PanelBase::Inited();
  // The nodes come first: the banner's listener below is added through endAnim, which FindNodes
  // fills.
  FindNodes();
  engine::GameObject* root = panelTransform->gameObject();
  SceneLookup::OnClick(root, "bg/winNode/continueBtn", this, [this] { OnClickAgain(); });
  SceneLookup::OnClick(root, "bg/winNode/returnBtn", this, [this] { OnClickLeave(); });
  SceneLookup::OnClick(root, "bg/closeNeedMoneyBtn", this, [this] { CloseNeedMoney(); });
  SceneLookup::OnClick(root, "bg/needMoneyNode/goWorkBtn", this, [this] { OnClickGoWork(); });
  if (auto* banner = endAnim.Get()) banner->onAnimationComplete.AddListener(this, &PKEndPanel::OnEndAnimComplete);
}

void PKEndPanel::FindNodes() {
  using L = SceneLookup;
  engine::GameObject* root = panelTransform->gameObject();
  againBtn = L::Get<engine::Button>(root, "bg/winNode/continueBtn");
  leaveBtn = L::Get<engine::Button>(root, "bg/winNode/returnBtn");
  closeNeedMoneyBtn = L::Get<engine::Button>(root, "bg/closeNeedMoneyBtn");
  needMoneyNode = L::Object(root, "bg/needMoneyNode");
  ribbons = L::Object(root, "bg/caidai");
  endAnim = L::Get<engine::Skeleton>(root, "bg/endAnim");
  panelAnimator = L::Get<engine::Animator>(root, "");
}

void PKEndPanel::OnShow(const KorvoSDK::PanelArgs& args) {
  // The pointer form of any_cast gives null on another type instead of throwing, so a missing
  // argument or one that is not an int reads as 0, a defeat.
  outcome = !args.empty() && std::any_cast<int>(&args[0]) ? *std::any_cast<int>(&args[0]) : 0;
  auto& profile = GameMainManager::Instance();
  auto& audio = KorvoSDK::AudioManager::Instance();
  if (outcome == 1) {
    if (auto* anim = panelAnimator.Get()) anim->Play("PKEndPanelWinOpen");
    if (auto* banner = endAnim.Get()) banner->SetAnimation(0, "victory", false);
    profile.ChangeMoney(kWinCoins);
    if (engine::GameObject* confetti = ribbons.Get()) {
      confetti->SetActive(true);
      if (auto* particles = confetti->GetComponent<engine::ParticleSystem>()) particles->Play();
    }
    audio.Play(AudioName::PKwin);
    AnalyticsController::GetMoneyEvent("PK胜利", kWinCoins);
  } else {
    if (auto* anim = panelAnimator.Get()) anim->Play("PKEndPanelFailOpen");
    if (auto* banner = endAnim.Get()) banner->SetAnimation(0, "fail", false);
    audio.Play(AudioName::PKlose);
  }
  profile.OtherConfigId(0);
  // Done for a defeat as well as a win; the gift count must move before the banner ends, since
  // PKEndGiftNode reads it when it opens.
  profile.PkGiftNum(0);
  AnalyticsController::CompletePKEvent(outcome);
  PlaceCup();
}

void PKEndPanel::PlaceCup() {
  engine::GameObject* made = GameMainManager::Instance().createCupNode.Get();
  engine::GameObject* slot = SceneLookup::Object(panelTransform->gameObject(), "bg/food2");
  if (!made || !slot) return;
  // The kept cup itself stays as it is until OnDestroy; the screen shows a copy, which is moved
  // into place first and turned on last.
  engine::GameObject* copy = engine::Instantiate(*made, slot);
  copy->transform()->SetLocalPosition({0, 0, 0});
  if (auto* cup = copy->GetComponent<Cup>()) cup->CloseCollider();
  copy->SetActive(true);
}

void PKEndPanel::OnEndAnimComplete(engine::SkeletonTrackEntry entry) {
  engine::Skeleton* banner = endAnim.Get();
  if (!banner || (entry.animationName != "victory" && entry.animationName != "fail")) return;
  // The experience, through the PK gift box while gifts remain; a result already leaving
  // (its banner ended under the transition) opens no box over the next screen.
  if (!leaving) GameMainManager::Instance().ShowPKGiftPanel();
  // The idle loops from here; its own completions fail the name test above, so the gift step is
  // taken once per banner.
  banner->SetAnimation(0, entry.animationName == "victory" ? "victory_idle" : "fail_idle", true);
}

// True for the first tap on a button: it switches the button off, and nothing in this class
// switches it on again. A null button also gives false.
bool PKEndPanel::StartLeaving(engine::Button* button) {
  if (!button || !button->interactable) return false;
  button->interactable = false;
  leaving = true;
  return true;
}

void PKEndPanel::OnClickAgain() {
  if (!StartLeaving(againBtn.Get())) return;
  GameMainManager::Instance().ShowJumpPanel(engine::Action::Lambda(this, [] {
    auto& panels = KorvoSDK::PanelController::Instance();
    // Closing first: its clocks go back before the next match sets its own.
    panels.Close("PKEndPanel");
    panels.Open<PKPreparePanel>();
  }));
  AdsController::PlayInsertAd("pk再来一次");
  AnalyticsController::OpenUIEvent("PKAgain");
}

void PKEndPanel::OnClickLeave() {
  if (!StartLeaving(leaveBtn.Get())) return;
  GameMainManager::Instance().ShowJumpPanel(engine::Action::Lambda(this, [] {
    SendGameEvent<GameEvent::OnCanteenClose>();
    KorvoSDK::PanelController::Instance().Close("PKEndPanel");
  }));
  AdsController::PlayInsertAd("pk退出");
  KorvoSDK::AudioManager::Instance().PlayMusic(AudioName::BGM);
  AnalyticsController::OpenUIEvent("PKLeave");
}

void PKEndPanel::CloseNeedMoney() {
  if (auto* close = closeNeedMoneyBtn.Get()) close->gameObject()->SetActive(false);
  if (auto* popup = needMoneyNode.Get()) engine::DOScale(popup->transform(), 0.0f, kPopupTime);
}

void PKEndPanel::OnClickGoWork() {
  if (auto* popup = needMoneyNode.Get()) popup->transform()->SetLocalScale({0, 0, 0});
  // Set by hand, since this way out does not pass through StartLeaving.
  leaving = true;
  AnalyticsController::CanteenQuitEvent("去打工");
  GameMainManager::Instance().ShowJumpPanel(engine::Action::Lambda(this, [] {
    SendGameEvent<GameEvent::OnCanteenClose>();
    KorvoSDK::PanelController::Instance().Close("PKEndPanel");
    ModeScreens::OpenBakery();
  }));
}

void PKEndPanel::OnDestroy() {
  // The gift box and its unlock belong to this result and go with it.
  auto& panels = KorvoSDK::PanelController::Instance();
  // The unlock panel is opened from the gift box, so it is closed first; each is asked for
  // beforehand because either may not be open, as after a match that filled no gift.
  for (const char* gift : {"PKUnlockScenePanel", "PKEndGiftNode"})
    if (panels.IsOpenPanel(gift)) panels.Close(gift);
  auto& profile = GameMainManager::Instance();
  profile.calPKTime = false;
  profile.calMainTime = true;
  // PKPanel and PlaceCup put copies of this cup on show, so destroying it leaves those standing;
  // it must last until now because PlaceCup copies from it.
  if (engine::GameObject* kept = profile.createCupNode.Get()) engine::Destroy(kept);
}
