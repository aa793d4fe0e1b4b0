#pragma once
// Stand-in for the analytics service: while its data collection is on it records its
// standard events ("first_open" once per install, "session_start" each launch) and what
// the game logs, one JSON line each, in "analytics_service.jsonl" in the data folder.
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

class AnalyticsServiceSdk {
 public:
  static constexpr const char* kLogFile = "analytics_service.jsonl";
  static constexpr const char* kFirstOpenKey = "analytics_service_first_open";
  // The service's standard names of an ad impression.
  static constexpr const char* kAdImpression = "ad_impression";
  static constexpr const char* kAdPlatform = "ad_platform";
  static constexpr const char* kAdSource = "ad_source";
  static constexpr const char* kAdFormat = "ad_format";
  static constexpr const char* kAdUnitName = "ad_unit_name";
  static constexpr const char* kCurrency = "currency";
  static constexpr const char* kValue = "value";

  static void SetAnalyticsCollectionEnabled(bool enabled);
  static void LogEvent(const std::string& name,
                       const nlohmann::ordered_json& params = nlohmann::ordered_json::object());

  static std::vector<nlohmann::ordered_json> Records();
  static void ResetForTests();
};
