#pragma once
// The game's analytics vocabulary: one call per event or user property. Every key, its
// order and its value type is what the server reading the events expects; the events go to
// the publisher SDK through HalcyController, which adds the day counters.
//
// The generic forms are safe from any thread (ad revenue is sent from the ad SDK's thread);
// the builders read the player profile and run on the main thread.
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "services/analytics/AnalyticsEventTypes.h"
#include "services/analytics/AnalyticsProfile.h"

class AnalyticsController {
 public:
  using Params = nlohmann::ordered_json;
  using EventArgs = std::vector<nlohmann::ordered_json>;  // key, value, key, value, ...

  // The profile the summary values come from.
  static void SetProfile(std::shared_ptr<AnalyticsProfile> profile);

  // --- summary values -------------------------------------------------------------------
  static int GetUserLevel();
  static int GetModeLevel();
  static int GetCurrentGold();

  // --- generic forms --------------------------------------------------------------------
  static void Event(const std::string& eventId, const EventArgs& args);
  static void Event(const std::string& eventId, const Params& params);
  static void Event(const std::string& eventId, const std::string& key, const Params& value);
  static void Event(const std::string& eventId);

  // --- events ---------------------------------------------------------------------------
  static void OpenUIEvent(const std::string& uiName);
  static void BubbleTaskComplete(int step);
  static void LifeTaskComplete(int step);
  static void DailyTaskComplete(int step);
  static void PraiseComplete();
  static void DressEvent(int dressType, int dressId);
  static void ChooseFoodEvent(int foodId);
  static void GetMoneyEvent(const std::string& source, int amount);
  static void CostMoneyEvent(int itemId, int price, int slotId);
  static void GameStartEvent(int mode);
  static void GamePKStartEvent();
  static void UploadStartLevelEvent(bool flag);
  static void CreateProgressEvent(int step, int itemId);
  static void BakeryProgressEvent(int result, int flag);
  static void PKProgressEvent(int step, int value);
  static void PizzaProgressEvent(int step, int itemId);
  static void CanteenProgressEvent(int step, int itemId);
  static void CompleteEvent(int count, int mode);
  static void CompletePKEvent(int result);
  static void PKQuitEvent(const std::string& answer);
  static void CanteenQuitEvent(const std::string& answer);
  static void WorkQuitEvent();
  static void EatLiveEvent(int phase, const std::string& modeName);
  static void BubbleClickEvent();
  // Five "gaming" events from the play-time clocks, which then start again at 0.
  static void PlayTimeEvent();
  static void SettingEvent(const std::string& elementName, const std::string& elementType);
  static void UploadLoadingStartEvent(int count, bool lifeFirst, bool dayFirst);
  static void UploadLoadingOverEvent(float seconds);
  static void UploadRewardAdEvent(RewardAdEventType kind, const std::string& videoName, int videoParam);
  static void UploadInsertAdEvent(InsertAdEventType kind, const std::string& videoName);
  static void UploadAdLoadedEvent(ADEventType adType, float seconds);
  static void UploadAdLoadfailEvent(ADEventType adType, float seconds);

  // --- user properties ------------------------------------------------------------------
  static void SetDeviceIsPadProperty(int isPad);
  static void SetDeviceMemorySizeProperty(int gigabytes);
  static void SetCurrentInstallVersionProperty(const std::string& version);
  static void SetFirstInstallVersionProperty(const std::string& version);
  static void SetTotalGameTimeProperty(int seconds);
  static void SetCurrentLevelProperty(int level);
  static void SetABTest1GroupProperty(const std::string& group);
  static void SetABTest2GroupProperty(const std::string& group);
  static void SetAfSourceProperty(const std::string& source);

 private:
  static std::shared_ptr<AnalyticsProfile> Profile();
  static int StepRound(int itemId);
};
