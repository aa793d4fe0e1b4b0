#pragma once
// The game booted to its main screen for a returning player, from which the eating modes are
// opened through the real buttons; helpers to tap, drag and wait on the engine clock, and
// to read what reached the disk: the save file and the analytics log.
#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "../StreamRoomFixture.h"
#include "engine/GameObject.h"
#include "engine/Math.h"

namespace testing_support {

class ModesTest : public StreamRoomTest {
 protected:
  // A player with streams behind them, at `level` with `money` coins, on the main screen.
  void LaunchPlayer(int level, int money);
  // The object at `path` below the layout of the open panel `panel`, or null.
  engine::GameObject* In(const std::string& panel, const std::string& path) const;
  void TapIn(const std::string& panel, const std::string& path);
  // Frames until `done` holds; false when `seconds` passed first.
  bool RunUntil(const std::function<bool()>& done, double seconds);
  bool WaitForPanel(const std::string& panel, double seconds = 3);

  // A press on `from`, moved in frames to `to`, held `hold` seconds, released there.
  void Drag(engine::Vector2 from, engine::Vector2 to, double hold = 0.1, int steps = 8);

  static int Money();

  // Feeds a dish to the mouth of the open eating scene `panel` by touch, whatever its eat
  // behaviour, until it is used up; false when it never was.
  bool EatDish(engine::GameObject* dish, const std::string& panel);
};

}  // namespace testing_support
