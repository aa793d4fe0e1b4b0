/*
 * Appends ad revenue and events to one shared recorder as they come, with no start call needed,
 * and hands out an install id that is generated once and then read back from the preferences.
 */
#include "services/platform/AttributionService.h"

#include <mutex>
#include <random>

#include "engine/PlayerPrefs.h"

JsonLinesRecorder& AttributionService::Recorder() {
  static JsonLinesRecorder recorder(kFileName);
  return recorder;
}

std::string AttributionService::GetAttributionId() {
  static std::mutex mutex;
  // Covers both the lookup and the store; otherwise two threads could each find no id and return
  // different ones.
  std::lock_guard lock(mutex);
  std::string id = engine::PlayerPrefs::GetString(kDeviceIdKey);
  if (!id.empty()) return id;
  std::random_device rd;
  // Two draws from the random device fill the upper and lower 32 bits of the seed.
  std::mt19937_64 gen((static_cast<std::uint64_t>(rd()) << 32) ^ rd());
  const std::uint64_t high = gen(), low = gen();
  char text[40];
  std::snprintf(text, sizeof text, "%013llu-%07llu", static_cast<unsigned long long>(high % 10000000000000ULL),
                static_cast<unsigned long long>(low % 10000000ULL));
  id = text;
  // Stored before it is returned, so the next call finds it and takes the early return.
  engine::PlayerPrefs::SetString(kDeviceIdKey, id);
  return id;
}

void AttributionService::LogAdRevenue(const AdRevenue& r) {
  Recorder().Append({{"type", "ad_revenue"},
                     {"monetizationNetwork", r.monetizationNetwork},
                     {"mediationNetwork", r.mediationNetwork},
                     {"revenue", r.revenue},
                     {"currency", r.currency},
                     {"additionalParameters", r.additionalParameters}});
}

void AttributionService::SendEvent(const std::string& name, const nlohmann::ordered_json& values) {
  Recorder().Append({{"type", "event"}, {"event", name}, {"values", values}});
}
