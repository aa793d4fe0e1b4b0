/*
 * Keeps the player's lasting progress: money, experience, unlocks, dress and counters. Init loads
 * each value from the global save, then CheckLoadedData repairs and updates what was loaded. From
 * then on a method that changes a saved value also writes it back, and where screens must follow
 * it sends an event. Money can wait in lateAddMoney while coins fly, and experience is granted and
 * announced in two separate steps.
 */
#include "game/progression/GameMainManager.h"

#include <algorithm>
#include <stdexcept>

#include "config/GameTableManager.h"
#include "engine/DateTime.h"
#include "engine/LocalizationManager.h"
#include "framework/save/EaseUse.h"
#include "framework/save/GameSaveClass.h"
#include "game/progression/GameEvent.h"
#include "game/progression/ScreenBridge.h"
#include "game/progression/TaskManager.h"
#include "services/LocalClock.h"

using KorvoSDK::EaseUse;
using KorvoSDK::GameSaveClass;

namespace {

// Ids that ApplyDressDefaults removes from the saved unlocks.
constexpr int kRetiredCatSkins[] = {11007, 11008, 11009, 11010};
// The worn skin is tested against this lower bound, not against the list above, so any id from
// 11007 up is replaced.
constexpr int kFirstRetiredCatSkin = 11007;

bool Contains(const std::vector<int>& list, int id) { return std::find(list.begin(), list.end(), id) != list.end(); }

// Day of the month of a stored tick count; a count outside the calendar reads as no day.
int DayOfMonth(std::int64_t ticks) {
  try {
    // FromTicks throws for a damaged count. The 0 returned then equals no real day, so DailyReset
    // treats it as a new day.
    return engine::DateTime::FromTicks(ticks).Day();
  } catch (const std::out_of_range&) {
    return 0;
  }
}

}  // namespace

void GameMainManager::Init() {
  // The default name is a translated text, so the localization must be ready before Init runs.
  playerName = EaseUse::GetGlobleData<std::string>(GameSaveClass::SavePlayerName,
                                                   engine::LocalizationManager::Instance().GetTranslation(604));
  liveLevel = EaseUse::GetGlobleData(GameSaveClass::SaveLiveLevel, 1);
  currentExp = EaseUse::GetGlobleData(GameSaveClass::SaveExp, 0);
  completeGameNum = EaseUse::GetGlobleData(GameSaveClass::SaveCompleteGameNum, 0);
  playerMoney = EaseUse::GetGlobleData(GameSaveClass::SavePlayerMoney, 0);
  unlockList = EaseUse::GetGlobleData(GameSaveClass::SaveUnlockList, std::vector<int>{});
  dressList = EaseUse::GetGlobleData(GameSaveClass::SaveDressList, std::vector<int>{});
  playCreateTimes = EaseUse::GetGlobleData(GameSaveClass::SavePlayBakeryNum, 0);
  // With nothing saved the stored day is today, so a first run does not count as a change of day.
  playTimeDay = EaseUse::GetGlobleData<std::int64_t>(GameSaveClass::SavePlayTimeDay, LocalClock::Now().Ticks());
  lateAddMoney = EaseUse::GetGlobleData(GameSaveClass::SaveLateAddMoney, 0);
  createTeaNum = EaseUse::GetGlobleData(GameSaveClass::SaveCreateTeaNum, 0);
  bakeryWorkNum = EaseUse::GetGlobleData(GameSaveClass::SaveBakeryWorkNum, 0);
  hasPraised = EaseUse::GetGlobleData(GameSaveClass::SaveHasPraised, false);
  foodIndex = EaseUse::GetGlobleData(GameSaveClass::SaveFoodIndex, 0);
  liveNum = EaseUse::GetGlobleData(GameSaveClass::SaveLiveNum, 0);
  otherConfigId = EaseUse::GetGlobleData(GameSaveClass::SaveOtherConfigId, 1);
  pkNum = EaseUse::GetGlobleData(GameSaveClass::SavePkNum, 0);
  kiromaSeeAdsNum = EaseUse::GetGlobleData(GameSaveClass::SaveKiromaSeeAdsNum, 0);
  pkGiftNum = EaseUse::GetGlobleData(GameSaveClass::SavePkGiftNum, 0);
  pkGiftTimes = EaseUse::GetGlobleData(GameSaveClass::SavePkGiftTimes, 1);

  // These two lists are not loaded from the save; they start empty on each Init.
  playerChooseList.clear();
  pkChooseFoodArr.clear();
  // Must come last, because it works on the values loaded above.
  CheckLoadedData();
}

