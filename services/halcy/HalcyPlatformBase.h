#pragma once
// The publisher SDK as the bridge sees it; the base answers are those of no SDK at all.
#include <string>

class HalcyPlatformBase {
 public:
  virtual ~HalcyPlatformBase() = default;

  virtual std::string GetOnlineParamsByKey(const std::string& /*key*/) { return ""; }
  virtual void OnNewEvent(const std::string& /*eventId*/, const std::string& /*json*/) {}
  virtual void SetUserProperty(const std::string& /*key*/, const std::string& /*value*/) {}
  virtual void FlushCurrentUserInfo(const std::string& /*json*/) {}
  virtual std::string GetDeviceId() { return ""; }
};
