#pragma once
// Stand-in for the analytics service (the one that keeps the standard ad-impression
// events): what it receives goes to "analytics_service.jsonl" in the data folder.
// Any thread.
#include <string>

#include <nlohmann/json.hpp>

#include "services/platform/JsonLinesRecorder.h"

class AnalyticsService {
 public:
  static constexpr const char* kFileName = "analytics_service.jsonl";
  // The service's standard names of an ad impression.
  static constexpr const char* kAdImpression = "ad_impression";
  static constexpr const char* kAdPlatform = "ad_platform";
  static constexpr const char* kAdSource = "ad_source";
  static constexpr const char* kAdFormat = "ad_format";
  static constexpr const char* kAdUnitName = "ad_unit_name";
  static constexpr const char* kCurrency = "currency";
  static constexpr const char* kValue = "value";

  static void SetAnalyticsCollectionEnabled(bool enabled);
  static void LogEvent(const std::string& name, const nlohmann::ordered_json& parameters);
  static JsonLinesRecorder& Recorder();
};
