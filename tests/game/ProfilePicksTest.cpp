// The profile's picks on a seeded generator: the customer request, chat lines, the prize
// wheel, the sponsor offer, PK rows and gifts, the opponent look, the sponsored food,
// the live type and the rating prompt.
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "PlayerStateFixture.h"
#include "framework/save/GameSaveClass.h"

using KorvoSDK::GameSaveClass;
using namespace testing_support;

namespace {

// Base for tests that start from saved values: the picks are made on a profile loaded from the
// store, not on one patched in memory.
class ProfilePicksTest : public PlayerStateTest {
 protected:
  // Planted values, then a fresh load of the profile.
  GameMainManager& With(std::initializer_list<std::pair<const char*, int>> saved) {
    // Values from earlier calls stay in the store unless they are planted again, so a loop over
    // cases has to list each key that varies. An empty list is just a reload.
    for (auto& [key, value] : saved) Plant(key, value);
    return Reload();
  }
};

// --- customer request -------------------------------------------------------------------------

class RequestPickTest : public ProfilePicksTest {
 protected:
  // Requests 1, 68 and 77 need granted items too, yet the expected sets below leave them out: the
  // ordinary draw has to pass over them. Requests 20 and 21 carry a food, which ties them to one
  // live type.
  RequestPickTest() {
    // Items: 100/101 granted (list A), 102 free (C), 103 buyable now (B), 104 buyable from
    // level 5 (skipped at level 1), 105 buyable and owned (C).
    Tables().stepTaskConfig =
        MakeTable<StepTaskExcelData>({ItemRow(100, 3, 1), ItemRow(101, 4, 1), ItemRow(102, 1, 1), ItemRow(103, 2, 1),
                                      ItemRow(104, 2, 5), ItemRow(105, 2, 1)});
    Tables().taskConfig = MakeTable<TaskExcelData>(
        {TaskRow(1, 100), TaskRow(10, 100), TaskRow(11, 101), TaskRow(12, 102), TaskRow(13, 103), TaskRow(14, 104),
         TaskRow(15, 105), TaskRow(68, 101), TaskRow(77, 101), TaskRow(20, 100, 2), TaskRow(21, 101, 5)});
    Plant(GameSaveClass::SaveUnlockList, std::vector<int>{105});
  }
  // Every request drawn in `n` picks.
  std::set<int> Draws(GameMainManager& p, int n) {
    // Returns the distinct requests, so a test can compare the whole pool at once. Each draw also
    // changes the profile's current request.
    std::set<int> seen;
    for (int i = 0; i < n; ++i) {
      p.GetRandomTask();
      seen.insert(p.currentTaskId);
    }
    return seen;
  }
};

TEST_F(RequestPickTest, FirstStreamAsksForRequestOne) {
  // The 9000 coins would otherwise bring buy requests into play; the first-stream rule has to win
  // over them.
  auto& p = With({{GameSaveClass::SaveCreateTeaNum, 1}, {GameSaveClass::SavePlayerMoney, 9000}});
  p.GetRandomTask();
  EXPECT_EQ(p.currentTaskId, 1);
  EXPECT_EQ(p.lastTaskId, 1);
}

// With no money planted the buy branch stays out of the way, and the pool is the granted list
// alone.
TEST_F(RequestPickTest, APlayerWithFewCoinsGetsAGrantedItemRequestNeverTheSameTwice) {
  struct Case {
    int liveNum;
    std::set<int> expected;
  };
  // Live type 0 (pizza) drops burger and skewer requests, 2 (burger) drops pizza and skewer ones.
  for (const auto& c : {Case{4, {10, 11}}, Case{3, {10, 11, 20}}, Case{2, {10, 11, 21}}}) {
    // Live number 4 is type 0, which drops both 20 and 21. Number 3 is type 2 and keeps 20; number
    // 2 is type 1 and keeps 21. Requests 10 and 11 name no food and stay in each case.
    auto& p = With({{GameSaveClass::SaveCreateTeaNum, 5}, {GameSaveClass::SaveLiveNum, c.liveNum}});
    // No request has id 0, so the first comparison below always passes.
    int previous = 0;
    std::set<int> seen;
    for (int i = 0; i < 60; ++i) {
      p.GetRandomTask();
      EXPECT_NE(p.currentTaskId, previous);
      EXPECT_EQ(p.lastTaskId, p.currentTaskId);
      previous = p.currentTaskId;
      seen.insert(p.currentTaskId);
    }
    EXPECT_EQ(seen, c.expected) << "live number " << c.liveNum;
  }
}

// An ad item the player's level has not reached shows locked and ignores taps: no order
// asks for it until the level comes.
TEST_F(RequestPickTest, AnAdItemAboveThePlayersLevelIsAskedForOnlyOnceTheLevelIsThere) {
  Tables().stepTaskConfig = MakeTable<StepTaskExcelData>({ItemRow(100, 3, 1), ItemRow(101, 4, 1), ItemRow(106, 4, 5)});
  Tables().taskConfig = MakeTable<TaskExcelData>({TaskRow(10, 100), TaskRow(11, 101), TaskRow(16, 106)});
  // Item 106 unlocks at level 5, so 4 and 5 are the two sides of the limit.
  for (int level : {1, 4, 5}) {
    auto& p = With(
        {{GameSaveClass::SaveCreateTeaNum, 5}, {GameSaveClass::SaveLiveNum, 4}, {GameSaveClass::SaveLiveLevel, level}});
    const std::set<int> seen = Draws(p, 80);
    EXPECT_EQ(seen.count(16), level >= 5 ? 1u : 0u) << "level " << level;
    // Makes sure the lower levels still draw the other two, so a missing 16 is not just an empty
    // pool.
    EXPECT_TRUE(seen.count(10) && seen.count(11)) << "level " << level;
  }
}

TEST_F(RequestPickTest, ARichPlayerIsAskedForSomethingToBuyWithoutMovingTheLastRequest) {
  auto& p = With(
      {{GameSaveClass::SaveCreateTeaNum, 5}, {GameSaveClass::SaveLiveNum, 4}, {GameSaveClass::SavePlayerMoney, 6000}});
  int buys = 0;
  for (int i = 0; i < 200; ++i) {
    // Read before the pick, because a buy request must leave this value alone while a granted one
    // overwrites it.
    const int last = p.lastTaskId;
    p.GetRandomTask();
    // 13 is the one buyable request: 14 needs level 5 and the item of 15 is already owned.
    if (p.currentTaskId == 13) {
      ++buys;
      EXPECT_EQ(p.lastTaskId, last);
    } else {
      EXPECT_TRUE(p.currentTaskId == 10 || p.currentTaskId == 11) << p.currentTaskId;
      EXPECT_EQ(p.lastTaskId, p.currentTaskId);
    }
  }
  // About half of the 200 picks should be buy requests, so the window lies 30 either side of 100.
  EXPECT_GT(buys, 70);
  EXPECT_LT(buys, 130);

  // Nothing left to buy: a request for something owned or free.
  p.UnlockItem(103);
  // With 103 owned the buy list is empty, and that half of the picks falls back to owned or free
  // items: 12, 13 and 15. The other half still gives 10 and 11. Request 14 stays out, as its item
  // is neither owned nor within reach at level 1.
  EXPECT_EQ(Draws(p, 200), (std::set<int>{10, 11, 12, 13, 15}));
}

TEST_F(RequestPickTest, WithoutAnotherGrantedRequestTheLastOneStandsElseTheFirstRow) {
  Tables().taskConfig = MakeTable<TaskExcelData>({TaskRow(30, 102), TaskRow(31, 100)});
  auto& p = With({{GameSaveClass::SaveCreateTeaNum, 5}, {GameSaveClass::SaveLiveNum, 4}});
  p.GetRandomTask();
  // Request 30 comes first in the table but needs a free item, not a granted one, so 31 is taken.
  EXPECT_EQ(p.currentTaskId, 31);
  p.GetRandomTask();  // 31 is the only granted one and was the last
  EXPECT_EQ(p.currentTaskId, 31);

  Tables().taskConfig = MakeTable<TaskExcelData>({TaskRow(30, 102), TaskRow(32, 103)});
  auto& fresh = Reload();
  fresh.GetRandomTask();
  // Neither row needs a granted item and there is no money to buy 103, so the pick ends at the
  // first row, which then also counts as the last request.
  EXPECT_EQ(fresh.currentTaskId, 30);
  EXPECT_EQ(fresh.lastTaskId, 30);
}

TEST_F(RequestPickTest, RequestTests) {
  auto& p = With({});
  // 102 is the single ingredient chosen, so request 12 is met and 13, which needs 103, is not.
  p.AddPlayerChoose(102);
  struct Case {
    int request;
    bool complete;
    bool needs102;
  };
  // Requests 1, 68 and 77 count as complete although their items were not chosen. 999 has no row
  // and has to answer false to both questions.
  for (const auto& c : {Case{1, true, false}, Case{68, true, false}, Case{77, true, false}, Case{12, true, true},
                        Case{13, false, false}, Case{999, false, false}}) {
    p.currentTaskId = c.request;
    EXPECT_EQ(p.IsTaskComplete(), c.complete) << c.request;
    EXPECT_EQ(p.IsTaskNeedItem(102), c.needs102) << c.request;
  }
  // Emptying the choices must undo the completion of request 12, which shows that it is worked out
  // from the current list.
  p.RefreshPlayerChooseList();
  p.currentTaskId = 12;
  EXPECT_FALSE(p.IsTaskComplete());
}

// --- chat -------------------------------------------------------------------------------------

TEST_F(ProfilePicksTest, ChatEligibility) {
  // liveNum settles the stream's food: 1 and 4 are pizza, 2 is skewer, 3 is burger. occasion is
  // what the caller asks for and may differ from the row's own.
  struct Case {
    const char* name;
    BulletChatExcelItem row;
    int occasion, level, liveNum;
    bool wears13005;
    bool eligible;
  };
  // With both bounds set, meeting either is enough: 5 and 10 let level 1 through (at most 10) and
  // level 20 (at least 5), while 10 and 5 shut out level 7, which meets neither. With one bound at
  // 0, the other decides alone. The dress matters when a row of occasion 3 is used for another
  // occasion.
  const Case cases[] = {
      {"both bounds, low level", ChatRow(1, "t", 1, 0, 5, 10, 0), 1, 1, 2, false, true},
      {"both bounds, high level", ChatRow(1, "t", 1, 0, 5, 10, 0), 1, 20, 2, false, true},
      {"bounds apart, between", ChatRow(1, "t", 1, 0, 10, 5, 0), 1, 7, 2, false, false},
      {"upper bound only, above", ChatRow(1, "t", 1, 0, 0, 5, 0), 1, 6, 2, false, false},
      {"lower bound, below", ChatRow(1, "t", 1, 0, 3, 0, 0), 1, 2, 2, false, false},
      {"lower bound, at", ChatRow(1, "t", 1, 0, 3, 0, 0), 1, 3, 2, false, true},
      {"other occasion", ChatRow(1, "t", 1, 0, 0, 0, 0), 2, 1, 2, false, false},
      {"own occasion ignores the dress", ChatRow(1, "t", 2, 0, 0, 0, 13005), 2, 1, 2, false, true},
      {"occasion 2 row asked for 3", ChatRow(1, "t", 2, 0, 0, 0, 13005), 3, 1, 2, true, false},
      {"any-occasion row, dress not worn", ChatRow(1, "t", 3, 0, 0, 0, 13005), 1, 1, 2, false, false},
      {"any-occasion row, dress worn", ChatRow(1, "t", 3, 0, 0, 0, 13005), 1, 1, 2, true, true},
      {"burger in the first stream", ChatRow(1, "t", 1, 2, 0, 0, 0), 1, 1, 1, false, false},
      {"skewer in the first stream", ChatRow(1, "t", 1, 5, 0, 0, 0), 1, 1, 1, false, false},
      {"pizza on a pizza stream", ChatRow(1, "t", 1, 3, 0, 0, 0), 1, 1, 4, false, true},
      {"burger on a pizza stream", ChatRow(1, "t", 1, 2, 0, 0, 0), 1, 1, 4, false, false},
      {"burger on a burger stream", ChatRow(1, "t", 1, 2, 0, 0, 0), 1, 1, 3, false, true},
      {"pizza on a skewer stream", ChatRow(1, "t", 1, 3, 0, 0, 0), 1, 1, 2, false, false},
      {"any food on the first stream", ChatRow(1, "t", 1, 1, 0, 0, 0), 1, 1, 1, false, true},
  };
  // Eligibility is read from a non-empty line, so the key t needs a term with text.
  UseTerms("key,en\nt,a line\n");
  for (const auto& c : cases) {
    Tables().bulletChatConfig = MakeTable<BulletChatExcelData>({c.row});
    // The whole dress list is planted for each case, so 13005 from an earlier case cannot linger.
    // It has to come before With, which reloads the profile.
    Plant(GameSaveClass::SaveDressList, std::vector<int>{11001, 12001, c.wears13005 ? 13005 : 13001, 14001, 15001});
    auto& p = With({{GameSaveClass::SaveLiveLevel, c.level}, {GameSaveClass::SaveLiveNum, c.liveNum}});
    EXPECT_EQ(!p.GetRandomChat(c.occasion).empty(), c.eligible) << c.name;
  }
}

TEST_F(ProfilePicksTest, ChatLineIsTranslatedWithThePlayersName) {
  UseTerms("key,en\n2001,{0} again? Go {0}!\n2002,Hello\n2003,Later\n");
  // Row 3 belongs to occasion 2, so its "Later" must not turn up when occasion 1 is asked for.
  Tables().bulletChatConfig = MakeTable<BulletChatExcelData>(
      {ChatRow(1, "2001", 1, 0, 0, 0, 0), ChatRow(2, "2002", 1, 0, 0, 0, 0), ChatRow(3, "2003", 2, 0, 0, 0, 0)});
  auto& p = With({{GameSaveClass::SaveLiveNum, 2}});
  p.PlayerName("Momo");
  std::set<std::string> lines;
  for (int i = 0; i < 60; ++i) lines.insert(p.GetRandomChat(1));
  // Both {0} marks in the first term are filled in, and a term without a mark comes through
  // unchanged.
  EXPECT_EQ(lines, (std::set<std::string>{"Momo again? Go Momo!", "Hello"}));
  Tables().bulletChatConfig = MakeTable<BulletChatExcelData>({});
  EXPECT_EQ(p.GetRandomChat(1), "");
}

// --- prize wheel and sponsor ----------------------------------------------------------------

TEST_F(ProfilePicksTest, WheelDrawsZeroToTheTotalInclusive) {
  // A draw wins the first row whose running total it does not exceed. Here the draws are 0 to 10
  // and the totals 0 and 10, so row 1 wins on a draw of 0 in spite of its zero weight.
  Tables().lotteryConfig = MakeTable<LotteryExcelData>({LotteryRow(1, 0), LotteryRow(2, 10)});
  auto& p = With({});
  int firstWins = 0;
  for (std::uint32_t seed = 0; seed < 300; ++seed) {
    // The seed is set twice: the first time to predict the draw, the second so that the wheel
    // makes the same one. This holds as long as the wheel's first draw is Range(0, total + 1).
    engine::Random::InitState(seed);
    const bool drawZero = engine::Random::Range(0, 11) == 0;
    engine::Random::InitState(seed);
    const int id = p.GetLotteryRewardId();
    EXPECT_EQ(id, drawZero ? 1 : 2) << seed;
    firstWins += id == 1;
  }
  EXPECT_GT(firstWins, 10);  // about 1 in 11
  EXPECT_LT(firstWins, 50);

  // The draws run from 0 to 100, which is 101 values. Row 1 takes 0 to 30, 31 of them, and row 3
  // takes 31 to 100. Row 2 leaves the running total at 30, so any draw it could win has already
  // gone to row 1.
  Tables().lotteryConfig = MakeTable<LotteryExcelData>({LotteryRow(1, 30), LotteryRow(2, 0), LotteryRow(3, 70)});
  std::map<int, int> wins;
  for (int i = 0; i < 4000; ++i) ++wins[p.GetLotteryRewardId()];
  EXPECT_EQ(wins.count(2), 0u) << "a zero weight after the first row never wins";
  EXPECT_NEAR(wins[1] / 4000.0, 31.0 / 101.0, 0.03);

  Tables().lotteryConfig = MakeTable<LotteryExcelData>({});
  // An empty table gives id 0, not a failure.
  EXPECT_EQ(p.GetLotteryRewardId(), 0);
}

TEST_F(ProfilePicksTest, SponsorOfferNeverRepeatsTheLastOne) {
  auto& p = With({});
  // Swapped in after the load: the offers are looked up at each pick, so no reload is needed.
  Tables().investConfig = MakeTable<InvestExcelData>({InvestRow(1), InvestRow(2), InvestRow(3)});
  std::set<int> seen;
  int last = p.GetRandomInsert();
  for (int i = 0; i < 60; ++i) {
    const int id = p.GetRandomInsert();
    EXPECT_NE(id, last);
    EXPECT_EQ(p.lastInsertId, id);
    seen.insert(last = id);
  }
  EXPECT_EQ(seen, (std::set<int>{1, 2, 3}));

  // With a single row, ruling out the last offer would leave nothing, so the same one comes again.
  // An empty table gives 0.
  Tables().investConfig = MakeTable<InvestExcelData>({InvestRow(7)});
  EXPECT_EQ(p.GetRandomInsert(), 7);
  EXPECT_EQ(p.GetRandomInsert(), 7);
  Tables().investConfig = MakeTable<InvestExcelData>({});
  EXPECT_EQ(p.GetRandomInsert(), 0);
}

// --- live type and PK -------------------------------------------------------------------------

TEST_F(ProfilePicksTest, LiveTypeFollowsTheStreamNumber) {
  // From 1 on the types repeat every three streams. The -1 at live number 0 is what (0 - 1) % 3
  // gives in C++.
  const int expected[] = {-1, 0, 1, 2, 0, 1, 2};  // live numbers 0 to 6
  for (int liveNum = 0; liveNum <= 6; ++liveNum)
    EXPECT_EQ(With({{GameSaveClass::SaveLiveNum, liveNum}}).GetLiveType(), expected[liveNum]) << liveNum;
}

TEST_F(ProfilePicksTest, PkSceneRotatesThroughTheUnlockedScenes) {
  Tables().pkLevelConfig = MakeTable<PKLevelExcelData>({PkLevelRow(1, 301), PkLevelRow(2, 302), PkLevelRow(3, 303),
                                                        PkLevelRow(4, 304), PkLevelRow(5, 305), PkLevelRow(6, 306)});
  struct Case {
    int pkNum;
    std::vector<int> unlocked;
    int maxPk, row;
  };
  // The row is (pkNum - 1) % maxPk + 1: match 7 with three scenes gives 6 % 3 + 1 = 1, and with
  // five 6 % 5 + 1 = 2. Item 1200800 raises the limit to 5 even without 1200700, which gives 4 by
  // itself.
  for (const auto& c : {Case{7, {}, 3, 1}, Case{7, {1200800}, 5, 2}, Case{4, {1200700}, 4, 4}, Case{1, {}, 3, 1},
                        Case{3, {}, 3, 3}, Case{10, {1200700, 1200800}, 5, 5}}) {
    // Planted even when empty, to wipe the previous case's unlocks; the load that follows derives
    // maxPkNum from this list.
    Plant(GameSaveClass::SaveUnlockList, c.unlocked);
    auto& p = With({{GameSaveClass::SavePkNum, c.pkNum}});
    EXPECT_EQ(p.maxPkNum, c.maxPk) << c.pkNum;
    ASSERT_TRUE(p.GetPkConfig()) << c.pkNum;
    EXPECT_EQ(p.GetPkConfig()->id, c.row) << c.pkNum;
    EXPECT_EQ(p.GetPkSceneId(), 300 + c.row);
  }
  EXPECT_EQ(With({{GameSaveClass::SavePkNum, 0}}).GetPkSceneId(), 0) << "no match started: no row";
}

TEST_F(ProfilePicksTest, PkGiftsUnlockTwoScenesThenOnlyCount) {
  auto& p = With({});
  struct Step {
    int unlockedItem;  // 0: nothing new
    int maxPk;
  };
  const Step steps[] = {{1200700, 4}, {1200800, 5}, {0, 5}, {0, 5}};
  // A new profile stands at 1, so the first gift already brings it to 2.
  int times = 1;
  for (const auto& s : steps) {
    p.PkGiftNum(0);
    p.PkGiftNum(0);
    // Taken before the gift, so the check below sees exactly one new unlock in the first two steps
    // and none later.
    const auto unlockedBefore = p.UnlockList().size();
    p.GetPkGift();
    EXPECT_EQ(p.PkGiftNum(), 0);
    EXPECT_EQ(p.PkGiftTimes(), ++times);
    EXPECT_EQ(p.maxPkNum, s.maxPk);
    EXPECT_EQ(p.UnlockList().size(), unlockedBefore + (s.unlockedItem ? 1 : 0));
    if (s.unlockedItem) {
      EXPECT_TRUE(p.IsItemUnlock(s.unlockedItem));
    }
    EXPECT_EQ(Saved(GameSaveClass::SavePkGiftTimes, 0), times);
    EXPECT_EQ(Saved(GameSaveClass::SavePkGiftNum, -1), 0);
  }
}

// The box stands in for the match's experience while scenes remain to be won; after the two
// scene gifts the experience comes at once.
TEST_F(ProfilePicksTest, PkGiftBoxOpensWhileScenesRemainThenTheExperienceComesAtOnce) {
  auto& p = With({});
  Listen({GameEvent::OnGameEndPanelClose});
  // The experience is observed through the completed-game count, measured from this starting
  // value.
  const int games = p.CompleteGameNum();
  const struct {
    int giftTimes;
    int boxes;
    int exps;
  } cases[] = {{1, 1, 0}, {2, 2, 0}, {3, 2, 1}, {4, 2, 2}};
  // Gift times only go up, so the cases must stay in ascending order. At 1 and 2 a box opens; at 3
  // and 4 the box total stays at 2 and the game count rises by one each time.
  for (const auto& c : cases) {
    while (p.PkGiftTimes() < c.giftTimes) p.GetPkGift();
    p.ShowPKGiftPanel();
    EXPECT_EQ(giftBoxes_, c.boxes) << c.giftTimes;
    EXPECT_EQ(p.CompleteGameNum(), games + c.exps) << c.giftTimes;
  }
  EXPECT_TRUE(heard_.empty()) << "a PK's experience sends no end event";
}

TEST_F(ProfilePicksTest, OpponentLookWrapsAfterTheLastRow) {
  Tables().pkgameConfig = MakeTable<PKgameExcelData>({PkGameRow(1), PkGameRow(2), PkGameRow(3)});
  auto& p = With({});
  std::vector<int> looks;
  for (int i = 0; i < 4; ++i) {
    // The value passed is ignored: each call moves to the next row, so 99 never shows up and the
    // step after row 3 is row 1.
    p.OtherConfigId(99);
    looks.push_back(p.OtherConfigId());
  }
  EXPECT_EQ(looks, (std::vector<int>{2, 3, 1, 2}));
  EXPECT_EQ(Saved(GameSaveClass::SaveOtherConfigId, 0), 2);
}

TEST_F(ProfilePicksTest, SponsoredFoodIndexStaysBeforeTheLastRow) {
  std::vector<FoodeatExcelItem> rows;
  for (int id = 1; id <= 10; ++id) rows.push_back(FoodeatRow(id));
  Tables().foodEatConfig = MakeTable<FoodeatExcelData>(rows);
  auto& p = With({});
  std::vector<int> run;
  for (int i = 0; i < 10; ++i) {
    // As with the opponent look, the argument does not matter and each call is one step. With ten
    // rows the index goes up to 8 and then back to 0, so index 9 is not reached.
    p.FoodIndex(5);
    run.push_back(p.FoodIndex());
  }
  EXPECT_EQ(run, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 0, 1}));

  struct Case {
    int set, stored;
  };
  // Unlike the stepping call, SetFoodIndex stores the given value when it lies in 0 to 8. Anything
  // outside, including the last row's index 9 and negative values, becomes 0.
  for (const auto& c : {Case{5, 5}, Case{8, 8}, Case{9, 0}, Case{40, 0}, Case{-2, 0}}) {
    p.SetFoodIndex(c.set);
    EXPECT_EQ(p.FoodIndex(), c.stored) << c.set;
    EXPECT_EQ(Saved(GameSaveClass::SaveFoodIndex, -1), c.stored);
  }
  // A saved index past the end (the table shrank) starts over at the next step.
  EXPECT_EQ(With({{GameSaveClass::SaveFoodIndex, 30}}).FoodIndex(), 30);
  // Loading keeps 30 as it was saved; it is the step that notices the value is out of range and
  // starts again at 0.
  Profile().FoodIndex(0);
  EXPECT_EQ(Profile().FoodIndex(), 0);
}

