// The stream driver's single steps along whatever is under way, so that a random player
// handing it the finger now and then gets through whole games: a workshop step, a desk item
// eaten, the settlement collected, a bakery order served, a canteen dish plated, bought or
// eaten, a PK match started, the next stream begun.
#include <iterator>

#include "StreamDriver.h"
#include "engine/ui/EventSystem.h"
#include "framework/panel/PanelController.h"
#include "game/modes/BakeryPanel.h"
#include "game/modes/CanteenEatPanel.h"
#include "game/modes/CanteenFoodItem.h"
#include "game/modes/CanteenPanel.h"
#include "game/modes/FoodType.h"
#include "game/progression/MainPanel.h"

namespace testing_support {

namespace {

KorvoSDK::PanelController& Panels() { return KorvoSDK::PanelController::Instance(); }

constexpr const char* kWorkshops[] = {"CreateQuobelPanel", "CreateHamburgerPanel", "CreatePizzaPanel",
                                      "CreateTangHuLuPanel"};
// Where the main screen leads, below its layout root: the next stream (twice as likely),
// the modes and the hub's screens.
constexpr const char* kHubWays[] = {
    "bg/bottomNode/startBtn",      "bg/bottomNode/startBtn",         "bg/bottomNode/pkBtn",
    "bg/bottomNode/canteenBtn",    "bg/topNode/rightNode/bakeryBtn", "bg/drawNode/drawBtn",
    "bg/topNode/leftNode/giftBtn", "bg/topNode/leftNode/dressBtn"};

}  // namespace

bool StreamDriver::TapIfLive(const std::string& panel, const std::string& path) {
  engine::GameObject* button = In(panel, path);
  if (!Live(button)) return false;
  TapAt(CentreOf(button));
  return true;
}

void StreamDriver::ServeOrder() {
  auto* shift = dynamic_cast<BakeryPanel*>(Panels().GetPanel("BakeryPanel"));
  if (!shift || !shift->isWaiting) {
    RunFor(0.5);  // a customer comes
    return;
  }
  while (shift && shift->isWaiting && shift->orderStep < static_cast<int>(shift->orderList.size())) {
    const int wanted = shift->orderList[static_cast<std::size_t>(shift->orderStep)];
    int button = 0;
    while (button < 2 && shift->breadKinds[static_cast<std::size_t>(button)] != wanted) ++button;
    Tap(In("BakeryPanel", "bg/gameNode/chooseNode/bread" + std::to_string(button + 1))->Path());
    shift = dynamic_cast<BakeryPanel*>(Panels().GetPanel("BakeryPanel"));
  }
}

void StreamDriver::PlateOrBuy() {
  auto* canteen = dynamic_cast<CanteenPanel*>(Panels().GetPanel("CanteenPanel"));
  if (!canteen) return;
  if (TapIfLive("CanteenPanel", "bg/closeNeedMoneyBtn") || TapIfLive("CanteenPanel", "bg/buyBtn")) return;
  // A dish on a belt where the finger reaches it.
  for (auto* item : engine::FindObjectsOfType<CanteenFoodItem>()) {
    if (!item->gameObject()->activeInHierarchy() || !item->dish) continue;
    const engine::Vector2 at = CentreOf(item->dish.Get());
    if (at.x < 80 || at.x > static_cast<float>(engine::Screen::width()) - 80) continue;
    engine::GameObject* hit = engine::EventSystem::current().Raycast(at);
    if (!hit || !(hit == item->dish.Get() || hit->IsChildOf(item->dish.Get()))) continue;
    TapAt(at);
    RunFor(0.6);
    return;
  }
  RunFor(0.3);
}

bool StreamDriver::Nudge(int choice) {
  WaitForOverlay();
  // The offers a player may take or leave.
  if (Panels().IsOpenPanel("FoodSponsorPanel") && choice % 2 == 0 && TapIfLive("FoodSponsorPanel", "bg/startCreateBtn"))
    return true;
  if (Panels().IsOpenPanel("PKEndPanel") && !Panels().IsOpenPanel("PKEndGiftNode") && choice % 2 == 0 &&
      TapIfLive("PKEndPanel", "bg/winNode/continueBtn"))
    return true;
  if (Panels().IsOpenPanel("CanteenEatPanel") && choice % 2 == 0 &&
      TapIfLive("CanteenEatPanel", "bg/endNode/oneMoreBtn"))
    return true;
  if (Panels().IsOpenPanel("GameEndPanel")) return Collect(choice % 3 == 0 ? Payout::FiveTimesByAd : Payout::Single);
  if (Panels().IsOpenPanel("DrawPanel") && choice % 2 == 0 && TapIfLive("DrawPanel", "bg/startBtn")) return true;
  if (Panels().IsOpenPanel("GiftPanel") && choice % 2 == 0 && TapIfLive("GiftPanel", "bg/startCreateBtn")) return true;
  if (CloseTopPopup()) return true;
  for (const char* workshop : kWorkshops) {
    if (!Panels().IsOpenPanel(workshop)) continue;
    UseWorkshop(workshop);
    WorkshopStep(choice);
    return true;
  }
  if (Panels().IsOpenPanel("NextFoodPanel"))
    return TapIfLive("NextFoodPanel", choice % 2 == 0 ? "bg/createBtn" : "bg/startBtn") ||
           TapIfLive("NextFoodPanel", "bg/createBtn") || TapIfLive("NextFoodPanel", "bg/startBtn");
  if (Panels().IsOpenPanel("BakeryEndPanel")) return TapIfLive("BakeryEndPanel", "bg/dayingji/mask/zitiao/getBtn");
  if (Panels().IsOpenPanel("BakeryPanel")) {
    if (!TapIfLive("BakeryPanel", "bg/startNode/startBtn")) ServeOrder();
    return true;
  }
  if (Panels().IsOpenPanel("CanteenPanel")) {
    PlateOrBuy();
    return true;
  }
  if (Panels().IsOpenPanel("CreateCompletePanel")) {
    if (!TapIfLive("CreateCompletePanel", "bg/startBtn")) RunFor(0.5);  // it decides what comes next
    return true;
  }
  if (Panels().IsOpenPanel("PKPreparePanel")) {
    if (!TapIfLive("PKPreparePanel", "bg/startBtn")) RunFor(1);  // the opponent and the scene are drawn
    return true;
  }
  // What is left plays on as on the way back: the show, a match, a result, the eating scene.
  if (LeaveMode()) return true;
  if (MainPanel* main = Main(); main && main->StreamActive()) return FinishStream();
  if (AtMainScreen()) {
    const std::size_t way = static_cast<std::size_t>(choice) % std::size(kHubWays);
    if (way >= 2 && TapIfLive("MainPanel", kHubWays[way])) return true;
    return StartNextStream();
  }
  RunFor(0.5);
  return true;
}

}  // namespace testing_support
