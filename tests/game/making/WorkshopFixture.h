#pragma once
// The game booted headless to its main screen on the engine clock, with the workshop's
// screens reachable by their layout paths, and input through the real event system.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "../BootedGame.h"
#include "FakeAdPlatform.h"
#include "UiInput.h"
#include "engine/GameObject.h"
#include "engine/LocalizationManager.h"
#include "engine/PublisherSdk.h"
#include "engine/Random.h"
#include "engine/ui/RectTransformUtility.h"
#include "framework/EventCenter.h"
#include "framework/SingleTon.h"
#include "framework/panel/PanelController.h"
#include "framework/resource/Loader.h"
#include "framework/save/LocalDataManager.h"
#include "framework/ui/Tools.h"
#include "game/GameComponents.h"
#include "game/making/ChooseEntry.h"
#include "game/making/CreateQuobelPanel.h"
#include "game/making/Cup.h"
#include "game/progression/GameMainManager.h"
#include "services/ads/AdsController.h"

namespace testing_support {

class WorkshopTest : public BootedGameTest {
 protected:
  static constexpr const char* kPanel = "CanvasRoot/CanvasWindows/CreateQuobelPanelA";
  static constexpr const char* kNext = "CanvasRoot/CanvasWindows/CreateQuobelPanelA/bg/nextBtnNode/nextStepBtn";
  static constexpr const char* kList = "CanvasRoot/CanvasWindows/CreateQuobelPanelA/bg/chooseView/Viewport/Content";
  // The workshop the helpers below work on (the tea's unless a test says otherwise).
  std::string panel_ = kPanel;
  std::string next_ = kNext;
  std::string List() const { return panel_ + "/bg/chooseView/Viewport/Content"; }

  WorkshopTest() : WorkshopTest(nullptr) {}
  // `plant` writes saved values before the game reads them (a later stream, coins...).
  explicit WorkshopTest(const std::function<void()>& plant) {
    ResourceFramework::ResourceManager::instance.Reset();
    ResourceFramework::Loader::Reset();
    if (plant) {
      auto& store = KorvoSDK::SingleTon<KorvoSDK::LocalDataManager>::Instance();
      store.init();
      plant();
      store.SyncGlobleData();
      KorvoSDK::SingleTon<KorvoSDK::LocalDataManager>::SetInstance(nullptr);
    }
    Boot();
    RunFor(3.5);  // through the loading screen
    // No ad shows unless a test asks for them (WatchAds); the banner does.
    FakeAdPlatform::Install();
    engine::Random::InitState(11);
  }
  // Ads from now on are always there and watched through.
  FakeAdPlatform& WatchAds() { return FakeAdPlatform::Install(FakeAdPlatform::Offer::Instant); }

  static GameMainManager& Profile() { return GameMainManager::Instance(); }
  static KorvoSDK::PanelController& Panels() { return KorvoSDK::PanelController::Instance(); }
  static engine::GameObject* Find(const std::string& path) { return engine::GameObject::FindGlobal(path); }

