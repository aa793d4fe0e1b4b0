#pragma once
// Static calls on the publisher SDK's plug-in class, reached once and kept.
#include <string>

class HalcyAndroidSDK {
 public:
  static std::string GetOnlineParamByKey(const std::string& key);
  static void OnNewEvent(const std::string& eventId, const std::string& json);
  static void SetUserProperty(const std::string& key, const std::string& value);
  static void FlushCurrentUserInfo(const std::string& json);
  static std::string GetDeviceId();
};
