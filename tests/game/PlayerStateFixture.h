/*
 * Builds a known player state for each test and records what the game asks the screens to do. The
 * constructor drops the managers left by an earlier test, installs the recording bridge, opens the
 * store, loads the tables and seeds the generator. No profile is loaded at that point, so a test
 * first plants values or swaps tables and then calls LoadProfile or Reload. The recorders write
 * straight into the fixture's members, which therefore have to outlive the bridge.
 */
#pragma once
// A fresh engine with the save store open, the shipped tables loaded and fresh player-state
// managers; saved values can be planted before the profile loads, and tables replaced by
// small hand-made ones. Game events without arguments are recorded in order.
#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "EngineTest.h"
#include "config/GameTableManager.h"
#include "engine/LocalizationManager.h"
#include "engine/NativeDevice.h"
#include "engine/PublisherSdk.h"
#include "engine/Random.h"
#include "framework/EventCenter.h"
#include "framework/SDKTimer.h"
#include "framework/save/EaseUse.h"
#include "framework/save/LocalDataManager.h"
#include "game/progression/CommonManager.h"
#include "game/progression/GameEvent.h"
#include "game/progression/GameMainManager.h"
#include "game/progression/ScreenBridge.h"
#include "game/progression/TaskManager.h"
#include "services/LocalClock.h"
#include "services/ads/AdsController.h"
#include "services/analytics/AnalyticsController.h"
#include "services/halcy/HalcyController.h"

namespace testing_support {

// A table of the given rows, keyed.
template <class Data>
std::shared_ptr<Data> MakeTable(std::vector<typename Data::ItemType> rows) {
  // The rows arrive by value, so moving out of them leaves a vector the caller passed by name
  // intact. Init comes last because it has to see the complete list.
  auto table = std::make_shared<Data>();
  for (auto& row : rows) table->items.push_back(std::make_shared<typename Data::ItemType>(std::move(row)));
  table->Init();
  return table;
}

// Rows of the tables the player state reads, with the columns it reads.
inline ExperienceExcelItem ExpRow(int id, int expnum) {
  // Here and in the helpers below only the named columns are set; a test that depends on another
  // column has to set it itself.
  ExperienceExcelItem r;
  r.id = id, r.Expnum = expnum;
  return r;
}
inline SkinChangeExcelItem SkinRow(int id, int obtain, int price) {
  SkinChangeExcelItem r;
  r.id = id, r.obtain = obtain, r.price = price;
  return r;
}
inline TeaStepExcelItem TeaRow(int id, std::string img, int dayunlock) {
  TeaStepExcelItem r;
  r.id = id, r.img = std::move(img), r.dayunlock = dayunlock;
  return r;
}
inline StepTaskExcelItem ItemRow(int id, int obtain, int dayunlock) {
  StepTaskExcelItem r;
  r.id = id, r.obtain = obtain, r.dayunlock = dayunlock;
  return r;
}
// A makefood of 0 ties the request to no food, so it stays eligible on every live type.
inline TaskExcelItem TaskRow(int id, int needitems, int makefood = 0) {
  TaskExcelItem r;
  r.id = id, r.Needitems = needitems, r.Makefood = makefood;
  return r;
}
// Daypass is the lower level bound and Dayless the upper one; 0 switches a bound off.
inline BulletChatExcelItem ChatRow(int id, std::string text, int occasion, int makefood, int daypass, int dayless,
                                   int decoration) {
  BulletChatExcelItem r;
  r.id = id, r.text = std::move(text), r.Occasion = occasion, r.Makefood = makefood;
  r.Daypass = daypass, r.Dayless = dayless, r.Decoration = decoration;
  return r;
}
inline LotteryExcelItem LotteryRow(int id, int weight) {
  LotteryExcelItem r;
  r.id = id, r.weight = weight;
  return r;
}
inline InvestExcelItem InvestRow(int id) {
  InvestExcelItem r;
  r.id = id;
  return r;
}
inline PKLevelExcelItem PkLevelRow(int id, int pkLevel) {
  PKLevelExcelItem r;
  r.id = id, r.PKLevel = pkLevel;
  return r;
}
inline PKgameExcelItem PkGameRow(int id) {
  PKgameExcelItem r;
  r.id = id;
  return r;
}
inline FoodeatExcelItem FoodeatRow(int id) {
  FoodeatExcelItem r;
  r.id = id;
  return r;
}
inline TasksDailyExcelItem DailyRow(int id, DailyTaskType type, int num, int award) {
  TasksDailyExcelItem r;
  r.id = id, r.Tasktype = static_cast<int>(type), r.Tasknum = num, r.award = award;
  return r;
}
// Both columns are text, even for a single number: "100" and "1" ask for item 100 once.
inline TasksLifeExcelItem LifeRow(int id, std::string taskid, std::string tasknum) {
  TasksLifeExcelItem r;
  r.id = id, r.Taskid = std::move(taskid), r.Tasknum = std::move(tasknum);
  return r;
}
inline default_languageExcelItem LanguageRow(int id, std::string jsonName) {
  // jsonName is copied, not moved, because showName is built from it in the same statement: "en"
  // gives "en shown".
  default_languageExcelItem r;
  r.id = id, r.jsonName = jsonName, r.showName = jsonName + " shown";
  return r;
}

// What the screens were asked to show.
struct RecordingScreens : ScreenBridge {
  struct FlyCoin {
    int amount;
    std::optional<engine::Vector3> from;
    int coins;
  };
  // These point into the fixture and are not owned here. They stay valid because the fixture's
  // destructor body uninstalls the bridge before its members are destroyed.
  std::vector<FlyCoin>* flyCoins;
  int* praisePanels;
  int* rewardPanels;
  int* giftBoxes;
  RecordingScreens(std::vector<FlyCoin>* f, int* p, int* r, int* g)
      : flyCoins(f), praisePanels(p), rewardPanels(r), giftBoxes(g) {}
  void ShowFlyCoin(int amount, std::optional<engine::Vector3> from, int coins) override {
    flyCoins->push_back({amount, from, coins});
  }
  void OpenPraisePanel() override { ++*praisePanels; }
  void OpenGetRewardPanel() override { ++*rewardPanels; }
  void OpenPKGiftBox() override { ++*giftBoxes; }
};

class PlayerStateTest : public EngineTest {
 protected:
  PlayerStateTest() {
    // Must precede the Install below, since ResetManagers itself installs a null bridge.
    ResetManagers();
    ScreenBridge::Install(std::make_unique<RecordingScreens>(&flyCoins_, &praisePanels_, &rewardPanels_, &giftBoxes_));
    engine::NativeDevice::Facts().language = "en-US";
    Store().init();
    Tables().Init();
    // Seeded last, so draws made during the set-up cannot shift the sequence a test sees.
    engine::Random::InitState(7);
  }
  ~PlayerStateTest() override {
    // The engine goes first, so whatever its teardown runs still meets this test's managers and
    // not newly made ones.
    engine_.reset();
    ResetManagers();
  }
  static void ResetManagers() {
    // Listen registers lambdas that capture the fixture, so the listeners have to be gone before
    // the fixture is. A null instance makes the next Instance() call start afresh, which Reload
    // relies on too.
    KorvoSDK::EventCenter::Clear();
    KorvoSDK::SingleTon<KorvoSDK::LocalDataManager>::SetInstance(nullptr);
    GameTableManager::SetInstance(nullptr);
    TaskManager::SetInstance(nullptr);
    GameMainManager::SetInstance(nullptr);
    CommonManager::SetInstance(nullptr);
    ScreenBridge::Install(nullptr);
    HalcyController::ResetForTests();
    KorvoSDK::SDKTimer::ResetForTests();
    AnalyticsController::SetProfile(nullptr);
    AdsController::ResetForTests();
  }

