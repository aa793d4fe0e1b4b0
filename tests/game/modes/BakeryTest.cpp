// The bakery job from the main screen: the start (once, whatever the taps), the orders and
// their lengths, served and failed customers, the VIP, the time-out, leaving with and
// without an interstitial, and a whole shift to its pay checked on disk.
#include <gtest/gtest.h>

#include <algorithm>

#include "ModesFixture.h"
#include "Required.h"
#include "engine/NativeBridge.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/modes/BakeryEndPanel.h"
#include "game/modes/BakeryPanel.h"
#include "game/modes/Role.h"
#include "game/progression/GameMainManager.h"

using testing_support::ModesTest;
using testing_support::Required;

namespace {

// Each test drives the real panels: OpenBakery launches a player and taps through from the main
// screen, StartShift brings the first customer, and the helpers then read the panel's own state to
// pick which bread to tap. Breads are drawn at random, so no test names a fixed one; ButtonOf and
// WrongButton translate the current order into a button. The ASSERTs inside the void helpers leave
// only the helper, so a test goes on after one fails there.
class BakeryTest : public ModesTest {
 protected:
  void OpenBakery(int money = 100) {
    LaunchPlayer(3, money);
    TapIn("MainPanel", "bg/topNode/rightNode/bakeryBtn");
    ASSERT_TRUE(WaitForPanel("BakeryPanel"));
  }
  BakeryPanel& Shift() { return Required(dynamic_cast<BakeryPanel*>(Panels().GetPanel("BakeryPanel")), "the bakery"); }
  void StartShift() {
    TapIn("BakeryPanel", "bg/startNode/startBtn");
    ASSERT_TRUE(WaitForCustomer());
  }
  bool WaitForCustomer() {
    // The wait also ends when the panel closes, because Shift() may not be asked for a closed
    // panel; the second IsOpenPanel check then turns that ending into false. A true answer
    // therefore means a customer is waiting in an open bakery.
    return RunUntil([&] { return !Panels().IsOpenPanel("BakeryPanel") || Shift().isWaiting; }, 8) &&
           Panels().IsOpenPanel("BakeryPanel");
  }
  // Indexes count from 0 and the buttons from 1, so index 0 taps bread1.
  void TapBread(int index) { TapIn("BakeryPanel", "bg/gameNode/chooseNode/bread" + std::to_string(index + 1)); }
  // Answers the index of the button that carries this kind: with breadKinds {4, 2, 6}, kind 2
  // gives 1, which TapBread turns into bread2. A kind that is not on offer gives 3, the size of
  // the list.
  int ButtonOf(int kind) {
    auto& kinds = Shift().breadKinds;
    return static_cast<int>(std::find(kinds.begin(), kinds.end(), kind) - kinds.begin());
  }
  // Looks for a button whose bread is not the one awaited at orderStep. With breadKinds {4, 2, 6}
  // and 4 awaited it answers 1. As the three kinds differ, index 0 or 1 always fits, and -1 would
  // mean all three were the awaited kind.
  int WrongButton() {
    const int wanted = Shift().orderList[static_cast<std::size_t>(Shift().orderStep)];
    for (int i = 0; i < 3; ++i)
      if (Shift().breadKinds[static_cast<std::size_t>(i)] != wanted) return i;
    return -1;
  }
  // Serves the waiting customer's whole order; answers its length.
  int ServeOrder() {
    // A copy, so the loop keeps its own list while the taps advance the order in the panel.
    const std::vector<int> order = Shift().orderList;
    for (int kind : order) TapBread(ButtonOf(kind));
    return static_cast<int>(order.size());
  }
  // Counts the calls recorded since the last ClearCalls, so a test clears them just before the
  // part it measures.
  int Vibrations() {
    int n = 0;
    for (auto& call : engine::NativeBridge::Calls()) n += call.method == "doVibrator";
    return n;
  }
  std::string EndText(const std::string& row) {
    return In("BakeryEndPanel", "bg/dayingji/mask/zitiao/" + row + "/money")->GetComponent<engine::Text>()->text;
  }
  // Packs each customer's record into one number, progress times 10 plus the flag held as text in
  // mode_level_name: 10 is a regular customer served, 11 the VIP served, 1 the VIP failed.
  std::vector<int> BakeryResults() {
    std::vector<int> out;
    for (auto& e : Events("game_progress"))
      if (e["mode_name"] == "2")
        out.push_back(e["mode_level_progress"].get<int>() * 10 + std::stoi(e["mode_level_name"].get<std::string>()));
    return out;
  }
};

TEST_F(BakeryTest, TheStartDrawsThreeBreadsOnceAndCountsTheShift) {
  OpenBakery();
  auto& profile = GameMainManager::Instance();
  EXPECT_TRUE(profile.calWorkTime);
  EXPECT_FALSE(profile.calMainTime);
  EXPECT_EQ(In("BakeryPanel", "bg/gameNode/peopleNode/num")->GetComponent<engine::Text>()->text, "0/6");
  const int worked = profile.BakeryWorkNum();
  TapIn("BakeryPanel", "bg/startNode/startBtn");
  EXPECT_FALSE(Shift().startBtn->interactable) << "made inert by its own tap";
  // Called directly, since a second tap would stop at the inert button; the handler itself must
  // refuse to count the shift or report its start again.
  Shift().OnStartBtnClick();
  EXPECT_EQ(profile.BakeryWorkNum(), worked + 1);
  ASSERT_TRUE(WaitForCustomer());
  std::vector<int> kinds = Shift().breadKinds;
  ASSERT_EQ(kinds.size(), 3u);
  // std::unique drops only neighbouring repeats, so the copy has to be sorted first.
  std::sort(kinds.begin(), kinds.end());
  EXPECT_EQ(std::unique(kinds.begin(), kinds.end()), kinds.end()) << "three different breads";
  for (int k : kinds) EXPECT_TRUE(k >= 1 && k <= 6);
  EXPECT_EQ(Shift().orderList.size(), 3u);
  EXPECT_EQ(Events("game_start").size(), 1u);
}

TEST_F(BakeryTest, ABreadTappedBeforeTheFirstCustomerOnlyFloatsAway) {
  OpenBakery();
  TapIn("BakeryPanel", "bg/startNode/startBtn");
  RunFor(2.4);  // the banners are done, the buttons up, the customer walking in
  ASSERT_FALSE(Shift().isWaiting);
  // Cleared after the start, so that the zero below speaks for the bread tap alone.
  engine::NativeBridge::ClearCalls();
  engine::GameObject* button = In("BakeryPanel", "bg/gameNode/chooseNode/bread1");
  const int children = button->ChildCount();
  TapBread(0);
  EXPECT_EQ(button->ChildCount(), children + 1) << "a copy of the bread floats up";
  EXPECT_EQ(Vibrations(), 0);
  RunFor(0.6);
  EXPECT_EQ(button->ChildCount(), children);
  EXPECT_EQ(Shift().orderStep, 0);
}

// Six customers served in a row bring the VIP with five breads; serving him too pays the VIP
// bonus on the pay panel. Orders are 3, 3, 3, 4, 4 and 5 breads long.
TEST_F(BakeryTest, SixServedInARowBringTheVipAndHisBonus) {
  OpenBakery(0);
  StartShift();
  std::vector<int> lengths;
  for (int customer = 0; customer < 7; ++customer) {
    ASSERT_TRUE(WaitForCustomer()) << "customer " << customer;
    lengths.push_back(ServeOrder());
  }
  // The lengths add up to 27 breads, the number the whole-shift test below counts on.
  EXPECT_EQ(lengths, (std::vector<int>{3, 3, 3, 4, 4, 5, 5}));
  EXPECT_EQ(Shift().customerNum, 7);
  ASSERT_TRUE(WaitForPanel("BakeryEndPanel", 6));
  // Six regular customers served make 1200, or 200 each; the VIP adds 250 on a line of his own.
  EXPECT_EQ(EndText("putong"), "1200");
  EXPECT_EQ(EndText("vip"), "250");
  EXPECT_EQ(EndText("sum"), "1450");
  EXPECT_EQ(BakeryResults(), (std::vector<int>{10, 10, 10, 10, 10, 10, 11})) << "the VIP's serving carries flag 1";
}

// One failed and six served make seven customers, as in a perfect shift, but the seventh is a
// regular one. The base pay follows the served customers, so it is still 1200.
TEST_F(BakeryTest, AFailureMeansNoVipButTheShiftGoesOnToSixServed) {
  OpenBakery();
  StartShift();
  TapBread(WrongButton());
  EXPECT_FALSE(Shift().isWaiting);
  // The cross lands on item0 because the very first bread of the order was wrong.
  EXPECT_TRUE(In("BakeryPanel", "bg/gameNode/customerBubble/needNode/item0/cha")->activeSelf());
  EXPECT_TRUE(Shift().currentRole->sadEmoji->activeSelf());
  for (int served = 0; served < 6; ++served) {
    ASSERT_TRUE(WaitForCustomer());
    ServeOrder();
  }
  EXPECT_EQ(Shift().customerNum, 7);
  ASSERT_TRUE(WaitForPanel("BakeryEndPanel", 6));
  EXPECT_EQ(EndText("vip"), "0");
  EXPECT_EQ(EndText("sum"), "1200");
}

TEST_F(BakeryTest, TheVipFailingEndsTheShiftWithoutTheBonus) {
  OpenBakery();
  StartShift();
  for (int served = 0; served < 6; ++served) {
    ASSERT_TRUE(WaitForCustomer());
    ServeOrder();
  }
  ASSERT_TRUE(WaitForCustomer());
  // The sixth regular order is five long too, so it is the flag in the last record below that
  // tells the VIP apart.
  EXPECT_EQ(Shift().orderLength, 5);
  TapBread(WrongButton());
  ASSERT_TRUE(WaitForPanel("BakeryEndPanel", 6));
  EXPECT_EQ(EndText("sum"), "1200");
  EXPECT_EQ(BakeryResults().back(), 1) << "the VIP's failure carries flag 1";
}

TEST_F(BakeryTest, ACustomerLeftWaitingTwelveSecondsGoesAwaySad) {
  OpenBakery();
  StartShift();
  engine::NativeBridge::ClearCalls();
  TapBread(ButtonOf(Shift().orderList[0]));
  // 11.5 and 0.6 seconds put the two checks on either side of the twelve-second limit.
  RunFor(11.5);
  EXPECT_TRUE(Shift().isWaiting);
  RunFor(0.6);
  EXPECT_FALSE(Shift().isWaiting);
  EXPECT_EQ(Vibrations(), 2) << "the tap, then the time-out";
  // The one right bread moved the order to its second step, so the cross belongs on item1 and not
  // on item0.
  EXPECT_TRUE(In("BakeryPanel", "bg/gameNode/customerBubble/needNode/item1/cha")->activeSelf())
      << "on the awaited bread";
  EXPECT_TRUE(Shift().currentRole->sadEmoji->activeSelf());
  EXPECT_EQ(Shift().servedNum, 0);
}

TEST_F(BakeryTest, LeavingBeforeTheStartShowsNoInterstitialAndAfterItDoes) {
  OpenBakery();
  auto& ads = UseReadyAds();
  RunFor(50);  // past the interstitials' spacing
  TapIn("BakeryPanel", "bg/closeBtn");
  EXPECT_FALSE(Shift().closeBtn->interactable);
  RunFor(0.6);
  EXPECT_FALSE(Panels().IsOpenPanel("BakeryPanel"));
  // The spacing has already run out here, so the missing interstitial is due to the shift not
  // having started.
  EXPECT_TRUE(ads.insertPlacements.empty());
  EXPECT_TRUE(GameMainManager::Instance().calMainTime);
  EXPECT_EQ(Events("game_quit").size(), 1u);

  TapIn("MainPanel", "bg/topNode/rightNode/bakeryBtn");
  ASSERT_TRUE(WaitForPanel("BakeryPanel"));
  StartShift();
  TapIn("BakeryPanel", "bg/closeBtn");
  RunFor(0.6);
  // The comparison covers the whole list: one interstitial over both visits, from the second
  // leaving.
  EXPECT_EQ(ads.insertPlacements, std::vector<std::string>{"打工退出"});
  EXPECT_FALSE(Main().inMode);
}

// A whole shift from the main screen: every order served, the VIP too, the pay collected;
// the coins, the shift count and the daily task reach the save file, and the analytics log
// holds the shift.
TEST_F(BakeryTest, AShiftServedToTheEndPaysTheWage) {
  const int start = 500;
  OpenBakery(start);
  StartShift();
  int breads = 0;
  for (int customer = 0; customer < 7; ++customer) {
    ASSERT_TRUE(WaitForCustomer());
    breads += ServeOrder();
  }
  ASSERT_TRUE(WaitForPanel("BakeryEndPanel", 6));
  RunFor(1.2);
  TapIn("BakeryEndPanel", "bg/dayingji/mask/zitiao/getBtn");
  // The second tap must not collect the wage again; a double payment would show in the money and
  // in the payment count below.
  TapIn("BakeryEndPanel", "bg/dayingji/mask/zitiao/getBtn");
  ASSERT_TRUE(RunUntil([&] { return !Panels().IsOpenPanel("BakeryEndPanel"); }, 2));
  RunFor(4);  // the coins land
  // Each order pays 50 a bread during the shift and the wage comes on top: 500 + 27 * 50 + 1450 =
  // 3300.
  const int expected = start + breads * 50 + 1450;
  EXPECT_EQ(breads, 27);
  EXPECT_EQ(Money(), expected);
  EXPECT_FALSE(Main().inMode);
  EXPECT_TRUE(GameMainManager::Instance().calMainTime);
  EXPECT_FALSE(GameMainManager::Instance().calWorkTime);
  EXPECT_EQ(SavedOnDisk("SavePlayerMoney"), expected);
  EXPECT_EQ(SavedOnDisk("SaveBakeryWorkNum"), 1);

  int paid = 0, payments = 0;
  // The comma keeps both updates under the if, so the sum and the count cover the same records.
  for (auto& e : LoggedEvents("item_get"))
    if (e["item_game"] == "打工获得") paid += e["item_number"].get<int>(), ++payments;
  EXPECT_EQ(payments, 8) << "seven orders and the wage";
  EXPECT_EQ(paid, breads * 50 + 1450);
  int completed = 0;
  for (auto& e : LoggedEvents("game_complete")) completed += e["mode_name"] == "2";
  EXPECT_EQ(completed, 1);
}

}  // namespace
