#pragma once
// Device facts over the native bridge, plus the few the game derives from them.
#include <cstdint>
#include <string>

#include <nlohmann/json.hpp>

#include "services/net/NetworkController.h"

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

  // The event submit: the feedback form (type 1 to 4, contacts, message) with the device
  // block, signed and posted to the maker's event server of this run mode.
  static void UploadDeviceInfo(int type, const std::string& email, const std::string& content,
                               NetworkCompleteCallback callback);
  // The device block, built fresh each time, in the order the server reads it.
  static nlohmann::ordered_json GetDeviceData();

  // One signed event submit, made at request time `t` (GetUTCTime's seconds as text).
  struct EventSubmit {
    std::string url;
    std::string body;
    NetworkController::Headers headers;
  };
  static EventSubmit BuildEventSubmit(int type, const std::string& email, const std::string& content,
                                      const std::string& t);
  static constexpr const char* kEventSubmitPath = "/api/Korvo/event/v1/submit";

  static bool IsConnectedText(const std::string& network) { return network != "notReachable"; }
  static int MemoryGigabytes(std::int64_t megabytes);
};
