/*
 * Offers the second food or going live, and greys out the choice the current stream number does
 * not allow. Both taps go through Leave, which accepts one tap and hands a follow-up to
 * ShowJumpPanel. Ads and most analytics events are sent by the click handlers once Leave accepts.
 * The follow-up, OpenSecondWorkshop or GoLive, closes the two finished panels before it moves on.
 */
#include "game/progression/NextFoodPanel.h"

#include "engine/anim/Animator.h"
#include "engine/anim/Skeleton.h"
#include "engine/ui/Canvas.h"
#include "framework/SingleTon.h"
#include "framework/audio/AudioManager.h"
#include "framework/panel/PanelController.h"
#include "framework/ui/Tools.h"
#include "game/progression/GameEvent.h"
#include "game/progression/GameMainManager.h"
#include "game/progression/SceneLookup.h"
#include "services/ads/AdsController.h"
#include "services/analytics/AnalyticsController.h"

namespace {

// Blocks taps as well as changing the look. Null is accepted, so the result of OnClick can be
// passed straight in, and a button without an Image is still disabled.
void Gray(engine::Button* button) {
  if (!button) return;
  button->interactable = false;
  if (auto* image = button->gameObject()->GetComponent<engine::Image>())
    image->material = KorvoSDK::SingleTon<KorvoSDK::Tools>::Instance().GetUIGray();
}

// The workshop of the stream's second food, by live type: pizza, skewer, burger.
const char* SecondWorkshop(int liveType) {
  switch (liveType) {
    case 0: return "CreatePizzaPanel";
    case 1: return "CreateTangHuLuPanel";
    // Every live type other than 0 and 1 is treated as the burger, as in SecondFoodClip and
    // OnClickCreate.
    default: return "CreateHamburgerPanel";
  }
}

// The animation of the second food, by live type.
const char* SecondFoodClip(int liveType) {
  switch (liveType) {
    case 0: return "pisha";
    case 1: return "tanghulu";
    default: return "hanbao";
  }
}

}  // namespace

void NextFoodPanel::Inited() {
  PopupPanel::Inited();
  engine::GameObject* root = Root();
  auto& profile = GameMainManager::Instance();
  auto* create = SceneLookup::OnClick(root, "bg/createBtn", this, [this] { OnClickCreate(); });
  auto* start = SceneLookup::OnClick(root, "bg/startBtn", this, [this] { OnClickStart(); });
  if (profile.LiveNum() == 1) {
    SceneLookup::SetActive(root, "bg/txt", true);
    Gray(create);
    // Leaves the start button usable and skips the food animation, since this stream has no second
    // food.
    return;
  }
  if (auto* food = SceneLookup::Get<engine::Skeleton>(root, "bg/createAnim"))
    food->SetAnimation(0, SecondFoodClip(profile.GetLiveType()), true);
  // Stream 4 greys out start, so only create is left; stream 5 keeps both.
  if (profile.LiveNum() < kFreeChoiceFrom) Gray(start);
}

// Returns true for the first call only. Callers stop on false, so a quick tap on each button still
// gives one ad and one follow-up.
bool NextFoodPanel::Leave(engine::Action next) {
  if (left) return false;
  left = true;
  if (auto* group = canvasGroup.Get()) group->interactable = false;
  KorvoSDK::AudioManager::Instance().Play(KorvoSDK::AudioName::kaishianniu);
  // Plays the close state directly instead of calling CloseWindow: the panel has to stay until the
  // follow-up closes it by name. IsClosing therefore stays false here, which is why the separate
  // flag `left` is needed.
  if (auto* root = Root())
    if (auto* animator = root->GetComponent<engine::Animator>()) animator->Play(KorvoSDK::WindowClose::kCommonState);
  GameMainManager::Instance().ShowJumpPanel(std::move(next));
  return true;
}

void NextFoodPanel::OnClickCreate() {
  if (!Leave(engine::Action::Bind(this, &NextFoodPanel::OpenSecondWorkshop))) return;
  // The live type picks the ad and events here, the clip in SecondFoodClip and the panel in
  // SecondWorkshop, so a new type has to be added to all three.
  switch (GameMainManager::Instance().GetLiveType()) {
    case 0:
      AdsController::PlayInsertAd("制作披萨插屏");
      AnalyticsController::GameStartEvent(4);
      break;
    case 1:
      AdsController::PlayInsertAd("制作糖葫芦插屏");
      AnalyticsController::CreateProgressEvent(51, 0);
      AnalyticsController::GameStartEvent(8);
      break;
    default:
      AdsController::PlayInsertAd("制作汉堡插屏");
      AnalyticsController::GameStartEvent(3);
      break;
  }
}

void NextFoodPanel::OnClickStart() {
  if (!Leave(engine::Action::Bind(this, &NextFoodPanel::GoLive))) return;
  AdsController::PlayInsertAd("制作完成插屏");
}

void NextFoodPanel::OpenSecondWorkshop() {
  auto& panels = KorvoSDK::PanelController::Instance();
  panels.Close("CreateCompletePanel");
  // The rest of the method uses only singletons and a local, so it does not depend on this panel
  // outliving its own close.
  panels.Close("NextFoodPanel");
  const int liveType = GameMainManager::Instance().GetLiveType();
  panels.OpenByName(SecondWorkshop(liveType));
  // Type 1 reports its progress step in OnClickCreate instead.
  if (liveType == 2) AnalyticsController::CreateProgressEvent(21, 0);
}

void NextFoodPanel::GoLive() {
  auto& panels = KorvoSDK::PanelController::Instance();
  panels.Close("CreateCompletePanel");
  panels.Close("NextFoodPanel");
  // Sent after both closes have been requested, so listeners run with these panels already told to
  // go.
  SendGameEvent<GameEvent::OnTeaCreateComplete>();
  AnalyticsController::CreateProgressEvent(14, 0);
}
