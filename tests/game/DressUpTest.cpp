// Dress-up through the real UI: the marks of each entry, buying, unlocking by ad and
// wearing, tabs rebuilt from reused entries, the close report, and the collab set.
#include <gtest/gtest.h>

#include <vector>

#include "HubScreensFixture.h"
#include "config/GameTableManager.h"
#include "framework/EventCenter.h"
#include "game/progression/BuyPanel.h"
#include "game/progression/DressItem.h"
#include "game/progression/DressPanel.h"
#include "game/progression/GameEvent.h"
#include "game/progression/GameMainManager.h"
#include "game/progression/KiromaGetPanel.h"
#include "game/progression/KiromaPanel.h"
#include "game/progression/TaskManager.h"

using testing_support::HubScreensTest;

namespace {

// Both buttons are found by their path from the scene root, so a test taps an entry that raises
// BuyPanel before it uses either of them.
constexpr const char* kBuy = "CanvasRoot/CanvasWindows/BuyPanel/bg/layoutNode/buyBtn";
constexpr const char* kBuyByAd = "CanvasRoot/CanvasWindows/BuyPanel/bg/layoutNode/getBtn";

// OpenDress comes first in a test, because ShowTab, Entry and ShownEntries look up nodes inside
// the open panel. The tab number is also the dress type the profile takes: tab 1 lists the 12xxx
// items, and the one worn is GetDressId(1).
class DressUpTest : public HubScreensTest {
 protected:
  static GameMainManager& Profile() { return GameMainManager::Instance(); }
  // `money` is the balance at launch, which decides which price tags and red marks the entries
  // show. The ads are made ready before the panel opens, so entries and the popup can use them at
  // once.
  DressPanel* OpenDress(int money = 0) {
    LaunchReturning(3, money);
    UseReadyAds();
    auto* panel = Open<DressPanel>();
    RunFor(0.4);  // it rises from under the banner
    return panel;
  }
  void ShowTab(int type) {
    testing_support::TapObject(engine(), In("DressPanel", "bg/togNode/tab" + std::to_string(type)));
  }
  // Looked up afresh on each call, so no test holds on to a list node from a panel that has
  // closed.
  engine::GameObject* Content() { return In("DressPanel", DressPanel::kContentPath); }
  // The shown entry of an item id.
  DressItem* Entry(int id) {
    // Without the list node the loop is skipped and the answer is null, the same as for an item
    // that has no entry.
    engine::GameObject* content = Content();
    for (int i = 0; content && i < content->ChildCount(); ++i) {
      auto* item = content->GetChild(i)->GetComponent<DressItem>();
      // Entries are reused between tabs, so an inactive one may still carry an item of the tab
      // shown before; the active check keeps it from being taken for a shown entry. For the same
      // reason, ask again after a tab change instead of keeping the pointer.
      if (item && item->itemData && item->itemData->id == id && item->gameObject()->activeSelf()) return item;
    }
    return nullptr;
  }
  // Counts active children, whereas ChildCount also takes in the entries kept for reuse.
  int ShownEntries() {
    int n = 0;
    engine::GameObject* content = Content();
    for (int i = 0; content && i < content->ChildCount(); ++i) n += content->GetChild(i)->activeSelf() ? 1 : 0;
    return n;
  }
  void TapEntry(int id) {
    DressItem* item = Entry(id);
    // A failed assertion leaves this helper but not the test that called it, so the checks after
    // TapEntry still run and may fail as well.
    ASSERT_NE(item, nullptr) << id;
    // Entries further along the list are scrolled to first, as a finger would.
    item->OnClickItem();
    Frame();
  }
};

// The 900 coins lie between the two prices, 300 and 1200, so one balance shows both states of the
// red mark while the price tag is up in both cases.
TEST_F(DressUpTest, TheMarksFollowTheItemsState) {
  OpenDress(900);
  ShowTab(1);
  struct Case {
    int id;
    bool worn, price, owned, ad;
  };
  // 12001 worn default, 12002 free, 12003 300 coins, 12004 ad, 12008 1200 coins.
  for (const Case c : {Case{12001, true, false, false, false}, Case{12002, false, false, false, false},
                       Case{12003, false, true, false, false}, Case{12004, false, false, false, true},
                       Case{12008, false, true, false, false}}) {
    // Adds the item id to each failure message of the loop, since the checks are the same lines
    // for all five items.
    SCOPED_TRACE(c.id);
    DressItem* item = Entry(c.id);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(Shown(item->chooseDi.Get()), c.worn);
    EXPECT_EQ(item->moneyDi->activeSelf(), c.price);
    EXPECT_EQ(item->hasNode->activeSelf(), c.owned);
    EXPECT_EQ(item->adNode->activeSelf(), c.ad);
    EXPECT_EQ(Picture(item->icon->gameObject()), "Assets/Quobel/UI/Icon/" + std::to_string(c.id) + ".png");
  }
  EXPECT_TRUE(Entry(12003)->redNode->activeSelf()) << "900 coins afford 300";
  EXPECT_FALSE(Entry(12008)->redNode->activeSelf()) << "but not 1200";
}

TEST_F(DressUpTest, AFreeItemIsWornOnTapEvenWhenNotInTheUnlockList) {
  OpenDress();
  ShowTab(1);
  // Sets the ground for the test: the item is absent from the unlock list, so wearing it below
  // cannot come from an earlier unlock.
  ASSERT_FALSE(Profile().IsItemUnlock(12002));
  TapEntry(12002);
  EXPECT_EQ(Profile().GetDressId(1), 12002);
  EXPECT_TRUE(Shown(Entry(12002)->chooseDi.Get()));
  EXPECT_FALSE(Shown(Entry(12001)->chooseDi.Get()));
  // Taking off the default swaps its marks: the worn mark goes and the owned mark, which a worn
  // item doesn't show, appears.
  EXPECT_TRUE(Entry(12001)->hasNode->activeSelf()) << "the default is owned, no longer worn";
  EXPECT_FALSE(IsOpen<BuyPanel>());
}

// The edge case of the price check: 300 coins against a price of 300 must pass and leave 0. A
// strict "more than" comparison would refuse this purchase.
TEST_F(DressUpTest, BuyingWithExactlyThePriceLeavesNothingAndWearsTheItem) {
  OpenDress(300);
  ShowTab(1);
  TapEntry(12003);
  ASSERT_TRUE(IsOpen<BuyPanel>());
  testing_support::TapObject(engine(), kBuy);
  EXPECT_EQ(Profile().PlayerMoney(), 0);
  EXPECT_TRUE(Profile().IsItemUnlock(12003));
  EXPECT_EQ(Profile().GetDressId(1), 12003);
  EXPECT_FALSE(Entry(12003)->moneyDi->activeSelf()) << "the price tag goes once it is owned";
  // One purchase makes one cost event, and its item_number is the price paid, here 300.
  auto cost = Events("item_cost");
  ASSERT_EQ(cost.size(), 1u);
  EXPECT_EQ(cost[0]["item_uid"], 12003);
  EXPECT_EQ(cost[0]["item_number"], 300);
  EXPECT_EQ(cost[0]["item_game"], "42");
  // An owned coin item is simply worn.
  TapEntry(12001);
  // Gives the purchase popup time to close; otherwise the IsOpen check below could see the old
  // popup instead of one raised by the second tap.
  RunFor(0.5);
  TapEntry(12003);
  EXPECT_FALSE(IsOpen<BuyPanel>());
  EXPECT_EQ(Profile().GetDressId(1), 12003);
  // With a balance of 0 a second purchase would be impossible, so wearing the item again shows
  // that ownership is checked before the price.
  EXPECT_EQ(Profile().PlayerMoney(), 0);
}

// 100 coins don't reach the price of 300, yet the popup still opens and offers the ad. The balance
// stays at 100 and no cost event is sent, as no coins were spent.
TEST_F(DressUpTest, ShortOfCoinsTheAdUnlocksAndWearsWithoutPaying) {
  OpenDress(100);
  ShowTab(1);
  TapEntry(12003);
  ASSERT_TRUE(IsOpen<BuyPanel>());
  testing_support::TapObject(engine(), kBuyByAd);
  WatchRewardedAd();
  EXPECT_EQ(Profile().PlayerMoney(), 100);
  EXPECT_TRUE(Profile().IsItemUnlock(12003));
  EXPECT_EQ(Profile().GetDressId(1), 12003);
  EXPECT_TRUE(Events("item_cost").empty());
}

TEST_F(DressUpTest, AnAdItemIsUnlockedAndWornAfterItsAd) {
  OpenDress();
  ShowTab(1);
  TapEntry(12004);
  EXPECT_FALSE(Profile().IsItemUnlock(12004)) << "nothing before the ad ends";
  // Unlike a coin item, an ad item asks for its ad straight from the entry. The placement name is
  // compared letter for letter, so renaming it in the game breaks this check.
  ASSERT_EQ(ads_->rewardPlacements.size(), 1u);
  EXPECT_EQ(ads_->rewardPlacements[0], "广告装扮解锁");
  WatchRewardedAd();
  EXPECT_TRUE(Profile().IsItemUnlock(12004));
  EXPECT_EQ(Profile().GetDressId(1), 12004);
  EXPECT_FALSE(Entry(12004)->adNode->activeSelf());
}

TEST_F(DressUpTest, ItemsGrantedElsewhereStayHiddenUntilUnlocked) {
  OpenDress();
  ShowTab(1);
  EXPECT_EQ(Entry(12009), nullptr);
  EXPECT_EQ(ShownEntries(), 12) << "17 clothes, 5 of them granted elsewhere";
  Profile().UnlockItem(12009);
  // UnlockItem alone doesn't add the entry to the list on screen; leaving the tab and coming back
  // builds the list again with the new unlock state.
  ShowTab(0);
  ShowTab(1);
  EXPECT_NE(Entry(12009), nullptr) << "shown on the next list build";
}

TEST_F(DressUpTest, TabsReuseTheirEntriesAndAShorterListLeavesNothingBehind) {
  auto* panel = OpenDress();
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(ShownEntries(), 6) << "the cat skins first";
  ShowTab(1);
  const int built = Content()->ChildCount();
  // An entry is made for each of the 17 clothes, including the 5 that stay inactive, so the child
  // count is 17 while 12 are shown.
  EXPECT_EQ(built, 17);
  ShowTab(0);
  EXPECT_EQ(Content()->ChildCount(), built) << "no new entries";
  // The 6 cat skins use part of the 17 entries; the other 11 must be switched off or clothes would
  // remain below the skins.
  EXPECT_EQ(ShownEntries(), 6);
  EXPECT_EQ(Profile().currentChooseDressType, 0);
  ShowTab(3);
  EXPECT_EQ(ShownEntries(), 8) << "10 wallpapers, 2 granted elsewhere";
  TapEntry(14002);  // a coin wallpaper opens the purchase
  EXPECT_TRUE(IsOpen<BuyPanel>());
}

TEST_F(DressUpTest, WearingRedrawsTheMainScreenAtOnce) {
  // The balance has to cover all three purchases in a row, since each one pays from what the last
  // one left.
  OpenDress(2000);
  ShowTab(3);
  TapEntry(14002);
  testing_support::TapObject(engine(), kBuy);
  // Checked straight after the buy tap, before the wait for the popup, so the new picture must not
  // depend on the popup having closed.
  EXPECT_EQ(Picture(Node("bg")), "Assets/Quobel/UI/Items/bg/14002.png");
  RunFor(0.5);  // the purchase popup closes
  ShowTab(2);
  TapEntry(13002);
  testing_support::TapObject(engine(), kBuy);
  EXPECT_EQ(Picture(Node("bg/deskNode/desk")), "Assets/Quobel/UI/Items/desk/13002.png");
  RunFor(0.5);
  ShowTab(0);
  TapEntry(11002);
  testing_support::TapObject(engine(), kBuy);
  // The item id doubles as the skin name and as the name of the head icon, so one worn id drives
  // both.
  EXPECT_EQ(NodeComponent<engine::Skeleton>("bg/deskNode/role/mao").skinName(), "11002");
  EXPECT_EQ(Picture(Node("bg/topNode/headNode/headDi/iconMask/icon")), "Assets/Quobel/UI/Icon/11002.png");
}

TEST_F(DressUpTest, TheTabMarksShowAffordableCoinItems) {
  OpenDress(350);
  auto mark = [this](int tab) {
    return In("DressPanel", "bg/togNode/tab" + std::to_string(tab) + "/red")->activeSelf();
  };
  EXPECT_FALSE(mark(0)) << "the cheapest cat skin is 800";
  EXPECT_TRUE(mark(1)) << "a 300 outfit";
  EXPECT_TRUE(mark(4)) << "a 300 prop";
  // 350 - 100 leaves 250, below the 300 outfit, so the mark must go out while the panel stays
  // open.
  Profile().ChangeMoney(-100);
  EXPECT_FALSE(mark(1)) << "the marks follow the coins";
}

TEST_F(DressUpTest, ClosingReportsTheWornItemsAndBringsTheSideButtonsBack) {
  OpenDress();
  int shown = 0;
  // Counts how often the main screen is told to show its side buttons again; closing must send
  // this once, however often the button is tapped.
  KorvoSDK::EventCenter::AddListener(GameEvent::OnShowMainBtns,
                                     engine::Delegate<>::Lambda(Layout("DressPanel"), [&shown] { ++shown; }));
  testing_support::TapObject(engine(), In("DressPanel", "bg/closeBtn"));
  testing_support::TapObject(engine(), In("DressPanel", "bg/closeBtn"));
  EXPECT_EQ(shown, 1) << "the second tap during the close does nothing";
  auto used = Events("item_use");
  ASSERT_EQ(used.size(), 5u);
  // The default item of each type, in tab order. The report counts types from 1 while tabs count
  // from 0: k = 1 is the clothes tab, reported as item_type1 2 with item 12001.
  const int worn[] = {11001, 12001, 13001, 14001, 15001};
  for (int k = 0; k < 5; ++k) {
    EXPECT_EQ(used[static_cast<std::size_t>(k)]["item_type1"], k + 1);
    EXPECT_EQ(used[static_cast<std::size_t>(k)]["item_uid"], worn[k]);
  }
  RunFor(0.5);
  EXPECT_FALSE(IsOpen<DressPanel>());
}

TEST_F(DressUpTest, TheCollabSetUnlocksAfterTwoAdsAndAThirdUnlocksNothingMore) {
  LaunchReturning();
  UseReadyAds();
  int got = 0;
  // Bound to the root canvas and not to the panel, because the panel closes and is opened again
  // while the count has to go on.
  KorvoSDK::EventCenter::AddListener(GameEvent::OnGetKiroma,
                                     engine::Delegate<>::Lambda(Find("CanvasRoot"), [&got] { ++got; }));
  Open<KiromaPanel>();
  EXPECT_EQ(TextOf(In("KiromaPanel", "bg/getBtn/adNum")), "0/2");
  testing_support::TapObject(engine(), In("KiromaPanel", "bg/getBtn"));
  WatchRewardedAd();
  EXPECT_EQ(Profile().KiromaSeeAdsNum(), 1);
  EXPECT_EQ(TextOf(In("KiromaPanel", "bg/getBtn/adNum")), "1/2");
  // One ad of the two moves the counter but unlocks nothing yet.
  EXPECT_FALSE(Profile().IsItemUnlock(12015));
  testing_support::TapObject(engine(), In("KiromaPanel", "bg/getBtn"));
  WatchRewardedAd();
  EXPECT_EQ(Profile().KiromaSeeAdsNum(), 2);
  EXPECT_EQ(got, 1);
  for (int id : {12015, 12016, 12017}) EXPECT_TRUE(Profile().IsItemUnlock(id)) << id;
  EXPECT_TRUE(IsOpen<KiromaGetPanel>());
  EXPECT_FALSE(Shown(Node("kiromaBtn"))) << "the main screen hides its collab button";
  RunFor(0.6);
  EXPECT_FALSE(IsOpen<KiromaPanel>());

  testing_support::TapObject(engine(), In("KiromaGetPanel", "bg/dessNode/12016/getBtn"));
  EXPECT_EQ(Profile().GetDressId(1), 12016);
  EXPECT_EQ(NodeComponent<engine::Skeleton>("bg/deskNode/role/yifu").skinName(), "12016");
  RunFor(0.5);

  // The progress of daily task 5 is kept as a baseline and compared after the third ad, so the
  // test doesn't depend on the value the earlier unlocks gave it.
  const auto unlocks = TaskManager::Instance().DailyTaskDict().Find(5)->currentValue;
  Open<KiromaPanel>();
  testing_support::TapObject(engine(), In("KiromaPanel", "bg/getBtn"));
  WatchRewardedAd();
  // The counter runs on past the two ads needed, so the unlock must happen when it reaches 2 and
  // not on each ad from there on.
  EXPECT_EQ(Profile().KiromaSeeAdsNum(), 3);
  EXPECT_EQ(got, 1);
  EXPECT_FALSE(IsOpen<KiromaGetPanel>());
  EXPECT_EQ(TaskManager::Instance().DailyTaskDict().Find(5)->currentValue, unlocks);
}

}  // namespace
