// The choice lists of the workshops on small step tables and a seeded generator: how rows
// are grouped, how many are drawn from each group, and the order they are listed in.
#include <gtest/gtest.h>

#include <set>

#include "../PlayerStateFixture.h"
#include "framework/save/GameSaveClass.h"
#include "game/making/ChoiceBuckets.h"
#include "game/making/TeaChoiceList.h"

using KorvoSDK::GameSaveClass;
using namespace testing_support;

namespace {

// Builds step tables of a few rows in memory, runs the grouping and list builders on them and
// compares the resulting ids. A row's `obtain` steers its group: in these tables 1 lands in the
// free group, 4 in the ad group and 2 in the coin group, while 3 and 5 stay unlisted unless owned.
// The builders also read shared state, namely the save, the task table and the profile. Tests that
// need both therefore call `Owning`, which reloads the profile, before they set the request. Where
// a draw is random, a loop over seeds checks what must hold for each of them.
TeaStepExcelItem Step(int id, int obtain, int pkLevel = 0) {
  TeaStepExcelItem r;
  r.id = id, r.img = std::to_string(id), r.obtain = obtain, r.PKLevel = pkLevel, r.dayunlock = 1;
  return r;
}

// An empty row becomes -1 instead of being dereferenced, so a hole in a list shows up as a plain
// mismatch of ids.
std::vector<int> Ids(const std::vector<StepRow>& rows) {
  std::vector<int> ids;
  for (auto& row : rows) ids.push_back(row ? row->id : -1);
  return ids;
}

class ChoiceListTest : public PlayerStateTest {
 protected:
  // The request `task` asks for item `needs`.
  void AskFor(int needs) {
    // Replaces the whole task table with one row. The 50 has no weight of its own, but it must be
    // the same here and in `currentTaskId`, or the request would not lead to this row.
    Tables().taskConfig = MakeTable<TaskExcelData>({TaskRow(50, needs)});
    Profile().currentTaskId = 50;
  }
  // The values go into the save first and the reload then builds the profile from them, so
  // anything set directly on the profile belongs after this call. The default of 2 streams keeps a
  // test off the first-stream order, which has its own test passing 1.
  GameMainManager& Owning(std::vector<int> owned, int streams = 2) {
    Plant(GameSaveClass::SaveUnlockList, owned);
    Plant(GameSaveClass::SaveLiveNum, streams);
    return Reload();
  }
};

TEST_F(ChoiceListTest, RowsSortIntoTheirGroupsAndTheLastRequestedRowStandsAlone) {
  // 3 and 5 are granted elsewhere: unlisted until owned (13 is owned).
  auto table = MakeTable<TeaStepExcelData>({Step(1, 1), Step(2, 4), Step(3, 3), Step(4, 2), Step(5, 5), Step(6, 1),
                                            Step(7, 2), Step(8, 4), Step(9, 1), Step(13, 3)});
  // Row 8 is an ad row and row 13 a granted one. Owning them must move 8 out of the ad group and
  // make 13 appear at all.
  Owning({8, 13});
  Tables().taskConfig = MakeTable<TaskExcelData>({TaskRow(50, 4)});
  Profile().currentTaskId = 50;
  ChoiceBuckets buckets = ChoiceBuckets::Sort(*table);
  ASSERT_TRUE(buckets.taskRow);
  // Row 4 has `obtain` 2 and would be a coin row. Being requested takes it out of that group,
  // which is why only 7 is left there.
  EXPECT_EQ(buckets.taskRow->id, 4);
  EXPECT_EQ(Ids(buckets.free), (std::vector<int>{1, 6, 9}));
  EXPECT_EQ(Ids(buckets.ad), (std::vector<int>{2}));
  EXPECT_EQ(Ids(buckets.coin), (std::vector<int>{7}));
  EXPECT_EQ(Ids(buckets.owned), (std::vector<int>{8, 13}));
}

TEST_F(ChoiceListTest, DrawsFromAShortFreeGroupTakeWhatIsThereAndAnEmptyOneLogsTheContentFault) {
  auto table = MakeTable<TeaStepExcelData>({Step(1, 1), Step(2, 4)});
  Owning({});
  ChoiceBuckets buckets = ChoiceBuckets::Sort(*table);
  // Two rows are wanted and one exists: the result holds just that one, with no empty row as
  // padding.
  EXPECT_EQ(Ids(buckets.DrawFree(2)), (std::vector<int>{1}));
  EXPECT_TRUE(log_.Contains(engine::LogLevel::Error, "the step table has 1 free rows, 2 are needed"));
  // Cleared so that the count below covers the second draw alone.
  log_.Clear();
  // The first draw took row 1 out of the group, so drawing again from the same buckets finds
  // nothing.
  EXPECT_TRUE(buckets.DrawFree(1).empty());
  EXPECT_EQ(log_.Count(engine::LogLevel::Error), 1);

  // The hamburger's list with no free row at all still lists the rest.
  auto noFree = MakeTable<TeaStepExcelData>({Step(2, 4), Step(4, 2)});
  EXPECT_EQ(Ids(BuildStandardChoiceList(*noFree)), (std::vector<int>{2, 4}));
}

TEST_F(ChoiceListTest, HamburgerAndPizzaListOneFreeRowThenTaskAdCoinAndOwnedRows) {
  auto table = MakeTable<TeaStepExcelData>(
      {Step(1, 1), Step(2, 2), Step(3, 4), Step(4, 1), Step(5, 2), Step(6, 4), Step(7, 2), Step(8, 1)});
  Owning({7});
  AskFor(5);
  std::set<int> firsts;
  for (int seed = 1; seed <= 20; ++seed) {
    engine::Random::InitState(static_cast<std::uint32_t>(seed));
    auto ids = Ids(BuildStandardChoiceList(*table));
    // One free row, the request, two ad rows, one coin row and one owned row make six. It must be
    // an assertion that stops the test, because the lines below index into the list.
    ASSERT_EQ(ids.size(), 6u);
    firsts.insert(ids[0]);
    // Only the first place is random. Row 5 leaves the coin group as the request and 7 leaves it
    // as owned, so 2 is the one coin row, and the two free rows not drawn are missing from the
    // list.
    EXPECT_EQ(std::vector<int>(ids.begin() + 1, ids.end()), (std::vector<int>{5, 3, 6, 2, 7}));
  }
  // Over the twenty seeds each of the three free rows must have led at least once, so a builder
  // that kept picking the first one would fail here.
  EXPECT_EQ(firsts, (std::set<int>{1, 4, 8}));
}

TEST_F(ChoiceListTest, TheHamburgerAndPizzaFreeRowIsOneThePlayersLevelHasReached) {
  // The same row as `Step` makes, but with the level that opens it set by the test instead of 1.
  auto from = [](int id, int obtain, int level) {
    TeaStepExcelItem r = Step(id, obtain);
    r.dayunlock = level;
    return r;
  };
  auto table = MakeTable<TeaStepExcelData>({from(1, 1, 1), from(2, 1, 5), from(3, 4, 1)});
  Owning({});
  for (int seed = 1; seed <= 12; ++seed) {
    engine::Random::InitState(static_cast<std::uint32_t>(seed));
    // Row 2 is free but opens at level 5, so no seed may draw it: the list is row 1 and then the
    // ad row 3.
    EXPECT_EQ(Ids(BuildStandardChoiceList(*table)), (std::vector<int>{1, 3}));
  }
  // With only locked free rows one of them is still listed.
  auto locked = MakeTable<TeaStepExcelData>({from(1, 1, 5), from(2, 1, 5), from(3, 4, 1)});
  // Only the size is checked, since either locked row may be drawn: one free row plus the ad row.
  EXPECT_EQ(Ids(BuildStandardChoiceList(*locked)).size(), 2u);
}

TEST_F(ChoiceListTest, TheTeasTwoFreeRowsAreOnesThePlayersLevelHasReachedBeforeLockedOnes) {
  auto from = [](int id, int obtain, int level) {
    TeaStepExcelItem r = Step(id, obtain);
    r.dayunlock = level;
    return r;
  };
  auto table = MakeTable<TeaStepExcelData>({from(1, 1, 5), from(2, 1, 1), from(3, 1, 5), from(4, 1, 1), from(5, 4, 1)});
  Owning({}, 3);
  for (int seed = 1; seed <= 12; ++seed) {
    engine::Random::InitState(static_cast<std::uint32_t>(seed));
    auto ids = Ids(TeaChoiceList::Build(*table));
    ASSERT_GE(ids.size(), 2u);
    // Compared as a set because the draw decides which of 2 and 4 comes first. The locked rows 1
    // and 3 must not take a place while two open rows exist.
    EXPECT_EQ((std::set<int>{ids[0], ids[1]}), (std::set<int>{2, 4})) << "seed " << seed;
  }
  // One open row: the second head row is a locked one rather than none.
  auto oneOpen = MakeTable<TeaStepExcelData>({from(1, 1, 5), from(2, 1, 1), from(3, 4, 1)});
  // One seed is enough here: with one open and one locked free row, open before locked leaves only
  // the order 2, 1.
  engine::Random::InitState(5);
  auto ids = Ids(TeaChoiceList::Build(*oneOpen));
  ASSERT_GE(ids.size(), 2u);
  EXPECT_EQ(ids[0], 2);
  EXPECT_EQ(ids[1], 1);
}

TEST_F(ChoiceListTest, FirstStreamStartsWithTheTableHeadAndListsTheRequestOnce) {
  auto table = MakeTable<TeaStepExcelData>({Step(1, 1), Step(2, 1), Step(3, 1), Step(4, 4), Step(5, 4), Step(6, 2)});
  // A stream count of 1 selects the fixed opening, so the first two places follow the table and
  // not the seed.
  Owning({}, 1);
  // The request is deliberately the row that already heads the table, the case in which it could
  // be listed both as head and as request.
  AskFor(1);
  for (int seed = 1; seed <= 10; ++seed) {
    engine::Random::InitState(static_cast<std::uint32_t>(seed));
    auto ids = Ids(TeaChoiceList::Build(*table));
    ASSERT_GE(ids.size(), 3u);
    EXPECT_EQ(ids[0], 1);
    EXPECT_EQ(ids[1], 2);
    EXPECT_EQ(std::count(ids.begin(), ids.end(), 1), 1) << "the requested first row is not listed twice";
    // Row 6 is the only coin row and nothing is owned, so it closes the list after the ad rows.
    EXPECT_EQ(ids.back(), 6);
  }
}

TEST_F(ChoiceListTest, LaterStreamsDrawTwoDifferentFreeRowsThenTheRequestThenAFewAdRows) {
  // Five ad rows: with the request three rows are up front, so three ads are drawn; without
  // it four. Ad rows not drawn are not listed.
  auto table =
      MakeTable<TeaStepExcelData>({Step(1, 1), Step(2, 1), Step(3, 1), Step(11, 4), Step(12, 4), Step(13, 4),
                                   Step(14, 4), Step(15, 4), Step(21, 2), Step(22, 2), Step(31, 2), Step(9, 2)});
  // Owning 31 moves it from the coin rows to the owned ones, which come last.
  Owning({31});
  for (bool request : {true, false}) {
    if (request) {
      AskFor(9);
    } else {
      // Clears the request left by the first pass, so that row 9 falls back among the coin rows.
      Profile().currentTaskId = 0;
    }
    for (int seed = 1; seed <= 15; ++seed) {
      engine::Random::InitState(static_cast<std::uint32_t>(seed));
      auto ids = Ids(TeaChoiceList::Build(*table));
      std::size_t head = request ? 3 : 2;
      std::size_t ads = request ? 3 : 4;
      // Coin rows then owned rows; unrequested, 9 is one more coin row.
      std::vector<int> tail = request ? std::vector<int>{21, 22, 31} : std::vector<int>{21, 22, 9, 31};
      // With the request 3 + 3 + 3 = 9 rows, without it 2 + 4 + 4 = 10. The slices below rely on
      // this size.
      ASSERT_EQ(ids.size(), head + ads + tail.size()) << "request " << request << " seed " << seed;
      EXPECT_NE(ids[0], ids[1]);
      // The free rows are 1 to 3, so an id below 4 proves that the place went to a free row.
      EXPECT_LT(ids[0], 4);
      EXPECT_LT(ids[1], 4);
      if (request) {
        EXPECT_EQ(ids[2], 9);
      }
      // A set drops repeats, so finding as many ids as were drawn proves that no ad row was drawn
      // twice.
      std::set<int> drawnAds(ids.begin() + static_cast<long>(head), ids.begin() + static_cast<long>(head + ads));
      EXPECT_EQ(drawnAds.size(), ads);
      for (int ad : drawnAds) EXPECT_TRUE(ad >= 11 && ad <= 15) << ad;
      EXPECT_EQ(std::vector<int>(ids.end() - static_cast<long>(tail.size()), ids.end()), tail);
    }
  }
}

TEST_F(ChoiceListTest, InPkTheSceneItemsComeFirstAndEveryAdRowEndsUpListed) {
  constexpr int kScene = 1200400;
  Tables().pkLevelConfig = MakeTable<PKLevelExcelData>({PkLevelRow(1, kScene)});
  auto table =
      MakeTable<TeaStepExcelData>({Step(1, 1), Step(2, 1), Step(11, 4, kScene), Step(12, 4), Step(13, 4, kScene),
                                   Step(14, 4), Step(15, 4), Step(16, 4), Step(17, 4), Step(21, 2), Step(22, 2),
                                   Step(23, 2), Step(31, 2), Step(32, 2, kScene), Step(33, 3, kScene)});
  GameMainManager& profile = Owning({31, 32, 33});
  profile.PKNum(0);
  profile.isStartPk = true;
  // The scene must resolve from the planted level row first, otherwise the third argument of the
  // steps would match nothing and the order below would mean little.
  ASSERT_EQ(profile.GetPkSceneId(), kScene);
  AskFor(2);
  engine::Random::InitState(3);
  auto ids = Ids(TeaChoiceList::Build(*table));
  // Head (the one other free row and the requested one), the owned scene items, the ad
  // scene items.
  ASSERT_GE(ids.size(), 6u);
  // Row 33 has `obtain` 3 and is listed only because it is owned. Row 31 is owned too but lacks
  // the scene, so it is not among these six.
  EXPECT_EQ(std::vector<int>(ids.begin(), ids.begin() + 6), (std::vector<int>{1, 2, 32, 33, 11, 13}));
  // A multiset keeps repeats, so a count of 1 rules out both a missing row and one listed twice.
  std::multiset<int> listed(ids.begin(), ids.end());
  for (int ad : {11, 12, 13, 14, 15, 16, 17}) EXPECT_EQ(listed.count(ad), 1u) << ad;
  for (int coin : {21, 22, 23, 31}) EXPECT_EQ(listed.count(coin), 1u) << coin;
  // The table has 15 rows and in this match all of them are listed.
  EXPECT_EQ(ids.size(), 15u);
}

TEST_F(ChoiceListTest, TheCareerStepsRowsAreListedInsteadOfLeftToARandomDraw) {
  // The first career step needs the free row 3 and the ad row 12, the second two pizza rows.
  Tables().tasksLifeConfig = MakeTable<TasksLifeExcelData>({LifeRow(1, "3|12", "2|2"), LifeRow(2, "32|33", "1|1")});
  auto tea = MakeTable<TeaStepExcelData>({Step(1, 1), Step(2, 1), Step(3, 1), Step(4, 1), Step(11, 4), Step(12, 4),
                                          Step(13, 4), Step(14, 4), Step(15, 4), Step(21, 2)});
  Owning({}, 3);
  AskFor(21);
  for (int seed = 1; seed <= 15; ++seed) {
    engine::Random::InitState(static_cast<std::uint32_t>(seed));
    auto ids = Ids(TeaChoiceList::Build(*tea));
    // Two free rows, the request and all five ad rows. The only coin row is the request itself, so
    // no coin row follows.
    ASSERT_EQ(ids.size(), 8u) << "seed " << seed;
    EXPECT_EQ(ids[0], 3) << "the step's free row leads, where the first cup is chosen by itself";
    EXPECT_TRUE(ids[1] == 1 || ids[1] == 2 || ids[1] == 4) << ids[1];
    EXPECT_EQ(ids[2], 21) << "the request";
    EXPECT_EQ(ids[3], 12) << "the step's ad row";
    EXPECT_EQ(std::set<int>(ids.begin() + 4, ids.end()), (std::set<int>{11, 13, 14, 15}));
  }

  // The pizza lists the step's free rows first and skips its random free row.
  Plant(GameSaveClass::SaveCurrentLifeTaskId, 2);
  Owning({}, 4);
  // Drops the request for row 21 made in the first half, which the pizza table does not contain.
  Profile().currentTaskId = 0;
  auto pizza =
      MakeTable<TeaStepExcelData>({Step(31, 1), Step(32, 1), Step(33, 1), Step(34, 1), Step(35, 4), Step(36, 2)});
  for (int seed = 1; seed <= 8; ++seed) {
    engine::Random::InitState(static_cast<std::uint32_t>(seed));
    // The free rows 31 and 34 are left out although they are open, because 32 and 33 already fill
    // the free part. The ad and coin rows follow as usual.
    EXPECT_EQ(Ids(BuildStandardChoiceList(*pizza, true)), (std::vector<int>{32, 33, 35, 36}));
  }

  // Past the last step nothing is set apart.
  Plant(GameSaveClass::SaveCurrentLifeTaskId, 3);
  // The planted step takes effect only when the profile is built again. The life table ends at
  // step 2, so step 3 finds no row.
  Reload();
  engine::Random::InitState(3);
  EXPECT_EQ(Ids(BuildStandardChoiceList(*pizza, true)).size(), 3u) << "one random free row, the ad and the coin rows";
}

}  // namespace
