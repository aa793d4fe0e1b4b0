// The real game as a player leaves it running: booted as the app boots it, in a release run
// (what players run: errors only in the log) and in a debug run (everything logged, the
// debug console showing it), measured on a stepped clock. Each measurement runs in a child
// process of its own, since a game's singletons live as long as its process.
//   BM_QuietFrameAllocations  the main thread's allocations in quiet frames: nothing logged,
//                             no analytics record sent
//   BM_LongSession            250,000 frames (about 70 minutes): mean and worst frame, in
//                             wall time and in the main thread's processor time
#include <benchmark/benchmark.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/PublisherSdk.h"
#include "engine/ui/FontMetrics.h"
#include "game/GameComponents.h"
#include "services/config/GameConfig.h"
#include "support/CountingAllocator.h"

namespace {

constexpr double kFrame = 1.0 / 60.0;

class Game {
 public:
  explicit Game(RunMode mode) {
    engine::Log::SetConsole(false);
    // As the app starts each run: a release run's log is quiet from the start.
    engine::Log::SetFilter(mode == RunMode::Release ? engine::LogLevel::Error : engine::LogLevel::Info);
    engine::EngineOptions options;
    options.dataDir = std::filesystem::temp_directory_path() / ("quobel-bench-session-" + std::to_string(getpid()));
    std::filesystem::remove_all(options.dataDir);
    analytics_ = options.dataDir / engine::PublisherSdk::kLogFile;
    engine_ = std::make_unique<engine::Engine>(options);
    // Measured with the real glyphs, as a run with a window measures.
    if (auto metrics = engine::FontMetrics::FromFontFiles(engine::FontMetrics::DefaultFontFiles()))
      engine::FontMetrics::SetCurrent(metrics);
    engine::Log::AddCapture([counter = logged_](const engine::LogRecord&) { ++*counter; });
    RegisterGameComponents();
    RegisterGameStartup(*engine_);
    GameConfig::ChooseRunMode(*engine_, mode);
    engine_->Boot("Launch");
    // Through the loading screen to the main screen.
    for (int i = 0; i < 600; ++i) engine_->Step(kFrame);
  }
  engine::Engine& engine() { return *engine_; }
  // Records logged since the start (any level that passes the filter).
  long long logged() const { return *logged_; }
  // What the analytics log holds so far, in bytes.
  std::uintmax_t analyticsBytes() const {
    std::error_code ec;
    auto size = std::filesystem::file_size(analytics_, ec);
    return ec ? 0 : size;
  }

 private:
  std::shared_ptr<long long> logged_ = std::make_shared<long long>(0);
  std::filesystem::path analytics_;
  std::unique_ptr<engine::Engine> engine_;
};

// Figures a child process measured.
struct Figures {
  static constexpr int kMax = 8;
  const char* names[kMax] = {};
  double values[kMax] = {};
  int count = 0;
  void Add(const char* name, double value) {
    names[count] = name;
    values[count++] = value;
  }
};

// Runs `measure` on a fresh game in a child process and reports what it measured.
template <class F>
void InChild(benchmark::State& state, F&& measure) {
  for (auto _ : state) {
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0) return state.SkipWithError("no pipe");
    pid_t child = fork();
    if (child < 0) return state.SkipWithError("no child process");
    if (child == 0) {
      close(pipeEnds[0]);
      Game game(state.range(0) == 0 ? RunMode::Release : RunMode::Debug);
      Figures figures;
      measure(game, figures);
      // The names are the program's own constants: the same addresses in the parent.
      bool written = write(pipeEnds[1], &figures, sizeof figures) == static_cast<ssize_t>(sizeof figures);
      _exit(written ? 0 : 1);
    }
    close(pipeEnds[1]);
    Figures figures;
    bool read = ::read(pipeEnds[0], &figures, sizeof figures) == static_cast<ssize_t>(sizeof figures);
    close(pipeEnds[0]);
    int status = 0;
    waitpid(child, &status, 0);
    if (!read || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
      return state.SkipWithError("the game's process failed");
    for (int i = 0; i < figures.count; ++i) state.counters[figures.names[i]] = figures.values[i];
  }
}

void BM_QuietFrameAllocations(benchmark::State& state) {
  InChild(state, [](Game& game, Figures& figures) {
    long long quietFrames = 0, quietAllocations = 0, worstQuiet = 0, allAllocations = 0;
    constexpr int kFrames = 3600;  // a minute of play
    for (int i = 0; i < kFrames; ++i) {
      long long logged = game.logged();
      std::uintmax_t sent = game.analyticsBytes();
      long long before = ThreadAllocationCount();
      game.engine().Step(kFrame);
      long long allocated = ThreadAllocationCount() - before;
      allAllocations += allocated;
      if (game.logged() != logged || game.analyticsBytes() != sent) continue;
      ++quietFrames;
      quietAllocations += allocated;
      worstQuiet = std::max(worstQuiet, allocated);
    }
    figures.Add("quiet_frames", static_cast<double>(quietFrames));
    figures.Add("allocs_per_quiet_frame",
                quietFrames ? static_cast<double>(quietAllocations) / static_cast<double>(quietFrames) : 0);
    figures.Add("worst_quiet_frame_allocs", static_cast<double>(worstQuiet));
    figures.Add("allocs_per_frame", static_cast<double>(allAllocations) / kFrames);
  });
}
BENCHMARK(BM_QuietFrameAllocations)->ArgName("debug")->Arg(0)->Arg(1)->Iterations(1)->Unit(benchmark::kMillisecond);

// This thread's processor time: a frame's own cost, without the time a busy machine gave
// to other programs meanwhile.
double ThreadMicros() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) * 1e6 + static_cast<double>(t.tv_nsec) / 1e3;
}

void BM_LongSession(benchmark::State& state) {
  InChild(state, [](Game& game, Figures& figures) {
    using Clock = std::chrono::steady_clock;
    constexpr int kFrames = 250000;
    double total = 0, worst = 0, totalCpu = 0, worstCpu = 0;
    long long worstFrame = 0;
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
    figures.Add("mean_frame_us", total / kFrames);
    figures.Add("worst_frame_us", worst);
    figures.Add("mean_frame_cpu_us", totalCpu / kFrames);
    figures.Add("worst_frame_cpu_us", worstCpu);
    figures.Add("worst_cpu_frame_at_min", static_cast<double>(worstFrame) * kFrame / 60);
    figures.Add("log_records", static_cast<double>(game.logged()));
  });
}
BENCHMARK(BM_LongSession)->ArgName("debug")->Arg(0)->Arg(1)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
