// The tea workshop's step flow through its real screen: paging, the list sliding between
// steps, the pours and what may be tapped while they run, replacing the cup, drops, the
// guide hands, the teas' mix and the entries' badges.
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "WorkshopFixture.h"
#include "config/GameTableManager.h"
#include "engine/ui/Canvas.h"
#include "game/making/ChooseBobaItem.h"
#include "game/making/ChooseItem.h"
#include "game/making/DrinkColor.h"
#include "game/progression/GameEvent.h"
#include "game/progression/GameLanuch.h"

using namespace testing_support;

namespace {

// Every test drives the real panel through taps, drags and simulated time, then reads the panel,
// the cup on it and the profile. The waits follow the panel's own timing: about 0.6 s for a slide,
// 1.6 s for a whole change of step and 1.2 s for a new cup.
class TeaWorkshopStepsTest : public WorkshopTest {
 protected:
  // The 0.6 s lets the first cup slide in. Until it has arrived the next button takes no taps, so
  // a test calling TapNext right after opening would stay on step 1.
  CreateQuobelPanel* Open(int liveNum = 1) {
    StartStream(liveNum);
    CreateQuobelPanel* panel = OpenTea();
    RunFor(0.6);
    return panel;
  }
  // 0 means the list is in place; a value above kListOutOfSight means it waits off to the right.
  static float ListX(CreateQuobelPanel* panel) { return panel->chooseView->transform()->localPosition().x; }
  // A node counts as shown when the global lookup finds it, so a misspelled path reads as hidden
  // too. Pair a check for false with one for true on the same path where possible.
  static bool Shown(const std::string& node) {
    auto* go = engine::GameObject::FindGlobal(std::string(kPanel) + "/" + node);
    return go != nullptr;
  }
  // From step 1 to the tea step with pearls and fruit in the cup.
  void ToTeaStep(CreateQuobelPanel* panel) {
    PearlsAndFruitIn();
    // A failed ASSERT leaves only this helper and the calling test runs on, so look for this
    // failure first when later checks fail as well.
    ASSERT_EQ(panel->step, 4);
  }
};

// The viewport is 862 wide and a started page counts as a whole one: 1800 / 862 is a little over
// 2, so 3 pages. The step is the share of the scroll range for one page, 1 / (pages - 1), hence
// 0.5 for 3 pages, and 0 when there is nothing to scroll.
TEST_F(TeaWorkshopStepsTest, PagesAreWholeViewportWidthsOfTheContent) {
  struct Case {
    float width;
    int pages;
    float step;
  } cases[] = {{0, 0, 0}, {500, 1, 0}, {862, 1, 0}, {863, 2, 1}, {1724, 2, 1}, {1800, 3, 0.5f}, {2600, 4, 1.0f / 3}};
  for (const auto& c : cases) {
    EXPECT_EQ(MakingPanel::PageCount(c.width), c.pages) << c.width;
    EXPECT_FLOAT_EQ(MakingPanel::PageStepFor(c.width), c.step) << c.width;
  }
}

TEST_F(TeaWorkshopStepsTest, PageButtonsScrollAPageAndShowOnlyWhereThereIsMore) {
  CreateQuobelPanel* panel = Open(2);
  // A step of 0 would mean a single page, and then there would be no arrow to tap.
  ASSERT_GT(panel->pageStep, 0);
  EXPECT_TRUE(Shown("bg/chooseView/rightBtn"));
  EXPECT_FALSE(Shown("bg/chooseView/leftBtn"));
  int pages = MakingPanel::PageCount(panel->content->rect().width);
  // Starts at 1 because page 0 is already in view; with 3 pages the loop taps twice and expects
  // positions 0.5 and 1.
  for (int page = 1; page < pages; ++page) {
    TapObject(engine(), std::string(kPanel) + "/bg/chooseView/rightBtn");
    // Read straight after the tap with no time run, since the button takes taps again once the 0.4
    // s below have passed.
    EXPECT_FALSE(panel->rightBtn->interactable) << "busy while it scrolls";
    RunFor(0.4);
    EXPECT_NEAR(panel->scrollRect->horizontalNormalizedPosition(),
                std::min(1.0f, panel->pageStep * static_cast<float>(page)), 1e-3f);
    EXPECT_TRUE(panel->rightBtn->interactable);
    EXPECT_TRUE(Shown("bg/chooseView/leftBtn"));
  }
  EXPECT_FALSE(Shown("bg/chooseView/rightBtn"));
  TapObject(engine(), std::string(kPanel) + "/bg/chooseView/leftBtn");
  RunFor(0.4);
  EXPECT_TRUE(Shown("bg/chooseView/rightBtn"));
}

// A list swiped by hand shows the arrows of where it stands, as paging does: the way back to
// its first entries stays in sight.
TEST_F(TeaWorkshopStepsTest, AListSwipedByHandShowsTheArrowsOfWhereItStands) {
  CreateQuobelPanel* panel = Open(2);
  ASSERT_GT(panel->pageStep, 0);
  const engine::Vector2 at = ScreenPointOf(std::string(kPanel) + "/bg/chooseView/Viewport");
  // The finger goes 600 to the left, which pulls the later entries into view and raises the scroll
  // position.
  DragBetween(engine(), at + engine::Vector2{300, 0}, at - engine::Vector2{300, 0}, 12);
  Frame();
  ASSERT_GT(panel->scrollRect->horizontalNormalizedPosition(), 0.1f);
  EXPECT_TRUE(Shown("bg/chooseView/leftBtn"));
  // The way back is 800 against 600 on the way out, so the list ends near its start even if the
  // first swipe carried it further.
  DragBetween(engine(), at - engine::Vector2{400, 0}, at + engine::Vector2{400, 0}, 12);
  Frame();
  EXPECT_LT(panel->scrollRect->horizontalNormalizedPosition(), 0.1f);
  EXPECT_FALSE(Shown("bg/chooseView/leftBtn"));
  EXPECT_TRUE(Shown("bg/chooseView/rightBtn"));
}

TEST_F(TeaWorkshopStepsTest, AListInPlaceSlidesOutUnderTheMaskAndBackWithTheNextStep) {
  CreateQuobelPanel* panel = Open();
  TapNext();
  // The mask is up only while the list slides out. The tip still belongs to step 1, because the
  // step changes when the slide ends and not at the tap.
  EXPECT_TRUE(Shown("bg/clickMask"));
  EXPECT_EQ(panel->tipsText->text, "Pick a cup you like!");
  RunFor(0.55);
  // Out to the left, jumped to the right, and the next step entered.
  EXPECT_FALSE(Shown("bg/clickMask"));
  // The step has changed but its list has yet to slide in, so it stands beyond the right edge.
  EXPECT_GT(ListX(panel), MakingPanel::kListOutOfSight);
  EXPECT_EQ(panel->tipsText->text, "Drag the pearls into the cup!");
  RunFor(1.0);
  EXPECT_FLOAT_EQ(ListX(panel), 0);
  // One eighth: at step 2 one of the eight steps is done.
  EXPECT_NEAR(panel->progressBar->fillAmount(), 0.125f, 1e-4f);
}

// A good drop already sends the list away, so next has nothing to slide out: the step changes
// within the tap itself, the mask stays down, and a single slide brings the new list in.
TEST_F(TeaWorkshopStepsTest, AListThatLeftAfterADropComesBackWithTheNextStepAtOnce) {
  CreateQuobelPanel* panel = Open();
  TapNext();
  RunFor(1.6);
  DragEntryIntoCup(0);
  RunFor(0.6);
  EXPECT_GT(ListX(panel), MakingPanel::kListOutOfSight);
  TapNext();
  // No time is run between the tap and this check; waiting first would hide a step that changes
  // late.
  EXPECT_EQ(panel->step, 3);
  EXPECT_EQ(panel->tipsText->text, "Drag a fruit into the cup!");
  EXPECT_FALSE(Shown("bg/clickMask"));
  RunFor(0.55);
  EXPECT_FLOAT_EQ(ListX(panel), 0);
}

TEST_F(TeaWorkshopStepsTest, DuringAPourOnlyItsEndLetsThePlayerGoOnAndOtherTeasAreIgnored) {
  CreateQuobelPanel* panel = Open();
  ToTeaStep(panel);
  Cup* cup = CupOf(panel);
  // Earlier steps have already filled this list, so the check below counts from here.
  std::size_t chosen = Profile().PlayerChooseList().size();
  TapEntry(0);
  EXPECT_TRUE(panel->pouring);
  RunFor(0.6);
  // The list has left; the next button still waits for the pour.
  EXPECT_FALSE(NextTakesTaps());
  TapNext();
  EXPECT_EQ(panel->step, 4);
  // A tea chosen while it pours (the list is out of sight, but an entry's event may still come).
  SendGameEvent<GameEvent::OnCreateChooseItem>(EntryId(1), 1);
  // Both the panel and the cup keep their own count of pours, and the ignored tea must raise
  // neither.
  EXPECT_EQ(panel->pourCount, 1);
  EXPECT_EQ(cup->pourCount, 1);
  // The first tea is recorded when its pour starts, not when it ends, so the list is one longer
  // already; the second event adds nothing.
  EXPECT_EQ(Profile().PlayerChooseList().size(), chosen + 1);
  FinishPour();
  EXPECT_FALSE(panel->pouring);
  EXPECT_TRUE(NextTakesTaps());
}

TEST_F(TeaWorkshopStepsTest, InPkTheWorkshopWearsTheScenesFrameAndSkyTheTipHiddenAndTheFrameStepsAsideForAPour) {
  Profile().PKNum(0);  // the first match
  Profile().isStartPk = true;
  auto scene = Profile().GetPkConfig();
  ASSERT_NE(scene, nullptr);
  CreateQuobelPanel* panel = Open(3);
  // The frame node is found by name, "pk" followed by the scene's Frame value, so renaming the
  // nodes or changing the table breaks this lookup.
  auto* frame = Find(std::string(kPanel) + "/bg/pk" + scene->Frame);
  ASSERT_NE(frame, nullptr);
  EXPECT_TRUE(frame->activeSelf());
  auto* sky = Find(std::string(kPanel) + "/bg")->GetComponent<engine::Image>();
  ASSERT_TRUE(sky && sky->sprite);
  // The sprite is named by its full asset path, which shows that the picture came from this
  // scene's Img number.
  EXPECT_EQ(sky->sprite->name(), "Assets/Quobel/UI/Items/bg/" + std::to_string(scene->Img) + ".png");
  ASSERT_NE(panel->tipsBtn.Get(), nullptr);
  EXPECT_FALSE(panel->tipsBtn->gameObject()->activeSelf());
  ToTeaStep(panel);
  TapEntry(FreeEntry());
  RunFor(0.6);
  EXPECT_FALSE(frame->activeSelf()) << "the tap pours where the frame stood";
  FinishPour();
  // Hidden only for the length of the pour; the same object is switched on again.
  EXPECT_TRUE(frame->activeSelf());
  Profile().isStartPk = false;
}

// Step 4 takes two presses of next: the first, after one tea, keeps the step and returns the list,
// and the second, after another tea, moves on to step 5.
TEST_F(TeaWorkshopStepsTest, NextAfterOneTeaBringsTheListBackForASecondAndTheMixNamesBoth) {
  CreateQuobelPanel* panel = Open();
  ToTeaStep(panel);
  int first = EntryId(0);
  TapEntry(0);
  FinishPour();
  TapNext();
  RunFor(0.6);
  EXPECT_EQ(panel->step, 4);
  EXPECT_FLOAT_EQ(ListX(panel), 0);
  EXPECT_FALSE(NextTakesTaps());
  int second = EntryId(1);
  TapEntry(1);
  FinishPour();
  // The order of the two arguments does not matter, as MixId sorts them.
  EXPECT_EQ(panel->mixId, DrinkColor::MixId(first, second));
  TapNext();
  RunFor(0.6);
  EXPECT_EQ(panel->step, 5);
}

// The id is the smaller tea times 10000 plus the larger: 3 and 12 give 3 * 10000 + 12 = 30012
// either way round. Two equal teas give the tea's own id, so 5 and 5 stay 5 and do not become
// 50005.
TEST_F(TeaWorkshopStepsTest, MixIdsNameTheSmallerTeaFirstAndOneTeaByItself) {
  struct Case {
    int a, b, mix;
  } cases[] = {{3, 12, 30012}, {12, 3, 30012}, {5, 5, 5}, {4001, 4005, 40014005}, {4012, 4001, 40014012}};
  for (const auto& c : cases) EXPECT_EQ(DrinkColor::MixId(c.a, c.b), c.mix) << c.a << "+" << c.b;
}

TEST_F(TeaWorkshopStepsTest, ACupIsReplacedWhileNextAndOtherCupsWait) {
  CreateQuobelPanel* panel = Open();
  Cup* first = CupOf(panel);
  TapEntry(1);
  // Lowered by the tap itself, so the next tap below already meets a closed door.
  EXPECT_FALSE(panel->canChooseCup);
  // Mid-replacement: another cup and next are both ignored.
  TapEntry(2);
  TapNext();
  EXPECT_EQ(panel->step, 1);
  RunFor(1.2);
  Cup* second = CupOf(panel);
  ASSERT_NE(second, nullptr);
  // Only the addresses are compared. The old cup has left capNode by now, so do not read through
  // first here.
  EXPECT_NE(second, first);
  EXPECT_EQ(second->CupId(), EntryId(1));
  EXPECT_EQ(panel->capNode->gameObject()->ChildCount(), 1);
  EXPECT_TRUE(panel->canChooseCup);
  EXPECT_TRUE(NextTakesTaps());
  TapNext();
  RunFor(1.6);
  EXPECT_EQ(panel->step, 2);
  // A single id: the cup that was replaced leaves no trace in the choices.
  EXPECT_EQ(Profile().PlayerChooseList(), (std::vector<int>{second->CupId()}));
}

TEST_F(TeaWorkshopStepsTest, ADropBesideTheCupAddsNothing) {
  CreateQuobelPanel* panel = Open();
  TapNext();
  RunFor(1.6);
  engine::Vector2 from = CentreOf(Entry(0));
  DragBetween(engine(), from, {100, 1500}, 10);
  EXPECT_EQ(CupOf(panel)->bobaNode->gameObject()->ChildCount(), 0);
  EXPECT_FALSE(Shown("bg/addPos"));
  // The dragged piece is dropped from the panel, or it would stay on the screen after the finger
  // lifts.
  EXPECT_EQ(panel->dragItem.Get(), nullptr);
  // A missed drop leaves the list in place for another try, while a good one sends it away.
  EXPECT_FLOAT_EQ(ListX(panel), 0);
  EXPECT_FALSE(NextTakesTaps());
  // The same entry dropped on the cup works.
  DragEntryIntoCup(0);
  // One drop brings 8 or 9 pearls, so at least 8 is the firm lower bound.
  EXPECT_GE(CupOf(panel)->bobaNode->gameObject()->ChildCount(), 8);
}

TEST_F(TeaWorkshopStepsTest, GuideHandsShowOnThePlayersFirstTeaOnly) {
  // The second round differs only in the stream number, so a hand that shows there would be tied
  // to the step and not to the first tea.
  for (int streams : {1, 2}) {
    CreateQuobelPanel* panel = Open(streams);
    TapNext();
    RunFor(1.6);
    EXPECT_EQ(Shown("bg/dragHand"), streams == 1) << "streams " << streams;
    DragEntryIntoCup(0);
    EXPECT_FALSE(Shown("bg/dragHand"));
    RunFor(0.6);
    TapNext();
    RunFor(0.6);
    // The fruit step is dragged as well and gets its own hand, although the pearl hand has already
    // gone.
    EXPECT_EQ(Shown("bg/dragHand"), streams == 1);
    // Closed so that the second round opens the workshop anew from step 1.
    Panels().Close("CreateQuobelPanel");
    Frame();
    (void)panel;
  }
}

TEST_F(TeaWorkshopStepsTest, EntriesShowTheirLockPriceAndAdBadgesByLevelAndOwnership) {
  // Cups at level 1: 1003 free, 1006 level 2 (ad), 1009 coins, 1010 level 2 (coins), 1005
  // ad; 1015 and 1016 are granted elsewhere.
  Profile().UnlockItem(1016);
  // With isAllShow on, entries carry no badges at all and this test would have nothing to check.
  GameLanuch::_instance->isAllShow = false;
  StartStream(2);
  Profile().currentTaskId = 0;
  CreateQuobelPanel* panel = OpenTea();
  RunFor(0.6);
  struct Want {
    bool lock, price, ad;
  };
  // A lock hides the coin price but not the ad badge: 1010 shows the lock alone, while 1006 shows
  // both. An owned row such as 1016 shows none.
  std::map<int, Want> want = {{1003, {false, false, false}}, {1006, {true, false, true}},
                              {1009, {false, true, false}},  {1010, {true, false, false}},
                              {1005, {false, false, true}},  {1016, {false, false, false}}};
  std::set<int> seen;
  for (int i = 0; i < EntryCount(); ++i) {
    auto* entry = Entry(i)->GetComponent<ChooseItem>();
    auto it = want.find(entry->row->id);
    EXPECT_NE(entry->row->id, 1015) << "granted elsewhere, not owned: never listed";
    EXPECT_NE(entry->row->id, 1017);
    // Other cups may be listed too; they are passed over, and seen records which of the expected
    // ones really came up.
    if (it == want.end()) continue;
    seen.insert(it->first);
    EXPECT_EQ(entry->lockNode->activeSelf(), it->second.lock) << it->first;
    EXPECT_EQ(entry->getNode->activeSelf(), it->second.price) << it->first;
    EXPECT_EQ(entry->adsNode->activeSelf(), it->second.ad) << it->first;
    if (it->second.price) {
      EXPECT_EQ(entry->priceTxt->text, "150");
    }
    if (it->second.lock) {
      EXPECT_EQ(entry->unlockTxt->text, "Lv.2");
    }
  }
  // Since unknown ids are skipped, the loop would also pass on an empty list; these two checks
  // demand that rows were compared.
  EXPECT_TRUE(seen.count(1016)) << "owned rows are listed";
  EXPECT_TRUE(seen.count(1009));
  (void)panel;
}

TEST_F(TeaWorkshopStepsTest, ALockedEntryIgnoresTapsEvenWhenItIsAnAdItem) {
  auto& ads = WatchAds();
  StartStream(2);
  // Request 3 asks for cup 1006 (an ad item from level 2), so it is listed after the free rows.
  Profile().currentTaskId = 3;
  CreateQuobelPanel* panel = OpenTea();
  RunFor(0.6);
  // Taps go by position, so the position is pinned before entry 2 is used.
  ASSERT_EQ(EntryId(2), 1006);
  auto* entry = Entry(2)->GetComponent<ChooseItem>();
  EXPECT_TRUE(entry->lockNode->activeSelf());
  EXPECT_TRUE(entry->adsNode->activeSelf());
  TapEntry(2);
  // As long as a cup replacement takes, so a tap wrongly accepted would show in the checks below.
  RunFor(1.2);
  EXPECT_TRUE(ads.rewardPlacements.empty());
  EXPECT_FALSE(Profile().IsItemUnlock(1006));
  EXPECT_NE(CupOf(panel)->CupId(), 1006);
}

TEST_F(TeaWorkshopStepsTest, AnAdItemWatchedIsUnlockedAndChosenWhileADraggedOneIsOnlyUnlocked) {
  auto& ads = WatchAds();
  StartStream(2);
  Profile().currentTaskId = 0;
  CreateQuobelPanel* panel = OpenTea();
  RunFor(0.6);
  int adCup = -1;
  for (int i = 0; i < EntryCount(); ++i)
    if (Entry(i)->GetComponent<ChooseItem>()->row->id == 1005) adCup = i;
  ASSERT_GE(adCup, 0) << "the level-1 ad cup is listed";
  TapEntry(adCup);
  RunFor(1.2);
  EXPECT_EQ(ads.rewardPlacements, (std::vector<std::string>{ChooseEntry::kUnlockAdPlacement}));
  EXPECT_TRUE(Profile().IsItemUnlock(1005));
  // The reward unlocks the cup and also chooses it, without a second tap.
  EXPECT_EQ(CupOf(panel)->CupId(), 1005);
  EXPECT_FALSE(Entry(adCup)->GetComponent<ChooseItem>()->adsNode->activeSelf());

  TapNext();
  RunFor(1.6);
  int adPearl = -1;
  // Pearl entries carry ChooseBobaItem, where the cup list has ChooseItem.
  for (int i = 0; i < EntryCount(); ++i)
    if (Entry(i)->GetComponent<ChooseBobaItem>()->row->id == 2005) adPearl = i;
  ASSERT_GE(adPearl, 0);
  RunFor(2.1);  // the facade's double-tap guard between two rewarded requests
  TapEntry(adPearl);
  RunFor(0.2);
  EXPECT_TRUE(Profile().IsItemUnlock(2005));
  EXPECT_EQ(CupOf(panel)->bobaNode->gameObject()->ChildCount(), 0) << "unlocking is not a drop";
  // The press that asked for the ad must not leave a pearl hanging on the finger.
  EXPECT_EQ(panel->dragItem.Get(), nullptr);
}

TEST_F(TeaWorkshopStepsTest, NextIsDrawnGrayWhileItTakesNoTapsNeverFaded) {
  auto* gray = KorvoSDK::SingleTon<KorvoSDK::Tools>::Instance().GetUIGray();
  // Looks the button up on each call and returns its material first and its alpha second; a null
  // material means it is drawn in its normal colours.
  auto look = [] {
    auto* next = Find(kNext);
    return std::make_pair(next->GetComponent<engine::Image>()->material,
                          next->GetComponent<engine::CanvasGroup>()->alpha);
  };
  StartStream(2);
  OpenTea();
  Frame();
  EXPECT_FALSE(NextTakesTaps()) << "the first cup is still on its way";
  EXPECT_EQ(look().first, gray);
  RunFor(0.6);
  ASSERT_TRUE(NextTakesTaps());
  EXPECT_EQ(look().first, nullptr);
  TapNext();
  RunFor(0.3);
  EXPECT_FALSE(NextTakesTaps());
  EXPECT_EQ(look().first, gray);
  // Gray comes from the material alone, so the alpha stays at 1 even while no taps are taken.
  EXPECT_FLOAT_EQ(look().second, 1.0f);
  // Pearls dropped: the list leaves and next takes taps again once it is gone.
  RunFor(1.3);
  DragEntryIntoCup(FreeEntry());
  RunFor(0.6);
  EXPECT_TRUE(NextTakesTaps());
  EXPECT_EQ(look().first, nullptr);
}

TEST_F(TeaWorkshopStepsTest, ABoughtCupIsChosenAtOnceWhileABoughtPearlIsOnlyUnlocked) {
  constexpr const char* kBuy = "CanvasRoot/CanvasWindows/BuyPanel/bg/layoutNode/buyBtn";
  StartStream(2);
  Profile().currentTaskId = 0;
  // FastChangeMoney takes a difference, not a sum: with 120 coins in hand it is given 180, and the
  // purse holds exactly 300.
  Profile().FastChangeMoney(300 - Profile().PlayerMoney());
  CreateQuobelPanel* panel = OpenTea();
  RunFor(0.6);
  // Gives -1 for an id that is not listed, so each result is checked before it is used as a
  // position.
  auto indexOf = [this](int id) {
    for (int i = 0; i < EntryCount(); ++i)
      if (EntryId(i) == id) return i;
    return -1;
  };
  // Cup 1009 costs 150 coins.
  const int coinCup = indexOf(1009);
  ASSERT_GE(coinCup, 0);
  TapEntry(coinCup);
  RunFor(0.6);
  ASSERT_TRUE(Panels().IsOpenPanel("BuyPanel"));
  TapObject(engine(), kBuy);
  RunFor(1.2);
  EXPECT_EQ(Profile().PlayerMoney(), 150);
  EXPECT_TRUE(Profile().IsItemUnlock(1009));
  EXPECT_EQ(CupOf(panel)->CupId(), 1009) << "the bought cup is chosen";
  EXPECT_FALSE(Entry(coinCup)->GetComponent<ChooseEntry>()->getNode->activeSelf());
  auto costs = Events("item_cost");
  // Read before the pearl is bought, so the cup is the only purchase logged; the ASSERT also
  // guards the index 0 below.
  ASSERT_EQ(costs.size(), 1u);
  EXPECT_EQ(costs[0]["item_uid"], 1009);
  EXPECT_EQ(costs[0]["item_number"], 150);
  EXPECT_EQ(costs[0]["item_game"], "1");

  TapNext();
  RunFor(1.6);
  // Pearl 2009 costs 100 coins: bought, it waits for a press of its own.
  const int coinPearl = indexOf(2009);
  ASSERT_GE(coinPearl, 0);
  TapEntry(coinPearl);
  RunFor(0.6);
  ASSERT_TRUE(Panels().IsOpenPanel("BuyPanel"));
  TapObject(engine(), kBuy);
  RunFor(1.2);
  // 300 - 150 for the cup - 100 for the pearl.
  EXPECT_EQ(Profile().PlayerMoney(), 50);
  EXPECT_TRUE(Profile().IsItemUnlock(2009));
  EXPECT_EQ(panel->dragItem.Get(), nullptr);
  EXPECT_EQ(CupOf(panel)->bobaNode->gameObject()->ChildCount(), 0) << "buying is not a drop";
  DragEntryIntoCup(coinPearl);
  RunFor(0.2);
  EXPECT_GE(CupOf(panel)->bobaNode->gameObject()->ChildCount(), 8);
}

TEST_F(TeaWorkshopStepsTest, ShowAllListsEveryRowInTableOrderWithoutBadges) {
  GameLanuch::_instance->isAllShow = true;
  CreateQuobelPanel* panel = Open(2);
  const auto& cups = GameTableManager::Instance().step1CupsConfig->items;
  // Must hold before the loop, which uses one index for both the entries and the table.
  ASSERT_EQ(EntryCount(), static_cast<int>(cups.size()));
  for (int i = 0; i < EntryCount(); ++i) {
    auto* entry = Entry(i)->GetComponent<ChooseItem>();
    EXPECT_EQ(entry->row->id, cups[static_cast<std::size_t>(i)]->id);
    EXPECT_EQ(entry->index, i);
    EXPECT_FALSE(entry->lockNode->activeSelf());
    EXPECT_FALSE(entry->adsNode->activeSelf());
    EXPECT_FALSE(entry->getNode->activeSelf());
  }
  // The flag sits on the shared GameLanuch instance and not on the panel, so closing the panel
  // would not clear it.
  GameLanuch::_instance->isAllShow = false;
  (void)panel;
}

}  // namespace
