// Taps a hurried player makes in the workshops: on a list while it slides, on next before
// the new list is there, twice on a choice whose animation runs, on an ad entry just before
// its list leaves. None of them may choose for a step it was not offered for, lose what an
// ad paid for, or leave the player without a way on.
#include <gtest/gtest.h>

#include "FoodWorkshopFixture.h"
#include "Required.h"
#include "StreamRoomFixture.h"
#include "game/making/ChooseEntry.h"
#include "game/progression/DailyTaskType.h"
#include "game/progression/TaskManager.h"

using namespace testing_support;

namespace {

enum class Kind { Tea, Hamburger, Pizza, Skewer };

std::string NameOf(Kind kind) {
  switch (kind) {
    case Kind::Tea: return "Tea";
    case Kind::Hamburger: return "Hamburger";
    case Kind::Pizza: return "Pizza";
    default: return "Skewer";
  }
}

class WorkshopTapSafetyTest : public FoodWorkshopTest, public testing::WithParamInterface<Kind> {
 protected:
  WorkshopTapSafetyTest() { StartStream(3); }

  // The workshop open on a step whose choice is made and whose next is lit: the tea's cup,
  // the burger's bottom bun, the pizza's sauce. The skewer has no next: its fruit list.
  MakingPanel* Ready() {
    MakingPanel* panel = nullptr;
    switch (GetParam()) {
      case Kind::Tea:
        panel_ = kPanel;
        next_ = kNext;
        panel = OpenTea();
        RunFor(0.6);
        break;
      case Kind::Hamburger:
        panel = OpenHamburger();
        RunFor(0.6);
        break;
      case Kind::Pizza:
        panel = OpenPizza();
        RunFor(0.6);
        TapObject(engine(), panel_ + "/bg/capNode/CreatePizzaItem/miantuan");
        RunFor(2.1);
        TapNext();
        RunFor(1.6);
        TapEntry(FreeEntry());
        RunFor(1);
        break;
      case Kind::Skewer:
        panel = OpenSkewer();
        RunFor(0.6);
        break;
    }
    MakingPanel& ready = testing_support::Required(panel, "the workshop");
    if (GetParam() != Kind::Skewer) {
      EXPECT_TRUE(NextTakesTaps());
    }
    home_ = ListX();
    return &ready;
  }
  float ListX() const { return Node("bg/chooseView")->transform()->localPosition().x; }
  // What the player has put in for the step after the ready one (0: nothing yet).
  int NextStepChoice(MakingPanel* panel) const {
    switch (GetParam()) {
      case Kind::Tea: {
        Cup* cup = dynamic_cast<CreateQuobelPanel*>(panel)->cup.Get();
        return cup ? cup->bobaNode->gameObject()->ChildCount() : 0;
      }
      case Kind::Hamburger: return dynamic_cast<CreateHamburgerPanel*>(panel)->hamburger->meatId;
      case Kind::Pizza: return dynamic_cast<CreatePizzaPanel*>(panel)->pizza->zhishiId;
      default: return 0;
    }
  }
  // The next step's choice made the way its list offers it.
  void ChooseOnNextStep() {
    if (GetParam() == Kind::Tea) {
      DragEntryIntoCup(FreeEntry());
    } else {
      TapEntry(FreeEntry());
    }
    RunFor(0.8);
  }
  // A tap where entry `index` stands this very moment, wherever its list is.
  void TapEntryWhereItIs(int index) { TapAt(engine(), CentreOf(Entry(index))); }
  int FirstAdEntry() const {
    for (int i = 0; i < EntryCount(); ++i) {
      auto* entry = Entry(i)->GetComponent<ChooseEntry>();
      if (entry->adsNode->activeSelf() && !entry->lockNode->activeSelf()) return i;
    }
    ADD_FAILURE() << "no ad entry open to this player";
    return 0;
  }
  static int UnlockMaterialDone() {
    for (auto& [id, task] : TaskManager::Instance().DailyTaskDict())
      if (task.type == static_cast<int>(DailyTaskType::UnlockMaterial)) return task.currentValue;
    return -1;
  }

