/*
 * Turns typed C++ calls into static calls by name on the plug-in class that Plugin() holds. The
 * name strings have to match the plug-in's own methods, as the compiler cannot check them.
 */
#include "services/halcy/HalcyAndroidSDK.h"

#include <mutex>
#include <optional>

#include "engine/NativeBridge.h"
#include "services/halcy/Define.h"

namespace {
// Events may be sent from an ad SDK's thread, so the first reach is locked.
const engine::NativeClass& Plugin() {
  // Should the constructor throw, call_once leaves the flag unset and the next call tries again.
  // Once filled, the optional is not changed, so the returned reference stays valid.
  static std::once_flag once;
  static std::optional<engine::NativeClass> plugin;
  std::call_once(once, [] { plugin.emplace(Define::AndroidClassName); });
  return *plugin;
}
}  // namespace

std::string HalcyAndroidSDK::GetOnlineParamByKey(const std::string& key) {
  return Plugin().CallStatic<std::string>("getOnlineParamByKey", key);
}
void HalcyAndroidSDK::OnNewEvent(const std::string& eventId, const std::string& json) {
  Plugin().CallStatic("onNewEvent", eventId, json);
}
void HalcyAndroidSDK::SetUserProperty(const std::string& key, const std::string& value) {
  Plugin().CallStatic("setUserProperty", key, value);
}
void HalcyAndroidSDK::FlushCurrentUserInfo(const std::string& json) {
  Plugin().CallStatic("flushCurrentUserInfo", json);
}
std::string HalcyAndroidSDK::GetDeviceId() { return Plugin().CallStatic<std::string>("getDeviceId"); }
