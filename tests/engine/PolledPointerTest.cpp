// The primary pointer as game code polls it each frame (drags that follow the finger and
// drop on release), fed by the same injection the window and the tests use.
#include <gtest/gtest.h>

#include "EngineTest.h"
#include "engine/Input.h"

using namespace engine;

namespace {

using PolledPointerTest = testing_support::EngineTest;

// One frame's button flags and position, taken together so that a test checks a single moment.
struct Seen {
  bool down, held, up;
  Vector2 at;
};

// The braces fill Seen in field order, and three of the four values are bool, so a changed order
// would still compile and swap the flags.
Seen Poll() {
  return {Input::GetMouseButtonDown(0), Input::GetMouseButton(0), Input::GetMouseButtonUp(0), Input::mousePosition()};
}

TEST_F(PolledPointerTest, PressHoldMoveAndReleaseFrameByFrame) {
  auto& input = engine().input();
  input.InjectPointerDown(0, {100, 200});
  Frame();
  Seen s = Poll();
  EXPECT_TRUE(s.down && s.held && !s.up);
  input.InjectPointerMove(0, {150, 260});
  Frame();
  s = Poll();
  EXPECT_TRUE(!s.down && s.held && !s.up);
  EXPECT_EQ(s.at, (Vector2{150, 260})) << "the position follows while held";
  input.InjectPointerUp(0, {160, 270});
  Frame();
  s = Poll();
  EXPECT_TRUE(!s.down && !s.held && s.up);
  EXPECT_EQ(s.at, (Vector2{160, 270})) << "the release point";
  // Nothing is injected before this frame, so a release flag that lasted longer than one frame
  // would show here.
  Frame();
  s = Poll();
  EXPECT_TRUE(!s.down && !s.held && !s.up);
  EXPECT_FALSE(Input::GetMouseButton(1)) << "only button 0 is the pointer";
}

// Both events arrive ahead of one Frame(), so each edge is reported while held, the state they
// leave behind, is already false. Pointer id 3 still answers as button 0.
TEST_F(PolledPointerTest, ATapWithinOneFrameIsBothPressedAndReleased) {
  auto& input = engine().input();
  input.InjectPointerDown(3, {10, 10});
  input.InjectPointerUp(3, {10, 10});
  Frame();
  Seen s = Poll();
  EXPECT_TRUE(s.down && s.up && !s.held);
}

TEST_F(PolledPointerTest, TheFirstTouchIsThePointerWhateverElseTouches) {
  auto& input = engine().input();
  input.InjectPointerDown(7, {50, 50});
  Frame();
  input.InjectPointerDown(8, {500, 500});
  // Finger 8 moves to {520, 520} in this frame, but the position must stay at finger 7's {50, 50}.
  input.InjectPointerMove(8, {520, 520});
  Frame();
  Seen s = Poll();
  EXPECT_TRUE(s.held && !s.down);
  EXPECT_EQ(s.at, (Vector2{50, 50}));
  EXPECT_EQ(Input::touchCount(), 2);
  input.InjectPointerUp(8, {520, 520});
  Frame();
  EXPECT_TRUE(Input::GetMouseButton(0)) << "a second finger lifting is no release";
  EXPECT_FALSE(Input::GetMouseButtonUp(0));
}

}  // namespace
