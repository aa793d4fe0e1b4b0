#include "services/platform/AdRevenuePlugin.h"

#include "services/platform/JsonLinesRecorder.h"

namespace {
JsonLinesRecorder& Recorder() {
  static JsonLinesRecorder recorder(AdRevenuePlugin::kLogFile);
  return recorder;
}
}  // namespace

std::vector<nlohmann::ordered_json> AdRevenuePlugin::Records() { return Recorder().Records(); }

void AdRevenuePlugin::Initialize(const std::string& appId, const std::string& appKey) {
  Recorder().Append({{"type", "init"}, {"appIdSet", !appId.empty()}, {"appKeySet", !appKey.empty()}});
}

void AdRevenuePlugin::SetDebug(bool debug) { Recorder().Append({{"type", "debug"}, {"enabled", debug}}); }

void AdRevenuePlugin::TrackRevenue(const std::string& attributionName, const std::string& attributionId,
                                   const MediationAdInfo& adInfo) {
  Recorder().Append({{"type", "revenue"},
                     {"attribution", attributionName},
                     {"attributionId", attributionId},
                     {"adUnit", adInfo.AdUnitIdentifier},
                     {"network", adInfo.NetworkName},
                     {"placement", adInfo.Placement},
                     {"revenue", adInfo.Revenue}});
}
