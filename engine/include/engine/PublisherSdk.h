#pragma once
// Stand-in for the publisher SDK's native plug-in: the game reaches it through the native
// bridge (NativeClass(PublisherSdk::kPluginClass)) with the static calls
//   getOnlineParamByKey(key) -> string   online parameter, "" when not set
//   onNewEvent(eventId, json)            an analytics event
//   setUserProperty(key, value)          one user property
//   flushCurrentUserInfo(json)           user properties as a JSON object
//   getDeviceId() -> string              a device id, made once and kept in the preferences
// Events and properties are appended as JSON lines to "analytics.jsonl" in the data folder
// and kept in memory for tests. Online parameters are read from "online_params.json" in
// the data folder (a JSON object; texts are served as they stand, other values as JSON).
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace engine {

class PublisherSdk {
 public:
  static constexpr const char* kPluginClass = "com.quobel.halcy.HalcyPlugin";
  static constexpr const char* kLogFile = "analytics.jsonl";
  static constexpr const char* kOnlineParamsFile = "online_params.json";
  static constexpr const char* kDeviceIdKey = "halcy_device_id";

  // What the running engine's SDK received, one record per line of the log:
  //   {"time": ..., "type": "event", "event": id, "params": {...}}
  //   {"time": ..., "type": "user_info", "properties": {...}}
  //   {"time": ..., "type": "user_property", "key": k, "value": v}
  // The value under `key` in the text of the online parameters file: a text as it stands,
  // another value as JSON, "" when absent or null. Throws std::runtime_error saying what is
  // wrong with the text (not JSON, nested too deep, not an object).
  static std::string OnlineParamIn(std::string_view text, const std::string& key);

  static std::vector<nlohmann::ordered_json> Records();
  static void ClearRecords();
  static std::filesystem::path LogPath();
};

}  // namespace engine
