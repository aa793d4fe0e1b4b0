#pragma once
// The bridge to the publisher SDK: every analytics event passes here and gets the three day
// counters; also the app's lifecycle bookkeeping (registration, day counters, launches, the
// online-time ticker and its 20-second report, background and foreground events).
//
// Events and user properties may be sent from any thread (ad revenue arrives on the ad
// SDK's thread): the counters are atomic, the platform is swapped under a lock, and the
// native bridge below is locked. Init, OnFocus and the ticker run on the main thread.
#include <atomic>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "services/halcy/HalcyPlatformBase.h"

class HalcyController {
 public:
  using Params = nlohmann::ordered_json;

  static inline bool isNewUser = false;
  static inline std::atomic<int> lifecycleDay{1};  // "_day"
  static inline std::atomic<int> activeDay{1};     // "user_day"
  static inline std::atomic<int> hourDay{1};       // "user_24h"
  static inline int backgroundTime = 0;            // ms since start-up at the last focus loss
  static inline std::string registerTime;

  static void Init();

  // The caller's parameters are copied; the copy gets the day counters (replacing a
  // parameter of the same name) and goes out as JSON.
  static void OnNewEvent(const std::string& eventId, Params params);
  static void OnNewEvent(const std::string& eventId, const std::string& key, Params value);
  static void OnNewEvent(const std::string& eventId);
  static void FlushCurrentUserInfo(const std::string& key, Params value);
  static void SetProperty(const std::string& key, const std::string& value);
  // "" before Init.
  static std::string GetOnlineParamsByKey(const std::string& key);
  // "" before Init.
  static std::string GetDeviceId();
  static void OnFocus(bool focused);
  static void SendRunTime();

  // Back to a fresh process: no platform, counters at 1. Tests only.
  static void ResetForTests();

 private:
  static std::shared_ptr<HalcyPlatformBase> Platform();
  static void InitRegisterTime();
  static void UpdateLifecycleDay();
  static void UpdateActiveDay();
  static void UpdateHourDay();
  static void StartOnlineTicker();
  static void OnlineTick();
  static void InitNewUser();
  static void UploadAppOpen();
};
