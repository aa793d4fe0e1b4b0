// Pictures of the screens every run passes through, for looking at them by eye, in the
// language the device settings file chooses (English and Simplified Chinese): the loading
// screen, the main screen, a floating tip, the transition overlay, the no-network notice and
// the fatal-error screen. Not part of the test run: run them with
//   QUOBEL_SHOTS=/tmp/common-shots build/bin/game_tests --gtest_also_run_disabled_tests --gtest_filter='*CommonScreensShots*'
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "BootedGame.h"
#include "engine/render/Renderer.h"
#include "engine/ui/FontMetrics.h"
#include "framework/ui/Tools.h"
#include "game/progression/GameMainManager.h"

namespace {

class CommonScreensShots : public testing_support::BootedGameTest, public testing::WithParamInterface<std::string> {
 protected:
  void SetUp() override {
    const char* dir = std::getenv("QUOBEL_SHOTS");
    if (!dir) GTEST_SKIP() << "QUOBEL_SHOTS names the folder for the pictures";
    folder_ = dir;
    std::filesystem::create_directories(folder_);
  }
  // A first launch on a device set to the language, as a player's device would be.
  void Launch(bool network = true) {
    std::ofstream(dataDir_.path() / engine::NativeDevice::kSettingsFile)
        << R"({"language": ")" << GetParam() << R"(", "networkReachable": )" << (network ? "true" : "false") << "}";
    Relaunch();
    // Texts measured as the game shows them, with the fonts the renderer draws.
    if (auto metrics = engine::FontMetrics::FromFontFiles(engine::FontMetrics::DefaultFontFiles()))
      engine::FontMetrics::SetCurrent(metrics);
    RegisterGameComponents();
    RegisterGameStartup(engine());
    engine().Boot("Launch");
    renderer_ = engine::Renderer::CreateOffscreen();
  }
  void Shot(const std::string& name) {
    renderer_->Render();
    renderer_->SaveScreenshot(folder_ / (name + "_" + GetParam() + ".png"));
  }
  std::filesystem::path folder_;
  std::unique_ptr<engine::Renderer> renderer_;
};

TEST_P(CommonScreensShots, DISABLED_Screens) {
  Launch();
  RunFor(1.0);
  Shot("loading");
  RunFor(5.0);
  Shot("main");
  KorvoSDK::SingleTon<KorvoSDK::Tools>::Instance().ShowGameTips(723, 4);
  RunFor(0.4);
  Shot("tip");
  RunFor(3.0);
  KorvoSDK::SingleTon<GameMainManager>::Instance().ShowJumpPanel();
  RunFor(0.5);
  Shot("jump");
  RunFor(3.0);

  Launch(false);
  RunFor(6.0);
  Shot("no_network");

  engine().ReportFatalError("required game data cannot be loaded: quobel_ui_main.ab: bundle file not found");
  Frame();
  Shot("fatal");
}

INSTANTIATE_TEST_SUITE_P(Languages, CommonScreensShots, testing::Values("en", "zh-Hans"),
                         [](const testing::TestParamInfo<std::string>& language) { return language.param == "en" ? std::string("English") : std::string("Chinese"); });

}  // namespace
