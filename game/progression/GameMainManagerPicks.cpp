// The random and derived picks of the player profile: the stream's customer request, chat
// lines, the prize wheel, the sponsor offer, PK rows and gifts, the sponsored-food index
// and the rating prompt. Every draw comes from the engine's one uniform generator.
#include <algorithm>

#include "config/GameTableManager.h"
#include "engine/LocalizationManager.h"
#include "engine/Random.h"
#include "framework/StringUtility.h"
#include "framework/save/EaseUse.h"
#include "framework/save/GameSaveClass.h"
#include "game/progression/GameMainManager.h"
#include "game/progression/ScreenBridge.h"
#include "game/progression/TaskManager.h"

using KorvoSDK::EaseUse;
using KorvoSDK::GameSaveClass;

namespace {

constexpr int kFoodBurger = 2;
constexpr int kFoodPizza = 3;
constexpr int kFoodSkewer = 5;
constexpr int kFirstRequest = 1;
constexpr int kRequestsAlwaysDone[] = {1, 68, 77};
constexpr int kPkSceneItem4 = 1200700;
constexpr int kPkSceneItem5 = 1200800;
// The gift box opens while fewer gifts than this were taken (the count starts at 1).
constexpr int kPkGiftTimesEnd = 3;

bool IsAlwaysDone(int request) {
  return std::find(std::begin(kRequestsAlwaysDone), std::end(kRequestsAlwaysDone), request) !=
         std::end(kRequestsAlwaysDone);
}

// Whether a food-kind code suits a stream of this live type (its second food).
bool SuitsLiveType(int makefood, int liveType) {
  switch (liveType) {
    case 0: return makefood != kFoodBurger && makefood != kFoodSkewer;
    case 1: return makefood != kFoodBurger && makefood != kFoodPizza;
    case 2: return makefood != kFoodPizza && makefood != kFoodSkewer;
    default: return true;
  }
}

template <class T>
const T& RandomMember(const std::vector<T>& list) {
  return list[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(list.size())))];
}

}  // namespace

// --- customer request -----------------------------------------------------------------------

void GameMainManager::GetRandomTask() {
  if (createTeaNum == 1) {
    currentTaskId = lastTaskId = kFirstRequest;
    return;
  }
  auto& tables = GameTableManager::Instance();
  std::vector<int> listA, listB, listC;
  const int liveType = GetLiveType();
  if (tables.taskConfig) {
    for (const auto& row : tables.taskConfig->items) {
      if (IsAlwaysDone(row->id) || !SuitsLiveType(row->Makefood, liveType)) continue;
      auto item = tables.stepTaskConfig ? tables.stepTaskConfig->GetStepTaskExcelItem(row->Needitems) : nullptr;
      if (!item) continue;  // a request for an item that does not exist could never be met
      if (item->obtain == 3 || item->obtain == 4) {
        // Its entry stays locked below its level, ad or not: ask for it once it can be had.
        if (liveLevel >= item->dayunlock) listA.push_back(row->id);
      } else if (item->obtain == 1) {
        listC.push_back(row->id);
      } else if (IsItemUnlock(item->id)) {
        listC.push_back(row->id);
      } else if (liveLevel >= item->dayunlock) {
        listB.push_back(row->id);
      }
    }
  }

  if (playerMoney > 5000 && engine::Random::Range(0, 100) >= 50) {
    // A rich player is asked for something to buy, or for something owned.
    if (!listB.empty()) {
      currentTaskId = RandomMember(listB);
      return;
    }
    if (!listC.empty()) {
      currentTaskId = RandomMember(listC);
      return;
    }
  }

  std::erase(listA, lastTaskId);
  if (!listA.empty()) {
    currentTaskId = RandomMember(listA);
  } else if (lastTaskId != 0) {
    currentTaskId = lastTaskId;  // nothing new to ask: the last request again
  } else {
    currentTaskId = tables.taskConfig && !tables.taskConfig->items.empty() ? tables.taskConfig->items.front()->id : 0;
  }
  lastTaskId = currentTaskId;
}

bool GameMainManager::IsTaskComplete() const {
  if (IsAlwaysDone(currentTaskId)) return true;
  auto& tables = GameTableManager::Instance();
  auto row = tables.taskConfig ? tables.taskConfig->GetTaskExcelItem(currentTaskId) : nullptr;
  if (!row) return false;
  return std::find(playerChooseList.begin(), playerChooseList.end(), row->Needitems) != playerChooseList.end();
}

bool GameMainManager::IsTaskNeedItem(int id) const {
  auto& tables = GameTableManager::Instance();
  auto row = tables.taskConfig ? tables.taskConfig->GetTaskExcelItem(currentTaskId) : nullptr;
  return row && row->Needitems == id;
}

// --- chat -------------------------------------------------------------------------------------

std::string GameMainManager::GetRandomChat(int occasion) const {
  auto& tables = GameTableManager::Instance();
  if (!tables.bulletChatConfig) return "";
  const int liveType = GetLiveType();
  std::vector<const BulletChatExcelItem*> eligible;
  for (const auto& row : tables.bulletChatConfig->items) {
    if (row->Occasion != occasion && row->Occasion != 3) continue;
    if ((row->Occasion == 3 || occasion == 3) && row->Decoration != 0 &&
        std::find(dressList.begin(), dressList.end(), row->Decoration) == dressList.end())
      continue;
    if (liveNum == 1) {
      // The first stream serves no second food.
      if (row->Makefood == kFoodBurger || row->Makefood == kFoodPizza || row->Makefood == kFoodSkewer) continue;
    } else if (!SuitsLiveType(row->Makefood, liveType)) {
      continue;
    }
    const int pass = row->Daypass, less = row->Dayless;
    const bool levelOk =
        less == 0 ? (pass == 0 || liveLevel >= pass) : ((pass != 0 && liveLevel >= pass) || liveLevel <= less);
    if (!levelOk) continue;
    eligible.push_back(row.get());
  }
  if (eligible.empty()) return "";
  std::string text = engine::LocalizationManager::Instance().GetTranslation(RandomMember(eligible)->text);
  text = KorvoSDK::StringUtility::Format(text, playerName);
  return text;
}

