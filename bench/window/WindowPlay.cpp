// The game in a real window, held on one scene for the window's CPU measurement
// (bench/window_cpu.sh): booted as a returning player, played to the scene asked for with
// the clock stepped, then run in real time at 60 frames a second, every frame drawn and
// shown, until SIGTERM or SIGINT. Prints "ready" once the real-time part starts.
//   window_play --scene main     the main screen idling
//   window_play --scene stream   the eating show of a stream, gone live with the tea
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <string>
#include <thread>

#include "StreamDriver.h"
#include "bench/support/BenchGame.h"
#include "engine/Log.h"
#include "engine/render/Window.h"

namespace {

volatile std::sig_atomic_t g_stop = 0;
void OnStop(int) { g_stop = 1; }

}  // namespace

int main(int argc, char** argv) {
  std::string scene = "main";
  for (int i = 1; i + 1 < argc; ++i)
    if (std::strcmp(argv[i], "--scene") == 0) scene = argv[i + 1];
  if (scene != "main" && scene != "stream") {
    std::fprintf(stderr, "window_play: --scene main or --scene stream\n");
    return 2;
  }
  std::signal(SIGTERM, OnStop);
  std::signal(SIGINT, OnStop);

  BenchGameOptions options;
  options.folder = "quobel-window-play";
  options.screen = {engine::Window::kDefaultWidth, engine::Window::kDefaultHeight};
  options.realFonts = true;
  auto engine = BootReturningPlayer(options);
  engine::Log::SetFilter(engine::LogLevel::Info);
  std::string problem;
  auto window = engine::Window::Open("Quobel", engine::Window::kDefaultWidth, engine::Window::kDefaultHeight, problem);
  engine::Log::SetFilter(engine::LogLevel::Error);
  if (!window) {
    std::fprintf(stderr, "window_play: %s\n", problem.c_str());
    return 1;
  }
  testing_support::StreamDriver play(*engine);
  if (scene == "stream") {
    if (!play.StartNextStream() || !play.WaitForRequest() || !play.MakeTea() || !play.GoLive()) {
      std::fprintf(stderr, "window_play: %s\n", play.failure().c_str());
      return 1;
    }
    play.RunFor(12);  // the viewers climbed, the avatars came, the chat runs
  } else {
    play.RunFor(2);
  }
  std::printf("ready\n");
  std::fflush(stdout);

  using Clock = std::chrono::steady_clock;
  constexpr double kStep = 1.0 / 60.0;
  auto last = Clock::now();
  while (!g_stop) {
    std::this_thread::sleep_until(last +
                                  std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(kStep)));
    const auto now = Clock::now();
    const double dt = std::chrono::duration<double>(now - last).count();
    last = now;
    if (!window->PumpEvents()) break;
    engine->Step(dt);
    window->Present();
  }
  window.reset();
  engine->Quit();
  return 0;
}
