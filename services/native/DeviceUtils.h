#pragma once
// Device facts over the native bridge, plus the few the game derives from them.
#include <cstdint>
#include <string>

class DeviceUtils {
 public:
  static std::string GetNetwork();
  static std::string GetDeviceModel();
  static std::string GetDeviceBoard();
  static std::string GetCountry();
  static std::string GetDeviceId();
  static bool GetIsTablet();
  static std::string GetProvider();
  static std::string GetDeviceBrand();
  static std::string GetDeviceManu();
  static std::string GetSystemLanguage();

  // Only the exact text "notReachable" means offline.
  static bool GetIsNetworkConnected();
  // System memory in whole gigabytes, rounded up.
  static int GetDeviceMemory();
  static int GetDeviceType() { return 2; }
  static std::string GetProjectChannelSource() { return "Google"; }

  static bool IsConnectedText(const std::string& network) { return network != "notReachable"; }
  static int MemoryGigabytes(std::int64_t megabytes);
};
