#pragma once
// The SDK start-up, the one place the engine runs before the first scene: the game's common
// start-up, then the service ids, crash reporting, the publisher SDK bridge, attribution,
// the analytics service and the ads, in that order. Nothing in it waits.
#include <functional>

#include "engine/Object.h"

class OnLineConfig;

class SDKManager {
 public:
  // The remote configuration for the common start-up's A/B lookup; nothing sets it.
  static inline engine::Handle<OnLineConfig> _OnLineConfig;

  // Once per process; `commonStartup` is the game's common start-up.
  static void InitSDK(const std::function<void()>& commonStartup);
  static void InitSDKIds();
  static void InitCrashReport();
  static void InitHalcy();
  static void InitAttribution();
  static void InitAnalyticsService();
  // Also the native side's call back once it allows the ads; the ads start once.
  static void InitAds();
};
