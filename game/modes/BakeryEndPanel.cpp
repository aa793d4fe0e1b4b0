/*
 * Shows the pay for a bakery shift and pays it out once. OnShow works out the total from the
 * panel's argument and fills the slip, but the player's money changes only in OnClickCollect. That
 * pays `totalMoney`, starts the close animation and, after a delay, closes the panel, switches
 * time counting back to the main screen and restarts the background music.
 */
#include "game/modes/BakeryEndPanel.h"

#include <any>

#include "framework/EventCenter.h"
#include "framework/audio/AudioManager.h"
#include "framework/panel/PanelController.h"
#include "game/modes/ModeScreens.h"
#include "game/progression/GameEvent.h"
#include "game/progression/GameMainManager.h"
#include "game/progression/SceneLookup.h"
#include "game/progression/TaskManager.h"
#include "services/ads/AdsController.h"
#include "services/analytics/AnalyticsController.h"

namespace {
constexpr const char* kCloseState = "BakeryEndPanelClose";
constexpr float kCloseDelay = 0.5f;
constexpr int kBakeryMode = 2;
constexpr const char* kSlip = "bg/dayingji/mask/zitiao/";
}  // namespace

void BakeryEndPanel::OnInit() {
  PanelPath = kLayoutPath;
  panelOrder = KorvoSDK::PanelOrder::CanvasWindows;
  cacheType = KorvoSDK::CacheType::RealTime;
}

void BakeryEndPanel::Inited() {
  PanelBase::Inited();
  SceneLookup::OnClick(panelTransform->gameObject(), std::string(kSlip) + "getBtn", this, [this] { OnClickCollect(); });
}

void BakeryEndPanel::OnShow(const KorvoSDK::PanelArgs& args) {
  // Only an int argument equal to 1 means the VIP was served, giving 1200 + 250 = 1450. No
  // argument, or one of another type, gives the plain 1200, because the pointer form of any_cast
  // returns null instead of throwing.
  const bool vip = !args.empty() && std::any_cast<int>(&args[0]) && *std::any_cast<int>(&args[0]) == 1;
  totalMoney = kWage + (vip ? kVipBonus : 0);
  engine::GameObject* root = panelTransform->gameObject();
  const std::string slip = kSlip;
  SceneLookup::SetText(root, slip + "putong/money", std::to_string(kWage));
  SceneLookup::SetText(root, slip + "vip/money", std::to_string(vip ? kVipBonus : 0));
  SceneLookup::SetText(root, slip + "sum/money", std::to_string(totalMoney));
  KorvoSDK::AudioManager::Instance().Play(KorvoSDK::AudioName::xiaopiao);
  // The daily task counts the shift when the slip appears, before the pay is collected.
  TaskManager::Instance().UpdateDailyTaskData(DailyTaskType::BakeryWork, 1);
  AnalyticsController::CompleteEvent(GameMainManager::Instance().BakeryWorkNum(), kBakeryMode);
}

void BakeryEndPanel::OnClickCollect() {
  // The panel stays up for the close delay, and a second click in that time would pay again.
  if (collected) return;
  collected = true;
  auto& profile = GameMainManager::Instance();
  profile.ChangeMoney(totalMoney, std::nullopt, GameMainManager::kDefaultFlyCoins);
  AnalyticsController::GetMoneyEvent("打工获得", totalMoney);
  engine::GameObject* root = panelTransform->gameObject();
  if (auto* button = SceneLookup::Get<engine::Button>(root, std::string(kSlip) + "getBtn"))
    button->interactable = false;
  if (auto* anim = SceneLookup::Get<engine::Animator>(root, "")) anim->Play(kCloseState);
  // The delay leaves time for the close animation. The callback works only on the singletons, not
  // on the panel's members.
  ModeScreens::After(this, kCloseDelay, engine::Action::Lambda(this, [] {
                       KorvoSDK::PanelController::Instance().Close("BakeryEndPanel");
                       auto& player = GameMainManager::Instance();
                       player.calWorkTime = false;
                       player.calMainTime = true;
                       SendGameEvent<GameEvent::OnCanteenClose>();
                       KorvoSDK::AudioManager::Instance().PlayMusic(KorvoSDK::AudioName::BGM);
                     }));
  AdsController::PlayInsertAd("打工普通领取插屏");
}
