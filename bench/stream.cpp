// Whole streams of the real game played headless through its screens with the clock
// stepped (no waiting): the request, the tea made by taps and drags, the drinks drunk at
// the mouth, the payout, back to the hub and the next stream. Reported: streams per second
// of CPU, game seconds and frames per stream; and the steady frame of the eating show, its
// cost as a share of the 16.67 ms of a 60 fps frame and its allocations.
#include <benchmark/benchmark.h>

#include <ctime>
#include <filesystem>

#include "InstantAds.h"
#include "StreamDriver.h"
#include "bench/support/CountingAllocator.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "framework/SingleTon.h"
#include "framework/save/EaseUse.h"
#include "framework/save/LocalDataManager.h"
#include "game/GameComponents.h"
#include "game/progression/MainPanel.h"
#include "services/ads/AdsController.h"

namespace {

using testing_support::StreamDriver;

double CpuSeconds() {
  timespec t{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// A player four streams in, so that every stream may go live with the tea alone; booted
// to the main screen.
std::unique_ptr<engine::Engine> BootReturningPlayer(const char* folder) {
  engine::Log::SetFilter(engine::LogLevel::Error);
  engine::EngineOptions options;
  options.dataDir = std::filesystem::temp_directory_path() / folder;
  std::filesystem::remove_all(options.dataDir);
  auto engine = std::make_unique<engine::Engine>(options);
  auto& store = KorvoSDK::SingleTon<KorvoSDK::LocalDataManager>::Instance();
  store.init();
  KorvoSDK::EaseUse::SetGlobleData("SaveLiveNum", 4);
  KorvoSDK::EaseUse::SetGlobleData("SaveCreateTeaNum", 4);
  store.SyncGlobleData();
  KorvoSDK::SingleTon<KorvoSDK::LocalDataManager>::SetInstance(nullptr);
  RegisterGameComponents();
  RegisterGameStartup(*engine);
  engine->Boot("Launch");
  engine->RunFor(4);
  engine::Log::SetFilter(engine::LogLevel::Error);  // the run configuration set its own
  AdsController::SetPlatformForTests(std::make_unique<testing_support::InstantAds>());
  return engine;
}

void BM_WholeStreams(benchmark::State& state) {
  auto engine = BootReturningPlayer("quobel-bench-streams");
  StreamDriver play(*engine);
  double cpu = 0;
  long frames = 0;
  for (auto _ : state) {
    const double start = CpuSeconds();
    const long before = play.frames();
    if (!play.StartNextStream() || !play.PlayStream(StreamDriver::Payout::Single)) {
      state.SkipWithError(play.failure().c_str());
      break;
    }
    cpu += CpuSeconds() - start;
    frames += play.frames() - before;
  }
  const double streams = static_cast<double>(state.iterations());
  if (cpu > 0) state.counters["streams_per_cpu_s"] = streams / cpu;
  if (streams > 0) {
    state.counters["frames_per_stream"] = static_cast<double>(frames) / streams;
    state.counters["game_s_per_stream"] = static_cast<double>(frames) / 60.0 / streams;
    state.counters["cpu_ms_per_frame"] = cpu * 1000.0 / static_cast<double>(frames);
  }
  engine->Quit();
}
BENCHMARK(BM_WholeStreams)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->Iterations(8);

void BM_EatingShowFrame(benchmark::State& state) {
  auto engine = BootReturningPlayer("quobel-bench-show");
  StreamDriver play(*engine);
  if (!play.StartNextStream() || !play.WaitForRequest() || !play.MakeTea() || !play.GoLive()) {
    state.SkipWithError(play.failure().c_str());
    return;
  }
  play.RunFor(12);  // the viewers climbed, the avatars came, the chat runs
  const long long allocationsBefore = AllocationCount();
  long long quietFrames = 0;
  const double cpuBefore = CpuSeconds();
  for (auto _ : state) {
    const long long before = AllocationCount();
    play.Frame();
    if (AllocationCount() == before) ++quietFrames;
  }
  const double frames = static_cast<double>(state.iterations());
  // Most frames allocate nothing; a new chat line (every 5 s) or avatar (every 3 to 6 s)
  // builds its objects, which the mean spreads over every frame.
  state.counters["allocations_per_frame"] = static_cast<double>(AllocationCount() - allocationsBefore) / frames;
  state.counters["frames_without_allocation"] = static_cast<double>(quietFrames) / frames;
  const double cpuPerFrame = (CpuSeconds() - cpuBefore) / frames;
  state.counters["percent_of_60fps_frame"] = cpuPerFrame / (1.0 / 60.0) * 100.0;
  engine->Quit();
}
BENCHMARK(BM_EatingShowFrame)->Unit(benchmark::kMicrosecond)->MeasureProcessCPUTime()->Iterations(1200);

}  // namespace

BENCHMARK_MAIN();
