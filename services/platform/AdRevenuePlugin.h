#pragma once
// Stand-in for the ad network's revenue-reporting plugin: what it receives goes to
// "ad_revenue_plugin.jsonl" in the data folder. Its app id and key are taken, never
// written down. Any thread.
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "services/platform/MediationAdInfo.h"

class AdRevenuePlugin {
 public:
  static constexpr const char* kLogFile = "ad_revenue_plugin.jsonl";

  static void Initialize(const std::string& appId, const std::string& appKey);
  static void SetDebug(bool debug);
  // One paid impression, with the attribution service that credits it.
  static void TrackRevenue(const std::string& attributionName, const std::string& attributionId,
                           const MediationAdInfo& adInfo);
  static std::vector<nlohmann::ordered_json> Records();
};
