// A long play in one process: a new player's streams, one after another, played through the
// real screens the way the stream tests play them (the tea made, then from the second
// stream on each live type's second food too: burger, pizza and skewer in turn), the
// payout collected, back to the hub and on. It prints the memory in use after 1, 10, 100,
// 1,000 ... streams; a game that keeps nothing per stream shows a flat line after its first
// streams have loaded every screen. Under AddressSanitizer the leak check runs at exit.
//
//   soak_streams [--streams N] [--draw-every F] [--window] [--data-dir DIR]
//
// --draw-every F draws every F-th frame (off-screen through SDL's software renderer, or into
// a real window with --window, which needs a display: Xvfb serves).
#include <malloc.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#if defined(__SANITIZE_ADDRESS__)
#define QUOBEL_SOAK_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define QUOBEL_SOAK_ASAN 1
#endif
#endif
#ifdef QUOBEL_SOAK_ASAN
// The sanitizer's allocator statistics (GCC ships no header for it).
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#endif

#include "FakeAdPlatform.h"
#include "StreamDriver.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/render/Renderer.h"
#include "engine/render/Window.h"
#include "game/GameComponents.h"
#include "services/config/GameConfig.h"
#include "services/platform/SdkCallbackThread.h"

namespace {

using testing_support::StreamDriver;

struct Options {
  int streams = 1000;
  int drawEvery = 0;  // 0: nothing is drawn
  bool window = false;
  std::filesystem::path dataDir = std::filesystem::temp_directory_path() / ("quobel-soak-" + std::to_string(getpid()));
};

bool Parse(int argc, char** argv, Options& o) {
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    auto value = [&]() -> const char* { return i + 1 < argc ? argv[++i] : nullptr; };
    if (a == "--streams") {
      const char* v = value();
      if (!v || (o.streams = std::atoi(v)) <= 0) return false;
    } else if (a == "--draw-every") {
      const char* v = value();
      if (!v || (o.drawEvery = std::atoi(v)) <= 0) return false;
    } else if (a == "--window") {
      o.window = true;
    } else if (a == "--data-dir") {
      const char* v = value();
      if (!v) return false;
      o.dataDir = v;
    } else {
      return false;
    }
  }
  return true;
}

// Bytes the allocator has handed out and not had back.
double MegabytesInUse() {
#ifdef QUOBEL_SOAK_ASAN
  return static_cast<double>(__sanitizer_get_current_allocated_bytes()) / 1e6;
#else
  struct mallinfo2 m = mallinfo2();
  return static_cast<double>(m.uordblks + m.hblkhd) / 1e6;
#endif
}

double ResidentMegabytes() {
  std::ifstream statm("/proc/self/statm");
  long pages = 0, resident = 0;
  statm >> pages >> resident;
  return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / 1e6;
}

// Draws every F-th frame at the end of it, as the app's presenter does after each frame.
class Drawing : public engine::EngineSystem {
 public:
  void Use(engine::Renderer* renderer, engine::Window* window, int every) {
    renderer_ = renderer;
    window_ = window;
    every_ = every;
  }
  void OnEndOfFrame() override {
    if (every_ <= 0 || ++frame_ % every_ != 0) return;
    if (window_) {
      window_->PumpEvents();
      window_->Present();
    } else if (renderer_) {
      renderer_->Render();
    }
  }

 private:
  engine::Renderer* renderer_ = nullptr;
  engine::Window* window_ = nullptr;
  int every_ = 0;
  long frame_ = 0;
};

bool IsReportPoint(int streams) {
  while (streams % 10 == 0) streams /= 10;
  return streams == 1;
}

}  // namespace

int main(int argc, char** argv) {
  Options options;
  if (!Parse(argc, argv, options)) {
    std::fprintf(stderr, "usage: soak_streams [--streams N] [--draw-every F] [--window] [--data-dir DIR]\n");
    return 2;
  }
  engine::Log::SetConsole(false);
  std::filesystem::remove_all(options.dataDir);
  // The ad stand-ins' answers arrive on the frame after they fell due, as in the tests.
  SdkCallbackThread::SetSettleEachFrameForTests(true);
  int failed = 0;
  {
    engine::EngineOptions engineOptions;
    engineOptions.dataDir = options.dataDir;
    // Drawn at the window's size (a quarter of the reference screen's pixels), as a player's
    // window is at first.
    if (options.drawEvery > 0) engineOptions.screen = {engine::Window::kDefaultWidth, engine::Window::kDefaultHeight};
    auto engine = std::make_unique<engine::Engine>(engineOptions);
    std::unique_ptr<engine::Window> window;
    std::unique_ptr<engine::Renderer> offscreen;
    if (options.drawEvery > 0 && options.window) {
      std::string problem;
      window =
          engine::Window::Open("Quobel soak", engine::Window::kDefaultWidth, engine::Window::kDefaultHeight, problem);
      if (!window) {
        std::fprintf(stderr, "soak: %s\n", problem.c_str());
        return 1;
      }
    } else if (options.drawEvery > 0) {
      offscreen = engine::Renderer::CreateOffscreen();
    }
    engine->System<Drawing>().Use(offscreen.get(), window.get(), options.drawEvery);
    RegisterGameComponents();
    RegisterGameStartup(*engine);
    GameConfig::ChooseRunMode(*engine, RunMode::Release);
    engine->Boot("Launch");
    engine::Log::SetFilter(engine::LogLevel::Error);
    StreamDriver play(*engine);
    play.RunFor(4);  // the loading screen, then the main screen, where the first stream starts
    auto& instantAds = testing_support::FakeAdPlatform::Install(testing_support::FakeAdPlatform::Offer::Instant);
    std::printf("soak: %d streams%s\n", options.streams,
                options.drawEvery > 0 ? (" drawn every " + std::to_string(options.drawEvery) +
                                         (window ? " frames in a window" : " frames off-screen"))
                                            .c_str()
                                      : ", nothing drawn");
    std::printf("%8s %10s %12s %10s\n", "streams", "frames", "in use MB", "RSS MB");
    std::printf("%8d %10ld %12.1f %10.1f\n", 0, play.frames(), MegabytesInUse(), ResidentMegabytes());
    std::fflush(stdout);
    for (int stream = 1; stream <= options.streams; ++stream) {
      bool played = stream == 1 ? play.PlayStream(StreamDriver::Payout::Single) : play.PlayNextStream();
      // The stand-in platform notes each placement; what a soak measures is the game.
      instantAds.rewardPlacements.clear();
      instantAds.insertPlacements.clear();
      if (!played) {
        std::fprintf(stderr, "soak: stream %d did not finish: %s\n", stream, play.failure().c_str());
        failed = 1;
        break;
      }
      if (IsReportPoint(stream) || stream == options.streams) {
        std::printf("%8d %10ld %12.1f %10.1f\n", stream, play.frames(), MegabytesInUse(), ResidentMegabytes());
        std::fflush(stdout);
      }
    }
    engine->Quit();
  }
  SdkCallbackThread::SetSettleEachFrameForTests(false);
  std::filesystem::remove_all(options.dataDir);
  return failed;
}
