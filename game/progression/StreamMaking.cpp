/*
 * Takes a stream from the start button to the opening of a workshop. Begin updates the profile and
 * locks the start button, Prepare swaps the hub's controls for the stream's, and IntroChat runs
 * the chat before ShowTaskIntro brings in the request card. The create button is visible from
 * Prepare on but stays locked until the card has arrived. LeaveForWorkshop then clears the scene
 * and returns the card to its place for the next stream.
 */
#include "game/progression/StreamMaking.h"

#include "engine/Random.h"
#include "engine/anim/Animator.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/WidgetTweens.h"
#include "engine/ui/Image.h"
#include "framework/SingleTon.h"
#include "framework/audio/AudioManager.h"
#include "framework/ui/Tools.h"
#include "game/progression/BubbleItem.h"
#include "game/progression/DeskStreamer.h"
#include "game/progression/GameMainManager.h"
#include "game/progression/MainPanel.h"
#include "game/progression/RequestCard.h"
#include "game/progression/SceneLookup.h"
#include "services/analytics/AnalyticsController.h"

using KorvoSDK::AudioManager;
using KorvoSDK::AudioName;

namespace {

constexpr float kTaskCardTime = 1;
constexpr float kIntroWait = 2;
constexpr int kIntroChats = 6;

// Moves relative to the current height: with y at 100 and a step of 50 it ends at 150, and a
// second call would make it 200.
void MoveLocalY(engine::Transform* node, float by) {
  if (!node) return;
  engine::Vector3 p = node->localPosition();
  node->SetLocalPosition({p.x, p.y + by, p.z});
}

}  // namespace

// --- start ------------------------------------------------------------------------------

void StreamMaking::Begin(bool withTransition) {
  auto& profile = GameMainManager::Instance();
  // A settlement that goes straight on never reached the hub: its show's clock stops here.
  profile.calDrinkTime = false;
  profile.calMainTime = false;
  profile.calCreateTime = true;
  profile.CreateTeaNum(1);
  profile.PlayCreateTimes(1);
  profile.LiveNum(1);
  // Locked until Prepare has hidden the hub's controls, so a second press during the transition
  // cannot count another stream.
  if (auto* button = panel.startBtn.Get()) button->interactable = false;
  profile.RefreshPlayerChooseList();
  // With a transition, Prepare is left to the overlay's callback; without one it runs at the end
  // of Begin, once the bubbles and colliders are set.
  if (withTransition) profile.ShowJumpPanel(engine::Action::Lambda(&panel, [this] { Prepare(true); }));

  SceneLookup::Show(panel.hintBubble, false);
  if (auto* bubble = panel.bubbleTask.Get()) bubble->HideBubble();
  MoveLocalY(panel.bubbleView.Get(), MainPanel::kBubbleViewLift);
  streamer.SetColliders(false);
  AudioManager::Instance().Play(AudioName::kaishianniu);
  AnalyticsController::CreateProgressEvent(1, 0);
  if (!withTransition) Prepare(false);
}

void StreamMaking::Prepare(bool hideTvAd) {
  panel.sideColumns.Hide();
  if (auto* button = panel.startBtn.Get()) button->interactable = true;
  SceneLookup::Show(panel.drawNode, false);
  for (auto* button : {panel.changeBtn.Get(), panel.nameBtn.Get()})
    if (button) button->interactable = false;
  SceneLookup::Show(panel.bottomNode, false);
  if (hideTvAd) panel.HideTvAd();
  ShowStartCreateButton();
  panel.AddPlayerChat();
  // Two intro routines at once would double the chat and each draw a task of its own, so a running
  // one is stopped first.
  if (introRoutine) panel.StopRoutine(introRoutine);
  introRoutine = panel.StartRoutine(IntroChat());
}