// --- rating and the unused create type ------------------------------------------------------

TEST_F(ProfilePicksTest, RatingPromptOpensOncePerRunAfterTwoStreams) {
  auto& p = With({{GameSaveClass::SaveCreateTeaNum, 1}});
  p.OpenPraisePanel();
  EXPECT_EQ(praisePanels_, 0);
  // Moves the stream count on from 1, after which the prompt may open. The second of the two calls
  // that follow must add nothing.
  p.CreateTeaNum(0);
  p.OpenPraisePanel();
  p.OpenPraisePanel();
  EXPECT_EQ(praisePanels_, 1);
  EXPECT_TRUE(p.praisePanelShown);

  auto& next = Reload();  // a new run, after rating
  // The new run has not shown the prompt yet, so it is the rating alone that keeps the panel total
  // at 1 below. Five stars also unlock item 1015 and open the reward panel once.
  next.OnPraise(5);
  next.OpenPraisePanel();
  EXPECT_EQ(praisePanels_, 1);
  EXPECT_TRUE(next.IsItemUnlock(1015));
  EXPECT_EQ(rewardPanels_, 1);
  EXPECT_TRUE(Saved(GameSaveClass::SaveHasPraised, false));
}

TEST_F(ProfilePicksTest, LowRatingRewardsNothing) {
  // Four stars is the highest rating without a reward. It is still recorded as given.
  auto& p = With({});
  p.OnPraise(4);
  EXPECT_TRUE(p.HasPraised());
  EXPECT_FALSE(p.IsItemUnlock(1015));
  EXPECT_EQ(rewardPanels_, 0);
}

