#pragma once
// Pictures of the game's screens for looking at them by eye, in English and Simplified
// Chinese, drawn by the off-screen renderer with the fonts the game draws with. Skipped
// unless QUOBEL_SHOTS names the folder for the pictures; the cases are disabled, so run them
// with --gtest_also_run_disabled_tests.
#include <gtest/gtest.h>

#include <string>

#include "ScreenShots.h"
#include "StreamRoomFixture.h"
#include "engine/Engine.h"
#include "engine/LocalizationManager.h"

namespace testing_support {

class ScreenShotsTest : public StreamRoomTest, public testing::WithParamInterface<std::string> {
 protected:
  void SetUp() override {
    if (!shots_.Start()) GTEST_SKIP() << "QUOBEL_SHOTS names the folder for the pictures";
  }
  void UseLanguage() {
    engine::LocalizationManager::Instance().SetCurrentLanguage(GetParam());
    // A release run shows no log console.
    if (auto* console = Find("DebugLogConsole")) engine::Destroy(console);
  }
  void Shot(const std::string& name) {
    Frame();
    shots_.Save(name + "_" + GetParam());
  }
  // A popup a moment after it opened, then closed again.
  void Popup(const std::string& name, double seconds = 0.5) {
    RunFor(seconds);
    Shot(name);
    Panels().Close(name);
    RunFor(0.1);
  }
  ScreenShots shots_;
};

}  // namespace testing_support
