// The settlement and the popups of a stream: payouts paid exactly once, the photo, the
// counters, the sponsor offer, the next-food choice and the level-up notice.
#include <gtest/gtest.h>

#include "StreamRoomFixture.h"
#include "UiInput.h"
#include "config/GameTableManager.h"
#include "engine/Engine.h"
#include "engine/ui/Canvas.h"
#include "framework/EventCenter.h"
#include "framework/save/EaseUse.h"
#include "game/progression/FoodSponsorPanel.h"
#include "game/progression/GameEndPanel.h"
#include "game/progression/GameEvent.h"
#include "game/progression/GameMainManager.h"
#include "game/progression/GlobalValues.h"
#include "game/progression/JumpPanel.h"
#include "game/progression/LevelUpPanel.h"
#include "game/progression/LocalText.h"
#include "game/progression/NextFoodPanel.h"
#include "game/progression/TaskManager.h"
#include "game/progression/TaskTipsNode.h"

using testing_support::StreamRoomTest;
using testing_support::TestCup;

namespace {

// Plays the end of a stream and the popups around it: the settlement's payouts, the photo, the
// food offer, the next-food choice, the level-up notice and the request reminder. The fixture
// plants a save before launching, then edits rows of the live globals table before the panel that
// reads them opens. Tests act by tapping full scene paths, or by calling panel methods directly
// where a second tap must be tried on a closing panel, and compare the profile's counters, the
// logged events and the ads asked for. Payouts are measured as a difference from a pot read
// beforehand, so what the pot already held does not matter.
class SettlementTest : public StreamRoomTest {
 protected:
  // The save is planted before Launch so that the game starts from it. liveNum also fills the
  // count of teas made, which keeps the two in step. A test that needs another key plants it
  // before calling this, as the level-up one does with SaveExp.
  void LaunchReturning(int liveNum = 3, int level = 1) {
    PlantSave([liveNum, level] {
      KorvoSDK::EaseUse::SetGlobleData("SaveLiveLevel", level);
      KorvoSDK::EaseUse::SetGlobleData("SaveLiveNum", liveNum);
      KorvoSDK::EaseUse::SetGlobleData("SaveCreateTeaNum", liveNum);
    });
    Launch();
  }
  // Replaces the whole row in the shared table: leaving out param2 stores an empty cell and does
  // not keep the old one. Call it before opening the panel that reads the row.
  static void SetGlobal(const std::string& id, std::string param1, std::string param2 = "") {
    auto& table = *GameTableManager::Instance().globalsConfig;
    auto row = std::make_shared<GlobalsExcelItem>();
    row->ID = id, row->param1 = std::move(param1), row->param2 = std::move(param2);
    table.itemDic[id] = row;
  }
  static void RemoveGlobal(const std::string& id) { GameTableManager::Instance().globalsConfig->itemDic.erase(id); }
  GameEndPanel* Settlement() { return dynamic_cast<GameEndPanel*>(Panels().GetPanel("GameEndPanel")); }
  // The path starts below the panel's layout root and must exist, since the result of Find is used
  // unchecked. Only a node without a Text gives an empty string.
  std::string SettleText(const std::string& path) {
    auto* text = Layout("GameEndPanel")->Find(path)->GetComponent<engine::Text>();
    return text ? text->text : "";
  }
  static int Pot() { return GameMainManager::Instance().LateAddMoney(); }
  // Tap takes a path from the canvas root, unlike SettleText, whose paths begin inside the panel.
  static constexpr const char* kEnd = "CanvasRoot/CanvasWindows/GameEndPanel/bg/bottomNode/";
};

TEST_F(SettlementTest, TheSinglePayoutPaysOnceWhicheverButtonsFollow) {
  LaunchReturning();
  SetGlobal("BalanceMoney", "30");
  Panels().Open<GameEndPanel>(0);
  Frame();
  EXPECT_EQ(SettleText("bg/bottomNode/moneyDi/num"), "30");
  // The rewarded button shows five times the single payout: 5 * 30 = 150.
  EXPECT_EQ(SettleText("bg/bottomNode/getBtn/Text (Legacy)"), "150");
  const int pot = Pot();
  Tap(std::string(kEnd) + "moneyDi");
  EXPECT_EQ(Pot(), pot + 30);
  auto* settlement = Settlement();
  ASSERT_NE(settlement, nullptr);
  // A second tap during the close, on the same or another payout button, pays nothing.
  settlement->CollectSingle();
  // These are direct calls with no time run in between, so they reach the panel during its close.
  // Each could pay again or, for continue, start a stream, if the first tap had not settled the
  // matter.
  settlement->CollectAndContinue();
  settlement->OnClickMultiple();
  settlement->CollectMultiple();
  EXPECT_EQ(Pot(), pot + 30);
  EXPECT_EQ(GameMainManager::Instance().CompleteGameNum(), 1);
  EXPECT_EQ(GameMainManager::Instance().LiveNum(), 3) << "continue did not start a stream";
  auto money = Events("item_get");
  // One payout must log one event, so a repeated call that left the pot alone but reported again
  // would also fail.
  ASSERT_EQ(money.size(), 1u);
  EXPECT_EQ(money[0]["item_game"], "单倍结算金币");
  EXPECT_EQ(money[0]["item_number"], 30);
  RunFor(0.6);
  EXPECT_FALSE(Panels().IsOpenPanel("GameEndPanel"));
}

TEST_F(SettlementTest, TheRewardedPayoutPaysFiveTimesAfterTheAdWithoutAnInterstitial) {
  LaunchReturning();
  SetGlobal("BalanceMoney", "30");
  auto& ads = UseReadyAds();
  RunFor(50);  // past the interstitial spacing, so that one would show if asked for
  Panels().Open<GameEndPanel>(0);
  Frame();
  const int pot = Pot();
  Tap(std::string(kEnd) + "getBtn");
  ASSERT_EQ(ads.rewardShows, 1);
  EXPECT_EQ(ads.rewardPlacements[0], "多倍结算");
  EXPECT_EQ(Pot(), pot) << "nothing before the ad";
  // The ad being shown is not enough; the money comes when it has been watched. With 30 as the
  // single payout, the pot then grows by 150.
  WatchRewardedAd();
  EXPECT_EQ(Pot(), pot + 150);
  EXPECT_EQ(ads.insertShows, 0);
  // Once the rewarded payout is made, the single button must add neither money nor a second
  // completed game.
  Tap(std::string(kEnd) + "moneyDi");
  EXPECT_EQ(Pot(), pot + 150);
  EXPECT_EQ(GameMainManager::Instance().CompleteGameNum(), 1);
}

TEST_F(SettlementTest, TheSinglePayoutAsksForTheStreamEndInterstitial) {
  LaunchReturning();
  auto& ads = UseReadyAds();
  RunFor(50);
  Panels().Open<GameEndPanel>(0);
  Frame();
  Tap(std::string(kEnd) + "returnBtn");
  // Comparing the whole list checks both the placement and that the ad was asked for once.
  EXPECT_EQ(ads.insertPlacements, std::vector<std::string>{"直播结束"});
}

TEST_F(SettlementTest, ContinueSettlesThenStartsTheNextStream) {
  LaunchReturning();
  Panels().Open<GameEndPanel>(0);
  Frame();
  Tap(std::string(kEnd) + "continueBtn");
  EXPECT_EQ(GameMainManager::Instance().LiveNum(), 4);
  EXPECT_TRUE(GameMainManager::Instance().calCreateTime) << "the next stream's making";
  EXPECT_EQ(GameMainManager::Instance().CompleteGameNum(), 1);
}

// A settlement that levels up to 2 and goes straight on: the notice shows, but the PK guide
// waits for the hub (the stream hides the bottom bar it points at), and the show's clock
// stops with the stream it timed.
TEST_F(SettlementTest, ContinueWithALevelUpHoldsTheGuideForTheHubAndStopsTheShowsClock) {
  // The experience is planted so that this one settlement lifts level 1 to level 2.
  PlantSave([] { KorvoSDK::EaseUse::SetGlobleData("SaveExp", 100); });
  LaunchReturning();
  auto& profile = GameMainManager::Instance();
  profile.calDrinkTime = true;  // as the eating show leaves it
  Panels().Open<GameEndPanel>(0);
  Frame();
  Tap(std::string(kEnd) + "continueBtn");
  EXPECT_EQ(profile.LiveLevel(), 2);
  EXPECT_TRUE(Panels().IsOpenPanel("LevelUpPanel"));
  ASSERT_TRUE(profile.calCreateTime) << "the next stream's making";
  engine::GameObject* guide = Node("bg/pkGuide");
  // Both clocks are noted before four seconds run. The drink clock must not move, while the making
  // clock must gain more than three, which leaves a second of slack for its start.
  const float drink = profile.drinkTime, create = profile.createTime;
  RunFor(4);  // the transition, the intro chat, the request
  EXPECT_FALSE(guide->activeSelf()) << "no guide over the next stream";
  EXPECT_FLOAT_EQ(profile.drinkTime, drink) << "the last show's clock stopped";
  EXPECT_GT(profile.createTime, create + 3);
  Tap("CanvasRoot/CanvasWindows/LevelUpPanel/bg");
  EXPECT_FALSE(Panels().IsOpenPanel("LevelUpPanel"));
  EXPECT_FALSE(guide->activeSelf());

  // That stream settled and the player back on the hub: the guide shows there.
  Main().EndLiveStream();
  Frame();
  // moneyDi settles without going on to another stream, so the hub's bottom bar returns and the
  // guide has something to point at.
  Tap(std::string(kEnd) + "moneyDi");
  RunFor(0.6);
  EXPECT_TRUE(Node("bg/bottomNode")->activeSelf());
  EXPECT_TRUE(guide->activeSelf());
  EXPECT_TRUE(Node("bg/bottomNode/pkBtn/dragHand")->activeSelf());
}

TEST_F(SettlementTest, AMissingPayoutRowPaysNothingAndReversedBoundsGiveTheLowValue) {
  LaunchReturning();
  RemoveGlobal("BalanceMoney");
  // The first cell has its bounds reversed and feeds the upvotes, which must come out as the low
  // value, 500. The second is in order and feeds the reviews, drawn from 100 up to but not
  // including 200.
  SetGlobal("Evaluate", "900,500", "100,200");
  Panels().Open<GameEndPanel>(0);
  Frame();
  auto* settlement = Settlement();
  EXPECT_EQ(settlement->payout, 0);
  EXPECT_EQ(SettleText("bg/bottomNode/moneyDi/num"), "0");
  EXPECT_EQ(settlement->upvoteNum, 500);
  EXPECT_GE(settlement->reviewNum, 100);
  EXPECT_LT(settlement->reviewNum, 200);
  // The review number on the photo is checked after 3.1 seconds, when it must have reached the
  // drawn value.
  RunFor(3.1);
  EXPECT_EQ(SettleText("bg/photoNode/review/num"), std::to_string(settlement->reviewNum));
}

TEST_F(SettlementTest, GlobalCellsReadAsTheirReaderExpects) {
  LaunchReturning();
  struct Case {
    const char* cell;
    // An empty optional means the cell did not read as a number, which keeps a bad cell apart from
    // a real value of 0.
    std::optional<int> number;
  };
  // Spaces around the number and a leading sign are accepted. Trailing letters, a decimal point,
  // an empty cell and a value too large for an int are refused as a whole, so "12a" does not
  // become 12.
  for (const Case c : {Case{"500", 500}, Case{" 42 ", 42}, Case{"+7", 7}, Case{"-3", -3}, Case{"", std::nullopt},
                       Case{"12a", std::nullopt}, Case{"1.5", std::nullopt}, Case{"99999999999", std::nullopt}}) {
    SCOPED_TRACE(c.cell);
    SetGlobal("Probe", c.cell);
    EXPECT_EQ(GlobalValues::Number("Probe", 1), c.number);
  }
  SetGlobal("Probe", "7,3");
  // A range with no room to draw from gives its low bound: "7,3" gives 3 and "5,5" gives 5. An
  // unreadable cell gives 0.
  EXPECT_EQ(GlobalValues::Draw(GlobalValues::Range("Probe", 1)), 3);
  SetGlobal("Probe", "5,5");
  EXPECT_EQ(GlobalValues::Draw(GlobalValues::Range("Probe", 1)), 5);
  SetGlobal("Probe", "oops");
  EXPECT_EQ(GlobalValues::Draw(GlobalValues::Range("Probe", 1)), 0);
  EXPECT_EQ(GlobalValues::Int("NoSuchRow", 1), 0);
}

TEST_F(SettlementTest, ThePhotoShowsTheMadeDrinkAsAPictureAndThePayoutClearsTheStreamsFoods) {
  LaunchReturning();
  // The handle turns false once its object is destroyed, which is how the end of the test can tell
  // that the drink is gone; a raw pointer would only dangle.
  engine::Handle<engine::GameObject> cup = MakeCup();
  Panels().Open<GameEndPanel>(0);
  Frame();
  engine::GameObject* slot = Layout("GameEndPanel")->Find("bg/photoNode/mask/teaNode1");
  ASSERT_EQ(slot->ChildCount(), 1);
  auto* copy = slot->GetChild(0)->GetComponent<TestCup>();
  ASSERT_NE(copy, nullptr);
  // The copy must have been put in picture mode once and never started as a cup on the desk, where
  // it would act as a live drink.
  EXPECT_EQ(copy->shownAsPicture, 1);
  EXPECT_EQ(copy->startedOnDesk, 0);
  EXPECT_TRUE(slot->GetChild(0)->activeSelf());
  EXPECT_FALSE(engine::CanvasGroup::AllowsRaycasts(slot->GetChild(0))) << "the photo takes no drag";
  EXPECT_EQ(Layout("GameEndPanel")->Find("bg/photoNode/mask/eatNode3")->ChildCount(), 0);

  Tap(std::string(kEnd) + "moneyDi");
  EXPECT_FALSE(GameMainManager::Instance().createCupNode);
  EXPECT_FALSE(cup) << "the kept drink is destroyed";
  EXPECT_FALSE(GameMainManager::Instance().createHam);
}

TEST_F(SettlementTest, DecliningTheFoodOfferAnswersZeroAndCountsNothing) {
  LaunchReturning();
  std::vector<int> answers;
  KorvoSDK::EventCenter::AddListener(GameEvent::OnFoodSponsorClose,
                                     engine::Delegate<int>::Lambda(static_cast<engine::Object*>(nullptr),
                                                                   [&](const int& id) { answers.push_back(id); }));
  // Adds up the progress of the daily tasks of the ad-food type, so the check does not depend on
  // which task ids are in play.
  const auto counted = [] {
    int total = 0;
    for (auto& [id, task] : TaskManager::Instance().DailyTaskDict())
      if (task.type == static_cast<int>(DailyTaskType::GetAdFood)) total += task.currentValue;
    return total;
  };
  Panels().Open<FoodSponsorPanel>();
  Frame();
  EXPECT_EQ(GameMainManager::Instance().FoodIndex(), 1) << "the next offer moves on";
  TapBackdrop();
  // The second tap lands during the close; the listeners must still hear a single 0.
  TapBackdrop();
  EXPECT_EQ(answers, std::vector<int>{0});
  EXPECT_EQ(counted(), 0);
  RunFor(0.5);
  EXPECT_FALSE(Panels().IsOpenPanel("FoodSponsorPanel"));

  auto& ads = UseReadyAds();
  Panels().Open<FoodSponsorPanel>();
  Frame();
  auto* offer = dynamic_cast<FoodSponsorPanel*>(Panels().GetPanel("FoodSponsorPanel"));
  const int food = offer->foodId;
  // Opening the panel the first time already moved the index from 0 to 1, even though that offer
  // was declined, so the second opening shows items[1].
  EXPECT_EQ(food, GameTableManager::Instance().foodEatConfig->items[1]->id);
  Tap("CanvasRoot/CanvasWindows/FoodSponsorPanel/bg/startCreateBtn");
  EXPECT_EQ(ads.rewardPlacements, std::vector<std::string>{"领取食物"});
  WatchRewardedAd();
  // The food's id is sent after the ad has been watched, behind the 0 from the declined offer, and
  // only then does the daily count rise.
  EXPECT_EQ(answers, (std::vector<int>{0, food}));
  EXPECT_EQ(counted(), 1);
}

struct NextFoodCase {
  int liveNum;
  bool firstTextShown, createOpen, startOpen;
};
class NextFoodGateTest : public SettlementTest, public testing::WithParamInterface<NextFoodCase> {};

TEST_P(NextFoodGateTest, TheChoiceDependsOnTheStream) {
  const NextFoodCase c = GetParam();
  LaunchReturning(c.liveNum);
  Panels().Open<NextFoodPanel>();
  Frame();
  engine::GameObject* root = Layout("NextFoodPanel");
  EXPECT_EQ(root->Find("bg/txt")->activeSelf(), c.firstTextShown);
  auto interactable = [&](const char* path) { return root->Find(path)->GetComponent<engine::Button>()->interactable; };
  EXPECT_EQ(interactable("bg/createBtn"), c.createOpen);
  EXPECT_EQ(interactable("bg/startBtn"), c.startOpen);
  auto gray = [&](const char* path) {
    return root->Find(path)->GetComponent<engine::Image>()->material.Get() != nullptr;
  };
  EXPECT_EQ(gray("bg/createBtn"), !c.createOpen);
  EXPECT_EQ(gray("bg/startBtn"), !c.startOpen);
}
// Stream 1 can only go live, stream 3 can only make another drink, and stream 5 leaves both open.
// The opening text belongs to stream 1 alone.
INSTANTIATE_TEST_SUITE_P(Streams, NextFoodGateTest,
                         testing::Values(NextFoodCase{1, true, false, true}, NextFoodCase{3, false, true, false},
                                         NextFoodCase{5, false, true, true}));

TEST_F(SettlementTest, OneTapOnTheNextFoodChoiceLocksBothButtons) {
  LaunchReturning(5);
  int liveShows = 0;
  KorvoSDK::EventCenter::AddListener(
      GameEvent::OnTeaCreateComplete,
      engine::Action::Lambda(static_cast<engine::Object*>(nullptr), [&] { ++liveShows; }));
  Panels().Open<NextFoodPanel>();
  Frame();
  auto* panel = dynamic_cast<NextFoodPanel*>(Panels().GetPanel("NextFoodPanel"));
  // The handlers are called directly, so it is the panel's own lock that must hold, not a button
  // refusing the tap. The first call wins and the other two do nothing.
  panel->OnClickStart();
  panel->OnClickCreate();
  panel->OnClickStart();
  EXPECT_EQ(engine::FindObjectsOfType<JumpPanel>().size(), 1u) << "one transition";
  RunFor(1);
  // The event is counted after the transition has had its second to run: one choice, one show.
  EXPECT_EQ(liveShows, 1);
  EXPECT_FALSE(Panels().IsOpenPanel("NextFoodPanel"));
}

TEST_F(SettlementTest, ALevelUpWithoutNewIngredientsListsNothingAndATapReturnsToTheHub) {
  LaunchReturning(3, 40);
  int backToHub = 0;
  KorvoSDK::EventCenter::AddListener(
      GameEvent::OnGameEndPanelClose,
      engine::Action::Lambda(static_cast<engine::Object*>(nullptr), [&] { ++backToHub; }));
  // No tea-step row unlocks at a level this high.
  ASSERT_TRUE(GameMainManager::Instance().GetUnlockItems().empty());
  Panels().Open<LevelUpPanel>();
  // The second lets the entrance settle, after which the head must rest at a scale of 2.3.
  RunFor(1);
  engine::GameObject* root = Layout("LevelUpPanel");
  EXPECT_FALSE(root->Find("bg/newTxt")->activeSelf());
  EXPECT_EQ(root->Find("bg/newView")->ChildCount(), 0);
  EXPECT_NEAR(root->Find("bg/headDi")->transform()->localScale().x, 2.3f, 1e-3);
  Tap("CanvasRoot/CanvasWindows/LevelUpPanel/bg");
  EXPECT_EQ(backToHub, 1);
  EXPECT_FALSE(Panels().IsOpenPanel("LevelUpPanel"));
}

// Reaching level 3 opens as many tea ingredients as any level: every one of them is on screen,
// clear of the line that asks for a tap.
TEST_F(SettlementTest, EveryIngredientALevelUpOpensIsOnScreen) {
  LaunchReturning(3, 2);
  const auto unlocked = GameMainManager::Instance().GetUnlockItems();
  // With fewer than six entries the layout would hardly be put to the test, so a shrunken table
  // fails here.
  ASSERT_GE(unlocked.size(), 6u);
  Panels().Open<LevelUpPanel>();
  // Waits 0.2 seconds per entry on top of the first second; six entries give 2.2 seconds.
  RunFor(1 + 0.2 * static_cast<double>(unlocked.size()));
  engine::GameObject* root = Layout("LevelUpPanel");
  engine::GameObject* list = root->Find("bg/newView");
  ASSERT_EQ(list->ChildCount(), static_cast<int>(unlocked.size()));
  struct Box {
    float left, right, bottom, top;
  };
  // Works out an object's edges on screen from its position and half its scaled size: a width of
  // 200 at scale 0.5 reaches 50 to either side. It takes the position as the middle, which holds
  // for a centred pivot.
  auto box = [](engine::GameObject* object) {
    auto* rect = object->rectTransform();
    const engine::Vector3 at = rect->position(), scale = rect->lossyScale();
    const float w = rect->size().x * scale.x / 2, h = rect->size().y * scale.y / 2;
    return Box{at.x - w, at.x + w, at.y - h, at.y + h};
  };
  const Box screen = box(root);
  const Box tap = box(root->Find("bg/tap"));
  for (int i = 0; i < list->ChildCount(); ++i) {
    const Box entry = box(list->GetChild(i));
    EXPECT_GE(entry.left, screen.left) << "entry " << i;
    EXPECT_LE(entry.right, screen.right) << "entry " << i;
    // Height grows upwards, so an entry's lower edge must lie above the upper edge of the tap
    // line.
    EXPECT_GT(entry.bottom, tap.top) << "entry " << i;
  }
}

}  // namespace

