/*
 * Answers the native-platform interface mostly with static calls on a bridge class, named by
 * string. The bridge and activity classes are looked up on first use and kept in this object. Two
 * requests go elsewhere: the review to AppReview and the device id to HalcyController.
 */
#include "services/native/AndroidNativePlatform.h"

#include "services/halcy/HalcyController.h"
#include "services/review/AppReview.h"

// Filled by the first call that needs it, so creating the platform object touches no native class.
const engine::NativeClass& AndroidNativePlatform::Bridge() {
  if (!bridge_) bridge_.emplace(engine::PhoneNative::kBridgeClass);
  return *bridge_;
}

const engine::NativeClass& AndroidNativePlatform::ActivityClass() {
  if (!activityClass_) activityClass_.emplace(engine::PhoneNative::kActivityClass);
  return *activityClass_;
}

// Enum values 0, 1 and 2 give 30, 100 and 500 ms; a value cast from outside that range gives 0
// instead of reading past the table.
int AndroidNativePlatform::VibrateMilliseconds(VibrateType type) {
  static constexpr int kLengths[] = {30, 100, 500};
  auto index = static_cast<int>(type);
  return index >= 0 && index < 3 ? kLengths[index] : 0;
}

std::string AndroidNativePlatform::Network() { return Bridge().CallStatic<std::string>("GetNetwork"); }

void AndroidNativePlatform::PlayVibrate(VibrateType type) {
  Bridge().CallStatic("DoVibrator", VibrateMilliseconds(type));
}

// The class is kept but the activity is not: the static field is read again on this call, so an
// activity that has since been recreated is the one addressed.
void AndroidNativePlatform::SetIsPlayingRewardAdOrInsertAd(bool playing) {
  ActivityClass().GetStatic(engine::PhoneNative::kCurrentActivityField).Call("IsPlayingRewardAdOrInsertAd", playing);
}

std::string AndroidNativePlatform::GetLanguage() { return Bridge().CallStatic<std::string>("GetLanguage"); }

// The bridge class has no call for it: the store's review flow runs on the game's side.
void AndroidNativePlatform::OpenReview() { AppReview::OpenAndroidReview(); }

// The bridge names do not always follow the method names: DeviceModel asks for GetPhoneModel,
// DeviceBrand for GetPhoneBrand and DeviceSystemVersion for GetBuildVersion.
std::string AndroidNativePlatform::DeviceManu() { return Bridge().CallStatic<std::string>("GetDeviceManu"); }
std::string AndroidNativePlatform::DeviceModel() { return Bridge().CallStatic<std::string>("GetPhoneModel"); }
std::string AndroidNativePlatform::DeviceBoard() { return Bridge().CallStatic<std::string>("GetDeviceBoard"); }
bool AndroidNativePlatform::IsTablet() { return Bridge().CallStatic<bool>("IsTablet"); }
std::string AndroidNativePlatform::Provider() { return Bridge().CallStatic<std::string>("GetProvider"); }
std::string AndroidNativePlatform::Country() { return Bridge().CallStatic<std::string>("GetCountry"); }
std::string AndroidNativePlatform::DeviceSystemVersion() { return Bridge().CallStatic<std::string>("GetBuildVersion"); }
std::string AndroidNativePlatform::DeviceBrand() { return Bridge().CallStatic<std::string>("GetPhoneBrand"); }
// Comes from the publisher SDK, so it is empty until HalcyController::Init has set a platform.
std::string AndroidNativePlatform::DeviceId() { return HalcyController::GetDeviceId(); }
bool AndroidNativePlatform::CanInitAds() { return Bridge().CallStatic<bool>("CanInitAds"); }
