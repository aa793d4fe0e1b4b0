/*
 * Drives the booted game for the stream room tests and clears what one test would leave for the
 * next. The managers and the resource layer live in static instances, so the constructor,
 * StartOver and the destructor all pass through ResetManagers. A test plants a save first if it
 * needs one, then calls Launch; the helpers that look up the main screen's objects need that
 * launch behind them. From there events and taps push the game on, and the records of the
 * publisher SDK and the tips show what came of it.
 */
#include "StreamRoomFixture.h"

#include <filesystem>

#include "Required.h"
#include "UiInput.h"
#include "config/GameTableManager.h"
#include "engine/ComponentRegistry.h"
#include "engine/Input.h"
#include "engine/LocalizationManager.h"
#include "engine/PublisherSdk.h"
#include "engine/Random.h"
#include "engine/ui/Text.h"
#include "framework/EventCenter.h"
#include "framework/SDKTimer.h"
#include "framework/SingleTon.h"
#include "framework/resource/Loader.h"
#include "framework/save/LocalDataManager.h"
#include "framework/ui/GameTips.h"
#include "framework/ui/Tools.h"
#include "game/GameComponents.h"
#include "game/progression/CommonManager.h"
#include "game/progression/GameMainManager.h"
#include "game/progression/ScreenBridge.h"
#include "game/progression/TaskManager.h"
#include "services/ads/AdsController.h"
#include "services/analytics/AnalyticsController.h"
#include "services/halcy/HalcyController.h"

namespace testing_support {

namespace {

// What a booted game leaves behind beyond the services: the managers of the common start-up
// and the resource layer.
void ResetManagers() {
  GameTableManager::SetInstance(nullptr);
  TaskManager::SetInstance(nullptr);
  CommonManager::SetInstance(nullptr);
  ScreenBridge::Install(nullptr);
  AnalyticsController::SetProfile(nullptr);
  ResourceFramework::ResourceManager::instance.Reset();
  ResourceFramework::Loader::Reset();
}

}  // namespace

// The constructor calls this before a test body runs, so the type is known by name by the time
// MakeCup adds it to an object.
void TestCup::Register() {
  engine::ComponentRegistry::Instance()
      .Register<TestCup>("TestCup")
      .Field("deskIndex", &TestCup::deskIndex)
      .Field("startedOnDesk", &TestCup::startedOnDesk)
      .Field("shownAsPicture", &TestCup::shownAsPicture)
      .Field("adInits", &TestCup::adInits);
}

StreamRoomTest::StreamRoomTest() {
  ResetManagers();
  // A fixed seed makes random picks start from the same state in each test; StartOver seeds with
  // the same number.
  engine::Random::InitState(11);
  TestCup::Register();
}

StreamRoomTest::~StreamRoomTest() {
  // The engine goes before the managers, so that whatever its teardown still asks of them is
  // there.
  engine_.reset();
  Reset();
  ResetManagers();
}

void StreamRoomTest::StartOver() {
  engine_.reset();
  Reset();
  ResetManagers();
  // Empties the folder but keeps it, because the new engine is given the same path.
  for (auto& entry : std::filesystem::directory_iterator(dataDir_.path())) std::filesystem::remove_all(entry.path());
  engine::EngineOptions options;
  options.dataDir = dataDir_.path();
  engine_ = std::make_unique<engine::Engine>(options);
  engine::Random::InitState(11);
}

void StreamRoomTest::PlantSave(const std::function<void()>& plant) {
  auto& store = KorvoSDK::SingleTon<KorvoSDK::LocalDataManager>::Instance();
  store.init();
  plant();
  store.SyncGlobleData();
  // Dropping the store after the sync makes the launch start from the written save and not from
  // this instance.
  KorvoSDK::SingleTon<KorvoSDK::LocalDataManager>::SetInstance(nullptr);
}

void StreamRoomTest::Launch() {
  Boot("en");
  // Gives the loading screen at most 600 frames. A failed ASSERT here leaves only Launch, and the
  // calling test runs on.
  for (int i = 0; i < 600 && !Panels().IsOpenPanel("MainPanel"); ++i) Frame();
  ASSERT_TRUE(Panels().IsOpenPanel("MainPanel"));
  Frame();
  // Forgets the events of the boot, so a test counts from the open main screen.
  engine::PublisherSdk::ClearRecords();
}

FakeAdPlatform& StreamRoomTest::UseReadyAds() {
  ads_ = &FakeAdPlatform::Install(FakeAdPlatform::Offer::Held);
  return *ads_;
}

FakeAdPlatform& StreamRoomTest::UseInstantAds() {
  ads_ = &FakeAdPlatform::Install(FakeAdPlatform::Offer::Instant);
  return *ads_;
}

void StreamRoomTest::WatchRewardedAd() {
  // Null until UseReadyAds or UseInstantAds has been called.
  ASSERT_NE(ads_, nullptr);
  ads_->EndReward(true);
  Frame();
}

MainPanel& StreamRoomTest::Main() {
  return Required(dynamic_cast<MainPanel*>(Panels().GetPanel("MainPanel")), "the main screen");
}

engine::GameObject* StreamRoomTest::Layout(const std::string& panel) const {
  auto* open = KorvoSDK::PanelController::Instance().GetPanel(panel);
  return open && open->panelTransform ? open->panelTransform->gameObject() : nullptr;
}

engine::GameObject* StreamRoomTest::Node(const std::string& path) {
  // The path starts below the panel's layout root, unlike those given to Tap and Find, which start
  // at "CanvasRoot".
  engine::GameObject* root = Layout("MainPanel");
  return root ? root->Find(path) : nullptr;
}

void StreamRoomTest::Tap(const std::string& path) { TapObject(engine(), path); }

// The y axis points up: on a screen 1920 high the tap lands at (40, 1880).
void StreamRoomTest::TapBackdrop() { TapAt(engine(), {40, static_cast<float>(engine::Screen::height()) - 40}); }

engine::GameObject* StreamRoomTest::MakeCup() {
  engine::GameObject* effects = Find("CanvasRoot/CanvasEffect");
  auto* cup = engine::GameObject::Create("Cup1", effects, true);
  cup->AddComponent<TestCup>();
  cup->SetActive(false);
  // The show takes its drinks from this node, so a test calls MakeCup before it sends
  // OnTeaCreateComplete.
  GameMainManager::Instance().createCupNode = cup;
  return cup;
}

std::vector<std::string> StreamRoomTest::EventNames() {
  std::vector<std::string> out;
  for (auto& r : engine::PublisherSdk::Records())
    if (r["type"] == "event") out.push_back(r["event"].get<std::string>());
  return out;
}

std::vector<std::string> StreamRoomTest::Tips() {
  std::vector<std::string> out;
  for (auto* tip : engine::FindObjectsOfType<KorvoSDK::GameTips>())
    if (auto* text = tip->txt.Get()) out.push_back(text->text);
  return out;
}

}  // namespace testing_support