void StreamMaking::ShowStartCreateButton() {
  activeCreateBtn = panel.startCreateBtn;
  engine::Button* button = activeCreateBtn.Get();
  if (!button) return;
  button->gameObject()->SetActive(true);
  // Offered, but taken only once the request is on screen.
  button->interactable = false;
  // Grey material, stopped animator and locked button belong together; EnableCreateButton has to
  // undo all three.
  if (auto* image = button->gameObject()->GetComponent<engine::Image>())
    image->material = KorvoSDK::SingleTon<KorvoSDK::Tools>::Instance().GetUIGray();
  if (auto* animator = button->gameObject()->GetComponent<engine::Animator>()) animator->SetEnabled(false);
}

void StreamMaking::EnableCreateButton() {
  engine::Button* button = activeCreateBtn.Get();
  if (!button) return;
  button->interactable = true;
  if (auto* image = button->gameObject()->GetComponent<engine::Image>()) image->material = nullptr;
  if (auto* animator = button->gameObject()->GetComponent<engine::Animator>()) animator->SetEnabled(true);
}

// --- the intro and the request ----------------------------------------------------------

engine::Routine StreamMaking::IntroChat() {
  // The card follows 5 to 8 seconds after the routine starts: 2 seconds here, then six chats with
  // 0.5 to 1 second after each.
  co_await engine::WaitForSeconds(kIntroWait);
  for (int i = 0; i < kIntroChats; ++i) {
    panel.AddChat(BubbleItem::kKindQuiet);
    co_await engine::WaitForSeconds(engine::Random::Range(0.5f, 1.0f));
  }
  // Cleared before moving on, so that a later Prepare does not try to stop a routine that has run
  // its course.
  introRoutine = {};
  ShowTaskIntro();
}

void StreamMaking::ShowTaskIntro() {
  // Drawn before the card is looked up, so the stream has a task even when there is no card to
  // show it.
  GameMainManager::Instance().GetRandomTask();
  engine::CanvasGroup* card = panel.taskNode.Get();
  if (!card) {
    // With no card there is no slide to wait for, and the button would otherwise stay locked.
    EnableCreateButton();
    return;
  }
  engine::DOFade(card, 1.0f, kTaskCardTime);
  // The slide is relative and goes left by kTaskSlide; LeaveForWorkshop adds the same distance
  // back. With a slide of 600, a card at x 900 stops at 300 and later returns to 900.
  engine::DOLocalMove(card->transform(), {-MainPanel::kTaskSlide, 0, 0}, kTaskCardTime)
      ->SetRelative()
      ->OnComplete(engine::Action::Lambda(&panel, [this] { EnableCreateButton(); }));
  if (auto row = RequestCard::Current()) RequestCard::Show(card->gameObject(), *row);
}

// --- to the workshops -------------------------------------------------------------------

void StreamMaking::LeaveForWorkshop(const std::string& workshop, bool hideTeaButton) {
  AudioManager::Instance().Play(AudioName::kaishianniu);
  for (auto* button : {panel.startCreateHamBtn.Get(), panel.startCreatePizzaBtn.Get(), panel.startCreateThlBtn.Get(),
                       panel.startCreateBtn.Get()})
    if (button) button->gameObject()->SetActive(false);
  if (hideTeaButton) SceneLookup::Show(panel.createTeaBtn, false);
  panel.audience.HideAllBubbles();
  // The workshop name is captured by value, since the caller's string may be gone by the time the
  // overlay runs this.
  GameMainManager::Instance().ShowJumpPanel(engine::Action::Lambda(&panel, [this, workshop] {
    panel.OpenScreen(workshop);
    if (auto* card = panel.taskNode.Get()) {
      // A slide still running would go on moving the card after the reset below.
      engine::Tweens::Kill(card->transform());
      card->alpha = 0;
      engine::Vector3 p = card->transform()->localPosition();
      card->transform()->SetLocalPosition({p.x + MainPanel::kTaskSlide, p.y, p.z});
    }
  }));
}
