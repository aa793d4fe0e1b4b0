#pragma once
// The service layer's flags and counters, each kept in the engine's preferences under its
// own key (bools as 1 and 0; true exactly when 1 is stored).
#include <string>

class SDKLocalData {
 public:
  static int OnLineTime();  // seconds since the last online-time report
  static void SetOnLineTime(int seconds);
  static int TotalOnLineTime();  // seconds online since the first launch
  static void SetTotalOnLineTime(int seconds);
  static bool IsNewUser();
  static void SetIsNewUser(bool value);
  static int CurrentVersionLaunchCount();
  static void SetCurrentVersionLaunchCount(int count);
  static std::string FirstInstallVersion();
  static void SetFirstInstallVersion(const std::string& version);
  // True on the first read of each calendar day (and on the first read ever).
  static bool IsTodayFirstLaunch();
  static bool IsPraised();
  static void SetIsPraised(bool value);
  static bool IsNatureUser();
  static void SetIsNatureUser(bool value);
  // The two ad counts announce every write with AdsEvent::广告次数变化.
  static int IntsertAdShowedCount();
  static void SetIntsertAdShowedCount(int count);
  static int RewardAdShowedCount();
  static void SetRewardAdShowedCount(int count);
};
