/*
 * Shows how full the gift box is and holds the continue button back until the show is over. Inited
 * draws the count and pops the window up; below a full count the button comes alive when the
 * pop-up ends. At a full count the box plays its opening instead, and OnBoxComplete then enables
 * the button and opens PKUnlockScenePanel. The button closes the panel and grants the experience.
 */
#include "game/modes/PKEndGiftNode.h"

#include <algorithm>

#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/WidgetTweens.h"
#include "framework/panel/PanelController.h"
#include "game/modes/PKUnlockScenePanel.h"
#include "game/progression/GameMainManager.h"
#include "game/progression/SceneLookup.h"

void PKEndGiftNode::OnInit() {
  PanelPath = kLayoutPath;
  panelOrder = KorvoSDK::PanelOrder::CanvasTips;
}

void PKEndGiftNode::Inited() {
  PanelBase::Inited();
  using L = SceneLookup;
  engine::GameObject* root = panelTransform->gameObject();
  boxAnim = L::Get<engine::Skeleton>(root, "bg/boxAnim");
  bar = L::Get<engine::Image>(root, "bg/progressDi/bar");
  sceneIcon = L::Get<engine::Image>(root, "bg/progressDi/sceneIcon");
  txt = L::Get<engine::Text>(root, "bg/progressDi/txt");
  startBtn = L::OnClick(root, "bg/startBtn", this, [this] { OnClickStart(); });

  // The result screen counted this match already: the box shows that count.
  auto& profile = GameMainManager::Instance();
  const int matches = profile.PkGiftNum();
  if (auto* box = boxAnim.Get()) {
    box->onAnimationComplete.AddListener(this, &PKEndGiftNode::OnBoxComplete);
    box->SetAnimation(0, matches == 1 ? "idle" : "shake", true);
  }
  // Off until the pop-up ends or, on a full box, until the opening has played, so a tap cannot
  // skip the unlock panel.
  if (auto* button = startBtn.Get()) button->interactable = false;
  // A count past full (a third match left before its banner ended) shows as full.
  if (auto* label = txt.Get())
    label->SetText(std::to_string(std::min(matches, kMatchesPerGift)) + "/" + std::to_string(kMatchesPerGift));
  // A count of 2 fills the bar to 2 / 3, about 0.67; the cast keeps this from being whole-number
  // division, which would give 0.
  if (auto* fill = bar.Get())
    engine::DOFillAmount(fill, std::min(1.0f, static_cast<float>(matches) / kMatchesPerGift), 0.5f)->SetLink(this);
  SceneLookup::SetPicture(sceneIcon.Get(),
                          "Assets/Quobel/UI/PK/jiesuan_img" + std::to_string(profile.PkGiftTimes()) + ".png");
  engine::GameObject* window = L::Object(root, "bg");
  if (!window) return;
  window->transform()->SetLocalScale({0, 0, 0});
  const bool full = matches >= kMatchesPerGift;
  engine::DOScale(window->transform(), 1.0f, 0.5f)
      ->SetLink(this)
      ->OnComplete(engine::Action::Lambda(this, [this, full] {
        if (full) {
          if (auto* box = boxAnim.Get()) box->SetAnimation(0, "open", false);
        } else if (auto* button = startBtn.Get()) {
          button->interactable = true;
        }
      }));
}

void PKEndGiftNode::OnBoxComplete(engine::SkeletonTrackEntry entry) {
  // The listener is not bound to one animation, so idle, shake and open_end are passed over here.
  if (entry.animationName != "open") return;
  if (auto* box = boxAnim.Get()) box->SetAnimation(0, "open_end", true);
  if (auto* button = startBtn.Get()) button->interactable = true;
  KorvoSDK::PanelController::Instance().Open<PKUnlockScenePanel>();
}

void PKEndGiftNode::OnClickStart() {
  engine::Button* button = startBtn.Get();
  if (!button || !button->interactable) return;
  // The button goes off with the first tap, so AddExp runs once per panel.
  button->interactable = false;
  KorvoSDK::PanelController::Instance().Close("PKEndGiftNode");
  GameMainManager::Instance().AddExp(true);
}
