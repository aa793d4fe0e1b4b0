// The player profile: defaults and load-time fix-ups, money through the pending pot,
// experience, unlocks, dress, name and counters.
#include <gtest/gtest.h>

#include "PlayerStateFixture.h"
#include "engine/DateTime.h"
#include "framework/save/GameSaveClass.h"
#include "game/progression/ProfileAnalytics.h"

using KorvoSDK::GameSaveClass;
using namespace testing_support;

namespace {

// The tests share one pattern. Saved values are planted before the profile is loaded, because
// defaults and fix-ups are applied at load; Reload then stands for the next launch on the same
// save, and Saved shows what was really written and not just held in memory.
class GameMainManagerTest : public testing_support::PlayerStateTest {};

TEST_F(GameMainManagerTest, DefaultNameIsTheTranslationOf604) {
  struct Case {
    const char* language;
    const char* name;
  };
  for (const auto& c : {Case{"en", "Kitty"}, Case{"zh-Hans", "小猫咪"}}) {
    // The order of the two languages matters. The first pass loads a profile that answers Kitty;
    // had that default been stored as the player's name, the second pass would still read Kitty
    // after the switch. Only a name that was set, such as Momo, survives a reload as it is.
    ASSERT_TRUE(engine::LocalizationManager::Instance().SetCurrentLanguage(c.language));
    EXPECT_EQ(Reload().PlayerName(), c.name);
  }
  Profile().PlayerName("Momo");
  EXPECT_EQ(Reload().PlayerName(), "Momo");
}

TEST_F(GameMainManagerTest, FreshProfileTakesTheListedDefaults) {
  auto& p = LoadProfile();
  EXPECT_EQ(p.PlayerName(), "Kitty");
  EXPECT_EQ(p.LiveLevel(), 1);
  EXPECT_EQ(p.CurrentExp(), 0);
  EXPECT_EQ(p.PlayerMoney(), 0);
  EXPECT_EQ(p.LateAddMoney(), 0);
  // The list holds one id per dress type, and the position is the type: 11001 at index 0 up to
  // 15001 at index 4. The same five ids start out unlocked, so the worn items are owned.
  EXPECT_EQ(p.DressList(), (std::vector<int>{11001, 12001, 13001, 14001, 15001}));
  EXPECT_EQ(p.UnlockList(), (std::vector<int>{11001, 12001, 13001, 14001, 15001}));
  EXPECT_EQ(p.OtherConfigId(), 1);
  EXPECT_EQ(p.PkGiftTimes(), 1);
  EXPECT_EQ(p.LiveNum(), 0);
  EXPECT_EQ(p.FoodIndex(), 0);
  EXPECT_FALSE(p.HasPraised());
  EXPECT_EQ(p.maxPkNum, 3);
  EXPECT_TRUE(p.isZhendong);
  // The fix-up wrote the dress and the unlocks; a second launch keeps everything.
  EXPECT_EQ(Saved(GameSaveClass::SaveDressList, std::vector<int>{}), p.DressList());
  auto& again = Reload();
  EXPECT_EQ(again.DressList(), (std::vector<int>{11001, 12001, 13001, 14001, 15001}));
  // Still five: loading again must not append the default items a second time.
  EXPECT_EQ(again.UnlockList().size(), 5u);
  EXPECT_EQ(again.PlayerName(), "Kitty");
}

TEST_F(GameMainManagerTest, RetiredCatSkinsAreTakenBackAtLoad) {
  // Only the first slot holds a retired id, 11008, and it falls back to the default 11001. The
  // other four slots keep what the player wore.
  Plant(GameSaveClass::SaveDressList, std::vector<int>{11008, 12003, 13001, 14002, 15001});
  // The ids 11007 to 11010 are dropped wherever they stand in the list, and the rest keep their
  // order. 1015 is there to show that an id outside the dress ranges is left alone.
  Plant(GameSaveClass::SaveUnlockList, std::vector<int>{11001, 11007, 11008, 12003, 11009, 11010, 1015});
  auto& p = LoadProfile();
  EXPECT_EQ(p.DressList(), (std::vector<int>{11001, 12003, 13001, 14002, 15001}));
  EXPECT_EQ(p.UnlockList(), (std::vector<int>{11001, 12003, 1015}));
  EXPECT_EQ(Saved(GameSaveClass::SaveUnlockList, std::vector<int>{}), p.UnlockList());
}

TEST_F(GameMainManagerTest, ShortSavedDressListIsPaddedWithTheDefaults) {
  // Two saved ids fill slots 0 and 1, and slots 2 to 4 take the defaults of their own position. An
  // index past the last slot, such as 5, reads as 0 and not out of range.
  Plant(GameSaveClass::SaveDressList, std::vector<int>{11003, 12005});
  auto& p = LoadProfile();
  EXPECT_EQ(p.DressList(), (std::vector<int>{11003, 12005, 13001, 14001, 15001}));
  EXPECT_EQ(p.GetDressId(4), 15001);
  EXPECT_EQ(p.GetDressId(5), 0);
}

TEST_F(GameMainManagerTest, DailyResetComparesTheDayOfTheMonthOnOneCalendar) {
  // A fake calendar, far from today's date: the rules read the same clock as the services.
  engine::DateTime now(2031, 3, 5, 0, 0, 0);
  LocalClock::Set([&now] { return now; });
  struct Case {
    const char* name;
    engine::DateTime lastPlayed;
    bool reset;
  };
  const Case cases[] = {
      {"earlier the same day", engine::DateTime(2031, 3, 5, 0, 0, 0), false},
      {"a moment before midnight", engine::DateTime(2031, 3, 4, 23, 59, 59, 999), true},
      {"same day of the month before", engine::DateTime(2031, 2, 5, 12, 0, 0), false},
      {"same day of the year before", engine::DateTime(2030, 3, 5, 18, 0, 0), false},
      {"the day before, a month earlier", engine::DateTime(2031, 2, 4, 9, 0, 0), true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The stamp is saved as ticks and has to be in place before Init, which compares it with the
    // clock.
    Plant(GameSaveClass::SavePlayTimeDay, c.lastPlayed.Ticks());
    Plant(GameSaveClass::SavePlayBakeryNum, 4);
    // The tasks are set up and given progress before the profile loads, so that a reset has
    // something to wipe: the count reads 0 after a reset and 1 without one.
    Tasks().Init();
    Tasks().UpdateDailyTaskData(DailyTaskType::CreateTea, 1);  // progress that a reset would wipe
    // Dropping the instance makes the next Profile() call build a new manager, which takes its
    // values from the save and not from the case before.
    GameMainManager::SetInstance(nullptr);
    auto& p = Profile();
    p.Init();
    EXPECT_EQ(p.PlayCreateTimes(), c.reset ? 0 : 4);
    // The stamp moves to the present only together with a reset; otherwise the old one stays, in
    // memory and in the save.
    EXPECT_EQ(p.PlayTimeDay(), c.reset ? now.Ticks() : c.lastPlayed.Ticks());
    EXPECT_EQ(Saved<std::int64_t>(GameSaveClass::SavePlayTimeDay, 0), p.PlayTimeDay());
    EXPECT_EQ(Saved(GameSaveClass::SavePlayBakeryNum, -1), c.reset ? 0 : 4);
    EXPECT_EQ(Tasks().DailyTaskDict().at(1).currentValue, c.reset ? 0 : 1);
    // Removes the task progress this case saved. Two cases without a reset follow each other, and
    // a leftover count would make the second read 2 where 1 is expected.
    Store().DelGlobleKey(GameSaveClass::SaveDailyTaskDict);
  }
}

TEST_F(GameMainManagerTest, DefaultDayStampIsTheClocksNow) {
  const engine::DateTime now(2031, 8, 17, 21, 30, 0);
  LocalClock::Set([now] { return now; });
  auto& p = LoadProfile();
  EXPECT_EQ(p.PlayTimeDay(), now.Ticks());
  EXPECT_EQ(Saved<std::int64_t>(GameSaveClass::SavePlayTimeDay, 0), now.Ticks());
  // 21:30 plus three hours is 00:30 on the 18th, so the day of the month changes from 17 to 18
  // although far less than a day has passed.
  LocalClock::Set([now] { return now.AddSeconds(3 * 3600); });  // past midnight: the next launch is a new day
  Tasks().UpdateDailyTaskData(DailyTaskType::CreateTea, 1);
  auto& next = Reload();
  EXPECT_EQ(next.PlayTimeDay(), now.AddSeconds(3 * 3600).Ticks());
  EXPECT_EQ(Tasks().DailyTaskDict().at(1).currentValue, 0);
}

// --- money ----------------------------------------------------------------------------------

TEST_F(GameMainManagerTest, SpendingAndZeroChangeTheBalanceAtOnce) {
  auto& p = LoadProfile();
  Listen({GameEvent::OnMoneyChange});
  // Zero takes the same path as spending: no coins fly and the change event is still sent, which
  // gives two events for the two calls.
  for (int amount : {0, -30}) {
    p.ChangeMoney(amount);
    EXPECT_TRUE(flyCoins_.empty()) << amount;
  }
  EXPECT_EQ(heard_.size(), 2u);
  EXPECT_EQ(p.PlayerMoney(), -30) << "no lower bound: callers test affordability";
  EXPECT_EQ(Saved(GameSaveClass::SavePlayerMoney, 0), -30);
}

TEST_F(GameMainManagerTest, GainsWaitInThePotUntilTheirCoinsLand) {
  Plant(GameSaveClass::SaveLateAddMoney, 0);
  auto& p = LoadProfile();
  // Goes straight to the balance, and before Listen, so its event does not count in the checks
  // below.
  p.FastChangeMoney(40);
  Listen({GameEvent::OnMoneyChange});
  // Without further arguments a gain flies as 10 coins with no starting point. The next call gives
  // both, and the pot then holds 150 + 25 = 175 while the balance stays at 40.
  p.ChangeMoney(150);
  p.ChangeMoney(25, engine::Vector3{1, 2, 3}, 4);
  EXPECT_EQ(p.PlayerMoney(), 40);
  EXPECT_EQ(p.LateAddMoney(), 175);
  EXPECT_EQ(Saved(GameSaveClass::SaveLateAddMoney, 0), 175);
  EXPECT_TRUE(heard_.empty());
  ASSERT_EQ(flyCoins_.size(), 2u);
  EXPECT_EQ(flyCoins_[0].amount, 150);
  EXPECT_EQ(flyCoins_[0].coins, 10);
  EXPECT_FALSE(flyCoins_[0].from.has_value());
  EXPECT_EQ(flyCoins_[1].coins, 4);
  EXPECT_EQ(flyCoins_[1].from->y, 2);

  // Each panel lands its own amount.
  for (int amount : {25, 150}) {
    // Landing takes two steps: the amount is added to the balance, then taken out of the pot.
    // Leaving out the second would pay the money again at the next start. The gains land here in
    // the reverse of their order, giving 40 + 25 + 150 = 215, and only the first step sends an
    // event.
    p.FastChangeMoney(amount);
    p.ChangeLateAddMoney(-amount);
  }
  EXPECT_EQ(p.PlayerMoney(), 215);
  EXPECT_EQ(p.LateAddMoney(), 0);
  EXPECT_EQ(heard_.size(), 2u);
}

TEST_F(GameMainManagerTest, APotLeftByAKilledRunLandsAtTheNextStart) {
  auto& p = LoadProfile();
  p.FastChangeMoney(10);
  p.ChangeMoney(150, std::nullopt, 0);  // no coin flies: nothing lands in this run
  EXPECT_EQ(p.PlayerMoney(), 10);
  Listen({GameEvent::OnMoneyChange});
  // Loading moves the pot into the balance, 10 + 150 = 160, and saves both values.
  auto& next = Reload();
  EXPECT_EQ(next.PlayerMoney(), 160);
  EXPECT_EQ(next.LateAddMoney(), 0);
  EXPECT_EQ(Saved(GameSaveClass::SavePlayerMoney, 0), 160);
  // The fallback of -1 differs from the expected 0, so a key that was never written would fail
  // here.
  EXPECT_EQ(Saved(GameSaveClass::SaveLateAddMoney, -1), 0);
  EXPECT_TRUE(heard_.empty()) << "no screen exists at load";
}

// --- experience -----------------------------------------------------------------------------

TEST_F(GameMainManagerTest, ThirdSettlementAtExpnum300GainsALevel) {
  // One settlement fills a third of the 300 that level 1 asks for, so the third call reaches it.
  Tables().expConfig = MakeTable<ExperienceExcelData>({ExpRow(1, 300), ExpRow(2, 500)});
  auto& p = LoadProfile();
  Listen({GameEvent::OnGetExp, GameEvent::OnGameEndPanelClose, GameEvent::OnLvUp});
  p.AddExp();
  EXPECT_FLOAT_EQ(p.GetExpProgress(), 1.0f / 3.0f);
  // With true the call sends OnGameEndPanelClose in place of OnGetExp, but it still counts as a
  // settlement and adds the same experience.
  p.AddExp(true);
  p.AddExp();
  EXPECT_EQ(heard_, (std::vector<GameEvent>{GameEvent::OnGetExp, GameEvent::OnGameEndPanelClose, GameEvent::OnGetExp,
                                            GameEvent::OnLvUp}));
  EXPECT_EQ(p.LiveLevel(), 2);
  // Reaching the requirement starts the next level from zero, and the saved experience follows.
  EXPECT_EQ(p.CurrentExp(), 0);
  EXPECT_EQ(p.CompleteGameNum(), 3);
  EXPECT_EQ(Saved(GameSaveClass::SaveLiveLevel, 0), 2);
  EXPECT_EQ(Saved(GameSaveClass::SaveExp, -1), 0);
  EXPECT_EQ(Saved(GameSaveClass::SaveCompleteGameNum, 0), 3);
}

TEST_F(GameMainManagerTest, LevelWithoutExperienceRowGainsOnEveryCallAndShowsNoProgress) {
  // With no row there is no requirement to reach, so two calls lift the level from 1 to 3, and
  // progress reads 0 since there is nothing to divide by.
  Tables().expConfig = MakeTable<ExperienceExcelData>({});
  auto& p = LoadProfile();
  EXPECT_EQ(p.GetExpProgress(), 0.0f);
  p.AddExp();
  p.AddExp();
  EXPECT_EQ(p.LiveLevel(), 3);
  EXPECT_EQ(p.GetExpProgress(), 0.0f);
}

// --- unlocks, dress, name, counters ---------------------------------------------------------

TEST_F(GameMainManagerTest, UnlockingCountsOnlyTheFirstTime) {
  auto& p = LoadProfile();
  // Sums over the task type and not one task id, so the check does not depend on which row of the
  // task table holds the unlock task.
  auto unlockTasks = [&] {
    int sum = 0;
    for (const auto& [id, r] : Tasks().DailyTaskDict())
      if (r.type == static_cast<int>(DailyTaskType::UnlockMaterial)) sum += r.currentValue;
    return sum;
  };
  p.UnlockItem(2003);
  // The second unlock must change nothing: the id stays single in the list and the daily task is
  // not advanced again.
  p.UnlockItem(2003);
  EXPECT_TRUE(p.IsItemUnlock(2003));
  EXPECT_EQ(std::count(p.UnlockList().begin(), p.UnlockList().end(), 2003), 1);
  EXPECT_EQ(unlockTasks(), 1);
  EXPECT_EQ(Saved(GameSaveClass::SaveUnlockList, std::vector<int>{}).back(), 2003);
}

TEST_F(GameMainManagerTest, DressChangesSendTheirTypesEvent) {
  // A target well above the changes made, so a count for the repeated choice would show.
  Tables().tasksDailyConfig = MakeTable<TasksDailyExcelData>({DailyRow(6, DailyTaskType::ChangeDress, 10, 50)});
  auto& p = LoadProfile();
  Listen({GameEvent::OnChangeRole, GameEvent::OnChangeDesk, GameEvent::OnChangeBg, GameEvent::OnChangeDeskIcon,
          GameEvent::OnUpdateDressItem});
  // Indexed by dress type. Types 0 and 1 share OnChangeRole, while the desk, the background and
  // the desk icon have an event each.
  const GameEvent expected[] = {GameEvent::OnChangeRole, GameEvent::OnChangeRole, GameEvent::OnChangeDesk,
                                GameEvent::OnChangeBg, GameEvent::OnChangeDeskIcon};
  for (int type = 0; type < 5; ++type) {
    heard_.clear();
    // Builds the second item of each type: type 0 gives 11002, type 3 gives 14002. None is worn
    // yet, so each call is a real change and the task count reaches 5, under the target of 10.
    p.OtherChangeDress(type, 11002 + 1000 * type);
    EXPECT_EQ(heard_, (std::vector<GameEvent>{expected[type], GameEvent::OnUpdateDressItem})) << type;
    EXPECT_TRUE(p.IsDressItem(11002 + 1000 * type));
  }
  p.ChangeDress(15002);  // the same item again counts nothing
  int dressCount = 0;
  for (const auto& [id, r] : Tasks().DailyTaskDict())
    if (r.type == static_cast<int>(DailyTaskType::ChangeDress)) dressCount = r.currentValue;
  EXPECT_EQ(dressCount, 5);
  // Both ways of changing dress have to recognise an item that is already worn, or the count would
  // rise to 6.
  p.OtherChangeDress(2, 13002);  // the worn desk chosen again through the other entry
  for (const auto& [id, r] : Tasks().DailyTaskDict())
    if (r.type == static_cast<int>(DailyTaskType::ChangeDress)) dressCount = r.currentValue;
  EXPECT_EQ(dressCount, 5);
  EXPECT_EQ(Saved(GameSaveClass::SaveDressList, std::vector<int>{}),
            (std::vector<int>{11002, 12002, 13002, 14002, 15002}));
}

TEST_F(GameMainManagerTest, DressCanBeBoughtWhenAPricedItemIsAffordableAndNotOwned) {
  // The second number of a row decides whether money can buy it. Once 13002 is owned, 13003 is
  // still neither owned nor too dear at 10, yet the answer turns false, so a row with 4 there does
  // not count.
  Tables().skinConfig[2] =
      MakeTable<SkinChangeExcelData>({SkinRow(13001, 1, 0), SkinRow(13002, 2, 300), SkinRow(13003, 4, 10)});
  auto& p = LoadProfile();
  EXPECT_FALSE(p.IsDressCanBuy(2));
  p.FastChangeMoney(300);
  EXPECT_TRUE(p.IsDressCanBuy(2));
  p.UnlockItem(13002);
  EXPECT_FALSE(p.IsDressCanBuy(2));
  // A type outside 0 to 4 answers false and does not fail.
  EXPECT_FALSE(p.IsDressCanBuy(7));
}

TEST_F(GameMainManagerTest, NameAndCounterSetters) {
  auto& p = LoadProfile();
  Listen({GameEvent::OnChangeName});
  p.PlayerName("Momo");
  EXPECT_EQ(heard_.size(), 1u);
  EXPECT_EQ(Saved<std::string>(GameSaveClass::SavePlayerName, ""), "Momo");

  struct Counter {
    const char* key;
    // Setter and getter share a name, so the member pointer types are what picks the right
    // overload in the table below.
    void (GameMainManager::*set)(int);
    int (GameMainManager::*get)() const;
  };
  const Counter counters[] = {
      {GameSaveClass::SaveCreateTeaNum, &GameMainManager::CreateTeaNum, &GameMainManager::CreateTeaNum},
      {GameSaveClass::SavePlayBakeryNum, &GameMainManager::PlayCreateTimes, &GameMainManager::PlayCreateTimes},
      {GameSaveClass::SaveLiveNum, &GameMainManager::LiveNum, &GameMainManager::LiveNum},
      {GameSaveClass::SaveBakeryWorkNum, &GameMainManager::BakeryWorkNum, &GameMainManager::BakeryWorkNum},
      {GameSaveClass::SavePkNum, &GameMainManager::PKNum, &GameMainManager::PKNum},
      {GameSaveClass::SavePkGiftNum, &GameMainManager::PkGiftNum, &GameMainManager::PkGiftNum},
      {GameSaveClass::SaveKiromaSeeAdsNum, &GameMainManager::KiromaSeeAdsNum, &GameMainManager::KiromaSeeAdsNum},
  };
  // The setters ignore their argument and add one per call: 57 and then -3 leave the counter at 2,
  // not at 54 or -3.
  for (const auto& c : counters) {
    (p.*c.set)(57);
    (p.*c.set)(-3);
    EXPECT_EQ((p.*c.get)(), 2) << c.key;
    EXPECT_EQ(Saved(c.key, 0), 2) << c.key;
  }
}

TEST_F(GameMainManagerTest, AnalyticsReadTheCountersAndPlayClocks) {
  auto& p = LoadProfile();
  ProfileAnalytics view;
  p.CreateTeaNum(0);
  p.PKNum(0);
  p.FastChangeMoney(70);
  EXPECT_EQ(view.CreateTeaNum(), 1);
  EXPECT_EQ(view.PKNum(), 1);
  EXPECT_EQ(view.PlayerMoney(), 70);
  // Clocks and fields are paired by position, so both lists must keep the same order. The values
  // 10 to 14 differ, so two clocks that were crossed would show.
  const PlayClock clocks[] = {PlayClock::Main, PlayClock::Work, PlayClock::Create, PlayClock::Drink, PlayClock::PK};
  float* fields[] = {&p.mainTime, &p.workTime, &p.createTime, &p.drinkTime, &p.pkTime};
  for (int i = 0; i < 5; ++i) {
    view.SetPlayTime(clocks[i], 10.0f + i);
    EXPECT_EQ(*fields[i], 10.0f + i);
    EXPECT_EQ(view.PlayTime(clocks[i]), 10.0f + i);
  }
}

TEST_F(GameMainManagerTest, MadeFoodReadsAsNoneOnceDestroyed) {
  auto& p = LoadProfile();
  auto* cup = engine::GameObject::Create("cup");
  p.createCupNode = cup;
  EXPECT_EQ(p.createCupNode.Get(), cup);
  // The profile does not own the cup. Its reference has to turn empty when the object is
  // destroyed, so that later code can test it and not reach a dead object.
  engine::Destroy(cup);
  EXPECT_FALSE(p.createCupNode);
}

TEST_F(GameMainManagerTest, UnlockItemsOfTheLevelComeFromTheSevenTeaSteps) {
  // The last number of a row is the level that unlocks it. Level 1 yields cup1 alone; level 2
  // yields cup2 and straw1, in the order of the steps, and no longer lists cup1.
  Tables().step1CupsConfig = MakeTable<TeaStepExcelData>({TeaRow(1001, "cup1", 1), TeaRow(1002, "cup2", 2)});
  Tables().step7StrawConfig = MakeTable<TeaStepExcelData>({TeaRow(7001, "straw1", 2)});
  // The other five tables are emptied so that their own rows cannot add names to the result.
  for (auto* t : {&Tables().step2BobaConfig, &Tables().step3FruitConfig, &Tables().step4DrinkConfig,
                  &Tables().step5CupLidConfig, &Tables().step6LabelConfig})
    *t = MakeTable<TeaStepExcelData>({});
  // A requirement of 100 is met by a single settlement, so one AddExp is enough to reach level 2.
  Tables().expConfig = MakeTable<ExperienceExcelData>({ExpRow(1, 100)});
  auto& p = LoadProfile();
  EXPECT_EQ(p.GetUnlockItems(), (std::vector<std::string>{"cup1"}));
  p.AddExp();
  EXPECT_EQ(p.GetUnlockItems(), (std::vector<std::string>{"cup2", "straw1"}));
}

}  // namespace
