/*
 * Writes each accepted call as a JSON line through Record and plays the service's answer to a
 * start. InitSDK stores the receiver and StartSDK copies it into a delayed callback, so InitSDK
 * has to come first for the conversion data to reach anyone. The install id lives in the
 * preferences, apart from that state.
 */
#include "services/platform/AttributionSdk.h"

#include <cstdio>
#include <mutex>
#include <random>

#include "engine/PlayerPrefs.h"
#include "framework/SDKTimer.h"
#include "services/platform/JsonLinesRecorder.h"

namespace {

struct State {
  // Guards the receiver, the started flag and the making of the install id. Record is called
  // without it held.
  std::mutex mutex;
  JsonLinesRecorder recorder{AttributionSdk::kLogFile};
  AttributionSdk::ConversionReceiver receiver;
  bool started = false;
};

State& S() {
  static State state;
  return state;
}

void Record(const char* type, nlohmann::ordered_json fields = nlohmann::ordered_json::object()) {
  nlohmann::ordered_json line;
  line["type"] = type;
  // Copied after "type" because ordered_json keeps insertion order, which puts the type first on
  // the line.
  for (auto& [key, value] : fields.items()) line[key] = value;
  S().recorder.Append(line);
}

}  // namespace

void AttributionSdk::SetIsDebug(bool debug) { Record("debug", {{"enabled", debug}}); }

void AttributionSdk::SetHost(const std::string& prefix, const std::string& host) {
  Record("host", {{"prefix", prefix}, {"host", host}});
}

void AttributionSdk::InitSDK(const std::string& devKey, const std::string& appId, ConversionReceiver receiver) {
  {
    std::lock_guard lock(S().mutex);
    S().receiver = std::move(receiver);
  }
  Record("init", {{"devKeySet", !devKey.empty()}, {"appIdSet", !appId.empty()}});
}

void AttributionSdk::SetCustomerUserId(const std::string& id) { Record("customer_user_id", {{"id", id}}); }

void AttributionSdk::StartSDK() {
  AttributionSdk::ConversionReceiver receiver;
  {
    std::lock_guard lock(S().mutex);
    // A repeated start leaves before Record, so it adds no line and schedules no second answer.
    if (S().started) return;
    S().started = true;
    // The callback works on this copy, so a later InitSDK or ResetForTests does not change who
    // gets the pending answer.
    receiver = S().receiver;
  }
  Record("start");
  // The service's answer comes a while later, on the main thread, like the network's.
  KorvoSDK::SDKTimer::SetTimeout(
      kConversionDelay, engine::Action::Lambda(static_cast<engine::Object*>(nullptr), [receiver] {
        receiver.onConversionDataSuccess(R"({"af_status":"Organic","is_first_launch":false})");
      }));
}

void AttributionSdk::StartAdRevenue() { Record("ad_revenue_start"); }

void AttributionSdk::SendEvent(const std::string& name, const std::map<std::string, std::string>& values) {
  Record("event", {{"event", name}, {"values", values}});
}

void AttributionSdk::LogAdRevenue(const AdRevenue& r) {
  Record("ad_revenue", {{"monetizationNetwork", r.monetizationNetwork},
                        {"mediationNetwork", r.mediationNetwork},
                        {"revenue", r.revenue},
                        {"currency", r.currency},
                        {"additionalParameters", r.additionalParameters}});
}

std::string AttributionSdk::GetAttributionId() {
  // Held from the read to the store, so two first calls at once cannot make two ids.
  std::lock_guard lock(S().mutex);
  std::string id = engine::PlayerPrefs::GetString(kAttributionIdKey);
  if (!id.empty()) return id;
  std::random_device rd;
  std::mt19937_64 gen((static_cast<std::uint64_t>(rd()) << 32) ^ rd());
  char text[32];
  // The moduli cap the parts at 13 and 7 digits and the format pads them with zeros: 42 and 7 give
  // "0000000000042-0000007", 21 characters and a terminator in a buffer of 32.
  std::snprintf(text, sizeof text, "%013llu-%07llu", static_cast<unsigned long long>(gen() % 10000000000000ULL),
                static_cast<unsigned long long>(gen() % 10000000ULL));
  id = text;
  engine::PlayerPrefs::SetString(kAttributionIdKey, id);
  return id;
}

std::vector<nlohmann::ordered_json> AttributionSdk::Records() { return S().recorder.Records(); }

void AttributionSdk::ResetForTests() {
  // The recorder and the stored install id are left as they are.
  std::lock_guard lock(S().mutex);
  S().receiver = {};
  S().started = false;
}
