// The hamburger, pizza and skewer workshops step by step through their screens: what each
// step waits for, the progress bar, re-choices, the pizza's sauce step and oven, the
// skewer's drop point, filling, stirring and hand-over.
#include <gtest/gtest.h>

#include "FoodWorkshopFixture.h"
#include "game/making/ChooseEntry.h"
#include "game/making/TangHuLuItem.h"
#include "game/progression/GameEvent.h"
#include "game/progression/TaskManager.h"

using namespace testing_support;

namespace {

// Plays each workshop through its real panel and checks the panel's fields, the scene objects, the
// profile and the logged events after each wait. The constructor starts stream 3, a test then
// opens one panel, and every later action goes through the fixture's taps, drags and strokes. Time
// moves only when frames are run, so the waits are part of the checks: some stop inside an
// animation to show that input is refused, others outlast it. Event checks note the log's length
// first and compare only what was added after that.
class FoodWorkshopStepsTest : public FoodWorkshopTest {
 protected:
  FoodWorkshopStepsTest() { StartStream(3); }
  float Progress(MakingPanel* panel) const { return panel->progressBar->fillAmount(); }
  // Reads the numbers logged under one event from index `from` on. Callers pass the size of the
  // log at an earlier moment, so older entries stay out, and the place where that size is taken
  // decides which report comes first in the result.
  std::vector<int> ProgressSteps(const char* event, std::size_t from) {
    std::vector<int> steps;
    auto all = Events(event);
    for (std::size_t i = from; i < all.size(); ++i) steps.push_back(all[i]["mode_level_progress"].get<int>());
    return steps;
  }
  // The 1.6 s lets the old list leave and the new one arrive, so that a following TapEntry meets a
  // list at rest. The pizza's sauce step needs longer, because its spreading comes first.
  void NextAndWait() {
    TapNext();
    RunFor(1.6);
  }
};

// --- the hamburger ----------------------------------------------------------------------

TEST_F(FoodWorkshopStepsTest, TheFirstBunIsTakenAtOnceAndEveryLaterStepWaitsForAChoice) {
  CreateHamburgerPanel* panel = OpenHamburger();
  ASSERT_NE(panel, nullptr);
  RunFor(0.6);
  // No entry has been tapped yet: the first bun in the list is already on the burger, which is why
  // Next is open at step 1.
  EXPECT_EQ(panel->hamburger->bottomId, EntryId(0));
  EXPECT_TRUE(NextTakesTaps());
  for (int step = 2; step <= 7; ++step) {
    SCOPED_TRACE(step);
    NextAndWait();
    ASSERT_EQ(panel->step, step);
    EXPECT_FALSE(NextTakesTaps()) << "nothing chosen yet";
    // Next is tapped with nothing chosen, and the step must stay the same after the wait.
    TapNext();
    RunFor(0.3);
    EXPECT_EQ(panel->step, step);
    TapEntry(FreeEntry());
    RunFor(0.1);
    EXPECT_TRUE(NextTakesTaps());
    // The bar counts the steps left behind, so a choice alone does not move it. At step 2 it
    // stands at 1/7 and at step 7 at 6/7.
    EXPECT_NEAR(Progress(panel), static_cast<float>(step - 1) / 7, 1e-4f);
  }
}

TEST_F(FoodWorkshopStepsTest, AReChosenLayerReplacesThePictureAndOnlyTheLastIsRecorded) {
  WatchAds();  // the second choice is an ad item
  CreateHamburgerPanel* panel = OpenHamburger();
  RunFor(0.6);
  NextAndWait();
  int first = EntryId(FreeEntry()), second = EntryId(1);
  TapEntry(FreeEntry());
  RunFor(0.6);
  TapEntry(1);
  RunFor(0.6);
  EXPECT_EQ(panel->hamburger->meatId, second);
  // If the free entry were entry 1, both taps would choose the same item and the test would show
  // nothing about replacing.
  EXPECT_NE(first, second);
  EXPECT_EQ(panel->hamburger->meat->overrideSprite->name(),
            "Assets/Quobel/UI/Items/game/" + std::to_string(second) + ".png");
  EXPECT_TRUE(Entry(1)->GetComponent<ChooseEntry>()->chooseDi->activeSelf()) << "the highlight moved";
  // The size is taken after both choices and before Next. Growth by exactly one shows that leaving
  // the step writes the record, and that it holds the second item only.
  std::size_t before = Profile().PlayerChooseList().size();
  NextAndWait();
  ASSERT_EQ(Profile().PlayerChooseList().size(), before + 1);
  EXPECT_EQ(Profile().PlayerChooseList().back(), second);
}

TEST_F(FoodWorkshopStepsTest, ASauceIsSqueezedOnThenShowsOnTheBurger) {
  CreateHamburgerPanel* panel = OpenHamburger();
  RunFor(0.6);
  // Three rounds pass steps 2, 3 and 4, and the Next after the loop enters step 5, the sauce.
  for (int i = 0; i < 3; ++i) {
    NextAndWait();
    TapEntry(FreeEntry());
    RunFor(0.5);
  }
  NextAndWait();
  ASSERT_EQ(panel->step, 5);
  int sauce = EntryId(FreeEntry());
  TapEntry(FreeEntry());
  RunFor(0.3);
  Hamburger* ham = panel->hamburger.Get();
  // The squeezing clip is named after the item's id. While it plays the finished sauce picture
  // stays hidden, and 1.8 s after the tap the two have changed places.
  EXPECT_EQ(ham->sauceAnim->GetCurrent(0).animationName, std::to_string(sauce));
  EXPECT_FALSE(ham->sauce->gameObject()->activeSelf());
  RunFor(1.5);
  EXPECT_TRUE(ham->sauce->gameObject()->activeSelf());
  EXPECT_FALSE(ham->sauceAnim->gameObject()->activeSelf());
}

TEST_F(FoodWorkshopStepsTest, AFinishedBurgerIsKeptAndCountedAndTheStepsAreReported) {
  CreateHamburgerPanel* panel = OpenHamburger();
  // The count is taken after the panel has opened, so the expected 22 to 29 are the reports made
  // from here on.
  std::size_t from = Events("game_progress").size();
  RunFor(0.6);
  // The pointer is taken now because the panel is closed by the end. The later checks need this
  // very object, not a copy of it.
  engine::GameObject* burger = panel->hamburger->gameObject();
  // Six rounds lead from step 1 to the choice at step 7. The bar then shows 6/7, and only the
  // seventh Next fills it.
  for (int i = 0; i < 6; ++i) {
    NextAndWait();
    TapEntry(FreeEntry());
    RunFor(1.6);
  }
  EXPECT_NEAR(Progress(panel), 6.0f / 7, 1e-4f);
  TapNext();
  RunFor(0.4);
  EXPECT_NEAR(Progress(panel), 1, 1e-4f);
  RunFor(1.2);
  EXPECT_FALSE(Panels().IsOpenPanel("CreateHamburgerPanel"));
  ASSERT_TRUE(Panels().IsOpenPanel("CreateCompletePanel"));
  EXPECT_EQ(Profile().createHamNode.Get(), burger);
  // The kept burger is hidden and hangs under CanvasEffect, outside the panel that made it.
  EXPECT_FALSE(burger->activeSelf());
  EXPECT_EQ(burger->parent(), Find("CanvasRoot/CanvasEffect"));
  EXPECT_TRUE(Profile().createHam);
  // Stays 0 when the daily tasks hold none of this type, so the check for 1 also requires that
  // such a task is there.
  int made = 0;
  for (auto& [id, task] : TaskManager::Instance().DailyTaskDict())
    if (task.type == static_cast<int>(DailyTaskType::CreateHam)) made = task.currentValue;
  EXPECT_EQ(made, 1);
  EXPECT_EQ(ProgressSteps("game_progress", from), (std::vector<int>{22, 23, 24, 25, 26, 27, 28, 29}));
}

// --- the pizza --------------------------------------------------------------------------

TEST_F(FoodWorkshopStepsTest, TheDoughMustBeRolledBeforeTheFirstNext) {
  // Taken before the panel opens, so the report 31 is included. The oven test takes it after
  // opening and its list begins at 32.
  std::size_t from = Events("game_continue").size();
  CreatePizzaPanel* panel = OpenPizza();
  ASSERT_NE(panel, nullptr);
  RunFor(0.6);
  EXPECT_FALSE(NextTakesTaps());
  EXPECT_FALSE(Node("bg/chooseView")->activeSelf()) << "no list for the dough";
  TapObject(engine(), panel_ + "/bg/capNode/CreatePizzaItem/miantuan");
  RunFor(0.5);
  EXPECT_FALSE(NextTakesTaps()) << "still rolling";
  RunFor(1.6);
  EXPECT_TRUE(NextTakesTaps());
  EXPECT_EQ(ProgressSteps("game_continue", from), (std::vector<int>{31, 32}));
}

TEST_F(FoodWorkshopStepsTest, TheSauceStepSpreadsItWithoutMovingTheBarAndTheCheeseMovesItToThreeSevenths) {
  CreatePizzaPanel* panel = OpenPizza();
  RunFor(0.6);
  TapObject(engine(), panel_ + "/bg/capNode/CreatePizzaItem/miantuan");
  RunFor(2.1);
  NextAndWait();
  ASSERT_EQ(panel->step, 1);
  EXPECT_NEAR(Progress(panel), 1.0f / 7, 1e-4f);
  // The list slides out for the spreading and back in for the cheese. Its resting x is noted here
  // so that any drift after the round trip shows up.
  const float listX = Node("bg/chooseView")->transform()->localPosition().x;
  TapEntry(FreeEntry());
  RunFor(1);
  TapNext();
  RunFor(0.4);
  EXPECT_EQ(panel->step, 1) << "spreading";
  RunFor(2);
  ASSERT_EQ(panel->step, 2);
  // Entering step 2 leaves the bar at 1/7. Leaving it after the cheese goes straight to 3/7, so
  // 2/7 is not shown at either point.
  EXPECT_NEAR(Progress(panel), 1.0f / 7, 1e-4f);
  EXPECT_TRUE(panel->pizza->jiangliao->gameObject()->activeSelf());
  EXPECT_FLOAT_EQ(Node("bg/chooseView")->transform()->localPosition().x, listX);
  TapEntry(FreeEntry());
  RunFor(1);
  NextAndWait();
  EXPECT_NEAR(Progress(panel), 3.0f / 7, 1e-4f);
}

TEST_F(FoodWorkshopStepsTest, ASpreadEndingBeforeTheListHasLeftStillBringsTheListBackInPlace) {
  CreatePizzaPanel* panel = OpenPizza();
  RunFor(0.6);
  TapObject(engine(), panel_ + "/bg/capNode/CreatePizzaItem/miantuan");
  RunFor(2.1);
  NextAndWait();
  const float listX = Node("bg/chooseView")->transform()->localPosition().x;
  int sauce = EntryId(FreeEntry());
  TapEntry(FreeEntry());
  RunFor(1);
  TapNext();
  // As a very short spreading clip would: done while the list is still sliding out.
  RunFor(0.1);
  // Calls the handler by hand with the spreading clip's name, the sauce id plus "_B", only 0.1 s
  // after Next. The step may not change at that moment, because the list is still on its way out.
  panel->pizza->OnAnimEnd({0, std::to_string(sauce) + "_B", false});
  EXPECT_EQ(panel->step, 1);
  RunFor(2);
  // Exactly 2: the early end is not lost, and the step is not advanced twice.
  EXPECT_EQ(panel->step, 2);
  EXPECT_FLOAT_EQ(Node("bg/chooseView")->transform()->localPosition().x, listX);
}

TEST_F(FoodWorkshopStepsTest, TheOvenTakesOneTapOnceItHasClosedAndThePizzaIsKeptAtZero) {
  CreatePizzaPanel* panel = OpenPizza();
  std::size_t from = Events("game_continue").size();
  RunFor(0.6);
  TapObject(engine(), panel_ + "/bg/capNode/CreatePizzaItem/miantuan");
  RunFor(2.1);
  NextAndWait();
  // The four rounds are sauce, cheese, topping and seasoning, leading from step 1 to step 5. The
  // sauce round waits 2.6 s for the spreading and the list's return. The last waits only 0.6 s, to
  // stop while the oven is still moving.
  for (int i = 0; i < 4; ++i) {
    TapEntry(FreeEntry());
    RunFor(1.7);
    TapNext();
    // The next list in place before its choice; the oven only just entered.
    RunFor(i == 0 ? 2.6 : i == 3 ? 0.6 : 1.6);
  }
  ASSERT_EQ(panel->step, 5);
  auto* oven = panel->kaoxiangBtn.Get();
  EXPECT_FALSE(oven->IsInteractable()) << "the oven is still coming in";
  // This tap comes too early and must have no effect. The button is still closed about 1.8 s after
  // Next and open about 2.2 s after it.
  TapObject(engine(), panel_ + "/bg/kaoNode/kaoxiangBtn");
  RunFor(1.2);
  EXPECT_FALSE(oven->IsInteractable());
  RunFor(0.4);
  ASSERT_TRUE(oven->IsInteractable());
  // The pizza now hangs under the oven's node. It has to be moved back to capNode before that node
  // leaves, which the checks after baking confirm.
  EXPECT_EQ(panel->pizza->transform()->parent(), panel->kaoNode->transform());
  TapObject(engine(), panel_ + "/bg/kaoNode/kaoxiangBtn");
  EXPECT_FALSE(oven->IsInteractable());
  // A second tap right after the first must not start another baking. The count of report 37 at
  // the end would be 2 if it did.
  TapObject(engine(), panel_ + "/bg/kaoNode/kaoxiangBtn");
  EXPECT_FALSE(NextTakesTaps());
  RunFor(3.5);
  EXPECT_TRUE(NextTakesTaps());
  RunFor(0.6);
  EXPECT_EQ(panel->pizza->transform()->parent(), panel->capNode.Get()) << "back on the counter, not gone with the oven";
  EXPECT_NEAR(panel->pizza->transform()->localScale().x, 1, 1e-3f);
  EXPECT_EQ(panel->pizza->mianbing->sprite->name(), CreatePizzaItem::kBakedCrust);
  engine::GameObject* pizza = panel->pizza->gameObject();
  NextAndWait();
  ASSERT_EQ(panel->step, 6);
  EXPECT_FALSE(NextTakesTaps()) << "cutting";
  RunFor(2);
  ASSERT_TRUE(NextTakesTaps());
  TapNext();
  RunFor(1.6);
  ASSERT_TRUE(Panels().IsOpenPanel("CreateCompletePanel"));
  EXPECT_EQ(Profile().createPizzaNode.Get(), pizza);
  // Position zero means the pizza sits exactly on whatever parent it is given, with no offset left
  // over from the workshop.
  EXPECT_EQ(pizza->transform()->localPosition(), (engine::Vector3{0, 0, 0}));
  auto steps = ProgressSteps("game_continue", from);
  EXPECT_EQ(std::count(steps.begin(), steps.end(), 37), 1) << "baked once";
  EXPECT_EQ(steps, (std::vector<int>{32, 33, 34, 35, 36, 37, 38, 39}));
}

// --- the candied-fruit skewer -----------------------------------------------------------

TEST_F(FoodWorkshopStepsTest, AFruitLetGoWithinAHundredOfTheDropPointIsTakenAndFartherIsNot) {
  CreateTangHuLuPanel* panel = OpenSkewer();
  ASSERT_NE(panel, nullptr);
  RunFor(0.6);
  engine::GameObject* stick = panel->skewer->gameObject();
  // One unit inside the limit of 100, and the later drag at 101 is one unit outside. The stick has
  // one child of its own, so 2 means one fruit was taken.
  DragFruit(0, {99, 0});
  EXPECT_EQ(stick->ChildCount(), 2) << "taken: on the stick";
  EXPECT_FALSE(panel->dragFruit);
  RunFor(1.8);  // at rest: the stick takes the next fruit
  DragFruit(0, {101, 0});
  EXPECT_EQ(stick->ChildCount(), 2);
  EXPECT_FALSE(panel->dragFruit);
  // A refused fruit must not stay behind under the panel. It is looked up by its object name,
  // "THL" followed by the item's id.
  EXPECT_EQ(panel->panelTransform->gameObject()->Find("THL" + std::to_string(EntryId(0))), nullptr) << "destroyed";
}

TEST_F(FoodWorkshopStepsTest, FullOnceTheListLeavesAndNoMoreFruitsAreTaken) {
  CreateTangHuLuPanel* panel = OpenSkewer();
  std::size_t from = Events("game_progress").size();
  RunFor(0.6);
  int dropped = FillSkewer(panel);
  // FillSkewer gives up after 8 drops. Stopping at 5 with five uncoated fruits means that no drop
  // was refused.
  EXPECT_EQ(dropped, 5);
  ASSERT_TRUE(panel->skewerFull);
  EXPECT_EQ(panel->skewer->uncoatedCount, 5);
  EXPECT_EQ(panel->progressCount, 1);
  // A drag starting now (the list is gone, but its entry could still be pressed) takes nothing.
  SendGameEvent<GameEvent::OnBobaStartDrag>(41001, engine::Vector3{540, 1300, 0});
  EXPECT_FALSE(panel->dragFruit);
  RunFor(1);
  // Five fruits and the stick's own child make 6.
  EXPECT_EQ(panel->skewer->gameObject()->ChildCount(), 6) << "no fruit after full";
  RunFor(3.5);
  EXPECT_FALSE(Node("bg/chooseView")->activeSelf());
  EXPECT_TRUE(Node("bg/createBg")->activeSelf());
  EXPECT_TRUE(panel->sugarBtn->IsInteractable());
  // Once the pot stage is reached, the fruits no longer hold a physics body.
  for (auto* fruit : panel->skewer->Fruits()) EXPECT_FALSE(fruit->body);
  // Five fruits lead to a single report, made for the filled skewer and not for each fruit.
  EXPECT_EQ(ProgressSteps("game_progress", from), (std::vector<int>{53}));
}

TEST_F(FoodWorkshopStepsTest, StirringInsideItsRangeCoatsOneFruitPerQuarterTurnAndTheLastHandsItOver) {
  CreateTangHuLuPanel* panel = OpenSkewer();
  RunFor(0.6);
  FillSkewer(panel);
  RunFor(3.5);
  TapPot("guo/sugarBtn");
  RunFor(3.8);
  ASSERT_TRUE(panel->waterBtn->IsInteractable());
  TapPot("guo/waterBtn");
  RunFor(2.6);
  ASSERT_TRUE(Node("bg/createBg/zaotai/startEd")->activeSelf());
  TapPot("zaotai/startEd");
  RunFor(5.6);
  ASSERT_TRUE(panel->stirring);
  // The full skewer counted 1, then sugar, water and fire added one each.
  EXPECT_EQ(panel->progressCount, 4);
  CreateTangHuItem* skewer = panel->skewer.Get();
  EXPECT_FLOAT_EQ(skewer->transform()->localEulerZ(), 180);
  // Five strokes of 18 degrees each, inside the range: one coating.
  Stir(5, 60);
  // Five strokes of 18 degrees add up to 90, a quarter turn, which coats one of the five fruits.
  EXPECT_EQ(skewer->uncoatedCount, 4);
  // Against the end of the range: no coating however long it is pushed.
  Stir(1, 900);
  float pushed = panel->stirAccum;
  // Stirring starts at 180 and is held at 210. At 18 degrees for 60 pixels, a stroke of 900 would
  // otherwise turn it by 270.
  EXPECT_FLOAT_EQ(skewer->transform()->localEulerZ(), 210);
  // Pushes on by hand in the same direction, 20 moves of 30 pixels. Those 600 pixels would be 180
  // degrees, or two coatings, if movement against the end counted. The unchanged stirAccum shows
  // that only real turning is added.
  engine().input().InjectPointerDown(0, {100, 900});
  Frame();
  for (int i = 1; i <= 20; ++i) {
    engine().input().InjectPointerMove(0, {100.0f + 30 * i, 900});
    Frame();
  }
  engine().input().InjectPointerUp(0, {700, 900});
  Frame();
  EXPECT_FLOAT_EQ(panel->stirAccum, pushed);
  EXPECT_EQ(skewer->uncoatedCount, 4);
  // Four more coatings finish it.
  for (int i = 0; i < 4 && skewer->uncoatedCount > 0; ++i) Stir(10, 60);
  // The loop before this stops as soon as nothing is left to coat, so no stroke follows the one
  // that hands the skewer over.
  EXPECT_EQ(skewer->uncoatedCount, 0);
  RunFor(1.6);
  ASSERT_TRUE(Panels().IsOpenPanel("CreateCompletePanel"));
  EXPECT_EQ(Profile().createTHLNode.Get(), skewer->gameObject());
  EXPECT_EQ(skewer->transform()->localPosition(), (engine::Vector3{0, 0, 0}));
  EXPECT_FALSE(skewer->gameObject()->activeSelf());
}

}  // namespace
