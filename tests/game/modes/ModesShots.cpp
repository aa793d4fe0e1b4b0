// Pictures of the eating modes for looking at them by eye, in English and Simplified Chinese.
// Not part of the test run: run them with
//   QUOBEL_SHOTS=/tmp/modes-shots build/bin/game_tests --gtest_filter='*ModesShots*'
#include <gtest/gtest.h>

#include "../ScreenShotsFixture.h"
#include "ModesFixture.h"
#include "UiInput.h"
#include "game/modes/BakeryPanel.h"
#include "game/modes/CanteenEatPanel.h"
#include "game/modes/CanteenFoodItem.h"
#include "game/modes/CanteenPanel.h"
#include "game/progression/GameMainManager.h"

using testing_support::ModesTest;
using testing_support::ShotLanguageName;
using testing_support::ShotsOver;

namespace {

class ModesShots : public ShotsOver<ModesTest> {
 protected:
  // The language is applied to the game already launched, and one frame passes before the first
  // tap.
  void Start(int level, int money) {
    LaunchPlayer(level, money);
    UseLanguage();
    Frame();
  }
};

TEST_P(ModesShots, Canteen) {
  Start(4, 2400);
  TapIn("MainPanel", "bg/bottomNode/canteenBtn");
  ASSERT_TRUE(WaitForPanel("CanteenPanel"));
  RunFor(1.5);
  Shot("canteen1_belts");
  auto* canteen = dynamic_cast<CanteenPanel*>(Panels().GetPanel("CanteenPanel"));
  // Up to three dishes are plated, from belts 1, 2 and 1 again. A belt with no dish in range is
  // passed over without failing.
  for (int belt : {1, 2, 1}) {
    engine::GameObject* foods = (belt == 1 ? canteen->belt1Foods : canteen->belt2Foods).Get();
    for (int i = 0; i < foods->ChildCount(); ++i) {
      engine::GameObject* item = foods->GetChild(i);
      const float x = item->transform()->position().x;
      // Takes the first active dish whose x lies strictly between -300 and 300, then stops looking
      // on that belt.
      if (item->activeSelf() && x > -300 && x < 300) {
        testing_support::TapAt(engine(),
                               testing_support::ScreenPointOf(item->GetComponent<CanteenFoodItem>()->dish.Get()));
        break;
      }
    }
    RunFor(0.3);
  }
  RunFor(0.6);
  Shot("canteen2_plated");
  // The call takes a change, not a new balance: the negated balance empties the purse, and the
  // later 2000 refills it for the second purchase.
  GameMainManager::Instance().FastChangeMoney(-GameMainManager::Instance().PlayerMoney());
  TapIn("CanteenPanel", "bg/buyBtn");
  RunFor(0.5);
  Shot("canteen3_need_money");
  GameMainManager::Instance().FastChangeMoney(2000);
  TapBackdrop();
  RunFor(0.5);
  TapIn("CanteenPanel", "bg/buyBtn");
  ASSERT_TRUE(WaitForPanel("CanteenEatPanel"));
  RunFor(1);
  Shot("canteen4_table");
  auto* eat = dynamic_cast<CanteenEatPanel*>(Panels().GetPanel("CanteenEatPanel"));
  // Dishes follow the desk's own first kDeskChildren children, so this index is the first dish.
  engine::GameObject* dish = eat->desk->GetChild(CanteenEatPanel::kDeskChildren);
  const engine::Vector2 from = testing_support::ScreenPointOf(dish);
  // The drag ends 260 away from the mouth in y, so that the picture shows the dish still in hand.
  const engine::Vector2 to =
      testing_support::ScreenPointOf(In("CanteenEatPanel", "bg/deskNode/role/mouse")) - engine::Vector2{0, 260};
  // Drag would release the pointer before returning; the picture needs it held down.
  engine().input().InjectPointerDown(0, from);
  Frame();
  for (int i = 1; i <= 8; ++i) {
    engine().input().InjectPointerMove(0, from + (to - from) * (i / 8.0f));
    Frame();
  }
  Shot("canteen5_dragging");
  engine().input().InjectPointerUp(0, to);
  Frame();
  // The index moves on by one each time, which relies on an eaten dish keeping its place among the
  // desk's children.
  for (int i = 0; i < 3; ++i) EatDish(eat->desk->GetChild(CanteenEatPanel::kDeskChildren + i), "CanteenEatPanel");
  RunFor(2.5);
  Shot("canteen6_end");
}

TEST_P(ModesShots, Bakery) {
  Start(3, 800);
  TapIn("MainPanel", "bg/topNode/rightNode/bakeryBtn");
  ASSERT_TRUE(WaitForPanel("BakeryPanel"));
  RunFor(0.5);
  Shot("bakery1_start");
  TapIn("BakeryPanel", "bg/startNode/startBtn");
  RunFor(0.7);
  Shot("bakery2_ready");
  auto* shift = dynamic_cast<BakeryPanel*>(Panels().GetPanel("BakeryPanel"));
  ASSERT_TRUE(RunUntil([&] { return shift->isWaiting; }, 8));
  RunFor(2);
  Shot("bakery3_order");
  // Maps a bread kind to its button: a kind in slot 0 taps bread1. A kind on no slot taps nothing.
  auto tap = [&](int kind) {
    for (int i = 0; i < 3; ++i)
      if (shift->breadKinds[static_cast<std::size_t>(i)] == kind)
        TapIn("BakeryPanel", "bg/gameNode/chooseNode/bread" + std::to_string(i + 1));
  };
  // The first order is served in two parts, so that a picture can be taken with two of its breads
  // tapped and the third still to come.
  tap(shift->orderList[0]);
  tap(shift->orderList[1]);
  Shot("bakery4_serving");
  tap(shift->orderList[2]);
  RunFor(0.4);
  Shot("bakery5_served");
  // The first customer is served above, so this loop covers the remaining six, and number 6 is the
  // last. The wait also ends if the panel closes.
  for (int customer = 1; customer < 7; ++customer) {
    ASSERT_TRUE(RunUntil([&] { return !Panels().IsOpenPanel("BakeryPanel") || shift->isWaiting; }, 10));
    if (customer == 6) Shot("bakery6_vip");
    // A copy, so that the loop is unaffected if serving changes the panel's list.
    const std::vector<int> order = shift->orderList;
    for (int kind : order) tap(kind);
  }
  ASSERT_TRUE(WaitForPanel("BakeryEndPanel", 6));
  RunFor(1.2);
  Shot("bakery7_pay");
}

// Both tests run once per language, which makes four runs.
INSTANTIATE_TEST_SUITE_P(Languages, ModesShots, testing::Values("en", "zh-Hans"), ShotLanguageName);

}  // namespace