  static KorvoSDK::LocalDataManager& Store() { return KorvoSDK::SingleTon<KorvoSDK::LocalDataManager>::Instance(); }
  static GameTableManager& Tables() { return GameTableManager::Instance(); }
  static TaskManager& Tasks() { return TaskManager::Instance(); }
  static GameMainManager& Profile() { return GameMainManager::Instance(); }

  // The publisher SDK as at boot, with nothing received yet; events reach it from now on.
  static void StartPublisher() {
    HalcyController::Init();
    // Cleared after Init, so records made by the start itself do not count in a test.
    engine::PublisherSdk::ClearRecords();
  }

  // Replaces the localization terms: a CSV sheet "key,<language>...".
  static void UseTerms(const std::string& csv) { engine::LocalizationManager::Instance().LoadSheet(csv, "test terms"); }

  // Writes to the store alone. A profile that is already loaded does not pick the value up until
  // Reload, so plant first and load afterwards.
  template <class T>
  static void Plant(const std::string& key, const T& value) {
    Store().SaveGlobleData(key, value);
  }
  // The fallback also fixes the type read. Pass one that differs from the expected value, such as
  // -1 where 0 is expected, so that a key that was never saved fails the check.
  template <class T>
  static T Saved(const std::string& key, T fallback) {
    return Store().ReadGlobleData(key, fallback);
  }

  // The task state, then the profile, as the common start-up loads them.
  static GameMainManager& LoadProfile() {
    Tasks().Init();
    Profile().Init();
    return Profile();
  }
  // A later launch over the same in-memory save: fresh managers read it again.
  static GameMainManager& Reload() {
    // The store and the tables stay; just these two managers are replaced. A reference from an
    // earlier load belongs to the dropped instance, so go on with the one returned here.
    TaskManager::SetInstance(nullptr);
    GameMainManager::SetInstance(nullptr);
    return LoadProfile();
  }

  // Records these argument-less game events in the order they are broadcast.
  void Listen(std::initializer_list<GameEvent> keys) {
    // The key is captured by value because the loop variable is gone by the time an event arrives.
    // Events broadcast before this call are not recorded.
    for (GameEvent key : keys)
      KorvoSDK::EventCenter::AddListener(key, engine::Delegate<>::Lambda(this, [this, key] { heard_.push_back(key); }));
  }

  std::vector<GameEvent> heard_;
  std::vector<RecordingScreens::FlyCoin> flyCoins_;
  // These counters run on through a whole test, across Reload as well, so expectations are running
  // totals.
  int praisePanels_ = 0;
  int rewardPanels_ = 0;
  int giftBoxes_ = 0;
};

}  // namespace testing_support
