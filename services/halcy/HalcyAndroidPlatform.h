#pragma once
// The publisher SDK on Android: every call is logged and made on the plug-in class.
#include "services/halcy/HalcyPlatformBase.h"

class HalcyAndroidPlatform : public HalcyPlatformBase {
 public:
  std::string GetOnlineParamsByKey(const std::string& key) override;
  void OnNewEvent(const std::string& eventId, const std::string& json) override;
  void SetUserProperty(const std::string& key, const std::string& value) override;
  void FlushCurrentUserInfo(const std::string& json) override;
  std::string GetDeviceId() override;
};
