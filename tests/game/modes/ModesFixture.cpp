/*
 * Drives the running game for the mode tests by planting a save, sending pointer input and
 * stepping frames. LaunchPlayer has to come first, since the other helpers act on the game it
 * starts. Panel objects are looked up through In, whose result TapIn turns into a screen point and
 * EatDish into the mouth to feed. Waiting goes through RunUntil, which WaitForPanel narrows to one
 * panel.
 */
#include "ModesFixture.h"

#include "StreamDriver.h"

#include "UiInput.h"
#include "engine/Engine.h"
#include "framework/save/EaseUse.h"
#include "game/progression/GameMainManager.h"
#include "game/progression/JumpPanel.h"

namespace testing_support {

void ModesTest::LaunchPlayer(int level, int money) {
  PlantSave([level, money] {
    KorvoSDK::EaseUse::SetGlobleData("SaveLiveLevel", level);
    KorvoSDK::EaseUse::SetGlobleData("SaveLiveNum", 3);
    KorvoSDK::EaseUse::SetGlobleData("SaveCreateTeaNum", 3);
    KorvoSDK::EaseUse::SetGlobleData("SavePlayerMoney", money);
  });
  Launch();
  // The debug run's overlays lie over the top of the screen, where the modes have buttons.
  for (const char* overlay : {"DebugLogConsole", "SDKDebugManager"})
    if (engine::GameObject* found = engine::GameObject::FindGlobal(overlay)) engine::Destroy(found);
  Frame();
}

engine::GameObject* ModesTest::In(const std::string& panel, const std::string& path) const {
  engine::GameObject* root = Layout(panel);
  return root ? root->Find(path) : nullptr;
}

void ModesTest::TapIn(const std::string& panel, const std::string& path) {
  engine::GameObject* target = In(panel, path);
  // A fatal assertion leaves only this function, so the calling test runs on after a missed tap.
  ASSERT_NE(target, nullptr) << panel << "/" << path;
  TapAt(engine(), ScreenPointOf(target));
}

bool ModesTest::RunUntil(const std::function<bool()>& done, double seconds) {
  // Time is counted as 1/60 s a frame. The condition is tested before each frame and once after
  // the last, so zero seconds still gives one check.
  for (double t = 0; t < seconds; t += 1.0 / 60.0) {
    if (done()) return true;
    Frame();
  }
  return done();
}

bool ModesTest::WaitForPanel(const std::string& panel, double seconds) {
  // Open, and the transition overlay that covered the change gone.
  return RunUntil(
      [&] {
        return Panels().IsOpenPanel(panel) && Layout(panel) != nullptr &&
               engine::FindObjectsOfType<JumpPanel>().empty();
      },
      seconds);
}

void ModesTest::Drag(engine::Vector2 from, engine::Vector2 to, double hold, int steps) {
  engine().input().InjectPointerDown(0, from);
  Frame();
  for (int i = 1; i <= steps; ++i) {
    // With 8 steps, i = 2 lies a quarter of the way; the last step lands on the target itself,
    // before the hold.
    engine().input().InjectPointerMove(0, from + (to - from) * (static_cast<float>(i) / static_cast<float>(steps)));
    Frame();
  }
  RunFor(hold);
  engine().input().InjectPointerUp(0, to);
  Frame();
}

int ModesTest::Money() { return GameMainManager::Instance().PlayerMoney(); }

bool ModesTest::EatDish(engine::GameObject* dish, const std::string& panel) {
  return StreamDriver(engine()).EatDish(dish, In(panel, "bg/deskNode/role/mouse"));
}
}  // namespace testing_support
