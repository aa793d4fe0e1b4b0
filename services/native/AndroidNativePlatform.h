#pragma once
// The native side of the Android app: static calls on its bridge class, and calls on the
// running activity taken from the custom activity class.
#include <optional>

#include "engine/NativeBridge.h"
#include "services/native/NativePlatformBase.h"

class AndroidNativePlatform : public NativePlatformBase {
 public:
  // Vibration lengths in ms, indexed by VibrateType.
  static int VibrateMilliseconds(VibrateType type);

  std::string Network() override;
  void PlayVibrate(VibrateType type) override;
  void SetIsPlayingRewardAdOrInsertAd(bool playing) override;
  std::string GetLanguage() override;
  void OpenReview() override;
  std::string DeviceManu() override;
  std::string DeviceModel() override;
  std::string DeviceBoard() override;
  bool IsTablet() override;
  std::string Provider() override;
  std::string Country() override;
  std::string DeviceSystemVersion() override;
  std::string DeviceBrand() override;
  std::string DeviceId() override;
  bool CanInitAds() override;

 private:
  const engine::NativeClass& Bridge();
  const engine::NativeClass& ActivityClass();

  std::optional<engine::NativeClass> bridge_;
  std::optional<engine::NativeClass> activityClass_;
};