TEST_F(ProfilePicksTest, CreateTypeAdvancesOnlyPastCompletedLifeTasks) {
  // Life task 1 wants item 100 once and task 2 wants item 101 once, so each can be completed on
  // its own during the test.
  Tables().tasksLifeConfig = MakeTable<TasksLifeExcelData>({LifeRow(1, "100", "1"), LifeRow(2, "101", "1")});
  auto& p = With({});
  std::vector<int> seen;
  // Type n moves on to n + 1 only when life task n is complete; otherwise it goes back to 1. Type
  // 3 has no life task here, so it returns to 1 as well.
  auto step = [&] {
    p.ChangePlayerBCreateType();
    seen.push_back(p.PlayerBCreateType);
  };
  step();  // 0 -> 1
  step();  // life task 1 open: stays 1
  p.AddPlayerChoose(100);
  // A choice alone does not complete the task; this call carries the chosen items into the life
  // tasks, so it has to come before the next step.
  Tasks().UpdateLifeTaskData();
  step();  // -> 2
  step();  // life task 2 open: back to 1
  step();  // -> 2
  p.AddPlayerChoose(101);
  Tasks().UpdateLifeTaskData();
  step();  // -> 3
  step();  // -> 1
  EXPECT_EQ(seen, (std::vector<int>{1, 1, 2, 1, 2, 3, 1}));
}

}  // namespace
