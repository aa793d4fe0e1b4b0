// The real game as a player leaves it running: booted as the app boots it (debug run, so
// the default log level and the debug console), measured on a stepped clock.
//   BM_QuietFrameAllocations  the main thread's allocations in whole frames in which
//                             nothing is logged
//   BM_LongSession            250,000 frames (about 70 minutes): mean and worst frame, in
//                             wall time and in the main thread's processor time
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <filesystem>
#include <memory>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/ui/FontMetrics.h"
#include "game/GameComponents.h"
#include "support/CountingAllocator.h"

namespace {

constexpr double kFrame = 1.0 / 60.0;

// One game per program: the game's singletons live as long as the process.
class Game {
 public:
  static Game& Get() {
    static Game game;
    return game;
  }
  engine::Engine& engine() { return *engine_; }
  // Records logged since the start (any level that passes the filter).
  long long logged() const { return *logged_; }

 private:
  Game() {
    engine::Log::SetConsole(false);
    engine::EngineOptions options;
    options.dataDir = std::filesystem::temp_directory_path() / "quobel-bench-session";
    std::filesystem::remove_all(options.dataDir);
    engine_ = std::make_unique<engine::Engine>(options);
    // Measured with the real glyphs, as a run with a window measures.
    if (auto metrics = engine::FontMetrics::FromFontFiles(engine::FontMetrics::DefaultFontFiles()))
      engine::FontMetrics::SetCurrent(metrics);
    engine::Log::AddCapture([counter = logged_](const engine::LogRecord&) { ++*counter; });
    RegisterGameComponents();
    RegisterGameStartup(*engine_);
    engine_->Boot("Launch");
    // Through the loading screen to the main screen.
    for (int i = 0; i < 600; ++i) engine_->Step(kFrame);
  }
  std::shared_ptr<long long> logged_ = std::make_shared<long long>(0);
  std::unique_ptr<engine::Engine> engine_;
};

void BM_QuietFrameAllocations(benchmark::State& state) {
  Game& game = Game::Get();
  long long quietFrames = 0, quietAllocations = 0, worstQuiet = 0, allFrames = 0, allAllocations = 0;
  for (auto _ : state) {
    // A minute of play.
    for (int i = 0; i < 3600; ++i) {
      long long logged = game.logged(), before = ThreadAllocationCount();
      game.engine().Step(kFrame);
      long long allocated = ThreadAllocationCount() - before;
      ++allFrames;
      allAllocations += allocated;
      if (game.logged() != logged) continue;
      ++quietFrames;
      quietAllocations += allocated;
      worstQuiet = std::max(worstQuiet, allocated);
    }
  }
  state.counters["quiet_frames"] = static_cast<double>(quietFrames);
  state.counters["allocs_per_quiet_frame"] = quietFrames ? static_cast<double>(quietAllocations) / static_cast<double>(quietFrames) : 0;
  state.counters["worst_quiet_frame_allocs"] = static_cast<double>(worstQuiet);
  state.counters["allocs_per_frame"] = static_cast<double>(allAllocations) / static_cast<double>(allFrames);
}
BENCHMARK(BM_QuietFrameAllocations)->Iterations(1)->Unit(benchmark::kMillisecond);

// This thread's processor time: a frame's own cost, without the time a busy machine gave
// to other programs meanwhile.
double ThreadMicros() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) * 1e6 + static_cast<double>(t.tv_nsec) / 1e3;
}

void BM_LongSession(benchmark::State& state) {
  using Clock = std::chrono::steady_clock;
  Game& game = Game::Get();
  constexpr int kFrames = 250000;
  double total = 0, worst = 0, totalCpu = 0, worstCpu = 0;
  long long worstFrame = 0;
  for (auto _ : state) {
    for (int i = 0; i < kFrames; ++i) {
      double cpuStart = ThreadMicros();
      auto start = Clock::now();
      game.engine().Step(kFrame);
      auto end = Clock::now();
      double cpu = ThreadMicros() - cpuStart;
      double us = std::chrono::duration<double, std::micro>(end - start).count();
      total += us;
      totalCpu += cpu;
      worst = std::max(worst, us);
      if (cpu > worstCpu) {
        worstCpu = cpu;
        worstFrame = i;
      }
    }
  }
  state.counters["frames"] = kFrames;
  state.counters["mean_frame_us"] = total / kFrames;
  state.counters["worst_frame_us"] = worst;
  state.counters["mean_frame_cpu_us"] = totalCpu / kFrames;
  state.counters["worst_frame_cpu_us"] = worstCpu;
  state.counters["worst_cpu_frame_at_min"] = static_cast<double>(worstFrame) * kFrame / 60;
  state.counters["log_records"] = static_cast<double>(game.logged());
}
BENCHMARK(BM_LongSession)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
