#include "Presenter.h"

#include <cmath>
#include <cstdio>

#include "engine/Log.h"
#include "engine/NativeBridge.h"

Presenter::Presenter(engine::Engine& engine, const AppOptions& options) : engine_(engine), options_(options) {
  if (!options.headless) {
    std::string problem;
    window_ = engine::Window::Open("Quobel", engine::Window::kDefaultWidth, engine::Window::kDefaultHeight, problem);
    if (!window_) engine::Log::Warning("quobel: " + problem + "; running headless");
    // With a window the player can look at a web page: addresses go to the system browser.
    if (window_) engine::NativeBridge::SetUrlOpener(&engine::Window::OpenUrl);
  }
  bool screenshots = !options.screenshot.empty() || options.screenshotEvery;
  if (!window_ && screenshots) offscreen_ = engine::Renderer::CreateOffscreen();
  if (options.screenshotEvery) nextShot_ = *options.screenshotEvery;
}

engine::Renderer* Presenter::renderer() { return window_ ? &window_->renderer() : offscreen_.get(); }

bool Presenter::BeforeFrame() { return !window_ || window_->PumpEvents(); }

void Presenter::AfterFrame() {
  if (window_) window_->Present();
  if (!options_.screenshotEvery || !renderer()) return;
  double now = engine_.time();
  if (now + 1e-6 < nextShot_) return;
  renderer()->Render();  // the window's shown frame is gone once presented
  char name[32];
  std::snprintf(name, sizeof name, "%07.2fs.png", nextShot_);
  // The next whole multiple of the interval after now: no loop, whatever the interval.
  nextShot_ = (std::floor((now + 1e-6) / *options_.screenshotEvery) + 1) * *options_.screenshotEvery;
  try {
    renderer()->SaveScreenshot(options_.screenshotDir / name);
  } catch (const std::exception& e) {
    engine::Log::Error(std::string("quobel: ") + e.what());
  }
}

void Presenter::AtExit() {
  if (options_.screenshot.empty() || !renderer()) return;
  renderer()->Render();
  try {
    renderer()->SaveScreenshot(options_.screenshot);
    engine::Log::Info("quobel: screenshot written to " + options_.screenshot.string());
  } catch (const std::exception& e) {
    engine::Log::Error(std::string("quobel: ") + e.what());
  }
}
