#pragma once
// The game booted for a returning player at level 2, with the tea workshop's helpers, from
// which a PK match is played through the real screens; what reached the disk is readable.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "../making/WorkshopFixture.h"
#include "engine/Engine.h"
#include "game/modes/PKChooseFoodItem.h"
#include "game/modes/PKChooseFoodPanel.h"
#include "game/progression/JumpPanel.h"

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
    FakeAdPlatform::Install();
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
  // The tea of the open workshop, step by step through its screens.
  void MakeTheTea() {
    auto* panel = dynamic_cast<CreateQuobelPanel*>(Panels().GetPanel("CreateQuobelPanel"));
    ASSERT_NE(panel, nullptr);
    RunFor(1.0);  // the first cup slides in
    ASSERT_NE(CupOf(panel), nullptr);
    MakeWholeTea(panel);
    ASSERT_TRUE(RunUntil([&] { return Open("CreateCompletePanel"); }, 3));
  }
  // Taps the cards of the open food picker, then its start button.
  void PickDishes(std::initializer_list<int> ids) {
    auto* picker = dynamic_cast<PKChooseFoodPanel*>(Panels().GetPanel("PKChooseFoodPanel"));
    ASSERT_NE(picker, nullptr);
    // The cover has gone.
    ASSERT_TRUE(RunUntil([] { return engine::FindObjectsOfType<JumpPanel>().empty(); }, 3));
    for (int id : ids) {
      auto card =
          std::find_if(picker->items.begin(), picker->items.end(), [id](auto& item) { return item && item->id == id; });
      ASSERT_NE(card, picker->items.end()) << "dish " << id;
      TapObject(engine(), (*card)->gameObject());
    }
    TapObject(engine(), "CanvasRoot/CanvasWindows/PKChooseFoodPanel/bg/startBtn");
  }
};

}  // namespace testing_support
