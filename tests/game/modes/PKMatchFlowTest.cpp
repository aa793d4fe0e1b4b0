// A whole PK match through the real screens: the main screen's PK button, the preparation's
// roll and roulette, the tea made in the workshop's PK form, the completion screen, the
// picker's three dishes, the match drunk and its dishes eaten, the result and its prize, and
// the way back; the save file and the analytics log agree with the outcome.
#include <gtest/gtest.h>

#include "PKFlowFixture.h"
#include "game/modes/FoodType.h"
#include "game/modes/PKEndPanel.h"
#include "game/modes/PKPanel.h"
#include "game/modes/PKPreparePanel.h"

using namespace testing_support;

namespace {

constexpr const char* kPrepare = "CanvasRoot/CanvasWindows/PKPreparePanel/";
constexpr const char* kResult = "CanvasRoot/CanvasWindows/PKEndPanel/";

class PKMatchFlowTest : public PKFlowTest {};

TEST_F(PKMatchFlowTest, AMatchFromThePkButtonToThePrize) {
  const int exp = Profile().CurrentExp();
  TapObject(engine(), "CanvasRoot/CanvasUI/MainPanel/bg/bottomNode/pkBtn");
  ASSERT_TRUE(Open("PKPreparePanel"));
  auto* prepare = dynamic_cast<PKPreparePanel*>(Panels().GetPanel("PKPreparePanel"));
  ASSERT_TRUE(RunUntil([&] { return prepare->startBtn->interactable; }, 30));
  const std::string opponent = Profile().otherName;
  EXPECT_FALSE(opponent.empty());
  TapObject(engine(), std::string(kPrepare) + "bg/startBtn");
  ASSERT_TRUE(RunUntil([&] { return Open("CreateQuobelPanel"); }, 6));
  EXPECT_TRUE(Profile().isStartPk);
  // The workshop wears the frame of the PK scene.
  auto level = Profile().GetPkConfig();
  ASSERT_NE(level, nullptr);
  EXPECT_TRUE(Find(std::string(kPanel) + "/bg/pk" + level->Frame)->activeSelf());
  RunFor(1);
  EXPECT_FALSE(Open("PKPreparePanel"));

  MakeTheTea();
  const std::vector<int> chosen = Profile().PlayerChooseList();
  ASSERT_EQ(chosen.size(), 8u);
  engine::GameObject* start = nullptr;
  ASSERT_TRUE(RunUntil(
      [&] {
        start = Find("CanvasRoot/CanvasWindows/CreateCompletePanel/bg/startBtn");
        return start && start->activeInHierarchy();
      },
      4));
  RunFor(0.5);
  TapObject(engine(), "CanvasRoot/CanvasWindows/CreateCompletePanel/bg/startBtn");
  ASSERT_TRUE(RunUntil([&] { return Open("PKChooseFoodPanel"); }, 3));
  PickDishes({5, 9, 3});
  ASSERT_TRUE(RunUntil([&] { return Open("PKPanel"); }, 3));
  auto* match = dynamic_cast<PKPanel*>(Panels().GetPanel("PKPanel"));
  int expected = 0;
  for (int id : chosen) expected += PKPanel::PointsOf(id, level->PKLevel);
  EXPECT_EQ(match->myScore, expected);
  const int won = match->isWin;
  EXPECT_EQ(match->otherNameText->text, opponent);

  // The cups are drunk (5 s to the start, 10 s of drinking) and the reveals come on the way;
  // then each cat eats its dishes: the player's picks, the opponent's from its row.
  ASSERT_TRUE(RunUntil([&] { return match->eatPhase.started; }, 20));
  EXPECT_EQ(match->revealIndex, 3);
  auto ids = [](const std::vector<engine::Handle<FoodType>>& foods) {
    std::vector<int> out;
    for (auto& food : foods) out.push_back(food->id);
    return out;
  };
  EXPECT_EQ(ids(match->eatPhase.myFoods), (std::vector<int>{5, 9, 3}));
  EXPECT_EQ(ids(match->eatPhase.otherFoods), (std::vector<int>{20, 11, 9}));
  ASSERT_TRUE(RunUntil([&] { return match->isFinished; }, 60));
  for (auto* foods : {&match->eatPhase.myFoods, &match->eatPhase.otherFoods})
    for (auto& food : *foods) EXPECT_TRUE(food->IsEatEnd()) << food->id;
  ASSERT_TRUE(RunUntil([&] { return !Open("PKPanel"); }, 4));
  EXPECT_FALSE(Profile().isStartPk);
  ASSERT_TRUE(Open("PKEndPanel"));
  auto* result = dynamic_cast<PKEndPanel*>(Panels().GetPanel("PKEndPanel"));
  EXPECT_EQ(result->outcome, won);
  RunFor(1.5);  // the banner has played: the gift box takes the match's experience
  ASSERT_TRUE(Open("PKEndGiftNode"));
  TapObject(engine(), "CanvasRoot/CanvasTips/PKEndGiftNode/bg/startBtn");
  EXPECT_FALSE(Open("PKEndGiftNode"));
  TapObject(engine(), std::string(kResult) + "bg/winNode/returnBtn");
  ASSERT_TRUE(RunUntil([&] { return !Open("PKEndPanel"); }, 3));
  RunFor(4);  // the prize's coins land

  const int money = 500 + (won ? PKEndPanel::kWinCoins : 0);
  EXPECT_EQ(Profile().PlayerMoney(), money);
  EXPECT_EQ(SavedOnDisk("SavePlayerMoney"), money);
  EXPECT_EQ(SavedOnDisk("SavePkNum"), 1);
  EXPECT_EQ(SavedOnDisk("SaveOtherConfigId"), 2) << "the next opponent";
  EXPECT_EQ(SavedOnDisk("SavePkGiftNum"), 1);
  EXPECT_EQ(SavedOnDisk("SaveExp"), exp + 100) << "the gift box's experience, once";
  EXPECT_EQ(Profile().createCupNode.Get(), nullptr);
  EXPECT_TRUE(Profile().calMainTime);
  EXPECT_FALSE(Profile().calPKTime);

  bool started = false, prepared = false;
  for (auto& e : LoggedEvents("game_start")) started |= e["mode_name"] == "7";
  for (auto& e : LoggedEvents("game_progress")) prepared |= e["mode_name"] == "3" && e["mode_level_progress"] == 1;
  EXPECT_TRUE(started);
  EXPECT_TRUE(prepared);
  std::vector<std::string> outcomes;
  for (auto& e : LoggedEvents("game_complete"))
    if (e["mode_name"] == "4") outcomes.push_back(e["mode_level_answer"]);
  EXPECT_EQ(outcomes, std::vector<std::string>{won ? "win" : "lose"});
  int prizes = 0;
  for (auto& e : LoggedEvents("item_get")) prizes += e["item_game"] == "PK胜利";
  EXPECT_EQ(prizes, won ? 1 : 0);
}

}  // namespace
