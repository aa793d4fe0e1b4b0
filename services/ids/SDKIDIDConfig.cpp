/*
 * Loads the id resource as text and maps its JSON keys to the fields of one configuration object.
 * Parse throws when the text as a whole is unusable but tolerates single fields that are absent or
 * of the wrong type. Load turns those exceptions into a log line and an empty result, so its
 * callers need no handler of their own for them.
 */
#include "services/ids/SDKIDIDConfig.h"

#include <nlohmann/json.hpp>

#include "engine/BoundedJson.h"
#include "engine/Log.h"
#include "engine/Scene.h"

namespace {
// A missing key or a value that is not a string leaves the field as it was.
void Read(const nlohmann::json& j, const char* key, std::string& field) {
  if (auto it = j.find(key); it != j.end() && it->is_string()) field = it->get<std::string>();
}
// Keeps the order of the array and skips entries that are not strings: ["a", 5, "b"] gives "a",
// "b".
void Read(const nlohmann::json& j, const char* key, std::vector<std::string>& field) {
  auto it = j.find(key);
  if (it == j.end() || !it->is_array()) return;
  for (auto& id : *it)
    if (id.is_string()) field.push_back(id.get<std::string>());
}
}  // namespace

SDKIDIDConfig SDKIDIDConfig::Parse(const std::string& text) {
  auto j = engine::ParseJson(text);
  if (!j.is_object()) throw std::runtime_error("the id configuration is not a JSON object");
  SDKIDIDConfig c;
  Read(j, "CrashReportId", c.CrashReportId);
  Read(j, "HalcyId", c.HalcyId);
  Read(j, "TpAppId", c.TpAppId);
  Read(j, "TpRewardVideoId", c.TpRewardVideoId);
  Read(j, "TpInsertId", c.TpInsertId);
  Read(j, "TpBannerId", c.TpBannerId);
  Read(j, "TpSpId", c.TpSpId);
  Read(j, "AfDevKey", c.AfDevKey);
  Read(j, "AfAppId", c.AfAppId);
  Read(j, "TpDisplayAdAppId", c.TpDisplayAdAppId);
  Read(j, "MediationKey", c.MediationKey);
  Read(j, "AdNetworkAppId", c.AdNetworkAppId);
  Read(j, "AdNetworkAppKey", c.AdNetworkAppKey);
  // The enum has int as its fixed underlying type, so whatever int the file holds can be cast. If
  // no int comes back, the field keeps its zero default.
  if (auto it = j.find("iosTeamIDConfig"); it != j.end() && it->is_number_integer())
    if (auto team = engine::JsonNumberAs<int>(*it)) c.iosTeamIDConfig = static_cast<IOSTeamID>(*team);
  Read(j, "iosTeamID", c.iosTeamID);
  Read(j, "ProjectId", c.ProjectId);
  Read(j, "RewardLadderIds", c.RewardLadderIds);
  Read(j, "InterstitialLadderIds", c.InterstitialLadderIds);
  Read(j, "InGameAdIds", c.InGameAdIds);
  Read(j, "EventReleaseServer", c.EventReleaseServer);
  Read(j, "EventTestServer", c.EventTestServer);
  Read(j, "ConfigServer", c.ConfigServer);
  Read(j, "NotificationServer", c.NotificationServer);
  return c;
}

std::optional<SDKIDIDConfig> SDKIDIDConfig::Load() {
  auto text = engine::BuiltinResources::LoadText(kResourceName);
  if (!text) {
    engine::Log::Error(std::string("SDKID配置缺失: ") + kResourceName);
    return std::nullopt;
  }
  // The parser's own messages quote what it read, which may be a key: log the place only.
  try {
    // The parse_error handler must stay ahead of the general one: it derives from std::exception,
    // and only it has the byte position to log.
    return Parse(*text);
  } catch (const nlohmann::json::parse_error& e) {
    engine::Log::Error(std::string("SDKID配置无法读取: ") + kResourceName + " (byte " + std::to_string(e.byte) + ")");
  } catch (const std::exception&) {
    engine::Log::Error(std::string("SDKID配置无法读取: ") + kResourceName);
  }
  return std::nullopt;
}
