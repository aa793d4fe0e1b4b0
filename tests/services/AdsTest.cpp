/*
 * Builds the state each ads test starts from and reads back what the ads sent. The constructor
 * resets the facade and framework singletons, registers components, launches and then empties the
 * records; the destructor repeats the reset, so nothing static leaks into the next test. The query
 * helpers filter the recorded events and native calls and keep their order.
 */
#include "AdsTest.h"

#include "engine/Engine.h"
#include "engine/NativeBridge.h"
#include "engine/PublisherSdk.h"
#include "framework/FrameworkComponents.h"
#include "framework/SingleTon.h"
#include "framework/resource/Loader.h"
#include "framework/resource/ResourceManager.h"
#include "framework/ui/GameTips.h"
#include "framework/ui/Tools.h"
#include "services/ads/AdsController.h"
#include "services/config/GameConfig.h"
#include "services/platform/StandInAdScreen.h"

namespace services_testing {
namespace {
void ResetAds() {
  AdsController::ResetForTests();
  KorvoSDK::SingleTon<KorvoSDK::Tools>::SetInstance(nullptr);
  ResourceFramework::ResourceManager::instance.Reset();
  ResourceFramework::Loader::Reset();
}
}  // namespace

AdsTest::AdsTest() {
  ResetAds();
  KorvoSDK::RegisterFrameworkComponents();
  StandInAdScreen::RegisterComponent();
  Launch();
  SetHaveAd(true);
  // Comes last so that whatever Launch recorded does not show up in a test's event list.
  ClearEvents();
}

AdsTest::~AdsTest() { ResetAds(); }

std::vector<std::string> AdsTest::AdEvents() const {
  std::vector<std::string> names;
  for (auto& r : Records()) {
    if (r["type"] != "event") continue;
    const std::string name = r["event"];
    // Only request events pass; others, such as ads_revenue, are dropped.
    if (name.rfind("video_", 0) == 0 || name.rfind("insert_", 0) == 0) names.push_back(name);
  }
  return names;
}

void AdsTest::ClearEvents() const {
  engine::PublisherSdk::ClearRecords();
  engine::NativeBridge::ClearCalls();
}

int AdsTest::TipCount() const { return static_cast<int>(engine::FindObjectsOfType<KorvoSDK::GameTips>().size()); }

std::vector<bool> AdsTest::NativePlayingCalls() const {
  std::vector<bool> calls;
  for (auto& c : engine::NativeBridge::CallsOf("IsPlayingRewardAdOrInsertAd"))
    calls.push_back(std::get<bool>(c.args.at(0)));
  return calls;
}

void AdsTest::SetHaveAd(bool on) const { GameConfig::Instance()->haveAd = on; }

}  // namespace services_testing
