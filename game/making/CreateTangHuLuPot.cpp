// The skewer workshop's pot: sugar, water and fire tapped in turn, each stage moving on when
// its pouring or burning animation ends, then the stirring that coats the fruits.
#include <cmath>

#include "engine/Engine.h"
#include "engine/Input.h"
#include "engine/Time.h"
#include "engine/anim/Animator.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/WidgetTweens.h"
#include "framework/audio/AudioManager.h"
#include "game/making/CreateTangHuLuPanel.h"
#include "services/analytics/AnalyticsController.h"

using KorvoSDK::AudioManager;
using KorvoSDK::AudioName;

namespace {

constexpr float kTurnSeconds = 0.5f;
constexpr float kSyrupSeconds = 3;
// Added to the tips' current height, so tips at y = 0 end up at y = 100.
constexpr float kTipsLift = 100;
// Midway between kStirMin (150) and kStirMax (210), so stirring starts with 30 degrees of travel
// to either side.
constexpr float kSkewerInPot = 180;
constexpr float kSkewerPotScale = 0.7f;
constexpr engine::Vector3 kSkewerPotPlace{0, 110, 0};

// A pot control comes alive (or stops) with its attention wiggle.
void Offer(engine::Button* button, bool on) {
  // Every pot control may be missing from the layout; the animator is optional too, and a button
  // without one is still switched.
  if (!button) return;
  button->interactable = on;
  if (auto* animator = button->GetComponent<engine::Animator>()) animator->SetEnabled(on);
}

// The object is activated before its clip is set, so a skeleton that starts hidden in the layout
// appears with its first clip. Track 0 is used throughout, so a new clip replaces the running one.
void Play(engine::Skeleton* anim, const char* clip, bool loop) {
  if (!anim) return;
  anim->gameObject()->SetActive(true);
  anim->SetAnimation(0, clip, loop);
}

}  // namespace

void CreateTangHuLuPanel::Hide(engine::Handle<engine::GameObject>& node) {
  if (auto* n = node.Get()) n->SetActive(false);
}

// Shared by the sugar, water, fire and stirring prompts. The progress event is sent even if the
// hint node is missing.
void CreateTangHuLuPanel::ShowPrompt(int term, int progressEvent, engine::Handle<engine::GameObject>& hint) {
  PlayTipsState(kAttentionState);
  SetTips(term);
  AnalyticsController::CreateProgressEvent(progressEvent, 0);
  if (auto* h = hint.Get()) h->SetActive(true);
}

void CreateTangHuLuPanel::SugarPrompt() {
  Offer(sugarBtn.Get(), true);
  if (auto* stick = skewer.Get()) stick->CloseAllRigidBody();
  ShowPrompt(762, 53, sugerTips);
  // The lift is relative to where the tips stand, so this prompt must run once per making: a
  // second call would raise them by another 100.
  if (auto* tips = tipsText.Get()) {
    engine::Vector3 p = tips->transform()->localPosition();
    tips->transform()->SetLocalPosition({p.x, p.y + kTipsLift, p.z});
  }
}

// --- sugar, water, fire ---------------------------------------------------------------

void CreateTangHuLuPanel::OnClickSugar() {
  Hide(sugerTips);
  PlayTipsState(kAttentionCloseState);
  engine::Button* bag = sugarBtn.Get();
  // Switched off before the turn starts, so a second tap in the half second of turning cannot
  // start another rotation.
  Offer(bag, false);
  if (!bag) return;
  engine::DOLocalRotate(bag->transform(), -60, kTurnSeconds)
      ->SetLink(this)
      ->OnComplete(engine::Action::Lambda(this, [this] {
        // The button is looked up again because the turn ends half a second later. The open bag
        // replaces the closed one before the sugar starts to pour.
        if (auto* b = sugarBtn.Get()) {
          if (auto* open = b->gameObject()->Find("img2")) open->SetActive(true);
          if (auto* closed = b->gameObject()->Find("img1")) closed->SetActive(false);
        }
        // The end of this clip reaches OnPotAnimEnd, which starts the filling; nothing is filled
        // during the turn.
        Play(sugarAnim.Get(), "suger_open", false);
      }));
}

