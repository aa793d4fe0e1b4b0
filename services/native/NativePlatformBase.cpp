#include "services/native/NativePlatformBase.h"

#include "engine/Input.h"
#include "engine/NativeDevice.h"

std::string NativePlatformBase::Network() {
  return engine::NativeDevice::InternetReachability() == engine::NetworkReachability::NotReachable ? "notReachable"
                                                                                                   : "reachable";
}
void NativePlatformBase::PlayVibrate(VibrateType) {}
void NativePlatformBase::SetIsPlayingRewardAdOrInsertAd(bool) {}
int NativePlatformBase::GetAuthorizationState() { return 1; }
std::string NativePlatformBase::GetLanguage() { return "en"; }
void NativePlatformBase::OpenReview() {}
std::string NativePlatformBase::DeviceManu() { return ""; }
std::string NativePlatformBase::DeviceModel() { return engine::NativeDevice::Facts().model; }
std::string NativePlatformBase::DeviceBoard() { return ""; }
bool NativePlatformBase::IsTablet() { return IsTabletScreen(engine::Screen::width(), engine::Screen::height()); }
std::string NativePlatformBase::Provider() { return ""; }
std::string NativePlatformBase::Country() { return "China"; }
std::string NativePlatformBase::DeviceSystemVersion() { return ""; }
std::string NativePlatformBase::DeviceBrand() { return ""; }
std::string NativePlatformBase::DeviceId() { return engine::NativeDevice::Facts().deviceUniqueIdentifier; }
bool NativePlatformBase::CanInitAds() { return true; }

bool NativePlatformBase::IsTabletScreen(int width, int height) {
  return static_cast<float>(height) / static_cast<float>(width) < kTabletRatio;
}
