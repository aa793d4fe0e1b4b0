#pragma once
// The player profile and the game-state hub: coins with the pot of granted coins still
// flying to the counter, experience and live level, unlocks, worn dress, counters, and the
// runtime state of the current stream. Every screen reads and changes the player's state
// only through it. Saved fields are written to the global save file at every change.
//
// Properties follow one shape: `LiveNum()` reads, `LiveNum(v)` is the setter (the counter
// setters ignore v and add one).
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Delegate.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "framework/SingleTon.h"

class PKLevelExcelItem;

class GameMainManager : public KorvoSDK::SingleTon<GameMainManager>,
                        public std::enable_shared_from_this<GameMainManager> {
 public:
  static constexpr int kDressTypeCount = 5;
  static constexpr int kDefaultDress[kDressTypeCount] = {11001, 12001, 13001, 14001, 15001};
  static constexpr int kDefaultFlyCoins = 10;
  // The cup a five-star rating gives.
  static constexpr int kPraiseRewardItem = 1015;

  GameMainManager() = default;

  // The transition overlay over everything ("CanvasRoot/CanvasTips"); `onOpened` runs once it
  // covers the screen, to open the next screen behind it.
  void ShowJumpPanel(engine::Action onOpened = {});

  // Reads the saved fields (defaults for absent keys), then the load-time fix-up: dress
  // defaults, retired cat skins, the daily reset, coins left in flight, the PK scene count.
  void Init();

  // --- money ----------------------------------------------------------------------------
  // Gains go into the pending pot and reach the balance when their coins land; spendings
  // (and 0) change the balance at once. No lower bound: callers test affordability.
  void ChangeMoney(int amount, std::optional<engine::Vector3> flyFrom = std::nullopt, int coinNum = kDefaultFlyCoins);
  void FastChangeMoney(int amount);
  void ChangeLateAddMoney(int amount);
  int PlayerMoney() const { return playerMoney; }
  int LateAddMoney() const { return lateAddMoney; }

  // --- experience and level --------------------------------------------------------------
  // Once per settled stream or PK match: GrantExp, then AnnounceExp.
  void AddExp(bool noEndEvent = false);
  // AddExp's halves, for a settlement that shows something between them. GrantExp keeps the
  // experience at once (100 more, one more settled stream, a level when the level's need is
  // reached, the excess dropped) and answers whether the level rose; AnnounceExp then sends
  // `OnGetExp` (and `OnGameEndPanelClose` unless noEndEvent) or `OnLvUp`.
  bool GrantExp();
  void AnnounceExp(bool levelRose, bool noEndEvent);
  float GetExpProgress() const;
  int LiveLevel() const { return liveLevel; }
  int CurrentExp() const { return currentExp; }
  int CompleteGameNum() const { return completeGameNum; }

  // --- unlocks --------------------------------------------------------------------------
  void UnlockItem(int id);
  bool IsItemUnlock(int id) const;
  const std::vector<int>& UnlockList() const { return unlockList; }
  // Pictures of the tea-step items that the current level unlocks.
  std::vector<std::string> GetUnlockItems() const;
  bool IsDressCanBuy(int dressType) const;
  bool IsDressCanBuy() const;

  // --- dress ----------------------------------------------------------------------------
  void ChangeDress(int id);
  void OtherChangeDress(int dressType, int id);
  int GetDressId(int dressType) const;
  bool IsDressItem(int id) const;
  const std::vector<int>& DressList() const { return dressList; }

  // --- name and counters ----------------------------------------------------------------
  const std::string& PlayerName() const { return playerName; }
  void PlayerName(const std::string& name);
  int CreateTeaNum() const { return createTeaNum; }
  void CreateTeaNum(int ignored);
  int PlayCreateTimes() const { return playCreateTimes; }
  void PlayCreateTimes(int ignored);
  int LiveNum() const { return liveNum; }
  void LiveNum(int ignored);
  int BakeryWorkNum() const { return bakeryWorkNum; }
  void BakeryWorkNum(int ignored);
  int PKNum() const { return pkNum; }
  void PKNum(int ignored);
  int PkGiftNum() const { return pkGiftNum; }
  void PkGiftNum(int ignored);
  int KiromaSeeAdsNum() const { return kiromaSeeAdsNum; }
  void KiromaSeeAdsNum(int ignored);
  int PkGiftTimes() const { return pkGiftTimes; }
  std::int64_t PlayTimeDay() const { return playTimeDay; }
  bool HasPraised() const { return hasPraised; }

  // --- picks (customer request, chat, wheel, sponsor, PK, sponsored food, rating) -------
  void GetRandomTask();
  bool IsTaskComplete() const;
  bool IsTaskNeedItem(int id) const;
  std::string GetRandomChat(int occasion) const;
  int GetLotteryRewardId() const;
  int GetRandomInsert();
  int GetLiveType() const;
  std::shared_ptr<const PKLevelExcelItem> GetPkConfig() const;
  int GetPkSceneId() const;
  void UpdateMaxPkNum();
  void GetPkGift();
  // After a PK: the gift box while PK gifts remain (its button grants the experience), else
  // the experience at once.
  void ShowPKGiftPanel();
  int OtherConfigId() const { return otherConfigId; }
  void OtherConfigId(int ignored);
  int FoodIndex() const { return foodIndex; }
  void FoodIndex(int ignored);
  void SetFoodIndex(int index);
  void OnPraise(int stars);
  void OpenPraisePanel();
  void ChangePlayerBCreateType();

  // --- the current stream's chosen ingredients ------------------------------------------
  const std::vector<int>& PlayerChooseList() const { return playerChooseList; }
  void AddPlayerChoose(int id) { playerChooseList.push_back(id); }
  void RefreshPlayerChooseList() { playerChooseList.clear(); }

  // --- runtime state (not saved) --------------------------------------------------------
  int maxPkNum = 3;
  // The foods made in the current stream; read as none once destroyed.
  engine::Handle<engine::GameObject> createCupNode;
  engine::Handle<engine::GameObject> createHamNode;
  engine::Handle<engine::GameObject> createPizzaNode;
  engine::Handle<engine::GameObject> createTHLNode;
  bool createHam = false;
  int currentTaskId = 0;
  int lastTaskId = 0;
  int lastInsertId = 0;
  int currentChooseDressType = 0;
  int chooseStep = 0;
  bool isStartPk = false;
  std::string otherName;
  std::vector<int> pkChooseFoodArr;
  int PlayerBCreateType = 0;
  bool isZhendong = true;
  bool praisePanelShown = false;
  // Play-time clocks: the main screen adds the frame time to each float whose switch is on.
  bool calMainTime = false;
  float mainTime = 0;
  bool calWorkTime = false;
  float workTime = 0;
  bool calCreateTime = false;
  float createTime = 0;
  bool calDrinkTime = false;
  float drinkTime = 0;
  bool calPKTime = false;
  float pkTime = 0;

 private:
  void CheckLoadedData();
  void ApplyDressDefaults();
  void DailyReset();
  void SaveDressList() const;
  void SaveUnlockList() const;
  int ExpNeeded() const;

  std::string playerName;
  int liveLevel = 1;
  int currentExp = 0;
  int completeGameNum = 0;
  int playerMoney = 0;
  std::vector<int> unlockList;
  std::vector<int> dressList;
  int playCreateTimes = 0;
  std::int64_t playTimeDay = 0;
  int lateAddMoney = 0;
  int createTeaNum = 0;
  int bakeryWorkNum = 0;
  bool hasPraised = false;
  int foodIndex = 0;
  int liveNum = 0;
  int otherConfigId = 1;
  int pkNum = 0;
  int kiromaSeeAdsNum = 0;
  int pkGiftNum = 0;
  int pkGiftTimes = 1;
  std::vector<int> playerChooseList;
};
