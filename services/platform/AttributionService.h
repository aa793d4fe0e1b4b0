#pragma once
// Stand-in for the attribution service: what it receives goes to "attribution.jsonl" in
// the data folder. Any thread.
#include <string>

#include <nlohmann/json.hpp>

#include "services/platform/JsonLinesRecorder.h"

class AttributionService {
 public:
  static constexpr const char* kFileName = "attribution.jsonl";
  static constexpr const char* kName = "StandInAttribution";
  static constexpr const char* kDeviceIdKey = "attribution_device_id";

  struct AdRevenue {
    std::string monetizationNetwork;
    std::string mediationNetwork;
    double revenue = 0;
    std::string currency;
    nlohmann::ordered_json additionalParameters = nlohmann::ordered_json::object();
  };

  // The service's own id of this install, made once and kept in the preferences.
  static std::string GetAttributionId();
  static void LogAdRevenue(const AdRevenue& revenue);
  static void SendEvent(const std::string& name, const nlohmann::ordered_json& values);
  static JsonLinesRecorder& Recorder();
};
