/*
 * Puts the static state of the service layer back before and after each test, so that timers,
 * listeners, ids or a log filter do not carry over into the next. Between the two, the services
 * read the date from the fixture's now, and the lookups search what the publisher SDK has
 * recorded.
 */
#include "ServicesTest.h"

#include "engine/Application.h"
#include "engine/Log.h"
#include "engine/PublisherSdk.h"
#include "framework/EventCenter.h"
#include "framework/SDKTimer.h"
#include "services/LocalClock.h"
#include "services/ads/AdsController.h"
#include "services/analytics/AnalyticsController.h"
#include "services/halcy/HalcyController.h"
#include "services/ids/SDKID.h"

namespace services_testing {
namespace {
void ResetServices() {
  HalcyController::ResetForTests();
  KorvoSDK::SDKTimer::ResetForTests();
  KorvoSDK::EventCenter::Clear();
  AnalyticsController::SetProfile(nullptr);
  AdsController::ResetForTests();
  SDKID::ResetForTests();
  engine::Application::SetVersionForTests("");
  engine::Log::SetFilter(engine::LogLevel::Info);
}
}  // namespace

ServicesTest::ServicesTest() {
  ResetServices();
  LocalClock::Set([this] { return now; });
}

ServicesTest::~ServicesTest() {
  // The engine goes first, while the services and the clock its objects may use are still in
  // place; the clock goes last because it captures this fixture.
  engine_.reset();
  ResetServices();
  LocalClock::Set({});
}

std::vector<nlohmann::ordered_json> ServicesTest::Records() const { return engine::PublisherSdk::Records(); }

nlohmann::ordered_json ServicesTest::UserProperty(const std::string& key) const {
  nlohmann::ordered_json value;
  for (auto& r : Records())
    if (r["type"] == "user_info" && r["properties"].contains(key)) value = r["properties"][key];
  return value;
}

void ServicesTest::Launch() {
  HalcyController::ResetForTests();
  KorvoSDK::SDKTimer::ResetForTests();
  HalcyController::Init();
}

}  // namespace services_testing