void GameMainManager::CheckLoadedData() {
  ApplyDressDefaults();
  // Saved straight away, so the repairs made just before are in the stored lists too.
  SaveDressList();
  SaveUnlockList();

  DailyReset();

  if (lateAddMoney != 0) {
    // Coins that were still flying when the last run ended; no screen listens yet.
    playerMoney += lateAddMoney;
    // Cleared once added, or the next start would add it again: a balance of 300 with 50 pending
    // becomes 350 with 0 pending.
    lateAddMoney = 0;
    EaseUse::SetGlobleData(GameSaveClass::SaveLateAddMoney, lateAddMoney);
    EaseUse::SetGlobleData(GameSaveClass::SavePlayerMoney, playerMoney);
  }

  UpdateMaxPkNum();
}

void GameMainManager::ApplyDressDefaults() {
  // An empty list means nothing was ever worn: the player gets the default dress and owns it. The
  // Contains test keeps ids that are already unlocked from being listed twice.
  if (dressList.empty()) {
    dressList.assign(std::begin(kDefaultDress), std::end(kDefaultDress));
    for (int id : kDefaultDress)
      if (!Contains(unlockList, id)) unlockList.push_back(id);
    return;
  }
  // A shorter saved list would be read past its end: the missing types wear their default.
  for (auto type = dressList.size(); type < static_cast<std::size_t>(kDressTypeCount); ++type)
    dressList.push_back(kDefaultDress[type]);
  // Slot 0 is the cat's skin. Someone wearing 11008 goes back to the default, since that id also
  // leaves the unlocks below.
  if (dressList[0] >= kFirstRetiredCatSkin) dressList[0] = kDefaultDress[0];
  std::erase_if(unlockList, [](int id) {
    return std::find(std::begin(kRetiredCatSkins), std::end(kRetiredCatSkins), id) != std::end(kRetiredCatSkins);
  });
}

void GameMainManager::DailyReset() {
  // Only the day of the month is compared, so the same day of another month is no new day.
  const auto now = LocalClock::Now();
  if (now.Day() != DayOfMonth(playTimeDay)) {
    playTimeDay = now.Ticks();
    // The bakery count and the daily tasks start over together.
    playCreateTimes = 0;
    EaseUse::SetGlobleData(GameSaveClass::SavePlayBakeryNum, playCreateTimes);
    TaskManager::Instance().InitDailyTaskData();
  }
  // Saved even when the day is unchanged. Otherwise a first run would store nothing, each later
  // start would default to its own today, and no new day would be noticed.
  EaseUse::SetGlobleData(GameSaveClass::SavePlayTimeDay, playTimeDay);
}

void GameMainManager::SaveDressList() const { EaseUse::SetGlobleData(GameSaveClass::SaveDressList, dressList); }
void GameMainManager::SaveUnlockList() const { EaseUse::SetGlobleData(GameSaveClass::SaveUnlockList, unlockList); }

// --- money ------------------------------------------------------------------------------

void GameMainManager::ChangeMoney(int amount, std::optional<engine::Vector3> flyFrom, int coinNum) {
  // A gain does not touch the balance here. ChangeMoney(50) raises lateAddMoney by 50, saves that,
  // and starts the coin flight, so the money survives if the run ends in mid-flight. Zero and
  // negative amounts skip this and apply at once.
  if (amount > 0) {
    ChangeLateAddMoney(amount);
    ScreenBridge::Get().ShowFlyCoin(amount, flyFrom, coinNum);
    return;
  }
  // No lower bound is kept, so a caller that spends must check the balance first.
  playerMoney += amount;
  // Sent after the change, so listeners read the new balance.
  SendGameEvent<GameEvent::OnMoneyChange>();
  EaseUse::SetGlobleData(GameSaveClass::SavePlayerMoney, playerMoney);
}

