#pragma once
// The game's single door to the native side of the phone: every call forwards to the
// platform object, created on first use (always the Android side in this game).
#include <memory>
#include <string>

#include "services/native/NativePlatformBase.h"

class NativeController {
 public:
  static constexpr const char* kVibratorEnableKey = "VibratorEnable";

  static std::string GetNetwork();
  // Only while the preference "VibratorEnable" is 1 (absent counts as 1).
  static void PlayVibrate(VibrateType type);
  static void SetIsPlayingRewardAdOrInsertAd(bool playing);
  static int GetAuthorizationState();
  static std::string GetLanguage();
  static void OpenReview();
  static std::string GetDeviceManu();
  static std::string GetDeviceModel();
  static std::string GetDeviceBoard();
  static bool GetIsTablet();
  static std::string GetProvider();
  static std::string GetCountry();
  static std::string GetDeviceBrand();
  static std::string GetDeviceId();
  static bool CanInitAds();

  static NativePlatformBase& platform();
};
