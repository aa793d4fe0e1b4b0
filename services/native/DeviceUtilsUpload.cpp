// The event submit of DeviceUtils: the device block, the body and its signature.
#include <map>

#include "engine/Input.h"
#include "framework/time/TimeUtils.h"
#include "services/config/GameConfig.h"
#include "services/ids/CurrentBundleVersion.h"
#include "services/ids/SDKID.h"
#include "services/native/DeviceUtils.h"
#include "services/net/MD5Utils.h"

namespace {

// Player text may hold broken UTF-8: it is replaced, never a reason to fail the upload.
std::string Compact(const nlohmann::ordered_json& j) {
  return j.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

}  // namespace

nlohmann::ordered_json DeviceUtils::GetDeviceData() {
  nlohmann::ordered_json device = nlohmann::ordered_json::object();
  device["deviceType"] = GetDeviceType();
  device["deviceManu"] = GetDeviceManu();
  device["deviceBoard"] = GetDeviceBoard();
  device["deviceBrand"] = GetDeviceBrand();
  device["deviceModel"] = GetDeviceModel();
  device["height"] = engine::Screen::height();
  device["width"] = engine::Screen::width();
  device["buildVersion"] = CurrentBundleVersion::version();
  device["network"] = GetIsNetworkConnected() ? 1 : -1;
  device["mem"] = GetDeviceMemory();
  device["country"] = GetCountry();
  device["language"] = GetSystemLanguage();
  device["provider"] = GetProvider();
  return device;
}

DeviceUtils::EventSubmit DeviceUtils::BuildEventSubmit(int type, const std::string& email, const std::string& content,
                                                       const std::string& t) {
  const std::string& server =
      GameConfig::Instance()->runMode == RunMode::Release ? SDKID::EventReleaseServer : SDKID::EventTestServer;

  nlohmann::ordered_json eventInfo = nlohmann::ordered_json::object();
  eventInfo["projectChannel"] = GetProjectChannelSource();
  eventInfo["projectVersion"] = CurrentBundleVersion::version();
  eventInfo["type"] = "1-" + std::to_string(type);
  eventInfo["email"] = email;
  eventInfo["content"] = content;

  std::string deviceNum = GetDeviceId();
  // The top level goes out ordered by key; the nested objects keep their own order.
  std::map<std::string, nlohmann::ordered_json> top;
  top["projectId"] = SDKID::ProjectId;
  top["deviceNum"] = deviceNum;
  top["eventInfo"] = std::move(eventInfo);
  top["device"] = GetDeviceData();
  nlohmann::ordered_json body = nlohmann::ordered_json::object();
  for (auto& [key, value] : top) body[key] = std::move(value);

  EventSubmit submit;
  submit.body = Compact(body);
  std::string sign = MD5Utils::GetMD5Hash(SDKID::ProjectId + ":" + deviceNum + ":" + t + ":" + submit.body);
  submit.headers = {{"apiSign", sign}, {"requestTime", t}};
  submit.url = server + kEventSubmitPath + "?requestTime=" + t;
  return submit;
}

void DeviceUtils::UploadDeviceInfo(int type, const std::string& email, const std::string& content,
                                   NetworkCompleteCallback callback) {
  auto submit = BuildEventSubmit(type, email, content, KorvoSDK::TimeUtils::GetUTCTime());
  NetworkController::PostRequest(submit.url, submit.body, submit.headers, std::move(callback));
}
