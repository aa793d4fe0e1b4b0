// quobel: boots the engine, loads the first scene and runs frames until told to stop.
#include <chrono>
#include <csignal>
#include <cstdio>
#include <iostream>
#include <thread>

#include "AppOptions.h"
#include "Presenter.h"
#include "TreeDump.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/ui/FontMetrics.h"
#include "game/GameComponents.h"
#include "services/config/GameConfig.h"

namespace {

volatile std::sig_atomic_t g_stopSignal = 0;
void OnStopSignal(int) { g_stopSignal = 1; }

void RunLoop(engine::Engine& engine, const AppOptions& options, Presenter& presenter) {
  using Clock = std::chrono::steady_clock;
  auto last = Clock::now();
  double elapsed = 0;
  long long frames = 0;
  while (!engine.quitRequested() && !g_stopSignal) {
    // Without a window a fatal error has nowhere to show but the log: stop at once. A
    // window shows it until the player closes it.
    if (!engine.fatalError().empty() && !presenter.windowOpen()) break;
    if (options.seconds && elapsed + 1e-9 >= *options.seconds) break;
    if (options.frames && frames >= *options.frames) break;
    double step = 1.0 / std::max(1, engine.targetFrameRate());
    double dt;
    if (options.fast) {
      dt = step;
    } else {
      auto wake = last + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(step));
      std::this_thread::sleep_until(wake);
      auto now = Clock::now();
      dt = std::chrono::duration<double>(now - last).count();
      last = now;
    }
    if (!presenter.BeforeFrame()) break;  // the window was closed
    engine.Step(dt);
    presenter.AfterFrame();
    elapsed += dt;
    ++frames;
  }
}

}  // namespace

int main(int argc, char** argv) {
  AppOptions options;
  try {
    options = ParseAppOptions(std::vector<std::string>(argv + 1, argv + argc));
  } catch (const std::invalid_argument& e) {
    std::fprintf(stderr, "quobel: %s\n%s", e.what(), AppUsage().c_str());
    return 2;
  }
  if (options.help) {
    std::fputs(AppUsage().c_str(), stdout);
    return 0;
  }
  // A player's run is quiet from the start, not only once the run configuration wakes.
  bool quiet = !options.logLevelGiven && !options.debugRun;
  engine::Log::SetFilter(quiet ? engine::LogLevel::Error : options.logLevel);
  for (int stop : {SIGINT, SIGTERM, SIGHUP, SIGQUIT}) std::signal(stop, OnStopSignal);

  engine::EngineOptions engineOptions;
  engineOptions.dataDir = options.dataDir;
  // Headless runs record their sounds; others play them when a sound device opens.
  engineOptions.audioDevice = !options.headless;
  // One game per data folder: a second start on it stops here (exit 1).
  engineOptions.exclusiveDataFolder = true;
  try {
    engine::Engine engine(engineOptions);
    Presenter presenter(engine, options);
    // Texts measure with the glyphs they are drawn with; runs that draw nothing keep the
    // fixed metric, like the tests.
    if (presenter.drawing())
      if (auto metrics = engine::FontMetrics::FromFontFiles(engine::FontMetrics::DefaultFontFiles()))
        engine::FontMetrics::SetCurrent(metrics);
    RegisterGameComponents();
    RegisterGameStartup(engine);
    GameConfig::ChooseRunMode(engine, options.debugRun ? RunMode::Debug : RunMode::Release);
    engine.Boot("Launch");
    // The run configuration sets the log filter when it wakes; a level asked for on the
    // command line still holds.
    if (options.logLevelGiven) engine::Log::SetFilter(options.logLevel);
    RunLoop(engine, options, presenter);
    presenter.AtExit();
    // Every way out (end of run, SIGINT, SIGTERM, SIGHUP, SIGQUIT) quits through focus
    // loss, which saves.
    engine.Quit();
    if (options.dumpTree) std::fputs(DumpActiveTree(engine).c_str(), stdout);
    int status = engine.fatalError().empty() ? 0 : 1;
    if (!engine.unsavedFiles().empty()) {
      std::string files;
      for (const auto& file : engine.unsavedFiles()) files += (files.empty() ? "" : ", ") + file.string();
      engine::Log::Error("quobel: the session's save could not be written (" + files + ")");
      status = 1;
    }
    return status;
  } catch (const std::exception& e) {
    engine::Log::Error(std::string("quobel: ") + e.what());
    return 1;
  }
  return 0;
}