// Applies a gain or a cost at once, without coins and without touching lateAddMoney.
void GameMainManager::FastChangeMoney(int amount) {
  playerMoney += amount;
  SendGameEvent<GameEvent::OnMoneyChange>();
  EaseUse::SetGlobleData(GameSaveClass::SavePlayerMoney, playerMoney);
}

// Takes signed amounts. Once flying coins have been added to the balance, their amount must be
// taken out again here, or the next start pays it a second time.
void GameMainManager::ChangeLateAddMoney(int amount) {
  lateAddMoney += amount;
  EaseUse::SetGlobleData(GameSaveClass::SaveLateAddMoney, lateAddMoney);
}

// --- experience ---------------------------------------------------------------------------

int GameMainManager::ExpNeeded() const {
  auto& tables = GameTableManager::Instance();
  // Without a table the answer is 0, which GrantExp treats as reached and GetExpProgress reports
  // as no progress.
  return tables.expConfig ? tables.expConfig->GetExpnum(liveLevel) : 0;
}

// Both steps in one, for callers with nothing to show in between. The end panel calls them
// separately, because the career ladder may come between them.
void GameMainManager::AddExp(bool noEndEvent) { AnnounceExp(GrantExp(), noEndEvent); }

bool GameMainManager::GrantExp() {
  currentExp += 100;
  completeGameNum += 1;
  // Compared with the need of the current level, so it has to come before liveLevel rises.
  const bool levelRose = currentExp >= ExpNeeded();
  if (levelRose) {
    liveLevel += 1;
    // Surplus is dropped. With a need of 250 the third stream reaches 300, the level rises by one
    // and the count restarts at 0, not 50.
    currentExp = 0;
  }
  EaseUse::SetGlobleData(GameSaveClass::SaveLiveLevel, liveLevel);
  EaseUse::SetGlobleData(GameSaveClass::SaveExp, currentExp);
  EaseUse::SetGlobleData(GameSaveClass::SaveCompleteGameNum, completeGameNum);
  return levelRose;
}

void GameMainManager::AnnounceExp(bool levelRose, bool noEndEvent) {
  // A level rise sends neither of the two events below, whatever noEndEvent says.
  if (levelRose) {
    SendGameEvent<GameEvent::OnLvUp>();
    return;
  }
  SendGameEvent<GameEvent::OnGetExp>();
  if (!noEndEvent) SendGameEvent<GameEvent::OnGameEndPanelClose>();
}

float GameMainManager::GetExpProgress() const {
  const int needed = ExpNeeded();
  // The test avoids dividing by zero. 100 of 400 gives 0.25.
  return needed == 0 ? 0.0f : static_cast<float>(currentExp) / static_cast<float>(needed);
}

// --- unlocks ------------------------------------------------------------------------------

void GameMainManager::UnlockItem(int id) {
  // An item already owned is neither saved again nor counted again for the daily task.
  if (Contains(unlockList, id)) return;
  unlockList.push_back(id);
  SaveUnlockList();
  TaskManager::Instance().UpdateDailyTaskData(DailyTaskType::UnlockMaterial, 1);
}

bool GameMainManager::IsItemUnlock(int id) const { return Contains(unlockList, id); }

// Collects the pictures of what becomes available at exactly the current level: at level 3 a row
// with dayunlock 2 is left out, as it was new a level earlier.
std::vector<std::string> GameMainManager::GetUnlockItems() const {
  auto& t = GameTableManager::Instance();
  std::vector<std::string> imgs;
  for (const auto& table : {t.step1CupsConfig, t.step2BobaConfig, t.step3FruitConfig, t.step4DrinkConfig,
                            t.step5CupLidConfig, t.step6LabelConfig, t.step7StrawConfig}) {
    if (!table) continue;
    for (const auto& row : table->items)
      if (row->dayunlock == liveLevel) imgs.push_back(row->img);
  }
  return imgs;
}

