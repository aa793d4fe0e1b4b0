#include "game/making/ChooseEntry.h"

#include <any>

#include "engine/Delegate.h"
#include "engine/assets/Texture2D.h"
#include "framework/StringUtility.h"
#include "framework/audio/AudioManager.h"
#include "framework/panel/PanelController.h"
#include "framework/resource/Loader.h"
#include "game/progression/GameLanuch.h"
#include "game/progression/GameMainManager.h"
#include "game/progression/SceneLookup.h"
#include "services/ads/AdsController.h"
#include "services/analytics/AnalyticsController.h"

namespace {

constexpr int kObtainCoins = 2;
constexpr int kObtainAdA = 3;
constexpr int kObtainAdB = 4;

void SetPicture(const engine::Handle<engine::Image>& target, engine::Sprite* sprite) {
  if (auto* image = target.Get()) {
    image->sprite = sprite;
    image->SetNativeSize();
  }
}

}  // namespace

void ChooseEntry::ShowRow(StepRow shown, const std::string& unlockText) {
  row = std::move(shown);
  const GameMainManager& profile = GameMainManager::Instance();
  auto* sprite =
      ResourceFramework::Loader::LoadAsset<engine::Sprite>(KorvoSDK::StringUtility::Format(kIconPath, row->img));
  SetPicture(icon, sprite);
  SetPicture(iconMask, sprite);

  bool locked = row->dayunlock > profile.LiveLevel();
  bool owned = profile.IsItemUnlock(row->id);
  SceneLookup::Show(diMask, locked);
  if (auto* mask = iconMask.Get()) mask->gameObject()->SetActive(locked);
  SceneLookup::Show(lockNode, locked);
  if (auto* text = unlockTxt.Get()) {
    text->gameObject()->SetActive(locked);
    text->SetText(unlockText);
  }
  SceneLookup::Show(getNode, !locked && row->obtain == kObtainCoins && !owned);
  // The ad badge shows whatever the level: a locked ad item still says how it unlocks.
  SceneLookup::Show(adsNode, (row->obtain == kObtainAdA || row->obtain == kObtainAdB) && !owned);
  if (auto* text = priceTxt.Get()) text->SetText(std::to_string(row->price));

  if (GameLanuch* launch = GameLanuch::_instance.Get(); launch && launch->isAllShow) {
    for (auto* node : {&lockNode, &adsNode, &getNode, &diMask}) SceneLookup::Show(*node, false);
    if (auto* mask = iconMask.Get()) mask->gameObject()->SetActive(false);
    if (auto* text = unlockTxt.Get()) text->gameObject()->SetActive(false);
  }
  // The order's texts speak of "the marked" item: its entry carries the mark while the order
  // still waits for it (a match has no order).
  SceneLookup::Show(gameObject()->Find(kTaskMark),
                    !profile.isStartPk && profile.IsTaskNeedItem(row->id) && !profile.IsTaskComplete());
  if (profile.isStartPk && row->PKLevel == profile.GetPkSceneId()) {
    if (auto* mark = gameObject()->Find(KorvoSDK::StringUtility::Format("fen{0}", row->PointSign)))
      mark->SetActive(true);
  }
}

void ChooseEntry::Press() {
  if (!row || SceneLookup::IsShown(lockNode)) return;
  KorvoSDK::AudioManager::Instance().Play(KorvoSDK::AudioName::xuanze);
  if (SceneLookup::IsShown(getNode)) OpenBuyPanel();
  else if (SceneLookup::IsShown(adsNode)) PlayUnlockAd();
  else Choose();
}

// What an unlock was paid for belongs to the profile, not to the entry: the list may have
// left (and its entries gone) by the time the ad or the purchase ends, and the item stays
// unlocked all the same. A living entry then drops its badge and takes the item.
void ChooseEntry::Grant(engine::Handle<ChooseEntry> entry, engine::Handle<engine::GameObject> ChooseEntry::*badge,
                        int id) {
  GameMainManager::Instance().UnlockItem(id);
  if (ChooseEntry* shown = entry.Get()) {
    SceneLookup::Show(shown->*badge, false);
    shown->Unlocked();
  }
}

void ChooseEntry::OpenBuyPanel() {
  StepRow bought = row;
  engine::Handle<ChooseEntry> entry = this;
  GameMainManager* profile = &GameMainManager::Instance();
  auto onBuy = engine::Action::Lambda(profile, [entry, bought] {
    GameMainManager::Instance().ChangeMoney(-bought->price, std::nullopt, GameMainManager::kDefaultFlyCoins);
    Grant(entry, &ChooseEntry::getNode, bought->id);
    AnalyticsController::CostMoneyEvent(bought->id, bought->price, bought->SlotID);
  });
  auto onAd = engine::Action::Lambda(profile, [entry, bought] { Grant(entry, &ChooseEntry::getNode, bought->id); });
  KorvoSDK::PanelController::Instance().OpenByName("BuyPanel", {std::any(bought->img), std::any(bought->price),
                                                                std::any(onBuy), std::any(bought->id), std::any(onAd)});
}

void ChooseEntry::PlayUnlockAd() {
  StepRow unlocked = row;
  engine::Handle<ChooseEntry> entry = this;
  bool forTask = GameMainManager::Instance().IsTaskNeedItem(unlocked->id);
  auto onRewarded = engine::Action::Lambda(&GameMainManager::Instance(),
                                           [entry, unlocked] { Grant(entry, &ChooseEntry::adsNode, unlocked->id); });
  AdsController::PlayRewardAd(onRewarded, forTask ? kTaskAdPlacement : kUnlockAdPlacement, forTask ? 0 : unlocked->id);
}
