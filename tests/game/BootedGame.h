#pragma once
// A game booted from the Launch scene on a fresh engine, with every process-wide piece of
// the services and the framework back to a fresh process before and after.
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "EngineTest.h"
#include "engine/LocalizationManager.h"
#include "engine/NativeDevice.h"
#include "engine/SaveFile.h"
#include "framework/EventCenter.h"
#include "framework/SDKTimer.h"
#include "framework/SingleTon.h"
#include "framework/panel/PanelController.h"
#include "framework/save/LocalDataManager.h"
#include "framework/ui/Tools.h"
#include "game/GameComponents.h"
#include "game/progression/GameMainManager.h"
#include "services/ads/AdsController.h"
#include "services/config/GameConfig.h"
#include "services/halcy/HalcyController.h"
#include "services/platform/AnalyticsServiceSdk.h"
#include "services/platform/AttributionSdk.h"
#include "services/platform/CrashAgent.h"
#include "services/platform/InAppReviewStub.h"
#include "services/platform/SdkCallbackThread.h"

namespace testing_support {

class BootedGameTest : public EngineTest {
 protected:
  // The ad stand-ins answer on their own threads; settling each frame makes every answer
  // arrive on the frame after it fell due, so a game flow replays the same on every run.
  BootedGameTest() {
    Reset();
    SdkCallbackThread::SetSettleEachFrameForTests(true);
  }
  ~BootedGameTest() override {
    engine_.reset();
    Reset();
    SdkCallbackThread::SetSettleEachFrameForTests(false);
  }
  static void Reset() {
    KorvoSDK::EventCenter::Clear();
    KorvoSDK::SingleTon<KorvoSDK::PanelController>::SetInstance(nullptr);
    KorvoSDK::SingleTon<KorvoSDK::Tools>::SetInstance(nullptr);
    KorvoSDK::SingleTon<KorvoSDK::LocalDataManager>::SetInstance(nullptr);
    KorvoSDK::SingleTon<GameMainManager>::SetInstance(nullptr);
    KorvoSDK::SDKTimer::ResetForTests();
    HalcyController::ResetForTests();
    AdsController::ResetForTests();
    CrashAgent::ResetForTests();
    AttributionSdk::ResetForTests();
    AnalyticsServiceSdk::ResetForTests();
    InAppReviewStub::ClearScript();
  }
  // As a player runs it (a release run), or as `--run-mode debug` does.
  void Boot(const char* language = "en", RunMode mode = RunMode::Release) {
    RegisterGameComponents();
    RegisterGameStartup(engine());
    GameConfig::ChooseRunMode(engine(), mode);
    engine().Boot("Launch");
    engine::LocalizationManager::Instance().SetCurrentLanguage(language);
  }
  // Every level reaches the log again, as `--log-level info` over a release run.
  static void LogEverything() { engine::Log::SetFilter(engine::LogLevel::Info); }
  // A new engine on the same data folder (settings written before it start with it).
  void Relaunch(engine::ScreenSize screen = {}) {
    engine_.reset();
    Reset();
    engine::EngineOptions options;
    options.dataDir = dataDir_.path();
    options.screen = screen;
    engine_ = std::make_unique<engine::Engine>(options);
  }
  // A value of the save file as it is on disk after the app lost focus, -1 when missing.
  int SavedOnDisk(const std::string& key) {
    engine().SetFocus(false);
    engine().SetFocus(true);
    return engine::SaveFile::Open(dataDir_.path() / "GlobleData/GlobleData.sav").Load(key, -1);
  }
  // The analytics log's events, one JSON object a line.
  std::vector<nlohmann::json> AnalyticsLog() const {
    std::streamoff from = 0;
    return AnalyticsLogFrom(from);
  }
  // The events logged since `offset` (bytes into the log), which moves past the whole lines
  // read: a test that reads as it plays sees each event once.
  std::vector<nlohmann::json> AnalyticsLogFrom(std::streamoff& offset) const {
    std::vector<nlohmann::json> out;
    std::ifstream file(dataDir_.path() / "analytics.jsonl", std::ios::binary);
    file.seekg(offset);
    for (std::string line; std::getline(file, line) && !file.eof(); offset = file.tellg())
      if (!line.empty()) out.push_back(nlohmann::json::parse(line));
    return out;
  }
  // The logged events of that name, their parameters as sent.
  std::vector<nlohmann::json> LoggedEvents(const std::string& name) const {
    std::vector<nlohmann::json> out;
    std::ifstream log(dataDir_.path() / "analytics.jsonl");
    for (std::string line; std::getline(log, line);) {
      if (line.empty()) continue;
      auto record = nlohmann::json::parse(line, nullptr, false);
      if (record.is_object() && record.value("type", "") == "event" && record.value("event", "") == name)
        out.push_back(record["params"]);
    }
    return out;
  }
  void WriteNetworkSetting(bool reachable) {
    std::ofstream(dataDir_.path() / engine::NativeDevice::kSettingsFile)
        << R"({"networkReachable": )" << (reachable ? "true" : "false") << "}";
  }
};

}  // namespace testing_support
