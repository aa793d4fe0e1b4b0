#include "services/platform/AdRevenuePlugin.h"

JsonLinesRecorder& AdRevenuePlugin::Recorder() {
  static JsonLinesRecorder recorder(kFileName);
  return recorder;
}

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
