#pragma once
// The native side as the game sees it. The base answers serve a platform without a native
// side (and the parts a native side does not override).
#include <string>

#include "services/native/VibrateType.h"

class NativePlatformBase {
 public:
  // Height over width below this is a tablet (a 1080 x 1920 phone is 1.777...).
  static constexpr float kTabletRatio = 1.77f;

  virtual ~NativePlatformBase() = default;

  virtual std::string Network();
  virtual void PlayVibrate(VibrateType type);
  virtual void SetIsPlayingRewardAdOrInsertAd(bool playing);
  virtual int GetAuthorizationState();
  virtual std::string GetLanguage();
  virtual void OpenReview();
  virtual std::string DeviceManu();
  virtual std::string DeviceModel();
  virtual std::string DeviceBoard();
  virtual bool IsTablet();
  virtual std::string Provider();
  virtual std::string Country();
  virtual std::string DeviceSystemVersion();
  virtual std::string DeviceBrand();
  virtual std::string DeviceId();
  virtual bool CanInitAds();

  // The base tablet rule for a screen of that size (single precision, strict).
  static bool IsTabletScreen(int width, int height);
};