namespace {

TEST_F(SettlementTest, TheRequestReminderShowsTheRequestAsWrittenAndClosesFromItsBackdrop) {
  LaunchReturning();
  auto& tables = GameTableManager::Instance();
  for (const auto& row : tables.taskConfig->items) {
    // The reminder shows the profile's current request, so the id has to be set before the panel
    // opens.
    GameMainManager::Instance().currentTaskId = row->id;
    Panels().Open<TaskTipsNode>();
    Frame();
    engine::GameObject* root = Layout("TaskTipsNode");
    auto text = [&](const char* path) { return root->Find(path)->GetComponent<engine::Text>()->text; };
    EXPECT_EQ(text("bg/des"), LocalText::Get(row->text)) << "request " << row->id;
    EXPECT_EQ(text("bg/des").find("{0}"), std::string::npos) << "request " << row->id << " shows a placeholder";
    // The amount is filled in for item rewards too; there the coin box that holds it is merely
    // hidden.
    EXPECT_EQ(text("bg/moneyDi/num"), std::to_string(row->award));
    EXPECT_EQ(text("bg/Image (1)/name"),
              LocalText::Format(652, "<color=#F264B1>" + LocalText::Get(row->name) + "</color>"));
    // Coins show as coins; an item shows its picture, never its id as an amount.
    const bool coins = row->awardtype == 10;
    EXPECT_EQ(root->Find("bg/moneyDi")->activeSelf(), coins) << "request " << row->id;
    EXPECT_EQ(root->Find("bg/newTask")->activeSelf(), !coins) << "request " << row->id;
    if (!coins) {
      EXPECT_NE(root->Find("bg/newTask/di/icon")->GetComponent<engine::Image>()->sprite, nullptr)
          << "request " << row->id;
    }
    // Closed and given a frame before the next row, so that the next opening shows the new request
    // and not what the last one left.
    Panels().Close("TaskTipsNode");
    Frame();
  }
  Panels().Open<TaskTipsNode>();
  Frame();
  TapBackdrop();
  // The close is caught from both sides: still open 0.3 seconds after the tap, gone at 0.5.
  RunFor(0.3);
  EXPECT_TRUE(Panels().IsOpenPanel("TaskTipsNode")) << "it plays its close first";
  RunFor(0.2);
  EXPECT_FALSE(Panels().IsOpenPanel("TaskTipsNode"));
}

}  // namespace
