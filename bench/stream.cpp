// Whole streams of the real game played headless through its screens with the clock
// stepped (no waiting): the request, the tea made by taps and drags, the drinks drunk at
// the mouth, the payout, back to the hub and the next stream. Reported: streams per second
// of CPU, game seconds and frames per stream; and the steady frame of the eating show, its
// cost as a share of the 16.67 ms of a 60 fps frame and its allocations. Then one stream of
// each second food (hamburger, pizza, skewer), made in its workshop and eaten at the mouth:
// frames per CPU second, and the frames while food is held at the mouth, their time and
// allocations. Last, the memory in use after warm-up streams of every food and what each
// stream after them adds (nothing drawn).
#include <benchmark/benchmark.h>

#include <malloc.h>

#include <ctime>
#include <filesystem>

#include "StreamDriver.h"
#include "bench/support/BenchGame.h"
#include "bench/support/CountingAllocator.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "game/progression/GameMainManager.h"
#include "game/progression/MainPanel.h"

namespace {

using testing_support::StreamDriver;

double CpuSeconds() {
  timespec t{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

std::unique_ptr<engine::Engine> BootReturningPlayer(const char* folder, int streams = 4) {
  BenchGameOptions options;
  options.folder = folder;
  options.streams = streams;
  return BootReturningPlayer(options);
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

// Streams played (at least four) before one whose second food is `liveType` (0 pizza,
// 1 skewer, 2 hamburger).
int StreamsBefore(int liveType) { return 4 + (liveType + 3 - 4 % 3) % 3; }

void FoodStreams(benchmark::State& state, int liveType) {
  auto engine = BootReturningPlayer(("quobel-bench-food-" + std::to_string(liveType)).c_str(), StreamsBefore(liveType));
  StreamDriver play(*engine);
  // Frames while a cup or the food is held at the mouth: each measured from the end of the
  // one before.
  double heldCpu = 0, lastCpu = 0;
  long long heldFrames = 0, heldAllocations = 0, lastAllocations = 0, quietFrames = 0;
  play.whileDrinking = [&](int frame) {
    const double now = CpuSeconds();
    const long long allocations = ThreadAllocationCount();
    if (frame > 0) {
      heldCpu += now - lastCpu;
      heldAllocations += allocations - lastAllocations;
      if (allocations == lastAllocations) ++quietFrames;
      ++heldFrames;
    }
    lastCpu = now;
    lastAllocations = allocations;
  };
  double cpu = 0;
  long frames = 0;
  for (auto _ : state) {
    const double start = CpuSeconds();
    const long before = play.frames();
    if (!play.StartNextStream() || GameMainManager::Instance().GetLiveType() != liveType ||
        !play.PlayFoodStream(StreamDriver::Payout::Single)) {
      state.SkipWithError(play.failure().empty() ? "not the stream of that food" : play.failure().c_str());
      break;
    }
    cpu += CpuSeconds() - start;
    frames += play.frames() - before;
    // The next stream of the same food: the two between are counted as played.
    GameMainManager::Instance().LiveNum(0);
    GameMainManager::Instance().LiveNum(0);
  }
  if (cpu > 0) state.counters["frames_per_cpu_s"] = static_cast<double>(frames) / cpu;
  if (state.iterations() > 0)
    state.counters["game_s_per_stream"] = static_cast<double>(frames) / 60.0 / static_cast<double>(state.iterations());
  if (heldFrames > 0) {
    state.counters["eating_frame_ms"] = heldCpu * 1000.0 / static_cast<double>(heldFrames);
    // A bite builds its effects and the streamer's reaction; the frames between allocate nothing.
    state.counters["allocations_per_eating_frame"] =
        static_cast<double>(heldAllocations) / static_cast<double>(heldFrames);
    state.counters["eating_frames_without_allocation"] =
        static_cast<double>(quietFrames) / static_cast<double>(heldFrames);
  }
  engine->Quit();
}
void BM_HamburgerStream(benchmark::State& state) { FoodStreams(state, 2); }
void BM_PizzaStream(benchmark::State& state) { FoodStreams(state, 0); }
void BM_SkewerStream(benchmark::State& state) { FoodStreams(state, 1); }
BENCHMARK(BM_HamburgerStream)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->Iterations(4);
BENCHMARK(BM_PizzaStream)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->Iterations(4);
BENCHMARK(BM_SkewerStream)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->Iterations(4);

// What the allocator has handed out and not had back.
double BytesInUse() {
  struct mallinfo2 m = mallinfo2();
  return static_cast<double>(m.uordblks + m.hblkhd);
}

void BM_MemoryPerStream(benchmark::State& state) {
  auto engine = BootReturningPlayer("quobel-bench-memory");
  StreamDriver play(*engine);
  // Every workshop, screen and most random pictures (bonus cups, avatars, sponsor foods)
  // have been seen by then.
  constexpr int kWarmUp = 100;
  for (int i = 0; i < kWarmUp; ++i)
    if (!play.PlayNextStream()) return state.SkipWithError(play.failure().c_str());
  const double warm = BytesInUse();
  for (auto _ : state)
    if (!play.PlayNextStream()) return state.SkipWithError(play.failure().c_str());
  state.counters["warm_MB"] = warm / 1e6;
  state.counters["bytes_per_stream"] = (BytesInUse() - warm) / static_cast<double>(state.iterations());
  engine->Quit();
}
BENCHMARK(BM_MemoryPerStream)->Unit(benchmark::kMillisecond)->Iterations(100);

}  // namespace

BENCHMARK_MAIN();
