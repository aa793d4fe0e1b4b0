/*
 * Gives static access to device facts by passing the calls on to NativeController, and derives the
 * connection state and the memory size from raw values. Nothing is cached, so an answer is as
 * fresh as the layer below makes it.
 */
#include "services/native/DeviceUtils.h"

#include <cmath>

#include "engine/NativeDevice.h"
#include "services/native/NativeController.h"

std::string DeviceUtils::GetNetwork() { return NativeController::GetNetwork(); }
std::string DeviceUtils::GetDeviceModel() { return NativeController::GetDeviceModel(); }
std::string DeviceUtils::GetDeviceBoard() { return NativeController::GetDeviceBoard(); }
std::string DeviceUtils::GetCountry() { return NativeController::GetCountry(); }
std::string DeviceUtils::GetDeviceId() { return NativeController::GetDeviceId(); }
bool DeviceUtils::GetIsTablet() { return NativeController::GetIsTablet(); }
std::string DeviceUtils::GetProvider() { return NativeController::GetProvider(); }
std::string DeviceUtils::GetDeviceBrand() { return NativeController::GetDeviceBrand(); }
std::string DeviceUtils::GetDeviceManu() { return NativeController::GetDeviceManu(); }
std::string DeviceUtils::GetSystemLanguage() { return NativeController::GetLanguage(); }

// An empty or unknown network text counts as connected.
bool DeviceUtils::GetIsNetworkConnected() { return IsConnectedText(GetNetwork()); }

int DeviceUtils::GetDeviceMemory() { return MemoryGigabytes(engine::NativeDevice::Facts().memoryMB); }

// The division is done in float so that the fraction survives for rounding up: 5700 MB is about
// 5.57 and gives 6, while 4096 MB gives exactly 4.
int DeviceUtils::MemoryGigabytes(std::int64_t megabytes) {
  return static_cast<int>(std::ceil(static_cast<float>(megabytes) / 1024.0f));
}
