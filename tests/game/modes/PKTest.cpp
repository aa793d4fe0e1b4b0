// The PK mode's screens from the main screen: the preparation's opponent roll and scene
// roulette (and its delays dying with it), the match's scores, reveals, bars and likes, the
// result's prize, opponent step and gift count, and the PK gift box with its scene unlock.
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "../PlayerStateFixture.h"
#include "ModesFixture.h"
#include "Required.h"
#include "UiInput.h"
#include "config/GameTableManager.h"
#include "engine/AudioController.h"
#include "engine/Engine.h"
#include "engine/Instantiate.h"
#include "engine/SaveFile.h"
#include "engine/Time.h"
#include "engine/assets/Texture2D.h"
#include "engine/physics/Collider2D.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Text.h"
#include "framework/EventCenter.h"
#include "framework/resource/Loader.h"
#include "framework/save/EaseUse.h"
#include "game/making/Cup.h"
#include "game/modes/ChooseSceneItem.h"
#include "game/modes/FoodType.h"
#include "game/modes/PKEndGiftNode.h"
#include "game/modes/PKEndPanel.h"
#include "game/modes/PKPanel.h"
#include "game/modes/PKPreparePanel.h"
#include "game/progression/GameEvent.h"
#include "game/progression/GameMainManager.h"

using testing_support::ModesTest;
using testing_support::Required;

