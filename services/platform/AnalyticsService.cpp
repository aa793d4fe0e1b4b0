/*
 * Turns each call into one JSON object for a shared recorder; the collection switch is only
 * recorded and does not hold back LogEvent.
 */
#include "services/platform/AnalyticsService.h"

JsonLinesRecorder& AnalyticsService::Recorder() {
  static JsonLinesRecorder recorder(kFileName);
  return recorder;
}

void AnalyticsService::SetAnalyticsCollectionEnabled(bool enabled) {
  Recorder().Append({{"type", "collection"}, {"enabled", enabled}});
}

void AnalyticsService::LogEvent(const std::string& name, const nlohmann::ordered_json& parameters) {
  Recorder().Append({{"type", "event"}, {"event", name}, {"params", parameters}});
}
