#pragma once
// Pictures of the game's screens for looking at them by eye, in English and Simplified
// Chinese, drawn by the off-screen renderer with the fonts the game draws with. Skipped
// unless QUOBEL_SHOTS names the folder for the pictures.
#include <gtest/gtest.h>

#include <string>

#include "ScreenShots.h"
#include "StreamRoomFixture.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/LocalizationManager.h"

namespace testing_support {

// Shots over any game fixture, one case per language.
template <class Fixture>
class ShotsOver : public Fixture, public testing::WithParamInterface<std::string> {
 protected:
  void SetUp() override {
    if (!shots_.Start()) GTEST_SKIP() << "QUOBEL_SHOTS names the folder for the pictures";
  }
  void UseLanguage() {
    engine::LocalizationManager::Instance().SetCurrentLanguage(this->GetParam());
    // A release run shows neither the log console nor the SDK debug panel.
    for (const char* overlay : {"DebugLogConsole", "SDKDebugManager"})
      if (auto* found = engine::GameObject::FindGlobal(overlay)) engine::Destroy(found);
  }
  void Shot(const std::string& name) {
    this->Frame();
    shots_.Save(name + "_" + this->GetParam());
  }
  // A popup a moment after it opened, then closed again.
  void Popup(const std::string& name, double seconds = 0.5) {
    this->RunFor(seconds);
    Shot(name);
    this->Panels().Close(name);
    this->RunFor(0.1);
  }
  ScreenShots shots_;
};

class ScreenShotsTest : public ShotsOver<StreamRoomTest> {};

}  // namespace testing_support
