#include "ModesFixture.h"

#include "UiInput.h"
#include "engine/Engine.h"
#include "game/progression/JumpPanel.h"
#include "framework/save/EaseUse.h"
#include "game/modes/FoodType1.h"
#include "game/modes/FoodType3.h"
#include "game/modes/FoodType5.h"
#include "game/progression/GameMainManager.h"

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
  ASSERT_NE(target, nullptr) << panel << "/" << path;
  TapAt(engine(), ScreenPointOf(target));
}

bool ModesTest::RunUntil(const std::function<bool()>& done, double seconds) {
  for (double t = 0; t < seconds; t += 1.0 / 60.0) {
    if (done()) return true;
    Frame();
  }
  return done();
}

bool ModesTest::WaitForPanel(const std::string& panel, double seconds) {
  // Open, and the transition overlay that covered the change gone.
  return RunUntil([&] { return Panels().IsOpenPanel(panel) && Layout(panel) != nullptr && engine::FindObjectsOfType<JumpPanel>().empty(); },
                  seconds);
}

void ModesTest::Drag(engine::Vector2 from, engine::Vector2 to, double hold, int steps) {
  engine().input().InjectPointerDown(0, from);
  Frame();
  for (int i = 1; i <= steps; ++i) {
    engine().input().InjectPointerMove(0, from + (to - from) * (static_cast<float>(i) / static_cast<float>(steps)));
    Frame();
  }
  RunFor(hold);
  engine().input().InjectPointerUp(0, to);
  Frame();
}

int ModesTest::Money() { return GameMainManager::Instance().PlayerMoney(); }

bool ModesTest::EatDish(engine::GameObject* dish, const std::string& panel) {
  engine::Handle<FoodType> food = dish->GetComponent<FoodType>();
  engine::GameObject* mouth = In(panel, "bg/deskNode/role/mouse");
  if (!food || !mouth) return false;
  // The dragged food floats 200 above the finger.
  const engine::Vector2 finger = ScreenPointOf(mouth) - engine::Vector2{0, 200};
  // Held at the mouth until `held` is used up (or the dish is), then let go.
  auto hold = [&](engine::Vector2 from, engine::Handle<engine::GameObject> held) {
    engine().input().InjectPointerDown(0, from);
    Frame();
    for (int i = 1; i <= 8; ++i) {
      engine().input().InjectPointerMove(0, from + (finger - from) * (static_cast<float>(i) / 8));
      Frame();
    }
    RunUntil([&] { return !held || !food || food->IsEatEnd(); }, 4);
    engine().input().InjectPointerUp(0, finger);
    Frame();
  };
  for (int tries = 0; tries < 40 && food && !food->IsEatEnd(); ++tries) {
    if (dynamic_cast<FoodType1*>(food.Get())) {
      Drag(ScreenPointOf(dish), finger, 0.1);
      RunFor(0.5);  // the mouth rests after a bite
    } else if (dynamic_cast<FoodType5*>(food.Get())) {
      hold(ScreenPointOf(dish), dish);
    } else if (dish->ChildCount() > 0) {
      hold(ScreenPointOf(dish->GetChild(0)), dish->GetChild(0));
    }
  }
  return food && food->IsEatEnd();
}
}  // namespace testing_support
