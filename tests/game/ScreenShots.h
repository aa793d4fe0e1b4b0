#pragma once
// Pictures of screens for looking at them by eye, written only when QUOBEL_SHOTS names a
// folder: the off-screen renderer with the fonts the game draws, one PNG per shot.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/render/Renderer.h"
#include "engine/ui/FontMetrics.h"

namespace testing_support {

class ScreenShots {
 public:
  // False (and the test should skip) when no folder is named.
  bool Start() {
    const char* dir = std::getenv("QUOBEL_SHOTS");
    if (!dir) return false;
    folder_ = dir;
    std::filesystem::create_directories(folder_);
    renderer_ = engine::Renderer::CreateOffscreen();
    // Texts measured as the game shows them, with the fonts the renderer draws.
    if (auto metrics = engine::FontMetrics::FromFontFiles(engine::FontMetrics::DefaultFontFiles()))
      engine::FontMetrics::SetCurrent(metrics);
    return true;
  }
  ~ScreenShots() { engine::FontMetrics::SetCurrent(engine::FontMetrics::Fixed()); }
  // Draws the screen as it stands into `<name>.png`.
  void Save(const std::string& name) {
    renderer_->Render();
    renderer_->SaveScreenshot(folder_ / (name + ".png"));
  }

 private:
  std::filesystem::path folder_;
  std::unique_ptr<engine::Renderer> renderer_;
};

}  // namespace testing_support
