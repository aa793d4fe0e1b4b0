/*
 * Writes a log line for a call, then forwards it with unchanged arguments to HalcyAndroidSDK and
 * hands back any answer. The line comes first, so it is in the log even when the native call
 * fails. No state is kept here.
 */
#include "services/halcy/HalcyAndroidPlatform.h"

#include "engine/Log.h"
#include "services/halcy/HalcyAndroidSDK.h"

std::string HalcyAndroidPlatform::GetOnlineParamsByKey(const std::string& key) {
  engine::Log::Info("[Halcy] 获取在线参数：key=[" + key + "]");
  return HalcyAndroidSDK::GetOnlineParamByKey(key);
}

void HalcyAndroidPlatform::OnNewEvent(const std::string& eventId, const std::string& json) {
  engine::Log::Info("[----打点测试----]  事件名：eventId=[" + eventId + "]      属性=[" + json + "]");
  HalcyAndroidSDK::OnNewEvent(eventId, json);
}

void HalcyAndroidPlatform::SetUserProperty(const std::string& key, const std::string& value) {
  engine::Log::Info("[Halcy] 设置用户属性：key=[" + key + "] value=[" + value + "]");
  HalcyAndroidSDK::SetUserProperty(key, value);
}

void HalcyAndroidPlatform::FlushCurrentUserInfo(const std::string& json) {
  engine::Log::Info("[Halcy] 上报用户属性：[" + json + "]");
  HalcyAndroidSDK::FlushCurrentUserInfo(json);
}

// Only the request is logged; the id that comes back is not.
std::string HalcyAndroidPlatform::GetDeviceId() {
  engine::Log::Info("[Halcy] 获取设备ID");
  return HalcyAndroidSDK::GetDeviceId();
}
