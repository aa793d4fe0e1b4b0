#pragma once
// The game booted headless from its launch scene to the main screen, driven on the engine
// clock: what the stream room tests stand on. A save can be planted before the launch; the
// ads run over a platform whose rewarded ads the test finishes; a stand-in cup plays the
// made drink where a test needs one.
#include <functional>
#include <string>
#include <typeinfo>
#include <vector>

#include <nlohmann/json.hpp>

#include "BootedGame.h"
#include "FakeAdPlatform.h"
#include "Required.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "framework/panel/PanelController.h"
#include "game/progression/DeskFood.h"
#include "game/progression/MainPanel.h"

namespace testing_support {

// A made drink for the desk: records what the room asked of it.
class TestCup : public engine::Component, public DeskCup {
 public:
  int deskIndex = 0;
  int startedOnDesk = 0;
  int shownAsPicture = 0;
  int adInits = 0;
  void SetDeskIndex(int index) override { deskIndex = index; }
  void StartOnDesk() override { ++startedOnDesk; }
  void ShowAsPicture() override { ++shownAsPicture; }
  void AdInit(int index) override {
    ++adInits;
    deskIndex = index;
  }
  static void Register();
};

class StreamRoomTest : public BootedGameTest {
 protected:
  StreamRoomTest();
  ~StreamRoomTest() override;

  // Values written to the global save before the launch reads it.
  void PlantSave(const std::function<void()>& plant);
  // A fresh process on an empty data folder, as if the test began again.
  void StartOver();
  // Boots through the loading screen until the main screen is set up (English).
  void Launch();
  // Ads from now on always ready, each one on until the test ends it (the test owns nothing
  // of the platform).
  FakeAdPlatform& UseReadyAds();
  // Ads from now on always ready and over at once.
  FakeAdPlatform& UseInstantAds();
  // Ends the rewarded ad being shown as watched, and lets its result arrive.
  void WatchRewardedAd();

  MainPanel& Main();
  // Opens a screen by class and lets a frame pass; the open screen, or null.
  template <class T>
  T* Open(KorvoSDK::PanelArgs args = {}) {
    Panels().Open(KorvoSDK::PanelClass::Of<T>(), std::move(args));
    Frame();
    return dynamic_cast<T*>(Panels().GetPanel(engine::ShortTypeName(typeid(T))));
  }
  engine::GameObject* Layout(const std::string& panel) const;
  static engine::GameObject* Find(const std::string& path) { return engine::GameObject::FindGlobal(path); }
  static KorvoSDK::PanelController& Panels() { return KorvoSDK::PanelController::Instance(); }
  // The main screen's object at `path` below its layout root.
  engine::GameObject* Node(const std::string& path);
  // The component `C` of that object; the test fails and ends when there is none.
  template <class C>
  C& NodeComponent(const std::string& path) {
    engine::GameObject* node = Node(path);
    return Required(node ? node->GetComponent<C>() : nullptr, "the main screen's " + path);
  }
  void Tap(const std::string& path);
  // A tap on a popup's backdrop near the top left, away from its window and from the banner.
  void TapBackdrop();
  // A made drink kept hidden under "CanvasRoot/CanvasEffect", as the tea workshop leaves it.
  engine::GameObject* MakeCup();

  // All publisher-SDK event names in order.
  static std::vector<std::string> EventNames();
  // Tips on screen now, by text.
  static std::vector<std::string> Tips();

  FakeAdPlatform* ads_ = nullptr;
};

}  // namespace testing_support