  float home_ = 0;
};

using WorkshopWithNextTest = WorkshopTapSafetyTest;

class SkewerTapSafetyTest : public FoodWorkshopTest {
 protected:
  SkewerTapSafetyTest() { StartStream(3); }
};

// The bun tapped as its list slides out used to be taken as the patty and light next; a
// second next then skipped the patty step and left the list off screen for good.
TEST_P(WorkshopWithNextTest, TapsOnASlidingListAndAnEarlyNextLeaveTheNextStepToBeChosen) {
  MakingPanel* panel = Ready();
  const int step = panel->step;
  TapNext();
  for (int i = 0; i < 6; ++i) {
    RunFor(0.15);
    if (EntryCount() > 0) TapEntryWhereItIs(0);
    TapNext();
  }
  RunFor(3.5);
  EXPECT_EQ(panel->step, step + 1);
  EXPECT_FLOAT_EQ(ListX(), home_) << "the list is back in place";
  EXPECT_EQ(NextStepChoice(panel), 0) << "nothing was chosen for the step the taps were not offered";
  EXPECT_FALSE(NextTakesTaps()) << "next waits for this step's choice";
  ASSERT_GT(EntryCount(), 0);
  ChooseOnNextStep();
  EXPECT_NE(NextStepChoice(panel), 0);
  EXPECT_TRUE(NextTakesTaps());
}

INSTANTIATE_TEST_SUITE_P(Workshops, WorkshopWithNextTest, testing::Values(Kind::Tea, Kind::Hamburger, Kind::Pizza),
                         [](const auto& p) { return NameOf(p.param); });

// An ad entry tapped, and the list gone (the step moved on, or the skewer filled) before the
// ad ended: the item the ad paid for is unlocked once, and nothing is chosen with it.
TEST_P(WorkshopTapSafetyTest, AnAdEntryTappedAsItsListLeavesUnlocksItsItemOnceTheAdEnds) {
  FakeAdPlatform* ads = &FakeAdPlatform::Install(FakeAdPlatform::Offer::Held);
  MakingPanel* panel = Ready();
  const int step = panel->step;
  const int ad = FirstAdEntry();
  const int item = EntryId(ad);
  ASSERT_FALSE(Profile().IsItemUnlock(item));
  const int unlocks = UnlockMaterialDone();
  ShowEntry(ad);
  TapEntryWhereItIs(ad);
  ASSERT_EQ(ads->rewardShows, 1) << "the ad is on";
  if (GetParam() == Kind::Skewer) {
    FillSkewer(dynamic_cast<CreateTangHuLuPanel*>(panel));
    RunFor(1);
  } else {
    TapNext();
    RunFor(3.5);
    ASSERT_EQ(panel->step, step + 1);
  }
  ads->EndReward(true);
  RunFor(0.5);
  EXPECT_TRUE(Profile().IsItemUnlock(item));
  EXPECT_EQ(std::count(Profile().UnlockList().begin(), Profile().UnlockList().end(), item), 1);
  EXPECT_EQ(UnlockMaterialDone(), unlocks + 1);
  EXPECT_EQ(NextStepChoice(panel), 0) << "the unlocked item is not put into the step after";
}

using WorkshopBusyStepTest = WorkshopTapSafetyTest;

// While the burger's sauce is squeezed on, or the pizza's sauce ladled on, a second sauce is
// not taken (it used to restart the animation under the first); once the first has ended, a
// new choice replaces it.
TEST_P(WorkshopBusyStepTest, ASecondChoiceWhileTheFirstOnesAnimationRunsWaitsForItsEnd) {
  WatchAds();  // the other sauce is an ad's, unlocked at its tap
  MakingPanel* panel = Ready();
  auto sauce = [&]() -> int {
    if (GetParam() == Kind::Hamburger) return dynamic_cast<CreateHamburgerPanel*>(panel)->hamburger->sauceId;
    return dynamic_cast<CreatePizzaPanel*>(panel)->pizza->jiangliaoId;
  };
  auto tapItem = [&](int id) {
    for (int i = 0; i < EntryCount(); ++i)
      if (EntryId(i) == id) TapEntry(i);
  };
  if (GetParam() == Kind::Hamburger) {
    for (int i = 0; i < 3; ++i) {
      TapNext();
      RunFor(1.6);
      TapEntry(FreeEntry());
      RunFor(0.5);
    }
    TapNext();
    RunFor(1.6);
    ASSERT_EQ(panel->step, 5);
  }
  // The pizza's ready sauce is on already: its other sauce goes first.
  int first = EntryId(FreeEntry()), second = EntryId(FirstAdEntry());
  if (GetParam() == Kind::Pizza) std::swap(first, second);
  tapItem(first);
  RunFor(0.2);
  tapItem(second);
  RunFor(0.2);
  EXPECT_EQ(sauce(), first) << "the second tap came while the first sauce went on";
  RunFor(1.5);
  tapItem(second);
  RunFor(0.2);
  EXPECT_EQ(sauce(), second);
  EXPECT_TRUE(NextTakesTaps());
}

INSTANTIATE_TEST_SUITE_P(Workshops, WorkshopBusyStepTest, testing::Values(Kind::Hamburger, Kind::Pizza),
                         [](const auto& p) { return NameOf(p.param); });

INSTANTIATE_TEST_SUITE_P(Workshops, WorkshopTapSafetyTest,
                         testing::Values(Kind::Tea, Kind::Hamburger, Kind::Pizza, Kind::Skewer),
                         [](const auto& p) { return NameOf(p.param); });

// Fruits dragged on faster than they fall used to pile up past the top of the stick (seven
// on a stick for five): a fruit is taken only once the one before it has come to rest.
TEST_F(SkewerTapSafetyTest, FruitsDroppedInQuickSuccessionStillFillTheStickToItsTop) {
  CreateTangHuLuPanel* panel = OpenSkewer();
  RunFor(0.6);
  for (int i = 0; i < 60 && !panel->skewerFull; ++i) {
    DragFruit(i % 3);
    RunFor(0.05);
  }
  ASSERT_TRUE(panel->skewerFull);
  RunFor(0.5);
  EXPECT_EQ(panel->skewer->Fruits().size(), 5u) << "as many as fruits dropped one by one";
  EXPECT_EQ(panel->skewer->uncoatedCount, 5);
}

}  // namespace