bool GameMainManager::IsDressCanBuy(int dressType) const {
  auto& skins = GameTableManager::Instance().skinConfig;
  // Covers both a type out of range and a type whose table is not loaded.
  if (dressType < 0 || dressType >= static_cast<int>(skins.size()) || !skins[dressType]) return false;
  // One row is enough: obtain is 2, it is not owned, and its price is at most the balance, so a
  // price equal to the balance counts.
  for (const auto& row : skins[dressType]->items)
    if (row->obtain == 2 && !IsItemUnlock(row->id) && row->price <= playerMoney) return true;
  return false;
}

bool GameMainManager::IsDressCanBuy() const {
  for (int type = 0; type < kDressTypeCount; ++type)
    if (IsDressCanBuy(type)) return true;
  return false;
}

// --- dress --------------------------------------------------------------------------------

void GameMainManager::ChangeDress(int id) {
  // The slot comes from the type chosen last, not from the id, so that choice must be set first;
  // OtherChangeDress does both.
  const int type = currentChooseDressType;
  if (type < 0 || type >= static_cast<int>(dressList.size())) return;
  // Compared before the slot is overwritten, so wearing the same item again does not advance the
  // daily task.
  if (id != dressList[type]) TaskManager::Instance().UpdateDailyTaskData(DailyTaskType::ChangeDress, 1);
  dressList[type] = id;
  switch (type) {
    case 0:
    case 1: SendGameEvent<GameEvent::OnChangeRole>(); break;
    case 2: SendGameEvent<GameEvent::OnChangeDesk>(); break;
    case 3: SendGameEvent<GameEvent::OnChangeBg>(); break;
    default: SendGameEvent<GameEvent::OnChangeDeskIcon>(); break;
  }
  SendGameEvent<GameEvent::OnUpdateDressItem>();
  SaveDressList();
}

void GameMainManager::OtherChangeDress(int dressType, int id) {
  // The chosen type stays set afterwards, so IsDressItem then answers for this type.
  currentChooseDressType = dressType;
  ChangeDress(id);
}

int GameMainManager::GetDressId(int dressType) const {
  // An unknown type gives 0 instead of reading outside the list.
  return dressType >= 0 && dressType < static_cast<int>(dressList.size()) ? dressList[dressType] : 0;
}

bool GameMainManager::IsDressItem(int id) const { return id == GetDressId(currentChooseDressType); }

// --- name and counters --------------------------------------------------------------------

void GameMainManager::PlayerName(const std::string& name) {
  playerName = name;
  SendGameEvent<GameEvent::OnChangeName>();
  EaseUse::SetGlobleData(GameSaveClass::SavePlayerName, playerName);
}

// The argument is ignored here and in the counters below: each call adds exactly one and saves the
// new value, so CreateTeaNum(10) takes 4 to 5.
void GameMainManager::CreateTeaNum(int) { EaseUse::SetGlobleData(GameSaveClass::SaveCreateTeaNum, ++createTeaNum); }
void GameMainManager::PlayCreateTimes(int) {
  // Unlike the other counters here, this one goes back to 0 in DailyReset.
  EaseUse::SetGlobleData(GameSaveClass::SavePlayBakeryNum, ++playCreateTimes);
}
void GameMainManager::LiveNum(int) { EaseUse::SetGlobleData(GameSaveClass::SaveLiveNum, ++liveNum); }
void GameMainManager::BakeryWorkNum(int) { EaseUse::SetGlobleData(GameSaveClass::SaveBakeryWorkNum, ++bakeryWorkNum); }
void GameMainManager::PKNum(int) { EaseUse::SetGlobleData(GameSaveClass::SavePkNum, ++pkNum); }
void GameMainManager::PkGiftNum(int) { EaseUse::SetGlobleData(GameSaveClass::SavePkGiftNum, ++pkGiftNum); }
void GameMainManager::KiromaSeeAdsNum(int) {
  EaseUse::SetGlobleData(GameSaveClass::SaveKiromaSeeAdsNum, ++kiromaSeeAdsNum);
}
