#pragma once
// The game booted for a returning player at level 2, with the tea workshop's helpers, from
// which a PK match is played through the real screens; what reached the disk is readable.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "../making/WorkshopFixture.h"
#include "engine/SaveFile.h"

namespace testing_support {

class PKFlowTest : public WorkshopTest {
 protected:
  PKFlowTest() {
    // A returning player at level 2: the save as a former run left it, read by a new launch.
    auto& store = KorvoSDK::SingleTon<KorvoSDK::LocalDataManager>::Instance();
    store.SaveGlobleData("SaveLiveLevel", 2);
    store.SaveGlobleData("SaveLiveNum", 3);
    store.SaveGlobleData("SaveCreateTeaNum", 3);
    store.SaveGlobleData("SavePlayerMoney", 500);
    engine().SetFocus(false);
    Relaunch();
    ResourceFramework::ResourceManager::instance.Reset();
    ResourceFramework::Loader::Reset();
    Boot();
    RunFor(3.5);
    AdsController::SetPlatformForTests(std::make_unique<AdsPlatformBase>());
  }
  template <class F>
  bool RunUntil(F done, double seconds) {
    for (double t = 0; t < seconds; t += 1.0 / 60.0) {
      if (done()) return true;
      Frame();
    }
    return done();
  }
  bool Open(const std::string& panel) { return Panels().IsOpenPanel(panel); }
  int OnDisk(const std::string& key) {
    engine().SetFocus(false);
    engine().SetFocus(true);
    return engine::SaveFile::Open(dataDir_.path() / "GlobleData/GlobleData.sav").Load(key, -1);
  }
  std::vector<nlohmann::json> Logged(const std::string& name) const {
    std::vector<nlohmann::json> out;
    std::ifstream log(dataDir_.path() / "analytics.jsonl");
    for (std::string line; std::getline(log, line);) {
      auto record = nlohmann::json::parse(line, nullptr, false);
      if (record.is_object() && record.value("type", "") == "event" && record.value("event", "") == name) out.push_back(record["params"]);
    }
    return out;
  }
  // The tea, step by step, with entries that can be taken as they are.
  void MakeTheTea() {
    auto* panel = dynamic_cast<CreateQuobelPanel*>(Panels().GetPanel("CreateQuobelPanel"));
    ASSERT_NE(panel, nullptr);
    RunFor(1.0);
    ASSERT_NE(CupOf(panel), nullptr);
    TapNext();
    RunFor(1.6);
    ASSERT_EQ(panel->step, 2);
    DragEntryIntoCup(FreeEntry());
    RunFor(0.6);
    TapNext();
    RunFor(1.6);
    ASSERT_EQ(panel->step, 3);
    DragEntryIntoCup(FreeEntry());
    RunFor(0.6);
    TapNext();
    RunFor(1.6);
    ASSERT_EQ(panel->step, 4);
    TapEntry(FreeEntry());
    FinishPour();
    TapNext();
    RunFor(0.6);
    TapEntry(FreeEntry(1));
    FinishPour();
    TapNext();
    RunFor(1.6);
    ASSERT_EQ(panel->step, 5);
    TapEntry(FreeEntry());
    RunFor(0.3);
    TapNext();
    RunFor(1.6);
    ASSERT_EQ(panel->step, 6);
    TapNext();
    RunFor(1.6);
    ASSERT_EQ(panel->step, 7);
    Cup* cup = CupOf(panel);
    engine::Vector2 at = ScreenPointOf(std::string(kPanel) + "/bg/capNode/" + cup->gameObject()->name() + "/front");
    DragBetween(engine(), at, at + engine::Vector2{400, 0}, 8);
    RunFor(2.2);
    TapNext();
    RunFor(1.6);
    ASSERT_EQ(panel->step, 8);
    TapEntry(FreeEntry());
    RunFor(0.3);
    TapNext();
    ASSERT_TRUE(RunUntil([&] { return Open("CreateCompletePanel"); }, 3));
  }
};

}  // namespace testing_support
