#pragma once
// Stand-in for the attribution service: what the game hands it goes, one JSON line each, to
// "attribution.jsonl" in the data folder. The dev key and app id are never written out:
// only whether they were given. Once started, the service answers with its conversion data
// (an organic install) on the main thread a moment later, as the real one calls back.
#include <map>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/Delegate.h"

class AttributionSdk {
 public:
  static constexpr const char* kLogFile = "attribution.jsonl";
  static constexpr const char* kServiceHost = "attribution-service";
  static constexpr float kConversionDelay = 1.5f;  // seconds until the conversion data arrives
  static constexpr const char* kName = "StandInAttribution";
  static constexpr const char* kAttributionIdKey = "attribution_device_id";

  // One paid ad impression, as the service's ad-revenue module takes it.
  struct AdRevenue {
    std::string monetizationNetwork;
    std::string mediationNetwork;
    double revenue = 0;
    std::string currency;
    nlohmann::ordered_json additionalParameters = nlohmann::ordered_json::object();
  };

  // The receiver of the conversion call backs; each gets the service's text.
  struct ConversionReceiver {
    engine::Delegate<std::string> onConversionDataSuccess;
    engine::Delegate<std::string> onConversionDataFail;
    engine::Delegate<std::string> onAppOpenAttribution;
    engine::Delegate<std::string> onAppOpenAttributionFailure;
  };

  static void SetIsDebug(bool debug);
  static void SetHost(const std::string& prefix, const std::string& host);
  static void InitSDK(const std::string& devKey, const std::string& appId, ConversionReceiver receiver);
  static void SetCustomerUserId(const std::string& id);
  static void StartSDK();
  static void StartAdRevenue();
  static void SendEvent(const std::string& name, const std::map<std::string, std::string>& values);
  static void LogAdRevenue(const AdRevenue& revenue);
  // The service's own id of this install, made once and kept in the preferences.
  static std::string GetAttributionId();

  static std::vector<nlohmann::ordered_json> Records();
  // A fresh process: not started, no receiver. Tests only.
  static void ResetForTests();
};
