/*
 * Records events behind a switch that starts off: LogEvent drops what arrives before collection is
 * enabled, and nothing is queued for later.
 */
#include "services/platform/AnalyticsServiceSdk.h"

#include <atomic>

#include "engine/PlayerPrefs.h"
#include "services/platform/JsonLinesRecorder.h"

namespace {

std::atomic<bool> g_enabled{false};
bool g_sessionStarted = false;

JsonLinesRecorder& Recorder() {
  static JsonLinesRecorder recorder(AnalyticsServiceSdk::kLogFile);
  return recorder;
}

}  // namespace

void AnalyticsServiceSdk::SetAnalyticsCollectionEnabled(bool enabled) {
  // Set before the standard events below, since LogEvent checks it and would drop them.
  g_enabled = enabled;
  Recorder().Append({{"type", "collection"}, {"enabled", enabled}});
  // Switching off, or on a second time, ends here, so session_start is logged once until
  // ResetForTests.
  if (!enabled || g_sessionStarted) return;
  g_sessionStarted = true;
  if (engine::PlayerPrefs::GetInt(kFirstOpenKey, 0) == 0) {
    engine::PlayerPrefs::SetInt(kFirstOpenKey, 1);
    LogEvent("first_open");
  }
  LogEvent("session_start");
}

void AnalyticsServiceSdk::LogEvent(const std::string& name, const nlohmann::ordered_json& params) {
  if (!g_enabled) return;
  Recorder().Append({{"type", "event"}, {"event", name}, {"params", params}});
}

std::vector<nlohmann::ordered_json> AnalyticsServiceSdk::Records() { return Recorder().Records(); }

void AnalyticsServiceSdk::ResetForTests() {
  g_enabled = false;
  g_sessionStarted = false;
}
