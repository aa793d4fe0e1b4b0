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

namespace {

void Show(engine::GameObject* node, bool on) {
  if (node) node->SetActive(on);
}

bool Shown(const engine::Handle<engine::GameObject>& node) {
  auto* object = node.Get();
  return object && object->activeSelf();
}

}  // namespace

void DressItem::Awake() {
  if (auto* button = gameObject()->GetComponent<engine::Button>()) button->onClick.AddListener(this, &DressItem::OnClickItem);
}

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
  Show(chooseDi.Get(), worn);
  if (auto* text = moneyTxt.Get()) text->SetText(std::to_string(itemData->price));
  Show(moneyDi.Get(), itemData->obtain == kByCoins && !unlocked);
  Show(hasNode.Get(), !worn && unlocked);
  Show(redNode.Get(), profile.PlayerMoney() >= itemData->price);
  Show(adNode.Get(), itemData->obtain == kByAd && !unlocked);
}

void DressItem::OnClickItem() {
  if (!itemData) return;
  auto& profile = GameMainManager::Instance();
  const int id = itemData->id, type = dressType;
  if (Shown(moneyDi)) {
    const int price = itemData->price, slot = itemData->SlotID;
    // The purchase stands on its own: it completes even if this entry is rebuilt meanwhile.
    auto buy = engine::Action::Lambda(static_cast<engine::Object*>(nullptr), [id, type, price, slot] {
      auto& p = GameMainManager::Instance();
      p.UnlockItem(id);
      p.OtherChangeDress(type, id);
      p.ChangeMoney(-price);
      AnalyticsController::CostMoneyEvent(id, price, slot);
    });
    auto viaAd = engine::Action::Lambda(static_cast<engine::Object*>(nullptr), [id, type] {
      auto& p = GameMainManager::Instance();
      p.UnlockItem(id);
      p.OtherChangeDress(type, id);
    });
    KorvoSDK::PanelController::Instance().Open<BuyPanel>(itemData->img, price, buy, id, viaAd);
    return;
  }
  if (Shown(adNode)) {
    AdsController::PlayRewardAd(engine::Action::Bind(this, &DressItem::OnAdWatched), "广告装扮解锁", 0);
    return;
  }
  profile.OtherChangeDress(type, id);
}

void DressItem::OnAdWatched() {
  if (!itemData) return;
  Show(adNode.Get(), false);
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