namespace {

class PKTest : public ModesTest {
 protected:
  // A level-2 player whose next PK is the `pkNum + 1`-th.
  void LaunchPk(int pkNum = 0, int money = 100) {
    PlantSave([pkNum] { KorvoSDK::EaseUse::SetGlobleData("SavePkNum", pkNum); });
    LaunchPlayer(2, money);
  }
  PKPreparePanel& OpenPrepare() {
    TapIn("MainPanel", "bg/bottomNode/pkBtn");
    EXPECT_TRUE(WaitForPanel("PKPreparePanel"));
    return Required(Prepare(), "the PK preparation");
  }
  PKPreparePanel* Prepare() { return dynamic_cast<PKPreparePanel*>(Panels().GetPanel("PKPreparePanel")); }
  int Sounds(const std::string& name) {
    return static_cast<int>(
        engine::AudioController::Instance().recording()->Find(engine::AudioEvent::Kind::Start, name).size());
  }
  static GameMainManager& Profile() { return GameMainManager::Instance(); }
  // A made drink as the workshop leaves it: the layout of cup 1001, hidden on the effect layer.
  engine::GameObject* MakeRealCup() {
    engine::GameObject* effects = Find("CanvasRoot/CanvasEffect");
    engine::GameObject* cup =
        ResourceFramework::Loader::Instantiate("Assets/Quobel/Prefabs/Game/Cup1001.prefab", effects->transform());
    cup->GetComponent<Cup>()->Init(1001);
    cup->SetActive(false);
    Profile().createCupNode = cup;
    return cup;
  }
  PKPanel& OpenMatch(std::vector<int> chosen, std::vector<int> dishes = {}) {
    MakeRealCup();
    Profile().RefreshPlayerChooseList();
    for (int id : chosen) Profile().AddPlayerChoose(id);
    Profile().pkChooseFoodArr = std::move(dishes);
    // As the main screen's PK button leaves it: its streamer does not eat the match's bites.
    Main().inMode = true;
    Profile().isStartPk = true;
    Panels().Open<PKPanel>();
    Frame();
    return Required(dynamic_cast<PKPanel*>(Panels().GetPanel("PKPanel")), "the PK match");
  }
  int ItemPoints(int id) {
    auto row = GameTableManager::Instance().stepTaskConfig->GetStepTaskExcelItem(id);
    return row->BasicPoint + (row->PKLevel == Profile().GetPkSceneId() ? row->ExtraPoint : 0);
  }
  // Narrows the current PK scene's opponent range to one score, so the match rolls `score`.
  void PinOpponentRoll(int score) {
    auto scene = Profile().GetPkConfig();
    ASSERT_NE(scene, nullptr);
    for (auto& row : GameTableManager::Instance().pkLevelConfig->items)
      if (row->id == scene->id) row->LowerScore = row->UpperScore = score;
  }
};

TEST_F(PKTest, OpeningCountsTheMatchAndKeepsStartInertUntilTheRouletteStops) {
  LaunchPk(2);  // the third PK: scene 1200500, the third tile
  PKPreparePanel& prepare = OpenPrepare();
  EXPECT_EQ(Profile().PKNum(), 3);
  EXPECT_EQ(SavedOnDisk("SavePkNum"), 3);
  EXPECT_TRUE(Profile().calPKTime);
  EXPECT_FALSE(Profile().calMainTime);
  EXPECT_FALSE(prepare.startBtn->interactable);
  ASSERT_EQ(Events("game_progress").size(), 1u);
  EXPECT_EQ(Events("game_progress")[0]["mode_level_progress"], 1);

  // The roulette: every highlighted tile, in order.
  std::vector<int> highlights;
  int shown = -1;
  ASSERT_TRUE(RunUntil(
      [&] {
        int now = -1;
        for (int i = 0; i < 6; ++i)
          if (prepare.sceneNode->GetChild(i)->GetComponent<ChooseSceneItem>()->chooseNode->activeSelf()) now = i;
        if (now != shown && now >= 0) highlights.push_back(now);
        shown = now;
        return prepare.startBtn->interactable;
      },
      30));
  EXPECT_EQ(prepare.targetIndex, 2);
  EXPECT_EQ(prepare.totalSteps, 13);
  EXPECT_EQ(prepare.stepCount, 14);
  ASSERT_EQ(highlights.size(), 14u);
  EXPECT_EQ(highlights[12], 1) << "the 13th move stands on the tile before the target";
  EXPECT_EQ(highlights.back(), 2);
  EXPECT_TRUE(prepare.startBtn->IsInteractable());
}

// A stream leaves its cup, pearls and second food in the choice list; the match that follows
// scores only the tea made for it.
TEST_F(PKTest, OpeningForgetsTheChoicesOfTheStreamBefore) {
  LaunchPk();
  for (int id : {1001, 2001, 3001, 41001}) Profile().AddPlayerChoose(id);
  OpenPrepare();
  EXPECT_TRUE(Profile().PlayerChooseList().empty());
}

TEST_F(PKTest, TheOpponentRollsSixTimesAndEndsAsTheRowsCat) {
  LaunchPk();
  PKPreparePanel& prepare = OpenPrepare();
  const int sounds = Sounds("choose_bg");
  RunFor(1.9);
  EXPECT_TRUE(prepare.questionMark->activeSelf());
  RunFor(0.15);
  EXPECT_FALSE(prepare.questionMark->activeSelf());
  std::set<std::string> names;
  for (int i = 0; i < 60; ++i) {
    names.insert(Profile().otherName);
    Frame();
  }
  EXPECT_GE(Sounds("choose_bg") - sounds, 6);
  const std::string name = Profile().otherName;
  EXPECT_FALSE(name.empty());
  EXPECT_EQ(prepare.otherNameText->text, name);
  auto opponent = GameTableManager::Instance().pkgameConfig->GetPKgameExcelItem(Profile().OtherConfigId());
  auto cat = GameTableManager::Instance().skin1CatConfig->GetSkinChangeExcelItem(opponent->Catskin);
  EXPECT_EQ(prepare.otherIcon->sprite->name(), "Assets/Quobel/UI/Icon/" + cat->img + ".png");
  EXPECT_TRUE(prepare.isRolling || prepare.stepCount > 0);
}

// Going back within the first seconds: nothing scheduled by the screen runs afterwards.
TEST_F(PKTest, ReturningEarlyLeavesNoDelayBehind) {
  LaunchPk();
  OpenPrepare();
  int closes = 0;
  KorvoSDK::EventCenter::AddListener(GameEvent::OnCanteenClose,
                                     engine::Delegate<>::Lambda(&Main(), [&closes] { ++closes; }));
  TapIn("PKPreparePanel", "bg/returnBtn");
  EXPECT_FALSE(Panels().IsOpenPanel("PKPreparePanel"));
  EXPECT_EQ(closes, 1);
  EXPECT_FALSE(Profile().calPKTime);
  EXPECT_TRUE(Profile().calMainTime);
  const int sounds = Sounds("choose_bg");
  RunFor(5);
  EXPECT_EQ(Sounds("choose_bg"), sounds) << "the opponent roll died with the screen";
  EXPECT_TRUE(Profile().otherName.empty());
  EXPECT_FALSE(Main().inMode);
}

TEST_F(PKTest, GoingToWorkSwitchesTheClocksAsReturningDoes) {
  LaunchPk();
  PKPreparePanel& prepare = OpenPrepare();
  prepare.OnClickGoWork();
  EXPECT_FALSE(Profile().calPKTime);
  ASSERT_TRUE(WaitForPanel("BakeryPanel"));
  EXPECT_FALSE(Panels().IsOpenPanel("PKPreparePanel"));
  EXPECT_TRUE(Profile().calWorkTime);
  EXPECT_FALSE(Profile().calPKTime);
  ASSERT_EQ(Events("game_quit").size(), 1u);
  EXPECT_EQ(Events("game_quit")[0]["mode_name"], "PK");
}

TEST_F(PKTest, StartPlaysTheVersusThenOpensTheWorkshopInPkForm) {
  LaunchPk();
  PKPreparePanel& prepare = OpenPrepare();
  ASSERT_TRUE(RunUntil([&] { return prepare.startBtn->interactable; }, 30));
  TapIn("PKPreparePanel", "bg/startBtn");
  EXPECT_FALSE(prepare.startBtn->interactable);
  EXPECT_FALSE(prepare.returnBtn->interactable);
  EXPECT_FALSE(prepare.sceneNode->activeSelf());
  EXPECT_EQ(prepare.vsAnim->GetCurrent(0).animationName, "end");
  ASSERT_TRUE(RunUntil([&] { return Panels().IsOpenPanel("CreateQuobelPanel"); }, 6));
  EXPECT_TRUE(Profile().isStartPk);
  EXPECT_GE(Sounds("PKpengzhuang"), 1);
  RunFor(0.7);
  EXPECT_FALSE(Panels().IsOpenPanel("PKPreparePanel"));
  bool pkStart = false;
  for (auto& e : Events("game_start")) pkStart |= e["mode_name"] == "7";
  EXPECT_TRUE(pkStart);
}

TEST_F(PKTest, TheScoreIsThePointsOfTheChosenItems) {
  LaunchPk();
  Profile().PKNum(0);  // the first PK scene
  const std::vector<int> chosen{1001, 2001, 3001, 4001, 4002, 5001, 0, 7001};
  PKPanel& match = OpenMatch(chosen);
  int expected = 0;
  for (int id : chosen)
    if (id) expected += ItemPoints(id);
  EXPECT_EQ(match.myScore, expected);
  EXPECT_EQ(match.isWin, match.myScore >= match.otherLeft ? 1 : 0);
  auto level = Profile().GetPkConfig();
  EXPECT_TRUE(match.otherLeft == match.myScore - 1 ||
              (match.otherLeft >= level->LowerScore && match.otherLeft <= level->UpperScore));
  EXPECT_EQ(PKPanel::PointsOf(0, level->PKLevel), 0);
  EXPECT_EQ(PKPanel::PointsOf(99999, level->PKLevel), 0);
  EXPECT_TRUE(log_.Contains(engine::LogLevel::Error, "错误的食物id99999"));
}

// The opponent's roll against the player's score: above it the player loses; equal to it
// is a tie, which goes to the player with the opponent left one point short; below it the
// player wins.
struct RollCase {
  const char* name;
  int rollOverScore;
  int otherLeftOverScore;
  int isWin;
};
void PrintTo(const RollCase& c, std::ostream* os) { *os << c.name; }

class PKOutcomeTest : public PKTest, public testing::WithParamInterface<RollCase> {};

TEST_P(PKOutcomeTest, TheRollAgainstTheScoreDecidesTheMatch) {
  LaunchPk();
  Profile().PKNum(0);  // the first PK scene
  const std::vector<int> chosen{1001, 2001, 3001, 4001, 5001, 6001, 7001};
  int score = 0;
  for (int id : chosen) score += ItemPoints(id);
  PinOpponentRoll(score + GetParam().rollOverScore);
  PKPanel& match = OpenMatch(chosen);
  EXPECT_EQ(match.myScore, score);
  EXPECT_EQ(match.otherLeft, score + GetParam().otherLeftOverScore);
  EXPECT_EQ(match.isWin, GetParam().isWin);
}

INSTANTIATE_TEST_SUITE_P(Rolls, PKOutcomeTest,
                         testing::Values(RollCase{"Above", 1, 1, 0}, RollCase{"Tie", 0, -1, 1},
                                         RollCase{"Below", -1, -1, 1}),
                         [](const auto& p) { return std::string(p.param.name); });

TEST_F(PKTest, TheRevealsShowTheChosenItemsInThreeGroupsAndEndOnTheRolledTotals) {
  LaunchPk();
  const std::vector<int> chosen{1001, 2001, 3001, 4001, 4002, 5001, 6001, 7001};
  PKPanel& match = OpenMatch(chosen);
  const int rolled = match.otherLeft;
  auto sum = [&](std::size_t from, std::size_t to) {
    int s = 0;
    for (std::size_t i = from; i < to; ++i) s += ItemPoints(chosen[i]);
    return s;
  };
  match.RevealRound();
  EXPECT_EQ(match.myRoundText->text, std::to_string(sum(0, 2)));
  match.RevealRound();
  EXPECT_EQ(match.myRoundText->text, std::to_string(sum(2, 6)));
  match.RevealRound();
  EXPECT_EQ(match.myRoundText->text, std::to_string(sum(6, 8)));
  EXPECT_EQ(match.myShown, match.myScore);
  EXPECT_EQ(match.otherShown, rolled) << "the last reveal shows what is left of the opponent's total";
  EXPECT_EQ(match.myTotalText->text, std::to_string(match.myScore));
  RunFor(1.1);
  EXPECT_FALSE(match.myScoreNode->activeSelf());
  const float fill = match.myBar->fillAmount();
  EXPECT_GE(fill, 0.0f);
  EXPECT_LE(fill, 1.0f);
  EXPECT_NEAR(match.strip->transform()->localPosition().x, fill * 866 - 433, 1);
}

TEST_F(PKTest, TheSecondRevealOfANegativeRemainderStaysInItsRange) {
  LaunchPk();
  PKPanel& match = OpenMatch({1001, 2001, 3001});
  match.RevealRound();
  for (int trial = 0; trial < 20; ++trial) {
    match.revealIndex = 1;
    match.otherLeft = -7;
    const int before = match.otherShown;
    match.RevealRound();
    const int q = match.otherShown - before;
    EXPECT_GE(q, -3);
    EXPECT_LE(q, 1);
  }
}

// The match's own timed drinking is the only one: the match has no mouth for the cups.
TEST_F(PKTest, TheMatchLayoutHasNoMouthForTheCups) {
  LaunchPk();
  PKPanel& match = OpenMatch({1001});
  for (auto* collider : match.panelTransform->gameObject()->GetComponentsInChildren<engine::Collider2D>(true)) {
    const int layer = collider->gameObject()->layer();
    EXPECT_TRUE(layer != 7 && layer != 8) << collider->gameObject()->Path();
  }
}

TEST_F(PKTest, TwoLikesWithinAFifthOfASecondMakeOneThumb) {
  LaunchPk();
  PKPanel& match = OpenMatch({1001});
  RunFor(4.5);  // the like button has grown in
  engine::GameObject* root = match.panelTransform->gameObject();
  const int children = root->ChildCount();
  TapIn("PKPanel", "goodBtn");
  TapIn("PKPanel", "goodBtn");
  EXPECT_EQ(root->ChildCount(), children + 1);
  RunFor(0.3);
  TapIn("PKPanel", "goodBtn");
  EXPECT_EQ(root->ChildCount(), children + 2);
  RunFor(2.6);
  EXPECT_EQ(root->ChildCount(), children) << "each thumb is gone after its flight";
}

TEST_F(PKTest, WithoutDishesTheDrunkCupsEndTheMatchAndTheResultOpensThreeSecondsLater) {
  LaunchPk();
  // An opponent without dishes, and none picked.
  auto& tables = GameTableManager::Instance();
  PKgameExcelItem opponent = *tables.pkgameConfig->GetPKgameExcelItem(1);
  opponent.Eatfood = "";
  tables.pkgameConfig = testing_support::MakeTable<PKgameExcelData>({opponent});
  PKPanel& match = OpenMatch({1001, 2001, 3001, 4001, 4002, 5001, 0, 7001});
  const int outcome = match.isWin;
  RunFor(5.1);
  EXPECT_EQ(match.mySide.cat->GetCurrent(0).animationName, "drink");
  ASSERT_TRUE(RunUntil([&] { return match.isFinished; }, 12));
  EXPECT_EQ(match.revealIndex, 3);
  EXPECT_TRUE(match.eatPhase.started) << "an eat phase with nothing to eat is over at once";
  EXPECT_FALSE(Profile().isStartPk);
  EXPECT_TRUE(Profile().PlayerChooseList().empty());
  RunFor(2.9);
  EXPECT_TRUE(Panels().IsOpenPanel("PKPanel"));
  ASSERT_TRUE(WaitForPanel("PKEndPanel", 1));
  EXPECT_FALSE(Panels().IsOpenPanel("PKPanel"));
  EXPECT_EQ(dynamic_cast<PKEndPanel*>(Panels().GetPanel("PKEndPanel"))->outcome, outcome);
}

// Once both cups are drunk each cat eats its three dishes, first to last, a bite 2 or 3 s
// after the last one landed, playing the dish's eating (the player's with its sound); the
// last dish of the slower side ends the match.
TEST_F(PKTest, BothCupsDrunkEachCatEatsItsDishesInTurnAndTheLastDishEndsTheMatch) {
  LaunchPk();  // opponent 1 eats cheesecake, tempura and grilled fish (20|11|9)
  PKPanel& match = OpenMatch({1001, 2001}, {13, 7, 16});  // ice cream, spring rolls, donut
  struct Bite {
    int id;
    bool mine;
    float at;
    std::string animation;
  };
  std::vector<Bite> bites;
  KorvoSDK::EventCenter::AddListener(
      GameEvent::OnPkEat, engine::Delegate<int, bool>::Lambda(this, [&](int id, bool mine) {
        StreamerRole& eater = mine ? match.mySide : match.otherSide;
        bites.push_back({id, mine, engine::Time::time(), eater.cat->GetCurrent(0).animationName});
      }));
  auto dishesOn = [&](const char* half) {
    std::vector<int> ids;
    engine::GameObject* row = In("PKPanel", std::string(half) + "/bg/deskNode/desk/foods");
    for (auto* food : row->GetComponentsInChildren<FoodType>(true)) ids.push_back(food->id);
    return ids;
  };
  EXPECT_EQ(dishesOn("myNode"), (std::vector<int>{13, 7, 16}));
  EXPECT_EQ(dishesOn("otherNode"), (std::vector<int>{20, 11, 9}));
  RunFor(14);
  EXPECT_FALSE(match.eatPhase.started) << "the cups are still being drunk";
  EXPECT_TRUE(bites.empty());
  ASSERT_TRUE(RunUntil([&] { return match.eatPhase.started; }, 4));
  EXPECT_EQ(match.revealIndex, 3) << "the scores are out before the dishes";
  for (auto& food : match.eatPhase.myFoods) EXPECT_TRUE(food->ismy && food->gameObject()->activeInHierarchy());
  for (auto& food : match.eatPhase.otherFoods) EXPECT_FALSE(food->ismy);

  ASSERT_TRUE(RunUntil([&] { return match.isFinished; }, 60));
  for (auto* list : {&match.eatPhase.myFoods, &match.eatPhase.otherFoods})
    for (auto& food : *list) EXPECT_TRUE(food->IsEatEnd()) << food->id;
  EXPECT_TRUE(match.eatPhase.myEatDone && match.eatPhase.otherEatDone);
  // Bites in the order of the dishes: ice cream 2, spring rolls 2, donut 2; cheesecake 3,
  // tempura's 2 pieces, grilled fish 4.
  std::vector<int> mine, theirs;
  for (auto& b : bites) (b.mine ? mine : theirs).push_back(b.id);
  EXPECT_EQ(mine, (std::vector<int>{13, 13, 7, 7, 16, 16}));
  EXPECT_EQ(theirs, (std::vector<int>{20, 20, 20, 11, 11, 9, 9, 9, 9}));
  for (bool side : {true, false}) {
    const Bite* last = nullptr;
    for (auto& b : bites) {
      if (b.mine != side) continue;
      EXPECT_EQ(b.animation, "chew") << "the dish's first eating animation, as the bite lands";
      // The pause of 2 or 3 s, then the 0.5 s flight.
      if (last) {
        const float gap = b.at - last->at;
        EXPECT_TRUE(std::abs(gap - 2.5f) < 0.05f || std::abs(gap - 3.5f) < 0.05f) << gap;
      }
      last = &b;
    }
  }
  EXPECT_EQ(Sounds("food_buding"), 2) << "the player's bites sound";
  EXPECT_EQ(Sounds("food_pisa"), 4);
  EXPECT_EQ(Sounds("food_jikuai"), 0) << "the opponent's bites make no sound";
  EXPECT_EQ(Sounds("food_drink"), 0);
  ASSERT_TRUE(WaitForPanel("PKEndPanel", 3.5));
}

// Nothing strands the eat phase: a dish the table does not know is passed over, and a
// side whose held piece is still biting when its pause is over waits for it.
TEST_F(PKTest, ADishThatCannotBeEatenOrIsStillBitingHoldsNoSideUp) {
  LaunchPk();
  auto& tables = GameTableManager::Instance();
  std::vector<FoodrestaurantExcelItem> rows;
  for (auto& row : tables.foodRestConfig->items) {
    if (row->id == 7) continue;
    rows.push_back(*row);
    if (row->id == 11) rows.back().eatTimes = 9;  // tempura: each piece bites 4 s at the mouth
  }
  tables.foodRestConfig = testing_support::MakeTable<FoodrestaurantExcelData>(rows);
  PKPanel& match = OpenMatch({1001}, {13, 7, 16});
  std::vector<std::pair<int, float>> tempura;
  KorvoSDK::EventCenter::AddListener(GameEvent::OnPkEat, engine::Delegate<int, bool>::Lambda(this, [&](int id, bool) {
                                       if (id == 11) tempura.push_back({id, engine::Time::time()});
                                     }));
  ASSERT_TRUE(RunUntil([&] { return match.isFinished; }, 90));
  EXPECT_TRUE(match.eatPhase.myEatDone && match.eatPhase.otherEatDone);
  for (auto* list : {&match.eatPhase.myFoods, &match.eatPhase.otherFoods})
    for (auto& food : *list) EXPECT_TRUE(food->IsEatEnd()) << food->id;
  ASSERT_EQ(tempura.size(), 2u);
  EXPECT_GE(tempura[1].second - tempura[0].second, 0.5f * 8 + 0.5f)
      << "the second piece flies once the first is used up";
  EXPECT_TRUE(log_.Contains(engine::LogLevel::Error, "FoodType: dish 7 has no Foodrestaurant row; it cannot be eaten"));
  ASSERT_TRUE(WaitForPanel("PKEndPanel", 3.5));
}

// The scores are out when the eating starts: the app going away then keeps the result. It
// opens at once, so the prize, the next opponent and the gift count reach the disk with the
// save of that focus loss; back in the game, the result plays on and gives its experience
// once.
TEST_F(PKTest, TheAppGoingAwayWhileTheDishesAreEatenKeepsTheResult) {
  LaunchPk();
  PKPanel& match = OpenMatch({1001, 2001, 3001}, {13, 7, 16});
  ASSERT_TRUE(RunUntil([&] { return match.eatPhase.started; }, 20));
  RunFor(4);  // a bite or two
  const int won = match.isWin;
  const int exp = Profile().CurrentExp();
  engine().SetFocus(false);
  auto disk = engine::SaveFile::Open(dataDir_.path() / "GlobleData/GlobleData.sav");
  EXPECT_EQ(disk.Load("SaveLateAddMoney", -1), won ? PKEndPanel::kWinCoins : 0);
  EXPECT_EQ(disk.Load("SavePkGiftNum", -1), 1);
  EXPECT_EQ(disk.Load("SaveOtherConfigId", -1), 2);
  EXPECT_FALSE(Panels().IsOpenPanel("PKPanel"));
  EXPECT_TRUE(Panels().IsOpenPanel("PKEndPanel"));
  EXPECT_FALSE(Profile().isStartPk);

  engine().SetFocus(true);
  ASSERT_TRUE(RunUntil(
      [&] {
        return Panels().IsOpenPanel("PKEndGiftNode") &&
               In("PKEndGiftNode", "bg/startBtn")->GetComponent<engine::Button>()->interactable;
      },
      4));
  TapIn("PKEndGiftNode", "bg/startBtn");
  RunFor(4);
  EXPECT_EQ(Profile().CurrentExp(), exp + 100);
  EXPECT_EQ(SavedOnDisk("SavePkGiftNum"), 1);
  EXPECT_EQ(SavedOnDisk("SaveExp"), exp + 100);
  EXPECT_EQ(Profile().PlayerMoney(), 100 + (won ? PKEndPanel::kWinCoins : 0));
  EXPECT_EQ(Events("game_complete").size(), 1u);
}

class PKResultTest : public PKTest {
 protected:
  PKEndPanel& OpenResult(int outcome) {
    LaunchPk();
    MakeRealCup();
    Profile().calPKTime = true;
    Panels().Open<PKEndPanel>(outcome);
    Frame();
    return Required(dynamic_cast<PKEndPanel*>(Panels().GetPanel("PKEndPanel")), "the PK result");
  }
};

TEST_F(PKResultTest, AWinPaysTwoThousandAndMovesTheOpponentAndTheGiftOn) {
  const int opponent = GameMainManager::Instance().OtherConfigId();
  PKEndPanel& result = OpenResult(1);
  EXPECT_EQ(Profile().PlayerMoney() + Profile().LateAddMoney(), 100 + 2000);
  EXPECT_EQ(Profile().OtherConfigId(), opponent + 1);
  EXPECT_EQ(Profile().PkGiftNum(), 1);
  EXPECT_EQ(result.endAnim->GetCurrent(0).animationName, "victory");
  EXPECT_NE(result.panelTransform->gameObject()->Find("bg/food2")->ChildCount(), 0)
      << "the player's cup stands on the podium";
  ASSERT_EQ(Events("game_complete").size(), 1u);
  EXPECT_EQ(Events("game_complete")[0]["mode_level_answer"], "win");
}

TEST_F(PKResultTest, ALossPaysNothingButStillCounts) {
  const int opponent = GameMainManager::Instance().OtherConfigId();
  OpenResult(0);
  EXPECT_EQ(Profile().PlayerMoney() + Profile().LateAddMoney(), 100);
  EXPECT_EQ(Profile().OtherConfigId(), opponent + 1);
  EXPECT_EQ(Profile().PkGiftNum(), 1);
  EXPECT_EQ(Events("game_complete")[0]["mode_level_answer"], "lose");
}

TEST_F(PKResultTest, LeavingBeforeTheBannerEndsSkipsTheExperience) {
  PKEndPanel& result = OpenResult(1);
  const int exp = Profile().CurrentExp();
  result.OnClickLeave();
  result.OnClickLeave();
  ASSERT_TRUE(RunUntil([&] { return !Panels().IsOpenPanel("PKEndPanel"); }, 2));
  RunFor(2);
  EXPECT_EQ(Profile().CurrentExp(), exp);
  EXPECT_FALSE(Panels().IsOpenPanel("PKEndGiftNode"));
  EXPECT_EQ(Profile().createCupNode.Get(), nullptr) << "the kept cup goes with the result";
  EXPECT_FALSE(Profile().calPKTime);
  EXPECT_TRUE(Profile().calMainTime);
}

// Again closes the result before the next preparation opens, so that the result's clock
// reset does not undo the new match's clocks.
TEST_F(PKResultTest, AgainLeavesTheNewMatchesClocksRunning) {
  PKEndPanel& result = OpenResult(1);
  result.OnClickAgain();
  result.OnClickAgain();
  ASSERT_TRUE(WaitForPanel("PKPreparePanel"));
  EXPECT_FALSE(Panels().IsOpenPanel("PKEndPanel"));
  EXPECT_TRUE(Profile().calPKTime);
  EXPECT_FALSE(Profile().calMainTime);
  EXPECT_EQ(Profile().createCupNode.Get(), nullptr);
}

// Again tapped while the banner plays: the banner ends under the transition, and no gift box
// of the match left behind opens over the next preparation; the match counted once and, as
// with leaving early, granted no experience.
TEST_F(PKResultTest, AgainDuringTheBannerOpensNoBoxOverTheNextMatch) {
  OpenResult(1);
  const int exp = Profile().CurrentExp();
  RunFor(0.6);  // most of the banner's 0.9 s
  TapIn("PKEndPanel", "bg/winNode/continueBtn");
  ASSERT_TRUE(WaitForPanel("PKPreparePanel"));
  RunFor(2);
  EXPECT_FALSE(Panels().IsOpenPanel("PKEndPanel"));
  EXPECT_FALSE(Panels().IsOpenPanel("PKEndGiftNode"));
  EXPECT_EQ(Profile().PkGiftNum(), 1);
  EXPECT_EQ(Profile().CurrentExp(), exp);
}

// The level-up notice over the result keeps its "tap to continue" line clear of the result's
// again and leave buttons, so it cannot read as a third button between them.
TEST_F(PKResultTest, ALevelUpNoticeOverTheResultStandsClearOfItsButtons) {
  PlantSave([] { KorvoSDK::EaseUse::SetGlobleData("SaveExp", 100); });
  OpenResult(0);
  ASSERT_TRUE(RunUntil([] { return KorvoSDK::PanelController::Instance().IsOpenPanel("PKEndGiftNode"); }, 3));
  RunFor(0.6);
  TapIn("PKEndGiftNode", "bg/startBtn");
  ASSERT_TRUE(WaitForPanel("LevelUpPanel"));
  RunFor(1);  // the notice has grown in
  auto box = [](engine::GameObject* node) {
    engine::Vector3 corners[4];
    engine::RectTransformUtility::GetWorldCorners(node->rectTransform(), corners);
    return std::pair{corners[0], corners[2]};
  };
  const auto line = box(In("LevelUpPanel", "bg/tap"));
  for (const char* button : {"bg/winNode/continueBtn", "bg/winNode/returnBtn"}) {
    const auto b = box(In("PKEndPanel", button));
    const bool apart = line.second.y <= b.first.y || b.second.y <= line.first.y || line.second.x <= b.first.x ||
                       b.second.x <= line.first.x;
    EXPECT_TRUE(apart) << button;
  }
}

// The gift counts each match once: the result's count is what the box shows, and the third
// match opens it and unlocks the next PK scene.
TEST_F(PKResultTest, TheThirdMatchOpensTheGiftAndUnlocksAScene) {
  PlantSave([] { KorvoSDK::EaseUse::SetGlobleData("SavePkGiftNum", 2); });
  PKEndPanel& result = OpenResult(1);
  EXPECT_EQ(Profile().PkGiftNum(), 3);
  ASSERT_TRUE(RunUntil([] { return KorvoSDK::PanelController::Instance().IsOpenPanel("PKEndGiftNode"); }, 3));
  (void)result;
  auto* gift = dynamic_cast<PKEndGiftNode*>(Panels().GetPanel("PKEndGiftNode"));
  EXPECT_EQ(gift->txt->text, "3/3");
  EXPECT_EQ(Profile().PkGiftNum(), 3) << "the box adds no count of its own";
  ASSERT_TRUE(WaitForPanel("PKUnlockScenePanel", 3));
  EXPECT_TRUE(Profile().IsItemUnlock(1200700));
  EXPECT_EQ(Profile().PkGiftTimes(), 2);
  EXPECT_EQ(Profile().PkGiftNum(), 0);
  EXPECT_EQ(SavedOnDisk("SavePkGiftTimes"), 2);
  int exps = 0;
  KorvoSDK::EventCenter::AddListener(GameEvent::OnGetExp, engine::Delegate<>::Lambda(&Main(), [&exps] { ++exps; }));
  RunFor(0.4);  // the popup has grown in
  TapIn("PKUnlockScenePanel", "bg/startBtn");
  EXPECT_FALSE(Panels().IsOpenPanel("PKUnlockScenePanel"));
  TapIn("PKEndGiftNode", "bg/startBtn");
  EXPECT_FALSE(Panels().IsOpenPanel("PKEndGiftNode"));
  EXPECT_EQ(exps, 1) << "the match's experience, through the box";
}

// A third match left before its banner ended never showed the box: the fourth shows it full,
// not past full, and opens it.
TEST_F(PKResultTest, AMatchPastTheThirdShowsTheBoxFullAndOpensIt) {
  PlantSave([] { KorvoSDK::EaseUse::SetGlobleData("SavePkGiftNum", 3); });
  OpenResult(0);
  EXPECT_EQ(Profile().PkGiftNum(), 4);
  ASSERT_TRUE(RunUntil([] { return KorvoSDK::PanelController::Instance().IsOpenPanel("PKEndGiftNode"); }, 3));
  auto* gift = dynamic_cast<PKEndGiftNode*>(Panels().GetPanel("PKEndGiftNode"));
  EXPECT_EQ(gift->txt->text, "3/3");
  ASSERT_TRUE(WaitForPanel("PKUnlockScenePanel", 3));
  EXPECT_TRUE(Profile().IsItemUnlock(1200700));
}

TEST_F(PKResultTest, ABoxWithFewerMatchesWaitsAndItsButtonGrantsTheExperience) {
  PKEndPanel& result = OpenResult(0);
  (void)result;
  ASSERT_TRUE(RunUntil([] { return KorvoSDK::PanelController::Instance().IsOpenPanel("PKEndGiftNode"); }, 3));
  auto* gift = dynamic_cast<PKEndGiftNode*>(Panels().GetPanel("PKEndGiftNode"));
  EXPECT_EQ(gift->txt->text, "1/3");
  EXPECT_FALSE(gift->startBtn->interactable);
  RunFor(0.6);
  EXPECT_TRUE(gift->startBtn->interactable);
  RunFor(0.3);
  EXPECT_NEAR(gift->bar->fillAmount(), 1.0f / 3, 0.01);
  int exps = 0;
  KorvoSDK::EventCenter::AddListener(GameEvent::OnGetExp, engine::Delegate<>::Lambda(&Main(), [&exps] { ++exps; }));
  TapIn("PKEndGiftNode", "bg/startBtn");
  EXPECT_EQ(exps, 1);
  EXPECT_FALSE(Panels().IsOpenPanel("PKUnlockScenePanel"));
}

}  // namespace
