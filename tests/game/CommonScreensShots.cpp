// Pictures of the screens every run passes through, for looking at them by eye, in the
// language the device settings file chooses (English and Simplified Chinese): the loading
// screen, the main screen, a floating tip, the transition overlay, the no-network notice and
// the fatal-error screen. Not part of the test run: run them with
//   QUOBEL_SHOTS=/tmp/common-shots build/bin/game_tests --gtest_also_run_disabled_tests
//   --gtest_filter='*CommonScreensShots*'
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include "BootedGame.h"
#include "ScreenShots.h"
#include "framework/ui/Tools.h"
#include "game/progression/GameMainManager.h"

namespace {

class CommonScreensShots : public testing_support::BootedGameTest, public testing::WithParamInterface<std::string> {
 protected:
  void SetUp() override {
    if (!std::getenv("QUOBEL_SHOTS")) GTEST_SKIP() << "QUOBEL_SHOTS names the folder for the pictures";
  }
  // A first launch on a device set to the language, as a player's device would be.
  void Launch(bool network = true) {
    std::ofstream(dataDir_.path() / engine::NativeDevice::kSettingsFile)
        << R"({"language": ")" << GetParam() << R"(", "networkReachable": )" << (network ? "true" : "false") << "}";
    Relaunch();
    shots_ = std::make_unique<testing_support::ScreenShots>();
    shots_->Start();  // for this engine: its renderer and the game's fonts
    RegisterGameComponents();
    RegisterGameStartup(engine());
    engine().Boot("Launch");
  }
  void Shot(const std::string& name) { shots_->Save(name + "_" + GetParam()); }
  std::unique_ptr<testing_support::ScreenShots> shots_;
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
                         testing_support::ShotLanguageName);

}  // namespace
