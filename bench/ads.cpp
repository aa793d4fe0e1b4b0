// The ads at rest and at work: a frame with both ad SDK stand-ins running and their ladders
// loaded (it must not allocate), and the ready query a screen makes before offering a
// rewarded ad (it walks the pools and writes the price).
#include <benchmark/benchmark.h>

#include <filesystem>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "framework/SDKTimer.h"
#include "services/ads/AdsController.h"
#include "services/ads/AdsMaxPlatform.h"
#include "services/config/GameConfig.h"
#include "services/ids/SDKID.h"
#include "services/platform/SdkCallbackThread.h"
#include "services/platform/StandInAdScreen.h"
#include "support/CountingAllocator.h"

namespace {

engine::EngineOptions Options() {
  engine::EngineOptions o;
  o.dataDir = std::filesystem::temp_directory_path() / "quobel-bench-ads";
  return o;
}

// The facade over the mediation platform, every load answered at once, ladders settled.
void StartAds(engine::Engine& engine) {
  StandInAdScreen::RegisterComponent();
  SDKID::InitIDs();
  GameConfig::Instance()->haveAd = true;
  AdsController::ResetForTests();
  AdsController::SetPlatformForTests(std::make_unique<AdsMaxPlatform>(AdScript::Parse(
      R"({"initDelay": 0, "rewarded": {"loads": [{"delay": 0}]}, "interstitial": {"loads": [{"delay": 0}]},
          "inGame": {"loads": [{"delay": 0}]}})")));
  // 10 s with every answer on the frame after it fell due: the cycles and their delayed
  // probes are over.
  SdkCallbackThread::SetSettleEachFrameForTests(true);
  for (int i = 0; i < 600; ++i) engine.Step(1.0 / 60);
  SdkCallbackThread::SetSettleEachFrameForTests(false);
}

void BM_FrameWithAdsAtRest(benchmark::State& state) {
  engine::Log::SetConsole(false);
  engine::Engine engine(Options());
  StartAds(engine);
  const long long before = AllocationCount();
  for (auto _ : state) engine.Step(1.0 / 60);
  const long long allocated = AllocationCount() - before;
  state.counters["allocations"] = static_cast<double>(allocated);
  if (allocated != 0) state.SkipWithError("a frame with the ads at rest allocated");
  AdsController::ResetForTests();
  KorvoSDK::SDKTimer::ResetForTests();
}
BENCHMARK(BM_FrameWithAdsAtRest);

void BM_RewardReadyQuery(benchmark::State& state) {
  engine::Log::SetConsole(false);
  engine::Log::SetFilter(engine::LogLevel::Error);
  engine::Engine engine(Options());
  StartAds(engine);
  bool ready = false;
  for (auto _ : state) ready = AdsController::IsRewardAdReady();
  benchmark::DoNotOptimize(ready);
  if (!ready) state.SkipWithError("no rewarded ad loaded");
  AdsController::ResetForTests();
  KorvoSDK::SDKTimer::ResetForTests();
  engine::Log::SetFilter(engine::LogLevel::Info);
}
BENCHMARK(BM_RewardReadyQuery);

}  // namespace

BENCHMARK_MAIN();
