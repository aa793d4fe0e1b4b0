/*
 * Plays the level-up notice as a routine that Inited starts: first the texts, bar and sound, then
 * the head's growth, then the unlocked items one by one. A tap can close the panel while the
 * routine still waits, so nodes are looked up again after a wait. The tap also sends
 * OnGameEndPanelClose, which MainPanel answers with BackToHub.
 */
#include "game/progression/LevelUpPanel.h"

#include "engine/anim/Skeleton.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Layout.h"
#include "framework/audio/AudioManager.h"
#include "framework/panel/PanelController.h"
#include "game/progression/DressLook.h"
#include "game/progression/GameEvent.h"
#include "game/progression/GameMainManager.h"
#include "game/progression/LocalText.h"
#include "game/progression/SceneLookup.h"

namespace {
constexpr float kHeadGrowth = 2.3f;
// Both the length of the growth and the wait before the items, so the burst goes off as the head
// stops growing.
constexpr float kHeadTime = 0.5f;
constexpr float kItemGap = 0.2f;
}  // namespace

void LevelUpPanel::Inited() {
  PopupPanel::Inited();
  SceneLookup::OnClick(Root(), "bg", this, [this] { OnTap(); });
  StartRoutine(Present());
}

engine::Routine LevelUpPanel::Present() {
  engine::GameObject* root = Root();
  auto& profile = GameMainManager::Instance();
  SceneLookup::SetText(root, "bg/headDi/Image (1)/lv", LocalText::Format(601, profile.LiveLevel()));
  if (auto* bar = SceneLookup::Get<engine::Image>(root, "bg/progress/bar"))
    bar->SetFillAmount(profile.GetExpProgress());
  SceneLookup::SetPicture(root, "bg/headDi/icon", DressLook::CatIconPath());
  KorvoSDK::AudioManager::Instance().Play(KorvoSDK::AudioName::levelup);

  SceneLookup::SetActive(root, "bg/upAnim", true);
  if (auto* burst = SceneLookup::Get<engine::Skeleton>(root, "bg/upAnim")) burst->SetAnimation(0, "animation", false);
  if (auto* head = SceneLookup::Get<engine::Transform>(root, "bg/headDi"))
    engine::DOScale(head, kHeadGrowth, kHeadTime);
  co_await engine::WaitForSeconds(kHeadTime);
  root = Root();
  SceneLookup::SetActive(root, "bg/upAnim", false);

  const std::vector<std::string> unlocked = profile.GetUnlockItems();
  SceneLookup::SetActive(root, "bg/newTxt", !unlocked.empty());
  // Three items appear about 0.5, 0.7 and 0.9 seconds after the start; with none, the heading
  // stays hidden and the loop does nothing.
  for (const std::string& name : unlocked) {
    auto* list = SceneLookup::Get<engine::Transform>(Root(), "bg/newView");
    if (!list) break;
    if (engine::GameObject* item = SceneLookup::TryInstantiate(kItemLayoutPath, list))
      SceneLookup::SetPicture(item, "icon", DressLook::ItemIconPath(name));
    if (auto* rect = list->gameObject()->rectTransform()) engine::LayoutRebuilder::ForceRebuildLayoutImmediate(rect);
    co_await engine::WaitForSeconds(kItemGap);
  }
}

void LevelUpPanel::OnTap() {
  // Further taps must not send the closing event again.
  if (tapped) return;
  tapped = true;
  KorvoSDK::PanelController::Instance().Close(PanelName());
  SendGameEvent<GameEvent::OnGameEndPanelClose>();
}
