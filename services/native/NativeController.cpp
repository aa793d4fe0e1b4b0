#include "services/native/NativeController.h"

#include "engine/PlayerPrefs.h"
#include "services/native/AndroidNativePlatform.h"

NativePlatformBase& NativeController::platform() {
  static std::unique_ptr<NativePlatformBase> platform = std::make_unique<AndroidNativePlatform>();
  return *platform;
}

std::string NativeController::GetNetwork() { return platform().Network(); }
void NativeController::PlayVibrate(VibrateType type) {
  if (engine::PlayerPrefs::GetInt(kVibratorEnableKey, 1) == 1) platform().PlayVibrate(type);
}
void NativeController::SetIsPlayingRewardAdOrInsertAd(bool playing) {
  platform().SetIsPlayingRewardAdOrInsertAd(playing);
}
int NativeController::GetAuthorizationState() { return platform().GetAuthorizationState(); }
std::string NativeController::GetLanguage() { return platform().GetLanguage(); }
void NativeController::OpenReview() { platform().OpenReview(); }
std::string NativeController::GetDeviceManu() { return platform().DeviceManu(); }
std::string NativeController::GetDeviceModel() { return platform().DeviceModel(); }
std::string NativeController::GetDeviceBoard() { return platform().DeviceBoard(); }
bool NativeController::GetIsTablet() { return platform().IsTablet(); }
std::string NativeController::GetProvider() { return platform().Provider(); }
std::string NativeController::GetCountry() { return platform().Country(); }
std::string NativeController::GetDeviceBrand() { return platform().DeviceBrand(); }
std::string NativeController::GetDeviceId() { return platform().DeviceId(); }
bool NativeController::CanInitAds() { return platform().CanInitAds(); }
