/*
 * Runs a purchase popup that ends in at most one outcome: the buy callback or the ad callback.
 * OnShow unpacks the loosely typed open arguments into the price, the two actions and the
 * affordability state, and grays the buy button when coins are short. Money-change events then
 * keep canBuy current while the popup is open, and the click handlers read it. Both outcomes share
 * the done flag, so whichever comes first shuts out the other.
 */
#include "game/progression/BuyPanel.h"

#include <any>
#include <string>

#include "config/GameTableManager.h"
#include "engine/Localize.h"
#include "engine/ui/Layout.h"
#include "framework/EventCenter.h"
#include "framework/SingleTon.h"
#include "framework/ui/Tools.h"
#include "game/progression/DressLook.h"
#include "game/progression/GameEvent.h"
#include "game/progression/GameMainManager.h"
#include "game/progression/SceneLookup.h"
#include "services/ads/AdsController.h"

namespace {

template <class T>
const T* Arg(const KorvoSDK::PanelArgs& args, std::size_t i) {
  // The pointer form of any_cast gives null on a type mismatch instead of throwing, so a wrongly
  // typed argument reads as a missing one. The type must match exactly: a price passed as a long
  // is not found as an int.
  return i < args.size() ? std::any_cast<T>(&args[i]) : nullptr;
}

std::string IconName(const KorvoSDK::PanelArgs& args) {
  if (auto* name = Arg<std::string>(args, 0)) return *name;
  // Building a std::string from a null pointer is undefined, so a null name becomes an empty one.
  if (auto* name = Arg<const char*>(args, 0)) return *name ? *name : "";
  if (auto* id = Arg<int>(args, 0)) return std::to_string(*id);
  return "";
}

// An id counts as a dress item if it is in at least one skin table; tables that are null are
// skipped.
bool IsDressItem(int id) {
  for (const auto& table : GameTableManager::Instance().skinConfig)
    if (table && table->GetSkinChangeExcelItem(id)) return true;
  return false;
}

}  // namespace

void BuyPanel::Awake() { KorvoSDK::EventCenter::AddListener(GameEvent::OnMoneyChange, this, &BuyPanel::OnMoneyChange); }

void BuyPanel::OnDestroy() {
  KorvoSDK::EventCenter::RemoveListener(GameEvent::OnMoneyChange, this, &BuyPanel::OnMoneyChange);
}

void BuyPanel::Inited() {
  PopupPanel::Inited();
  BindBackdrop();
  engine::GameObject* root = Root();
  SceneLookup::OnClick(root, "bg/layoutNode/buyBtn", this, [this] { OnClickBuy(); });
  SceneLookup::OnClick(root, "bg/layoutNode/getBtn", this, [this] { OnClickAd(); });
}

engine::Image* BuyPanel::BuyImage() const { return SceneLookup::Get<engine::Image>(Root(), "bg/layoutNode/buyBtn"); }

void BuyPanel::OnShow(const KorvoSDK::PanelArgs& args) {
  engine::GameObject* root = Root();
  SceneLookup::SetPicture(root, "bg/Image (1)/icon", DressLook::ItemIconPath(IconName(args)));
  auto* cost = Arg<int>(args, 1);
  // A missing price counts as 0, which a player with no coins can still afford.
  price = cost ? *cost : 0;
  SceneLookup::SetText(root, "bg/layoutNode/buyBtn/cost", std::to_string(price));
  if (auto* des = SceneLookup::Get<engine::Localize>(root, "bg/des")) {
    auto* id = Arg<int>(args, 3);
    des->term = id && IsDressItem(*id) ? kDressTerm : kFoodTerm;
    des->OnLocalize();
  }
  auto* buy = Arg<engine::Action>(args, 2);
  onBuy = buy ? *buy : engine::Action();
  const int money = GameMainManager::Instance().PlayerMoney();
  canBuy = money >= price;
  if (!canBuy)
    if (auto* image = BuyImage()) image->material = KorvoSDK::SingleTon<KorvoSDK::Tools>::Instance().GetUIGray();
  // The argument count decides, not whether the ad action is set. At price 500 with 300 coins,
  // five arguments switch the ad button on, while four leave it as the layout has it.
  if (args.size() == 5 && money < price) {
    auto* ad = Arg<engine::Action>(args, 4);
    onAd = ad ? *ad : engine::Action();
    SceneLookup::SetActive(root, "bg/layoutNode/getBtn", true);
  }
  if (auto* row = SceneLookup::Get<engine::RectTransform>(root, "bg/layoutNode"))
    engine::LayoutRebuilder::ForceRebuildLayoutImmediate(row);
}

void BuyPanel::OnMoneyChange() {
  // Coins landing while the popup is open make the purchase possible; a later loss of
  // coins blocks it again without graying the button.
  const bool affordable = GameMainManager::Instance().PlayerMoney() >= price;
  if (affordable)
    if (auto* image = BuyImage()) image->material = nullptr;
  canBuy = affordable;
}

void BuyPanel::OnClickBuy() {
  if (done || IsClosing() || !canBuy) return;
  // Set before the callback runs, so a further tap during the purchase or the closing cannot buy
  // twice.
  done = true;
  if (onBuy.IsSet()) onBuy();
  CloseWindow();
}

void BuyPanel::OnClickAd() {
  if (done || IsClosing()) return;
  AdsController::PlayRewardAd(engine::Action::Bind(this, &BuyPanel::OnAdWatched), "金钱不足广告购买", 0);
}

void BuyPanel::OnAdWatched() {
  if (done) return;
  done = true;
  // The popup closes before the ad action runs, the reverse of OnClickBuy, where the callback
  // comes first.
  CloseWindow();
  if (onAd.IsSet()) onAd();
}