void CreateTangHuLuPanel::OnClickWater() {
  Hide(waterTips);
  PlayTipsState(kAttentionCloseState);
  engine::Button* jug = waterBtn.Get();
  // Set before the button is disabled, so that the jug does not change to the look of a disabled
  // button while it pours.
  if (jug) jug->transition = engine::Selectable::Transition::None;
  Offer(jug, false);
  if (!jug) return;
  engine::DOLocalRotate(jug->transform(), 60, kTurnSeconds)
      ->SetLink(this)
      ->OnComplete(engine::Action::Lambda(this, [this] {
        Play(waterAnim.Get(), "water_open", false);
        AudioManager::Instance().Play(AudioName::daoshui3);
      }));
}

void CreateTangHuLuPanel::OnClickFire() {
  Hide(fireTips);
  PlayTipsState(kAttentionCloseState);
  engine::Button* knob = startEd.Get();
  Offer(knob, false);
  if (knob) {
    // Offer may have stopped the wiggle midway, so scale and angle are set outright and do not
    // depend on where it stopped.
    knob->transform()->SetLocalScale({1, 1, 1});
    knob->transform()->SetLocalEulerZ(-90);
  }
  Play(fireAnim.Get(), "dianhuo_open", false);
  AudioManager::Instance().Play(AudioName::feiteng);
}

// Moves the pot from stage to stage by clip name: an "open" clip starts the work, a "close" clip
// ends the stage. The looping clips match no branch, so their repeated ends change nothing.
void CreateTangHuLuPanel::OnPotAnimEnd(engine::SkeletonTrackEntry entry) {
  const std::string& clip = entry.animationName;
  if (clip == "suger_open") {
    sugarFilling = true;
    Play(sugarAnim.Get(), "suger_loop", true);
  } else if (clip == "suger_close") {
    SugarDone();
  } else if (clip == "water_open") {
    waterFilling = true;
    Play(waterAnim.Get(), "water_loop", true);
  } else if (clip == "water_close") {
    WaterDone();
  } else if (clip == "dianhuo_open") {
    FireLit();
  } else if (clip == "dianhuo_close") {
    SkewerIntoPot();
  }
}

// Runs one frame of filling. With perSecond at 0.5 an empty image is full after 2 seconds,
// whatever the frame rate.
void CreateTangHuLuPanel::Fill(engine::Handle<engine::Image>& image, bool& filling, float perSecond,
                               const char* closeClip, engine::Handle<engine::Skeleton>& anim) {
  if (!filling) return;
  engine::Image* fill = image.Get();
  if (!fill) {
    filling = false;
    return;
  }
  fill->SetFillAmount(fill->fillAmount() + perSecond * engine::Time::deltaTime());
  if (fill->fillAmount() < 1) return;
  // Cleared before the closing clip starts, so the clip is started once and not again in each
  // later frame.
  filling = false;
  Play(anim.Get(), closeClip, false);
}

void CreateTangHuLuPanel::SugarDone() {
  if (auto* b = sugarBtn.Get()) b->gameObject()->SetActive(false);
  AdvanceProgress();
  Offer(waterBtn.Get(), true);
  ShowPrompt(763, 54, waterTips);
}

void CreateTangHuLuPanel::WaterDone() {
  if (auto* b = waterBtn.Get()) b->gameObject()->SetActive(false);
  AdvanceProgress();
  // The knob takes the place of the start button: one is shown as the other is hidden, and
  // OnClickFire then turns this knob.
  if (auto* knob = startEd.Get()) knob->gameObject()->SetActive(true);
  Hide(startBtn);
  ShowPrompt(764, 55, fireTips);
}

