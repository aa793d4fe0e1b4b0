/*
 * Gathers small stateless helpers for the mode screens: button looks, opening the bakery, and
 * delays bound to a component's life.
 */
#include "game/modes/ModeScreens.h"

#include "engine/GameObject.h"
#include "engine/tween/ValueTween.h"
#include "engine/ui/Image.h"
#include "framework/SingleTon.h"
#include "framework/audio/AudioManager.h"
#include "framework/panel/PanelController.h"
#include "game/modes/BakeryPanel.h"
#include "game/progression/GameLanuch.h"
#include "services/analytics/AnalyticsController.h"

bool ModeScreens::AllShow() {
  auto* launch = GameLanuch::_instance.Get();
  // Without a launch object the switch counts as off.
  return launch && launch->isAllShow;
}

KorvoSDK::Tools& ModeScreens::Toolbox() { return KorvoSDK::SingleTon<KorvoSDK::Tools>::Instance(); }

void ModeScreens::SetButtonLive(engine::Button* button, bool live) {
  if (!button) return;
  button->interactable = live;
  if (auto* image = button->gameObject()->GetComponent<engine::Image>())
    image->material = live ? nullptr : Toolbox().GetUIGray();
}

void ModeScreens::OpenBakery() {
  auto& audio = KorvoSDK::AudioManager::Instance();
  audio.Play(KorvoSDK::AudioName::putong);
  KorvoSDK::PanelController::Instance().Open<BakeryPanel>();
  audio.PlayMusic(KorvoSDK::AudioName::BGMdagong);
  AnalyticsController::OpenUIEvent("打工");
}

engine::Tween* ModeScreens::TieToOwner(engine::Tween* tween, engine::Component* owner) {
  // A null tween, or one that is not a Tweener, passes through untied, so callers can wrap a
  // Toolbox call directly.
  if (auto* tweener = dynamic_cast<engine::Tweener*>(tween)) tweener->SetId(engine::TweenId(owner))->SetLink(owner);
  return tween;
}

void ModeScreens::After(engine::Component* owner, float seconds, engine::Action action) {
  // The action goes in the last argument, and the tie to the owner keeps it from running on a
  // component that is gone.
  TieToOwner(Toolbox().RepeatInterval(false, 0, seconds, {}, std::move(action)), owner);
}
