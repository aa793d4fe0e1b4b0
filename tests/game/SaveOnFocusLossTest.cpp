// The global save file reaches storage when the app loses focus, and every way out of the
// app goes through focus loss: the next launch starts from it.
#include <gtest/gtest.h>

#include "EngineTest.h"
#include "engine/PublisherSdk.h"
#include "engine/SaveFile.h"
#include "framework/EventCenter.h"
#include "framework/SDKTimer.h"
#include "framework/SingleTon.h"
#include "framework/panel/PanelController.h"
#include "framework/resource/Loader.h"
#include "framework/save/LocalDataManager.h"
#include "game/GameComponents.h"
#include "services/ads/AdsController.h"
#include "services/halcy/HalcyController.h"

using KorvoSDK::LocalDataManager;
using KorvoSDK::SingleTon;

namespace {

// Runs the real start-up over a temporary data folder and compares what the store holds in memory
// with what the save file on disk holds. Values go in through Store(), focus loss or quitting
// should write them, and Stored() or a relaunch shows what arrived. Singletons outlive an engine,
// so Reset clears them around every launch; otherwise a relaunch could find values still in
// memory.
class SaveOnFocusLossTest : public testing_support::EngineTest {
 protected:
  SaveOnFocusLossTest() { Reset(); }
  ~SaveOnFocusLossTest() override {
    // The engine goes first, so its objects are torn down while the singletons still stand.
    engine_.reset();
    Reset();
  }
  static void Reset() {
    KorvoSDK::EventCenter::Clear();
    SingleTon<LocalDataManager>::SetInstance(nullptr);
    SingleTon<KorvoSDK::PanelController>::SetInstance(nullptr);
    ResourceFramework::ResourceManager::instance.Reset();
    ResourceFramework::Loader::Reset();
    AdsController::ResetForTests();
  }
  void Launch() {
    RegisterGameComponents();
    RegisterGameStartup(engine());
    engine().Boot("Launch");
    Frames(2);
  }
  // Replaces the engine without calling Quit and keeps the data folder, so only what is on disk
  // carries over.
  void Relaunch() {
    engine_.reset();
    Reset();
    engine::EngineOptions options;
    options.dataDir = dataDir_.path();
    engine_ = std::make_unique<engine::Engine>(options);
    Launch();
  }
  LocalDataManager& Store() { return SingleTon<LocalDataManager>::Instance(); }
  // Opens the file afresh, past the store in memory; -1 means the key was never written.
  int Stored(const std::string& key) {
    return engine::SaveFile::Open(dataDir_.path() / "GlobleData/GlobleData.sav").Load(key, -1);
  }
};

TEST_F(SaveOnFocusLossTest, StartUpOpensTheStoreAndFocusLossWritesIt) {
  Launch();
  ASSERT_TRUE(Store().isInit);
  EXPECT_EQ(Stored("globleDataId"), 111);
  Store().SaveGlobleData("SavePlayerMoney", 30);
  // Saving changes only the memory at first; the file doesn't have the key until focus is lost.
  EXPECT_EQ(Stored("SavePlayerMoney"), -1);
  engine().SetFocus(false);
  EXPECT_EQ(Stored("SavePlayerMoney"), 30);
}

TEST_F(SaveOnFocusLossTest, FocusLossSendsThePlayTimeEventsAfterTheSave) {
  Launch();
  auto gaming = [] {
    std::vector<std::string> modes;
    for (auto& r : engine::PublisherSdk::Records())
      if (r["type"] == "event" && r["event"] == "gaming") modes.push_back(r["params"]["game_name"]);
    return modes;
  };
  EXPECT_TRUE(gaming().empty());
  engine().SetFocus(false);
  EXPECT_EQ(gaming(), (std::vector<std::string>{"主页", "打工", "Quobel制作", "喝Quobel", "pk"}));
  engine().SetFocus(true);
  engine().SetFocus(false);
  // Five modes at each of two losses make 10; regaining focus adds none.
  EXPECT_EQ(gaming().size(), 10u) << "at every focus loss";
}

TEST_F(SaveOnFocusLossTest, QuittingSavesAndTheNextLaunchStartsFromIt) {
  Launch();
  Store().SaveGlobleData("SavePlayerMoney", 45);
  // No SetFocus call comes before it, so quitting by itself has to get the 45 to disk.
  engine().Quit();
  Relaunch();
  EXPECT_EQ(Store().ReadGlobleData("SavePlayerMoney", 0), 45);
  Store().SaveGlobleData("SavePlayerMoney", 99);  // the process dies without losing focus
  Relaunch();
  EXPECT_EQ(Store().ReadGlobleData("SavePlayerMoney", 0), 45);
}

}  // namespace
