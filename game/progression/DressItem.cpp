/*
 * Shows one table row as a grid entry and turns a tap into a purchase, an ad or a change of dress.
 * Init stores the row and calls UpdateView, which derives the marks from the player profile.
 * OnClickItem then chooses its branch by the marks that are shown, not by the row, so UpdateView
 * has to run after a profile change before the next tap is handled correctly.
 */
#include "game/progression/DressItem.h"

#include <string>

#include "config/GameTableManager.h"
#include "engine/ComponentRegistry.h"
#include "framework/panel/PanelController.h"
#include "game/progression/BuyPanel.h"
#include "game/progression/DressLook.h"
#include "game/progression/GameMainManager.h"
#include "game/progression/SceneLookup.h"
#include "services/ads/AdsController.h"
#include "services/analytics/AnalyticsController.h"

void DressItem::Awake() {
  if (auto* button = gameObject()->GetComponent<engine::Button>())
    button->onClick.AddListener(this, &DressItem::OnClickItem);
}

// The dress type is copied from the profile's current choice, which DressPanel::ShowType sets
// before it fills the entries. An unowned item that is granted elsewhere hides its whole entry;
// the panel activates a reused entry before calling Init, so it can appear again for another row.
void DressItem::Init(std::shared_ptr<const SkinChangeExcelItem> row) {
  itemData = std::move(row);
  dressType = GameMainManager::Instance().currentChooseDressType;
  if (!itemData) return;
  SceneLookup::SetPicture(icon.Get(), DressLook::ItemIconPath(itemData->img));
  UpdateView();
  if (itemData->obtain == kGrantedElsewhere && !GameMainManager::Instance().IsItemUnlock(itemData->id))
    gameObject()->SetActive(false);
}

void DressItem::UpdateView() {
  if (!itemData) return;
  auto& profile = GameMainManager::Instance();
  const bool unlocked = profile.IsItemUnlock(itemData->id);
  const bool worn = profile.GetDressId(dressType) == itemData->id;
  SceneLookup::Show(chooseDi, worn);
  if (auto* text = moneyTxt.Get()) text->SetText(std::to_string(itemData->price));
  SceneLookup::Show(moneyDi, itemData->obtain == kByCoins && !unlocked);
  SceneLookup::Show(hasNode, !worn && unlocked);
  // Only the balance counts here: a price of 100 lights the mark at 100 coins but not at 99.
  SceneLookup::Show(redNode, profile.PlayerMoney() >= itemData->price);
  SceneLookup::Show(adNode, itemData->obtain == kByAd && !unlocked);
}

void DressItem::OnClickItem() {
  if (!itemData) return;
  auto& profile = GameMainManager::Instance();
  // Copied into locals because the lambdas below must not read the entry, which ShowType may
  // refill with another row while the popup is open.
  const int id = itemData->id, type = dressType;
  if (SceneLookup::IsShown(moneyDi)) {
    const int price = itemData->price, slot = itemData->SlotID;
    // The purchase stands on its own: it completes even if this entry is rebuilt meanwhile.
    auto buy = engine::Action::Lambda(static_cast<engine::Object*>(nullptr), [id, type, price, slot] {
      auto& p = GameMainManager::Instance();
      p.UnlockItem(id);
      p.OtherChangeDress(type, id);
      p.ChangeMoney(-price);
      AnalyticsController::CostMoneyEvent(id, price, slot);
    });
    // The ad route unlocks and wears the item like the purchase, but takes no coins and reports no
    // cost.
    auto viaAd = engine::Action::Lambda(static_cast<engine::Object*>(nullptr), [id, type] {
      auto& p = GameMainManager::Instance();
      p.UnlockItem(id);
      p.OtherChangeDress(type, id);
    });
    KorvoSDK::PanelController::Instance().Open<BuyPanel>(itemData->img, price, buy, id, viaAd);
    return;
  }
  if (SceneLookup::IsShown(adNode)) {
    AdsController::PlayRewardAd(engine::Action::Bind(this, &DressItem::OnAdWatched), "广告装扮解锁", 0);
    return;
  }
  // Reached when neither the price nor the ad mark is shown, which for coin and ad items means
  // they are already owned.
  profile.OtherChangeDress(type, id);
}

// The profile is changed before UpdateView, which reads it back to show the item as worn.
void DressItem::OnAdWatched() {
  if (!itemData) return;
  SceneLookup::Show(adNode, false);
  auto& profile = GameMainManager::Instance();
  profile.UnlockItem(itemData->id);
  profile.OtherChangeDress(dressType, itemData->id);
  UpdateView();
}

void DressItem::RegisterComponent() {
  engine::ComponentRegistry::Instance()
      .Register<DressItem>("DressItem")
      .Field("icon", &DressItem::icon)
      .Field("chooseDi", &DressItem::chooseDi)
      .Field("moneyDi", &DressItem::moneyDi)
      .Field("hasNode", &DressItem::hasNode)
      .Field("redNode", &DressItem::redNode)
      .Field("adNode", &DressItem::adNode)
      .Field("moneyTxt", &DressItem::moneyTxt);
}