void CreateTangHuLuPanel::FireLit() {
  Play(fireAnim.Get(), "dianhuo_loop", true);
  if (auto* bubbles = qipao.Get()) bubbles->SetActive(true);
  engine::Image* syrup = tangjiang.Get();
  // With no syrup picture there is nothing to fade, so the stage moves on at once.
  if (!syrup) {
    SyrupReady();
    return;
  }
  // The flame loops during the 3 seconds of this fade; SyrupReady then replaces the loop with the
  // closing clip.
  engine::DOFade(syrup, 1.0f, kSyrupSeconds)
      ->SetLink(this)
      ->OnComplete(engine::Action::Bind(this, &CreateTangHuLuPanel::SyrupReady));
}

void CreateTangHuLuPanel::SyrupReady() {
  // The skewer enters the pot only when this clip ends, through OnPotAnimEnd.
  Play(fireAnim.Get(), "dianhuo_close", false);
  if (auto* knob = startEd.Get()) knob->transform()->SetLocalEulerZ(0);
  AdvanceProgress();
}

void CreateTangHuLuPanel::SkewerIntoPot() {
  CreateTangHuItem* stick = skewer.Get();
  engine::GameObject* pot = Node("bg/createBg/guo");
  if (!stick || !pot) return;
  engine::Transform* t = stick->transform();
  t->SetLocalEulerZ(kSkewerInPot);
  t->SetLocalScale({kSkewerPotScale, kSkewerPotScale, 1});
  t->SetLocalPosition(kSkewerPotPlace);
  stick->gameObject()->SetParent(pot, true);
  // Behind the pot's front wall: the fruits hang in the syrup.
  stick->gameObject()->SetSiblingIndex(stick->gameObject()->GetSiblingIndex() - 1);
  auto* group = stick->GetComponent<engine::CanvasGroup>();
  // Stirring is allowed only together with its prompt, so drags made during the one-second fade do
  // not turn the skewer.
  auto prompt = engine::Action::Lambda(this, [this] {
    stirring = true;
    ShowPrompt(765, 56, shakeTips);
  });
  if (group) engine::DOFade(group, 1.0f, 1)->SetLink(this)->OnComplete(std::move(prompt));
  else prompt();
}

// --- stirring -------------------------------------------------------------------------

void CreateTangHuLuPanel::Stir() {
  // Recorded ahead of the checks below, so a press that began before stirring was allowed still
  // has a starting point. In the frame of the press itself the distance is 0.
  if (engine::Input::GetMouseButtonDown(0)) lastPointer = engine::Input::mousePosition();
  CreateTangHuItem* stick = skewer.Get();
  if (!stirring || !stick || !engine::Input::GetMouseButton(0)) return;
  Hide(shakeTips);
  curPointer = engine::Input::mousePosition();
  // The whole pointer path counts, vertical movement included, while x alone decides the
  // direction. A move of 10 units turns the skewer by 3 degrees.
  const float d = kStirFactor * (curPointer - lastPointer).Magnitude();
  const bool right = curPointer.x >= lastPointer.x;
  lastPointer = curPointer;
  // The range of 150 to 210 lies far from 0 and 360, so the angle can be compared without handling
  // a wrap.
  float angle = stick->transform()->localEulerZ() + (right ? d : -d);
  // Pressing against either end moves nothing and coats nothing.
  if (angle >= kStirMax) {
    angle = kStirMax;
  } else if (angle <= kStirMin) {
    angle = kStirMin;
  } else {
    stirAccum += d;
  }
  stick->transform()->SetLocalEulerZ(angle);
  // At 0.3 degrees per unit, 90 degrees take about 300 units of free movement. The surplus is
  // dropped: 93 goes back to 0, not 3, so one frame coats at most once.
  if (stirAccum >= kStirPerCoat) {
    stick->AddSuger();
    stirAccum = 0;
  }
}
