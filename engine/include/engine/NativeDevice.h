#pragma once
// Stand-in for the phone's native side: the device facts the game asks for. Read from the
// host and from "device.json" in the data folder (at most 1 MiB), which tests and players
// may edit:
//   { "tablet": false, "model": "...", "language": "zh-CN", "networkReachable": true,
//     "adsAllowed": true, "country": "US", "brand": "...", "board": "...", "provider": "..." }
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

enum class NetworkReachability { NotReachable, ReachableViaCarrierDataNetwork, ReachableViaLocalAreaNetwork };

struct DeviceFacts {
  bool isTablet = false;
  std::string model;
  std::string manufacturer;
  std::string brand;
  std::string board;
  std::string provider;       // the mobile operator; empty without a SIM
  std::string country;        // region of the language tag unless the settings name one
  std::string systemVersion;  // the OS release
  int androidVersion = 30;    // the API level the native helper reports
  std::string deviceUniqueIdentifier;
  std::int64_t memoryMB = 0;
  std::string language;  // BCP-47 style, "en-US"
  NetworkReachability reachability = NetworkReachability::ReachableViaLocalAreaNetwork;
  bool adsAllowed = true;  // what the native side answers when asked whether ads may start
};

class NativeDevice {
 public:
  static constexpr const char* kSettingsFile = "device.json";

  // Host facts overlaid with the settings file in `dataDir` (missing file: host facts only).
  static DeviceFacts Load(const std::filesystem::path& dataDir);
  // The running engine's facts (tests may change them).
  static DeviceFacts& Facts();
  static NetworkReachability InternetReachability() { return Facts().reachability; }
  // The settings file's "networkReachable" flag, none when the file or the flag is missing
  // or unreadable.
  static std::optional<NetworkReachability> ReadNetworkSetting(const std::filesystem::path& dataDir);
  // Overlays the settings file's text, all of it or (on a throw) nothing: throws
  // std::runtime_error saying what is wrong (not JSON, a key of the wrong type or range).
  static void Overlay(DeviceFacts& facts, std::string_view settings);
};

}  // namespace engine
