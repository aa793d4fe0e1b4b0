// Career progress after a settled stream, through the screens: the ladder opens over the
// settlement's exit when the stream's ingredients count toward the current step, plays the
// progress and goes on as the settlement would have; a prize is paid exactly once however
// the show ends (played out, tapped through, or the app closed in the middle of it).
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <string>

#include "HubScreensFixture.h"
#include "StreamDriver.h"
#include "UiInput.h"
#include "config/GameTableManager.h"
#include "framework/EventCenter.h"
#include "game/progression/CareeTaskPanel.h"
#include "game/progression/CareerTaskNode.h"
#include "game/progression/GameEndPanel.h"
#include "game/progression/GameEvent.h"
#include "game/progression/GlobalValues.h"
#include "game/progression/LevelUpPanel.h"
#include "game/progression/TaskManager.h"

using testing_support::HubScreensTest;
using testing_support::StreamDriver;

namespace {

constexpr const char* kEnd = "CanvasRoot/CanvasWindows/GameEndPanel/bg/bottomNode/";

class CareerProgressTest : public HubScreensTest {
 protected:
  // A returning player at career step `step`, `expToLevel` experience short of the next level.
  void LaunchAtStep(int step, int expToLevel = 1000) {
    PlantSave([step, expToLevel] {
      KorvoSDK::EaseUse::SetGlobleData("SaveCurrentLifeTaskId", step);
      // Level 3 needs 300: a settled stream (100) raises the level when 100 are missing.
      KorvoSDK::EaseUse::SetGlobleData("SaveExp", expToLevel <= 100 ? 200 : 0);
    });
    LaunchReturning(3, 0, 6);
    ads_ = &UseReadyAds();
    for (GameEvent key : {GameEvent::OnGameEndPanelClose, GameEvent::OnLvUp, GameEvent::OnContinueBtnClick})
      KorvoSDK::EventCenter::AddListener(
          key, engine::Delegate<>::Lambda(&Main(), [this, key] { ++heard_[static_cast<int>(key)]; }));
  }
  int Heard(GameEvent key) const {
    auto it = heard_.find(static_cast<int>(key));
    return it == heard_.end() ? 0 : it->second;
  }
  // A settlement of a stream that chose these ingredients, paid by the button at `button`.
  void Settle(std::initializer_list<int> chosen, const std::string& button = "moneyDi") {
    auto& profile = GameMainManager::Instance();
    profile.RefreshPlayerChooseList();
    for (int id : chosen) profile.AddPlayerChoose(id);
    Panels().Open<GameEndPanel>(0);
    RunFor(0.6);
    Tap(kEnd + button);
  }
  // The step already half done by an earlier stream.
  static void CountEarlierStream(std::initializer_list<int> chosen) {
    auto& profile = GameMainManager::Instance();
    profile.RefreshPlayerChooseList();
    for (int id : chosen) profile.AddPlayerChoose(id);
    TaskManager::Instance().UpdateLifeTaskData();
  }
  int CareerPrizesLogged() const {
    int n = 0;
    for (auto& e : LoggedEvents("item_get")) n += e.value("item_game", "") == "生涯任务完成";
    return n;
  }
  bool LadderOpen() const { return IsOpen<CareeTaskPanel>(); }
  std::map<int, int> heard_;
};

TEST_F(CareerProgressTest, AStreamThatCountsNothingShowsNothingAndGoesOnAtOnce) {
  LaunchAtStep(4);
  Settle({1001, 2001});
  EXPECT_FALSE(LadderOpen());
  EXPECT_EQ(Heard(GameEvent::OnGameEndPanelClose), 1) << "back to the hub in the same tap";
  EXPECT_EQ(TaskManager::Instance().GetCurrentLifeData()->getNum, (std::vector<int>{0, 0}));
}

struct ShowCase {
  const char* button;  // the settlement's payout
  bool levelUp;        // the stream's experience raises the level
  bool tapThrough;     // the player taps the ladder's backdrop during the show
};
class CareerShowTest : public CareerProgressTest, public testing::WithParamInterface<ShowCase> {};

TEST_P(CareerShowTest, TheLadderPlaysThenTheGameGoesOnOnceAndThePrizeIsPaidOnce) {
  const ShowCase c = GetParam();
  const bool continues = std::string(c.button) == "continueBtn";
  LaunchAtStep(4, c.levelUp ? 100 : 1000);  // step 4: one sauce and one cheese, 200 coins
  const int streams = GameMainManager::Instance().LiveNum();
  Settle({31001, 32001, 33002}, c.button);
  ASSERT_TRUE(LadderOpen()) << "the ladder opens over the settlement's exit";
  EXPECT_EQ(GameMainManager::Instance().CompleteGameNum(), 1) << "the experience is kept at once";
  EXPECT_EQ(TaskManager::Instance().CurrentLifeTaskId(), 5) << "the stream is counted at once";

  RunFor(0.8);
  // While the ladder plays, the game waits for it.
  EXPECT_EQ(Heard(GameEvent::OnGameEndPanelClose) + Heard(GameEvent::OnLvUp) + Heard(GameEvent::OnContinueBtnClick), 0);
  EXPECT_FALSE(IsOpen<LevelUpPanel>());
  if (c.tapThrough) {
    auto* ladder = dynamic_cast<CareeTaskPanel*>(Panels().GetPanel("CareeTaskPanel"));
    TapBackdrop();
    EXPECT_TRUE(ladder->IsClosing()) << "a tap closes the show at once";
    EXPECT_EQ(CareerPrizesLogged(), 1) << "and pays its prize";
  } else {
    auto* node = In("CareeTaskPanel", CareeTaskPanel::kNodePath);
    ASSERT_TRUE(node && node->activeInHierarchy());
    EXPECT_EQ(CareerPrizesLogged(), 0) << "the lock has not opened yet";
  }
  ASSERT_TRUE(testing_support::StreamDriver(engine()).WaitForCareerLadder());
  RunFor(4);  // anything left of the show, and the coins landing

  EXPECT_EQ(CareerPrizesLogged(), 1);
  EXPECT_EQ(Heard(GameEvent::OnLvUp), c.levelUp ? 1 : 0);
  EXPECT_EQ(IsOpen<LevelUpPanel>(), c.levelUp);
  EXPECT_EQ(Heard(GameEvent::OnGameEndPanelClose), c.levelUp ? 0 : 1);
  EXPECT_EQ(Heard(GameEvent::OnContinueBtnClick), continues ? 1 : 0);
  EXPECT_EQ(GameMainManager::Instance().LiveNum(), streams + (continues ? 1 : 0));
  const int payout = GlobalValues::Int("BalanceMoney", 1);
  EXPECT_EQ(GameMainManager::Instance().PlayerMoney() + GameMainManager::Instance().LateAddMoney(), payout + 200);
  EXPECT_FALSE(TaskManager::Instance().LifeTaskDict().at(4).awardDue);
  if (c.levelUp) {
    Tap("CanvasRoot/CanvasWindows/LevelUpPanel/bg");
    EXPECT_EQ(Heard(GameEvent::OnGameEndPanelClose), 1) << "the level-up notice leads back to the hub once";
  }
}
INSTANTIATE_TEST_SUITE_P(Exits, CareerShowTest,
                         testing::Values(ShowCase{"moneyDi", false, false}, ShowCase{"moneyDi", false, true},
                                         ShowCase{"moneyDi", true, false}, ShowCase{"moneyDi", true, true},
                                         ShowCase{"continueBtn", false, false}, ShowCase{"continueBtn", false, true},
                                         ShowCase{"continueBtn", true, false}));

TEST_F(CareerProgressTest, TheShowFliesTheChosenItemsGrowsTheBarsAndAnItemPrizeFliesOffUnlocked) {
  LaunchAtStep(3);  // step 3: tea 4002 twice, the Rainbow cup 1016
  CountEarlierStream({4002});
  Settle({4002, 4003});
  ASSERT_TRUE(LadderOpen());
  auto* node = In("CareeTaskPanel", CareeTaskPanel::kNodePath)->GetComponent<CareerTaskNode>();
  ASSERT_NE(node, nullptr);
  EXPECT_EQ(TextOf(node->task1Txt->gameObject()), "1/2") << "the old count until the item arrives";
  RunFor(0.5);
  int flying = 0;
  for (int i = 0; i < node->gameObject()->ChildCount(); ++i)
    flying += node->gameObject()->GetChild(i)->name() == "LifeTaskFlyItem";
  EXPECT_EQ(flying, 1) << "one item for the one goal";
  RunFor(1.5);
  EXPECT_EQ(TextOf(node->task1Txt->gameObject()), "2/2");
  EXPECT_FLOAT_EQ(node->task1Bar->sizeDelta().x, node->task1Rect->rect().width);
  EXPECT_FALSE(GameMainManager::Instance().IsItemUnlock(1016)) << "the lock is still opening";
  RunFor(1.0);
  EXPECT_TRUE(GameMainManager::Instance().IsItemUnlock(1016));
  ASSERT_TRUE(StreamDriver(engine()).WaitForCareerLadder());
  EXPECT_EQ(CareerPrizesLogged(), 0) << "an item prize pays no coins";
  EXPECT_EQ(TaskManager::Instance().CurrentLifeTaskId(), 4);
}

TEST_F(CareerProgressTest, WithTwoGoalsTheLockWaitsForTheSecondGoalsLongerFlight) {
  LaunchAtStep(4);  // step 4: one sauce and one cheese
  Settle({31001, 32001});
  auto* node = In("CareeTaskPanel", CareeTaskPanel::kNodePath)->GetComponent<CareerTaskNode>();
  ASSERT_NE(node, nullptr);
  RunFor(2.0);  // the first goal is done, the second goal's item still flies
  EXPECT_TRUE(Shown(node->task2_1Complete.Get()));
  EXPECT_FALSE(Shown(node->task2_1Txt->gameObject()));
  EXPECT_FALSE(Shown(node->task2_2Complete.Get()));
  EXPECT_EQ(TextOf(node->task2_2Txt->gameObject()), "0/1");
  EXPECT_EQ(node->task2Lock->GetCurrent(0).animationName, "idle");
  RunFor(1.0);
  EXPECT_TRUE(Shown(node->task2_2Complete.Get()));
  EXPECT_EQ(node->task2Lock->GetCurrent(0).animationName, "open");
  EXPECT_EQ(CareerPrizesLogged(), 0);
  RunFor(1.0);
  EXPECT_EQ(CareerPrizesLogged(), 1);
}

TEST_F(CareerProgressTest, ThePrizeOfAShowCutShortByClosingTheAppIsPaidOnceAtTheNextLaunch) {
  LaunchAtStep(4);
  Settle({31001, 32001});
  ASSERT_TRUE(LadderOpen());
  RunFor(1.0);
  ASSERT_EQ(CareerPrizesLogged(), 0);
  // The app goes to the background (the save reaches the disk) and is never resumed.
  EXPECT_EQ(SavedOnDisk("SaveCurrentLifeTaskId"), 5);
  EXPECT_EQ(SavedOnDisk("SaveCompleteGameNum"), 1);
  const int pot = SavedOnDisk("SavePlayerMoney") + SavedOnDisk("SaveLateAddMoney");

  Relaunch();
  Launch();
  RunFor(3);  // the prize's coins land on the main screen
  EXPECT_EQ(CareerPrizesLogged(), 1);
  EXPECT_EQ(GameMainManager::Instance().PlayerMoney(), pot + 200);
  EXPECT_FALSE(LadderOpen());
  EXPECT_EQ(SavedOnDisk("SavePlayerMoney"), pot + 200) << "this run ends as every run does, through focus loss";
  Relaunch();
  Launch();
  RunFor(3);
  EXPECT_EQ(CareerPrizesLogged(), 1) << "not again at a later launch";
  EXPECT_EQ(GameMainManager::Instance().PlayerMoney(), pot + 200);
}

TEST_F(CareerProgressTest, TheLastStepEndsTheClimbAndNothingCountsAfterIt) {
  LaunchAtStep(15);  // the Crystal cup 1017 twice and cheese 32004 once, 1000 coins
  CountEarlierStream({1017, 32004});
  Settle({1017});
  ASSERT_TRUE(LadderOpen());
  RunFor(3.5);  // the item, the bar, the lock
  auto* node = In("CareeTaskPanel", CareeTaskPanel::kNodePath);
  ASSERT_NE(node, nullptr);
  EXPECT_FALSE(node->activeSelf()) << "no step left to show";
  const auto list = In("CareeTaskPanel", CareeTaskPanel::kListPath)->rectTransform();
  const auto header = In("CareeTaskPanel", CareeTaskPanel::kHeaderPath)->rectTransform();
  EXPECT_FLOAT_EQ(list->localPosition().y + list->rect().height / 2,
                  header->localPosition().y + header->rect().height / 2);
  ASSERT_TRUE(StreamDriver(engine()).WaitForCareerLadder());
  EXPECT_EQ(CareerPrizesLogged(), 1);
  EXPECT_EQ(TaskManager::Instance().CurrentLifeTaskId(), 16);

  RunFor(3);
  Settle({1017, 32004});
  EXPECT_FALSE(LadderOpen()) << "past the last step a stream counts nothing";
  EXPECT_EQ(Heard(GameEvent::OnGameEndPanelClose), 2);
}

TEST_F(CareerProgressTest, OpenedFromItsButtonTheLadderShowsTheCurrentStepWithItsTrueProgress) {
  LaunchAtStep(2);  // pearls 2001 and fruit 3001, twice each
  CountEarlierStream({2001});
  Tap("CanvasRoot/CanvasUI/MainPanel/bg/careerTaskNode/careerBtn");
  RunFor(0.5);
  ASSERT_TRUE(LadderOpen());
  auto* node = In("CareeTaskPanel", CareeTaskPanel::kNodePath)->GetComponent<CareerTaskNode>();
  ASSERT_TRUE(node && node->gameObject()->activeInHierarchy());
  EXPECT_TRUE(Shown(node->task2.Get()));
  EXPECT_FALSE(Shown(node->task1.Get()));
  EXPECT_EQ(TextOf(node->task2_1Txt->gameObject()), "1/2");
  EXPECT_EQ(TextOf(node->task2_2Txt->gameObject()), "0/2");
  EXPECT_FLOAT_EQ(node->task2_1Bar->sizeDelta().x, node->task2Rect->rect().width / 2);
  EXPECT_FLOAT_EQ(node->task2_2Bar->sizeDelta().x, 0);
  EXPECT_EQ(Picture(node->task2_1TargetIcon->gameObject()), "Assets/Quobel/UI/Icon/2001.png");
  EXPECT_EQ(Picture(node->task2UnlockIcon->gameObject()), "Assets/Quobel/UI/CareerTask/career2.png");
  // Nothing was counted by looking.
  EXPECT_EQ(TaskManager::Instance().GetCurrentLifeData()->getNum, (std::vector<int>{1, 0}));
}

// The career ladder climbed by a player's five streams, from a fresh install: the first
// cup counts by itself, the lists offer the needed ingredients first, and each step's prize
// is paid once, as the save and the analytics log show.
TEST_F(CareerProgressTest, FiveCountingStreamsClimbTheLadderAndEachPrizeIsPaidOnce) {
  Launch();
  UseInstantAds();
  StreamDriver play(engine());
  for (int stream = 1; stream <= 5; ++stream) {
    const bool withFood = stream >= 2 && stream <= 4;  // streams 2 to 4 must make the second food
    ASSERT_TRUE(play.WaitForRequest() && play.MakeTea()) << "stream " << stream << ": " << play.failure();
    if (withFood) {
      ASSERT_TRUE(play.MakeSecondFood() && play.GoLiveFromCompletion() && play.EatTheDesk())
          << stream << ": " << play.failure();
    } else {
      ASSERT_TRUE(play.GoLive() && play.DrinkTheDesk()) << stream << ": " << play.failure();
    }
    ASSERT_TRUE(play.Collect(StreamDriver::Payout::Single)) << stream << ": " << play.failure();
    EXPECT_TRUE(LadderOpen()) << "stream " << stream << " counted toward the ladder";
    ASSERT_TRUE(play.ReturnToHub()) << stream << ": " << play.failure();
    if (stream < 5) {
      ASSERT_TRUE(play.StartNextStream()) << play.failure();
    }
  }

  auto& tasks = TaskManager::Instance();
  EXPECT_EQ(tasks.CurrentLifeTaskId(), 3);
  EXPECT_EQ(tasks.GetCurrentLifeData()->getNum, (std::vector<int>{1}));
  std::vector<int> prizes;
  for (auto& e : LoggedEvents("item_get"))
    if (e.value("item_game", "") == "生涯任务完成") prizes.push_back(e["item_number"].get<int>());
  EXPECT_EQ(prizes, (std::vector<int>{100, 150}));
  std::vector<int> finished;
  for (auto& e : LoggedEvents("activity_complete"))
    if (e.value("activity_name", "") == "生涯任务") finished.push_back(e["activity_step_old"].get<int>());
  EXPECT_EQ(finished, (std::vector<int>{1, 2}));

  EXPECT_EQ(SavedOnDisk("SaveCurrentLifeTaskId"), 3);
  std::ifstream file(dataDir_.path() / "GlobleData" / "GlobleData.sav");
  auto saved = nlohmann::json::parse(file)["entries"]["SaveLifeTaskDict"]["value"];
  ASSERT_GE(saved.size(), 3u);
  for (int i = 0; i < 2; ++i) {
    EXPECT_TRUE(saved[i][1]["isComplete"].get<bool>()) << i;
    EXPECT_FALSE(saved[i][1]["awardDue"].get<bool>()) << i;
  }
  EXPECT_EQ(saved[2][1]["getNum"], nlohmann::json::array({1}));
}

}  // namespace

