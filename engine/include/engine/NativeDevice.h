#pragma once
// Stand-in for the phone's native side: the device facts the game asks for. Read from the
// host and from "device.json" in the data folder, which tests and players may edit:
//   { "tablet": false, "model": "...", "language": "zh-CN" }
#include <cstdint>
#include <filesystem>
#include <string>

namespace engine {

struct DeviceFacts {
  bool isTablet = false;
  std::string model;
  std::string manufacturer;
  std::int64_t memoryMB = 0;
  std::string language;  // BCP-47 style, "en-US"
};

class NativeDevice {
 public:
  // Host facts overlaid with the settings file in `dataDir` (missing file: host facts only).
  static DeviceFacts Load(const std::filesystem::path& dataDir);
  // The running engine's facts (tests may change them).
  static DeviceFacts& Facts();
};

}  // namespace engine