// --- prize wheel and sponsor ----------------------------------------------------------------

int GameMainManager::GetLotteryRewardId() const {
  auto& tables = GameTableManager::Instance();
  if (!tables.lotteryConfig || tables.lotteryConfig->items.empty()) return 0;
  int total = 0;
  for (const auto& row : tables.lotteryConfig->items) total += row->weight;
  // 0 to the total inclusive: the first row wins on its weight plus one value.
  const int draw = engine::Random::Range(0, total + 1);
  int sum = 0;
  for (const auto& row : tables.lotteryConfig->items) {
    sum += row->weight;
    if (sum >= draw) return row->id;
  }
  return tables.lotteryConfig->items.back()->id;
}

int GameMainManager::GetRandomInsert() {
  auto& tables = GameTableManager::Instance();
  if (!tables.investConfig || tables.investConfig->items.empty()) return 0;
  const auto& rows = tables.investConfig->items;
  if (rows.size() == 1) {
    // No other offer to draw: drawing until the id differs would never end.
    lastInsertId = rows.front()->id;
    return lastInsertId;
  }
  int id = lastInsertId;
  while (id == lastInsertId) id = RandomMember(rows)->id;
  lastInsertId = id;
  return id;
}

// --- live type and PK -------------------------------------------------------------------------

int GameMainManager::GetLiveType() const { return (liveNum - 1) % 3; }

std::shared_ptr<const PKLevelExcelItem> GameMainManager::GetPkConfig() const {
  auto& tables = GameTableManager::Instance();
  if (!tables.pkLevelConfig || maxPkNum <= 0) return nullptr;
  return tables.pkLevelConfig->GetPKLevelExcelItem((pkNum - 1) % maxPkNum + 1);
}

int GameMainManager::GetPkSceneId() const {
  auto row = GetPkConfig();
  return row ? row->PKLevel : 0;
}

void GameMainManager::UpdateMaxPkNum() {
  maxPkNum = IsItemUnlock(kPkSceneItem5) ? 5 : IsItemUnlock(kPkSceneItem4) ? 4 : 3;
}

void GameMainManager::GetPkGift() {
  pkGiftNum = 0;
  if (pkGiftTimes == 1) {
    UnlockItem(kPkSceneItem4);
  } else if (pkGiftTimes == 2) {
    UnlockItem(kPkSceneItem5);
  }
  UpdateMaxPkNum();
  pkGiftTimes += 1;
  EaseUse::SetGlobleData(GameSaveClass::SavePkGiftTimes, pkGiftTimes);
  EaseUse::SetGlobleData(GameSaveClass::SavePkGiftNum, pkGiftNum);
}

void GameMainManager::ShowPKGiftPanel() {
  if (pkGiftTimes < kPkGiftTimesEnd) ScreenBridge::Get().OpenPKGiftBox();
  else AddExp(true);
}

void GameMainManager::OtherConfigId(int) {
  otherConfigId += 1;
  auto& tables = GameTableManager::Instance();
  if (!tables.pkgameConfig || !tables.pkgameConfig->GetPKgameExcelItem(otherConfigId)) otherConfigId = 1;
  EaseUse::SetGlobleData(GameSaveClass::SaveOtherConfigId, otherConfigId);
}

// --- sponsored food ---------------------------------------------------------------------------

namespace {
// The last Foodeat row is never offered; an index at or past it (or below 0) starts over.
int WrapFoodIndex(int index) {
  auto& tables = GameTableManager::Instance();
  const int rows = tables.foodEatConfig ? static_cast<int>(tables.foodEatConfig->items.size()) : 0;
  return index < 0 || index >= rows - 1 ? 0 : index;
}
}  // namespace

void GameMainManager::FoodIndex(int) {
  foodIndex = WrapFoodIndex(foodIndex + 1);
  EaseUse::SetGlobleData(GameSaveClass::SaveFoodIndex, foodIndex);
}

void GameMainManager::SetFoodIndex(int index) {
  foodIndex = WrapFoodIndex(index);
  EaseUse::SetGlobleData(GameSaveClass::SaveFoodIndex, foodIndex);
}

// --- rating -----------------------------------------------------------------------------------

void GameMainManager::OnPraise(int stars) {
  hasPraised = true;
  if (stars == 5) {
    UnlockItem(GameMainManager::kPraiseRewardItem);
    ScreenBridge::Get().OpenGetRewardPanel();
  }
  EaseUse::SetGlobleData(GameSaveClass::SaveHasPraised, hasPraised);
}

void GameMainManager::OpenPraisePanel() {
  if (hasPraised || praisePanelShown || createTeaNum < 2) return;
  ScreenBridge::Get().OpenPraisePanel();
  praisePanelShown = true;
}

void GameMainManager::ChangePlayerBCreateType() {
  auto& tasks = TaskManager::Instance();
  if (PlayerBCreateType == 1) {
    PlayerBCreateType = tasks.IsLifeTaskComplete(1) ? 2 : 1;
  } else if (PlayerBCreateType == 2) {
    PlayerBCreateType = tasks.IsLifeTaskComplete(2) ? 3 : 1;
  } else {
    PlayerBCreateType = 1;
  }
}