// The player's own look at the ladder closes as the settlement is paid: the settlement's
// ladder opens anew over the closing one, plays and leads back to the hub.
TEST_F(CareerProgressTest, ASettlementPaidAsThePlayersOwnLadderClosesStillPlaysItsLadderAndGoesOn) {
  LaunchAtStep(4);
  auto& profile = GameMainManager::Instance();
  profile.RefreshPlayerChooseList();
  for (int id : {31001, 32001}) profile.AddPlayerChoose(id);
  Panels().Open<GameEndPanel>(0);
  RunFor(0.6);
  Panels().Open<CareeTaskPanel>();
  RunFor(0.6);
  Tap("CanvasRoot/CanvasWindows/CareeTaskPanel/bg/closeBtn");
  ASSERT_TRUE(dynamic_cast<CareeTaskPanel*>(Panels().GetPanel("CareeTaskPanel"))->IsClosing());
  // Its payout button, which the closing ladder still covers from the finger.
  dynamic_cast<GameEndPanel*>(Panels().GetPanel("GameEndPanel"))->CollectSingle();

  ASSERT_TRUE(StreamDriver(engine()).WaitForCareerLadder());
  RunFor(1);
  EXPECT_EQ(Heard(GameEvent::OnGameEndPanelClose), 1) << "the settlement's ladder went on to the hub";
  EXPECT_EQ(CareerPrizesLogged(), 1) << "and paid the step's prize";
}