  // As a stream start leaves the profile: stream `liveNum`, that many streams counted.
  void StartStream(int liveNum) {
    for (int i = Profile().LiveNum(); i < liveNum; ++i) {
      Profile().LiveNum(0);
      Profile().CreateTeaNum(0);
    }
    Profile().GetRandomTask();
  }
  CreateQuobelPanel* OpenTea() {
    Panels().OpenByName("CreateQuobelPanel");
    return dynamic_cast<CreateQuobelPanel*>(Panels().GetPanel("CreateQuobelPanel"));
  }
  Cup* CupOf(CreateQuobelPanel* panel) { return panel ? panel->cup.Get() : nullptr; }
  bool NextTakesTaps() const {
    auto* next = Find(next_);
    auto* button = next ? next->GetComponent<engine::Button>() : nullptr;
    return button && button->IsInteractable();
  }
  // The entry at `index` of the current list (entries share their name).
  engine::GameObject* Entry(int index) const {
    auto* list = Find(List());
    EXPECT_NE(list, nullptr);
    if (!list || index >= list->ChildCount()) {
      ADD_FAILURE() << "no entry " << index;
      return nullptr;
    }
    return list->GetChild(index);
  }
  static engine::Vector2 CentreOf(engine::GameObject* go) {
    if (!go || !go->rectTransform()) return {};
    auto r = go->rectTransform()->rect();
    return engine::RectTransformUtility::WorldToScreenPoint(
        go->rectTransform()->TransformPoint({r.x + r.width / 2, r.y + r.height / 2, 0}));
  }
  int EntryCount() const {
    auto* list = Find(List());
    return list ? list->ChildCount() : 0;
  }
  int EntryId(int index) const {
    engine::GameObject* go = Entry(index);
    auto* entry = go ? go->GetComponent<ChooseEntry>() : nullptr;
    return entry && entry->row ? entry->row->id : 0;
  }
  // The first entry that can be taken as it is (no lock, no price, no ad) after `skip`
  // such entries, else the first one.
  int FreeEntry(int skip = 0) const {
    int first = -1;
    for (int i = 0; i < EntryCount(); ++i) {
      auto* entry = Entry(i)->GetComponent<ChooseEntry>();
      bool shown = false;
      for (auto* badge : {&entry->lockNode, &entry->getNode, &entry->adsNode})
        if (badge->Get() && (*badge)->activeSelf()) shown = true;
      if (shown) continue;
      if (first < 0) first = i;
      if (skip-- == 0) return i;
    }
    return first;
  }
  void TapNext() { TapObject(engine(), next_); }
  // Pages the list with its arrows until the entry stands inside the viewport.
  void ShowEntry(int index) {
    auto* viewport = Find(panel_ + "/bg/chooseView/Viewport");
    for (int page = 0; page < 10 && viewport; ++page) {
      engine::Vector2 at = CentreOf(Entry(index));
      engine::Vector2 local;
      engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(viewport->rectTransform(), at, local);
      auto r = viewport->rectTransform()->rect();
      if (local.x > r.x + 60 && local.x < r.x + r.width - 60) return;
      TapObject(engine(), panel_ + (local.x < r.x ? "/bg/chooseView/leftBtn" : "/bg/chooseView/rightBtn"));
      RunFor(0.4);
    }
  }
  void TapEntry(int index) {
    ShowEntry(index);
    TapAt(engine(), CentreOf(Entry(index)));
  }
  // Presses the entry and drags it onto the cup.
  void DragEntryIntoCup(int index) {
    DragBetween(engine(), CentreOf(Entry(index)), ScreenPointOf(std::string(kPanel) + "/bg/endPos"), 12);
  }
  // A whole pour: the tap comes down and opens, the tea runs and fills, the tap leaves.
  void FinishPour() { RunFor(4.2); }
  // From the chosen cup to the tea step: pearls and fruit dragged in.
  void PearlsAndFruitIn() {
    TapNext();
    RunFor(1.6);
    DragEntryIntoCup(FreeEntry());
    RunFor(0.6);
    TapNext();
    RunFor(0.6);
    DragEntryIntoCup(FreeEntry());
    RunFor(0.6);
    TapNext();
    RunFor(0.6);
  }
  // Every step of the open workshop by taps and drags, from the cup (already chosen) to the
  // straw: pearls and fruit dragged in, two teas, a lid, no label, a shake, a straw.
  void MakeWholeTea(CreateQuobelPanel* panel) {
    Cup* cup = CupOf(panel);
    PearlsAndFruitIn();
    TapEntry(FreeEntry());
    FinishPour();
    TapNext();
    RunFor(0.6);
    TapEntry(FreeEntry(1));
    FinishPour();
    TapNext();
    RunFor(1.6);
    TapEntry(FreeEntry());
    TapNext();
    RunFor(1.6);
    TapNext();
    RunFor(1.6);
    engine::Vector2 at = CentreOf(cup->gameObject()->Find("front"));
    DragBetween(engine(), at, at + engine::Vector2{300, 0}, 6);
    RunFor(2.2);
    TapNext();
    RunFor(1.6);
    TapEntry(FreeEntry());
    TapNext();
    RunFor(1.6);
  }
};

}  // namespace testing_support
