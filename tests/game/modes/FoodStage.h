#pragma once
// A streamer's mouth and a desk on a canvas of their own, with the shipped tables and dish
// templates: what the eat behaviours need, without a screen around them. The events the
// dishes send are recorded.
#include <string>
#include <vector>

#include "../PlayerStateFixture.h"
#include "engine/GameObject.h"
#include "engine/Math.h"

namespace testing_support {

class FoodStageTest : public PlayerStateTest {
 protected:
  // The mouth zone and the mouth, in world units (the screen's centre is the origin).
  static constexpr engine::Vector2 kMouth{0, 500};
  static constexpr float kFrame = 1.0f / 60.0f;

  FoodStageTest();
  ~FoodStageTest() override;

  // The dish template Food{id} on the desk at `x`, started.
  engine::GameObject* PlaceDish(int id, float x = 0);
  static engine::Vector2 ScreenOf(const engine::GameObject* object);
  static engine::Vector2 ScreenOf(engine::Vector2 world) { return {world.x + 540, world.y + 960}; }

  // A press at `from`, moved in steps until the dragged thing (floating 200 above the finger)
  // is over the mouth, held there `holdSeconds`, released.
  void DragToMouth(engine::Vector2 from, float holdSeconds = 0.1f);
  // A press at `from`, moved to `to`, released there.
  void DragTo(engine::Vector2 from, engine::Vector2 to);
  void Press(engine::Vector2 at);
  void MoveTo(engine::Vector2 at);
  void Release(engine::Vector2 at);
  // The finger's screen point that holds a dragged thing over the mouth.
  static engine::Vector2 FingerAtMouth() { return ScreenOf(kMouth) - engine::Vector2{0, 200}; }

  // The sprite a dish or piece shows (its asset path's file name, "" without one).
  static std::string Picture(const engine::GameObject* object);

  engine::GameObject* canvas_ = nullptr;
  engine::GameObject* desk_ = nullptr;
  engine::GameObject* zone_ = nullptr;
  engine::GameObject* mouth_ = nullptr;
  std::vector<int> bites_;
  int eatEnds_ = 0;
  int openMouths_ = 0;
  std::vector<std::pair<int, bool>> pkBites_;
};

}  // namespace testing_support
