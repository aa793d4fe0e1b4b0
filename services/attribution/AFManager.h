#pragma once
// The attribution component: starts the attribution service with the player's user id,
// sets the device's memory and tablet user properties, and sends attribution events for
// online time (every 5 minutes up to an hour) and ad counts (every 5 ads below 50) on
// devices with at least 3 GB of memory. Lives for the whole process.
#include <string>

#include "framework/MonoSingleton.h"

class AFManager : public KorvoSDK::MonoSingleton<AFManager> {
 public:
  static constexpr int kMinimumMemoryGb = 3;
  static constexpr int kOnlineTimeLimit = 3600;

  std::string devKey;
  std::string appId;
  bool isDebug = false;
  bool getConversionData = true;
  int memoryGb = 0;

  void Init(const std::string& devKey, const std::string& appId);

  // The attribution service's call backs.
  void onConversionDataSuccess(std::string conversionData);
  void onConversionDataFail(std::string error);
  void onAppOpenAttribution(std::string attributionData);
  void onAppOpenAttributionFailure(std::string error);

  // The online-time interval's tag, 0 when none runs.
  int onlineTimeTimer() const { return onlineTimeTimer_; }

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void StartAttribution();
  void ReportDeviceProps();
  void ReportOnlineTime();
  void ReportAdCount();

  int onlineTimeTimer_ = 0;
};
