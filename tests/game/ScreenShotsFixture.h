#pragma once
// Pictures of the game's screens for looking at them by eye, in English and Simplified
// Chinese, drawn by the off-screen renderer with the fonts the game draws with. Skipped
// unless QUOBEL_SHOTS names the folder for the pictures; the cases are disabled, so run them
// with --gtest_also_run_disabled_tests.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "StreamRoomFixture.h"
#include "engine/Engine.h"
#include "engine/LocalizationManager.h"
#include "engine/render/Renderer.h"
#include "engine/ui/FontMetrics.h"

namespace testing_support {

class ScreenShotsTest : public StreamRoomTest, public testing::WithParamInterface<std::string> {
 protected:
  void SetUp() override {
    const char* dir = std::getenv("QUOBEL_SHOTS");
    if (!dir) GTEST_SKIP() << "QUOBEL_SHOTS names the folder for the pictures";
    folder_ = dir;
    std::filesystem::create_directories(folder_);
    renderer_ = engine::Renderer::CreateOffscreen();
    // Texts measured as the game shows them, with the fonts the renderer draws.
    if (auto metrics = engine::FontMetrics::FromFontFiles(engine::FontMetrics::DefaultFontFiles()))
      engine::FontMetrics::SetCurrent(metrics);
  }
  void TearDown() override { engine::FontMetrics::SetCurrent(engine::FontMetrics::Fixed()); }
  void UseLanguage() {
    engine::LocalizationManager::Instance().SetCurrentLanguage(GetParam());
    // A release run shows no log console.
    if (auto* console = Find("DebugLogConsole")) engine::Destroy(console);
  }
  void Shot(const std::string& name) {
    Frame();
    renderer_->Render();
    renderer_->SaveScreenshot(folder_ / (name + "_" + GetParam() + ".png"));
  }
  // A popup a moment after it opened, then closed again.
  void Popup(const std::string& name, double seconds = 0.5) {
    RunFor(seconds);
    Shot(name);
    Panels().Close(name);
    RunFor(0.1);
  }
  std::filesystem::path folder_;
  std::unique_ptr<engine::Renderer> renderer_;
};

// The case names of the two languages.
inline std::string ShotLanguageName(const testing::TestParamInfo<std::string>& info) {
  return info.param == "en" ? "English" : "Chinese";
}

}  // namespace testing_support
