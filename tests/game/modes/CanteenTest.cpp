// The canteen from the main screen: the two belts and their wrap, plating and buying (with
// the faults of a double tap, a total read from a label, and a full plate), the eating scene's
// rewards and end popup, and a whole visit through the real screens checked on disk.
#include <gtest/gtest.h>

#include <algorithm>

#include "ModesFixture.h"
#include "Required.h"
#include "UiInput.h"
#include "config/GameTableManager.h"
#include "engine/Engine.h"
#include "engine/assets/Texture2D.h"
#include "engine/physics/Collider2D.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/modes/CanteenEatPanel.h"
#include "game/modes/CanteenFoodItem.h"
#include "game/modes/CanteenPanel.h"
#include "game/modes/FoodType.h"
#include "game/progression/GameEvent.h"
#include "game/progression/GameLanuch.h"
#include "game/progression/GameMainManager.h"

using testing_support::ModesTest;
using testing_support::Required;

namespace {

// Opens the canteen from the main screen and acts on whatever dishes the moving belts bring by.
// Because the belts decide which dishes get plated, the tests take ids from the dishes as they tap
// them and work out prices and rewards from the config table instead of fixed sums. Dishes are
// tapped at their current screen position, so each tap goes through the real input path.
class CanteenTest : public ModesTest {
 protected:
  void OpenCanteen(int money = 2000) {
    LaunchPlayer(4, money);
    TapIn("MainPanel", "bg/bottomNode/canteenBtn");
    ASSERT_TRUE(WaitForPanel("CanteenPanel"));
    Frame();
  }
  CanteenPanel& Canteen() {
    return Required(dynamic_cast<CanteenPanel*>(Panels().GetPanel("CanteenPanel")), "the canteen");
  }
  // Lists the dishes in child order, which is the belt's own order: the front dish comes first,
  // and one that goes round moves to the end. The list is a snapshot, so it has to be fetched
  // again after the belt has run.
  std::vector<CanteenFoodItem*> Belt(int belt) {
    std::vector<CanteenFoodItem*> items;
    engine::GameObject* foods = (belt == 1 ? Canteen().belt1Foods : Canteen().belt2Foods).Get();
    for (int i = 0; i < foods->ChildCount(); ++i) items.push_back(foods->GetChild(i)->GetComponent<CanteenFoodItem>());
    return items;
  }
  // A dish of the belt well inside the screen, shown.
  CanteenFoodItem* OnScreen(int belt, int skip = 0) {
    for (auto* item : Belt(belt)) {
      // The skip is counted down only for dishes that pass the other tests, since && stops at the
      // first false one. With skip 1 the second visible dish is answered; a dish already plated is
      // inactive and never counts. Null means no dish fits at this moment.
      const float x = item->transform()->position().x;
      if (item->gameObject()->activeSelf() && x > -330 && x < 330 && skip-- == 0) return item;
    }
    return nullptr;
  }
  // The screen point is worked out at the moment of the tap, as the belt keeps moving the dish.
  void TapDish(CanteenFoodItem* item) {
    ASSERT_NE(item, nullptr);
    testing_support::TapAt(engine(), testing_support::ScreenPointOf(item->dish.Get()));
  }
  std::string Shown(const std::string& path) {
    auto* label = In("CanteenPanel", path)->GetComponent<engine::Text>();
    return label->text;
  }
  int PriceOf(int id) { return GameTableManager::Instance().foodRestConfig->GetFoodrestaurantExcelItem(id)->eatMoney; }
  int RewardOf(int id) { return GameTableManager::Instance().foodRestConfig->GetFoodrestaurantExcelItem(id)->reward; }
  // Plates three dishes and answers their ids.
  std::vector<int> PlateThree() {
    std::vector<int> ids;
    // Takes the dishes from belts 1, 2 and 1, so the middle one comes from belt 2, which the
    // removal test relies on.
    for (int belt : {1, 2, 1}) {
      CanteenFoodItem* item = OnScreen(belt);
      ids.push_back(item->id);
      TapDish(item);
      // Lets the dish finish its flight to the plate before the next tap.
      RunFor(0.6);
    }
    return ids;
  }
};

TEST_F(CanteenTest, EachBeltHoldsItsDishesInTableOrderFiftyUnitsApart) {
  OpenCanteen();
  std::vector<int> belt1, belt2;
  // The expected order is that of the table, split by eatLocation; a row with any value other than
  // 1 or 2 belongs to neither belt.
  for (auto& row : GameTableManager::Instance().foodRestConfig->items)
    if (row->eatLocation == 1) belt1.push_back(row->id);
    else if (row->eatLocation == 2) belt2.push_back(row->id);
  auto ids = [](const std::vector<CanteenFoodItem*>& items) {
    std::vector<int> out;
    for (auto* item : items) out.push_back(item->id);
    return out;
  };
  EXPECT_EQ(ids(Belt(1)), belt1);
  EXPECT_EQ(ids(Belt(2)), belt2);
  for (int belt : {1, 2}) {
    auto items = Belt(belt);
    for (std::size_t i = 1; i < items.size(); ++i) {
      // Positions are centres, so the distance is half of each width plus the 50 between the
      // edges: widths of 200 and 160 would give 100 + 50 + 80 = 230. Belt 1 runs to the right with
      // its front dish leading, so each next dish lies further left and the distance is negative;
      // belt 2 is the mirror image.
      const float gap = items[i - 1]->GetSizeX() / 2 + 50 + items[i]->GetSizeX() / 2;
      const float dx = items[i]->transform()->localPosition().x - items[i - 1]->transform()->localPosition().x;
      EXPECT_NEAR(dx, belt == 1 ? -gap : gap, 4) << "belt " << belt << " item " << i;
    }
  }
  EXPECT_EQ(Shown("bg/Image (1)/getNum"), "0/3");
  EXPECT_EQ(Shown("bg/moneyNode/num"), "2000");
  EXPECT_FALSE(Canteen().buyBtn->interactable);
  // The belt dishes cannot be eaten there.
  for (auto* item : Belt(1)) EXPECT_FALSE(item->dish->GetComponent<FoodType>()->enabled());
}

TEST_F(CanteenTest, TheBeltsRunOppositeWaysAndADishGoesRoundToTheFarEnd) {
  OpenCanteen();
  CanteenFoodItem* first1 = Belt(1).front();
  CanteenFoodItem* first2 = Belt(2).front();
  const float x1 = first1->transform()->localPosition().x;
  const float x2 = first2->transform()->localPosition().x;
  RunFor(1);
  EXPECT_NEAR(first1->transform()->localPosition().x - x1, 200, 8);
  EXPECT_NEAR(first2->transform()->localPosition().x - x2, -200, 8);
  // Run until the front dish of belt 1 reaches 600 and goes round.
  ASSERT_TRUE(RunUntil([&] { return Belt(1).back() == first1; }, 10));
  auto belt = Belt(1);
  CanteenFoodItem* before = belt[belt.size() - 2];
  // A dish that goes round is set against its neighbour without the 50 units used in the first
  // layout, so only the two half widths count here.
  EXPECT_NEAR(first1->transform()->localPosition().x,
              before->transform()->localPosition().x - (before->GetSizeX() / 2 + first1->GetSizeX() / 2), 4)
      << "edge to edge with its new neighbour";
  ASSERT_TRUE(RunUntil([&] { return Belt(2).back() == first2; }, 10));
  EXPECT_GT(first2->transform()->localPosition().x, 600) << "gone round to the far right";
  // The strips go round too: the belt never runs out.
  engine::GameObject* strips = Canteen().belt1Strips.Get();
  // Long enough for strips to go round as well; a belt whose strips only slid away would leave one
  // side bare.
  RunFor(6);
  float left = 1e9f, right = -1e9f;
  for (int i = 0; i < strips->ChildCount(); ++i) {
    left = std::min(left, strips->GetChild(i)->transform()->localPosition().x);
    right = std::max(right, strips->GetChild(i)->transform()->localPosition().x);
  }
  // The strips are 1003 wide and placed by their centres, so the outermost edges are half a width
  // beyond the outermost centres. They must reach past -540 and 540; gaps between strips are not
  // measured here.
  EXPECT_LT(left - 1003.0f / 2, -540);
  EXPECT_GT(right + 1003.0f / 2, 540);
}

TEST_F(CanteenTest, ThreePlatedDishesMakeTheTotalAndAFourthTapChangesNothing) {
  OpenCanteen();
  std::vector<int> ids;
  for (int n = 0; n < 3; ++n) {
    EXPECT_FALSE(Canteen().buyBtn->interactable) << "gray with " << n << " dishes";
    CanteenFoodItem* item = OnScreen(n == 1 ? 2 : 1);
    ids.push_back(item->id);
    TapDish(item);
    EXPECT_FALSE(item->gameObject()->activeSelf()) << "the tapped dish leaves its belt";
    RunFor(0.6);
  }
  EXPECT_EQ(Canteen().chosenIds, ids);
  EXPECT_EQ(Shown("bg/Image (1)/getNum"), "3/3");
  // The label has to show the sum of the table prices of these three dishes.
  EXPECT_EQ(Shown("bg/buyBtn/price"), std::to_string(PriceOf(ids[0]) + PriceOf(ids[1]) + PriceOf(ids[2])));
  EXPECT_TRUE(Canteen().buyBtn->interactable);
  // One child in each place shows that the dishes were spread out and not stacked in the first
  // place.
  for (int k = 0; k < 3; ++k) EXPECT_EQ(Canteen().plate->GetChild(k)->ChildCount(), 1);

  CanteenFoodItem* fourth = OnScreen(2);
  TapDish(fourth);
  EXPECT_TRUE(fourth->gameObject()->activeSelf()) << "a full plate takes no fourth dish";
  EXPECT_EQ(Canteen().chosenIds.size(), 3u);
}

TEST_F(CanteenTest, RemovingTheMiddleDishFreesItsPlaceForTheNextOne) {
  OpenCanteen();
  std::vector<int> ids = PlateThree();
  engine::GameObject* middle = Canteen().plate->GetChild(1)->GetChild(0);
  // The belt dish is only hidden while its copy stands on the plate. It is fetched before the tap,
  // because the removal closes up the list and index 1 would then name the third dish.
  CanteenFoodItem* back = Canteen().chosenItems[1].Get();
  testing_support::TapAt(engine(), testing_support::ScreenPointOf(middle));
  EXPECT_EQ(Canteen().plate->GetChild(1)->ChildCount(), 0);
  // The list closes up but the plate does not: the third dish is now second in chosenIds and still
  // stands in the third place. An index into one is therefore no index into the other.
  EXPECT_EQ(Canteen().chosenIds, (std::vector<int>{ids[0], ids[2]}));
  EXPECT_TRUE(back->gameObject()->activeSelf());
  EXPECT_EQ(back->transform()->localScale().x, 0) << "it grows back onto its belt";
  RunFor(0.4);
  EXPECT_NEAR(back->transform()->localScale().x, 1, 0.01);
  EXPECT_EQ(Shown("bg/Image (1)/getNum"), "2/3");
  EXPECT_FALSE(Canteen().buyBtn->interactable);
  // The removed dish is back on belt 2, so one visible dish is passed over to reach another.
  CanteenFoodItem* next = OnScreen(2, 1);
  TapDish(next);
  EXPECT_EQ(Canteen().plate->GetChild(1)->ChildCount(), 1) << "the first free place is used";
}

TEST_F(CanteenTest, APlatedDishTappedDuringItsFlightGoesBack) {
  OpenCanteen();
  CanteenFoodItem* item = OnScreen(1);
  TapDish(item);
  // The copy belongs to its place from the moment of the tap, not from its landing, which is why
  // it can be found and tapped in mid-flight.
  engine::GameObject* copy = Canteen().plate->GetChild(0)->GetChild(0);
  Frames(4);  // still flying
  testing_support::TapAt(engine(), testing_support::ScreenPointOf(copy));
  EXPECT_TRUE(item->gameObject()->activeSelf());
  EXPECT_TRUE(Canteen().chosenIds.empty());
  EXPECT_EQ(Canteen().plate->GetChild(0)->ChildCount(), 0);
}

// The buy button pays once, however fast it is tapped again, the total of the chosen dishes
// whatever the price label says, and the eating scene gets the dishes chosen at that moment.
TEST_F(CanteenTest, BuyingChargesTheChosenDishesOnceAndOpensTheEatingScene) {
  OpenCanteen(5000);
  std::vector<int> ids = PlateThree();
  const int total = PriceOf(ids[0]) + PriceOf(ids[1]) + PriceOf(ids[2]);
  // A false price on the label: a purchase that read its total from there would take 1 instead of
  // the real sum.
  In("CanteenPanel", "bg/buyBtn/price")->GetComponent<engine::Text>()->SetText("1");
  Canteen().OnClickBuy();
  // The direct calls go past the button's inert state, so the handler itself has to refuse the
  // repeat; the tap after them tries the ordinary way too.
  Canteen().OnClickBuy();
  TapIn("CanteenPanel", "bg/buyBtn");
  EXPECT_EQ(Money(), 5000 - total);
  // Reported with the payment, one spending per dish, before the eating scene opens.
  int reported = 0;
  for (auto& e : Events("item_cost")) reported += e["item_number"].get<int>();
  EXPECT_EQ(reported, total);
  EXPECT_EQ(Events("item_cost").size(), 3u);
  EXPECT_FALSE(Canteen().buyBtn->interactable);
  // Changes after the purchase do not reach the eating scene.
  Canteen().chosenIds.push_back(1);
  ASSERT_TRUE(WaitForPanel("CanteenEatPanel"));
  EXPECT_FALSE(Panels().IsOpenPanel("CanteenPanel"));
  auto* eat = dynamic_cast<CanteenEatPanel*>(Panels().GetPanel("CanteenEatPanel"));
  // The id pushed after the purchase is missing here, so the scene works from the dishes as they
  // were when paid for.
  EXPECT_EQ(eat->dishIds, ids);
  EXPECT_EQ(Events("game_continue").size(), 2u) << "steps 41 and 42";
  // Still three: opening the eating scene reports no spending of its own.
  EXPECT_EQ(Events("item_cost").size(), 3u);
}

TEST_F(CanteenTest, MoneyEqualToTheTotalIsEnoughAndLeavesNothing) {
  // Three known dishes: the first of belt 1 and of belt 2 come by first.
  OpenCanteen(0);
  std::vector<int> ids = PlateThree();
  const int total = PriceOf(ids[0]) + PriceOf(ids[1]) + PriceOf(ids[2]);
  // The money is given only after plating, because the total depends on the dishes that came by.
  // It also shows that plating asks for no money.
  GameMainManager::Instance().FastChangeMoney(total);
  TapIn("CanteenPanel", "bg/buyBtn");
  EXPECT_EQ(Money(), 0);
  EXPECT_TRUE(WaitForPanel("CanteenEatPanel"));
}

TEST_F(CanteenTest, WithoutTheMoneyThePopupOffersTheBakeryAndNothingIsSpent) {
  OpenCanteen(10);
  PlateThree();
  TapIn("CanteenPanel", "bg/buyBtn");
  RunFor(0.4);
  EXPECT_EQ(Money(), 10);
  // The popup is shown and hidden by its scale, 1 or 0, while the backdrop button behind it is
  // switched on and off.
  EXPECT_NEAR(Canteen().needMoneyNode->transform()->localScale().x, 1, 0.01);
  EXPECT_TRUE(Canteen().closeNeedMoneyBtn->gameObject()->activeSelf());
  TapBackdrop();
  RunFor(0.4);
  EXPECT_NEAR(Canteen().needMoneyNode->transform()->localScale().x, 0, 0.01);
  EXPECT_FALSE(Canteen().closeNeedMoneyBtn->gameObject()->activeSelf());

  // A refused purchase must leave the buy button usable, so the popup can be brought up a second
  // time.
  TapIn("CanteenPanel", "bg/buyBtn");
  RunFor(0.4);
  int closes = 0;
  // Added just before leaving, so the count covers this one departure; going to work has to
  // announce the closing like any other way out.
  KorvoSDK::EventCenter::AddListener(GameEvent::OnCanteenClose,
                                     engine::Delegate<>::Lambda(&Main(), [&closes] { ++closes; }));
  TapIn("CanteenPanel", "bg/needMoneyNode/goWorkBtn");
  ASSERT_TRUE(WaitForPanel("BakeryPanel"));
  EXPECT_FALSE(Panels().IsOpenPanel("CanteenPanel"));
  EXPECT_EQ(closes, 1);
  EXPECT_EQ(Money(), 10);
  ASSERT_EQ(Events("game_quit").size(), 1u);
  EXPECT_EQ(Events("game_quit")[0]["mode_level_answer"], "去打工");
}

// With the debug switch the plate takes six dishes, but it has three places: a dish without a
// free place stays on its belt instead of vanishing from it unplated.
TEST_F(CanteenTest, ADishWithoutAFreePlaceStaysOnItsBelt) {
  OpenCanteen();
  // Lifts the limit on the number of dishes, so that the refusal below can only come from the lack
  // of a free place.
  GameLanuch::_instance->isAllShow = true;
  PlateThree();
  CanteenFoodItem* fourth = OnScreen(2);
  TapDish(fourth);
  EXPECT_TRUE(fourth->gameObject()->activeSelf());
  EXPECT_EQ(Canteen().chosenIds.size(), 3u);
  GameLanuch::_instance->isAllShow = false;
}

// Opens the eating scene directly with chosen dish ids, without belts or a purchase. That makes
// the rewards predictable and keeps spending records out of the event list.
class CanteenEatTest : public CanteenTest {
 protected:
  CanteenEatPanel& OpenEat(std::vector<int> ids) {
    LaunchPlayer(4, 100);
    Panels().Open<CanteenEatPanel>(ids);
    Frames(2);
    return Required(dynamic_cast<CanteenEatPanel*>(Panels().GetPanel("CanteenEatPanel")), "the canteen's eating scene");
  }
  // The layout's own children come first on the desk and the dishes are added behind them, so dish
  // 0 is child kDeskChildren. The index holds until the end popup, when the dishes are cleared.
  engine::GameObject* Dish(CanteenEatPanel& eat, int i) {
    return eat.desk->GetChild(CanteenEatPanel::kDeskChildren + i);
  }
};

TEST_F(CanteenEatTest, TheDishesStandOnTheirPlacesWithTheirEatBehaviourOn) {
  CanteenEatPanel& eat = OpenEat({5, 9, 3});
  ASSERT_EQ(eat.desk->ChildCount(), CanteenEatPanel::kDeskChildren + 3);
  for (int i = 0; i < 3; ++i) {
    engine::GameObject* dish = Dish(eat, i);
    // Dish and marker are both children of the desk, so their local positions can be compared
    // directly; dish 0 belongs on pos1.
    EXPECT_EQ(dish->transform()->localPosition(),
              eat.desk->Find("pos" + std::to_string(i + 1))->transform()->localPosition());
    EXPECT_TRUE(dish->GetComponent<FoodType>()->enabled());
  }
  EXPECT_TRUE(Events("item_cost").empty()) << "the conveyor's buy reported the spending";
  // The layout's own wallpaper and desk without the debug switch.
  auto* bg = In("CanteenEatPanel", "bg")->GetComponent<engine::Image>();
  EXPECT_EQ(bg->sprite->name(), "Assets/Quobel/UI/Canteen/eat_bg.png");
}

TEST_F(CanteenEatTest, ABitePausesTheMouthForHalfASecond) {
  CanteenEatPanel& eat = OpenEat({5, 9, 3});
  // Sent by hand, so the scene's answer to a bite is tested without touching a dish.
  SendGameEvent<GameEvent::OnPlayerPlayEat>(5);
  EXPECT_TRUE(eat.isEating);
  EXPECT_FALSE(eat.mouthCollider->enabled());
  EXPECT_FALSE(eat.roleCollider->enabled());
  RunFor(0.45);
  EXPECT_FALSE(eat.mouthCollider->enabled());
  // The checks at 0.45 and 0.55 seconds enclose the half second. The mouth is open again by then
  // while the eating face is still on, as the two end separately.
  RunFor(0.1);
  EXPECT_TRUE(eat.mouthCollider->enabled());
  EXPECT_TRUE(eat.eatFace->activeSelf());
  // The eating look lasts until the reaction after the chewing ends.
  RunFor(3);
  EXPECT_FALSE(eat.isEating);
  EXPECT_TRUE(eat.idleFace->activeSelf());
  EXPECT_FALSE(eat.eatFace->activeSelf());
}

TEST_F(CanteenEatTest, EachFinishedDishPaysItsRewardAndTheThirdBringsTheEndTwoSecondsLater) {
  CanteenEatPanel& eat = OpenEat({5, 9, 3});
  for (int i = 0; i < 3; ++i) ASSERT_TRUE(EatDish(Dish(eat, i), "CanteenEatPanel")) << "dish " << i;
  EXPECT_EQ(eat.eatenCount, 3);
  // The coins may still be on their way, so the money not yet landed is added to the balance; the
  // sum is right at any moment of their flight.
  EXPECT_EQ(GameMainManager::Instance().LateAddMoney() + Money(), 100 + RewardOf(5) + RewardOf(9) + RewardOf(3));
  // Each reward is reported as every coin reward is.
  std::vector<int> reported;
  for (auto& e : Events("item_get"))
    if (e["item_name"] == "金钱" && e["item_game"] == "餐厅吃播获得") reported.push_back(e["item_number"].get<int>());
  EXPECT_EQ(reported, (std::vector<int>{RewardOf(5), RewardOf(9), RewardOf(3)}));
  EXPECT_FALSE(eat.endNode->activeSelf());
  // Just past the two seconds; the check before it shows that the popup does not come with the
  // last bite.
  RunFor(2.1);
  EXPECT_TRUE(eat.endNode->activeSelf());
  EXPECT_EQ(eat.desk->ChildCount(), CanteenEatPanel::kDeskChildren) << "the eaten dishes are cleared";
  EXPECT_FALSE(eat.idleFace->activeSelf());
  RunFor(3);
  EXPECT_FALSE(eat.idleFace->activeSelf()) << "the reactions ending later bring no effect back";
  EXPECT_EQ(Events("game_complete").size(), 1u);
}

TEST_F(CanteenEatTest, TheEndButtonsAnswerOnce) {
  CanteenEatPanel& eat = OpenEat({5, 9, 3});
  UseReadyAds();
  RunFor(50);  // past the interstitials' spacing
  // Three calls stand in for three eaten dishes, which is all the scene needs to reach its end.
  eat.OnDishEaten();
  eat.OnDishEaten();
  eat.OnDishEaten();
  RunFor(2.1);
  int closes = 0;
  KorvoSDK::EventCenter::AddListener(GameEvent::OnCanteenClose,
                                     engine::Delegate<>::Lambda(&Main(), [&closes] { ++closes; }));
  TapIn("CanteenEatPanel", "bg/endNode/returnBtn");
  // Only the first of the three taps may count: a second return would close and advertise twice,
  // and one more would open the conveyor behind the main screen.
  TapIn("CanteenEatPanel", "bg/endNode/returnBtn");
  TapIn("CanteenEatPanel", "bg/endNode/oneMoreBtn");
  RunFor(2);
  EXPECT_EQ(closes, 1);
  EXPECT_FALSE(Panels().IsOpenPanel("CanteenEatPanel"));
  EXPECT_FALSE(Panels().IsOpenPanel("CanteenPanel")) << "the later one-more tap went nowhere";
  EXPECT_EQ(ads_->insertPlacements, std::vector<std::string>{"餐厅结算离开"});
}

TEST_F(CanteenEatTest, OneMoreOpensTheConveyorAgain) {
  CanteenEatPanel& eat = OpenEat({5, 9, 3});
  eat.OnClickOneMore();
  ASSERT_TRUE(WaitForPanel("CanteenPanel"));
  EXPECT_FALSE(Panels().IsOpenPanel("CanteenEatPanel"));
  RunFor(0.5);
  // A new round starts with an empty plate.
  EXPECT_TRUE(dynamic_cast<CanteenPanel*>(Panels().GetPanel("CanteenPanel"))->chosenIds.empty());
}

// A whole visit through the real screens: the canteen button, three dishes plated and bought,
// each eaten piece by piece, the way back; the save file and the analytics log agree.
TEST_F(CanteenTest, AVisitFromTheMainScreenToTheTableAndBack) {
  const int start = 3000;
  OpenCanteen(start);
  std::vector<int> ids = PlateThree();
  const int total = PriceOf(ids[0]) + PriceOf(ids[1]) + PriceOf(ids[2]);
  TapIn("CanteenPanel", "bg/buyBtn");
  ASSERT_TRUE(WaitForPanel("CanteenEatPanel"));
  auto* eat = dynamic_cast<CanteenEatPanel*>(Panels().GetPanel("CanteenEatPanel"));
  RunFor(1);
  for (int i = 0; i < 3; ++i)
    ASSERT_TRUE(EatDish(eat->desk->GetChild(CanteenEatPanel::kDeskChildren + i), "CanteenEatPanel"))
        << "dish " << ids[i];
  // The end popup comes two seconds after the last dish, so three seconds leave some room.
  ASSERT_TRUE(RunUntil([&] { return eat->endNode->activeSelf(); }, 3));
  TapIn("CanteenEatPanel", "bg/endNode/returnBtn");
  ASSERT_TRUE(RunUntil([&] { return !Panels().IsOpenPanel("CanteenEatPanel"); }, 3));
  EXPECT_FALSE(Main().inMode) << "back on the main screen";
  RunFor(4);  // the last coins land
  // The price is taken once and each dish pays its own reward back, so the result can be worked
  // out only from the ids plated in this run.
  const int expected = start - total + RewardOf(ids[0]) + RewardOf(ids[1]) + RewardOf(ids[2]);
  EXPECT_EQ(Money(), expected);
  EXPECT_EQ(SavedOnDisk("SavePlayerMoney"), expected);
  EXPECT_EQ(SavedOnDisk("SaveCreateTeaNum"), 3 + 1) << "each canteen visit counts";

  std::vector<int> steps;
  for (auto& e : LoggedEvents("game_continue"))
    if (e["mode_name"] == "2") steps.push_back(e["mode_level_progress"]);
  // The purchase brings steps 41 and 42, and 43 follows later in the visit; the comparison also
  // fixes their order and rules out repeats.
  EXPECT_EQ(steps, (std::vector<int>{41, 42, 43}));
  int bought = 0;
  for (auto& e : LoggedEvents("item_cost")) bought += e["item_number"].get<int>();
  EXPECT_EQ(bought, total);
  bool started = false, completed = false;
  // One visit is logged under different mode names: "5" for its start, "2" for its steps and "3"
  // for its completion. The filters have to stay as they are and not be made alike.
  for (auto& e : LoggedEvents("game_start")) started |= e["mode_name"] == "5";
  for (auto& e : LoggedEvents("game_complete")) completed |= e["mode_name"] == "3";
  EXPECT_TRUE(started);
  EXPECT_TRUE(completed);
}

}  // namespace
