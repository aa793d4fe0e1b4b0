/*
 * Steps the engine by hand with chosen time spans and looks at what each frame does. The tests pin
 * the order of phases within a frame, how real time becomes game time and fixed steps, and when
 * posted work runs. They also cover how focus changes and pointer input reach components and the
 * polled state, much of which takes effect only when the next frame is stepped.
 */
#include <gtest/gtest.h>

#include <thread>

#include "EngineTest.h"
#include "engine/Engine.h"
#include "engine/Time.h"

using namespace engine;
using testing_support::EngineTest;

namespace {
// Phases writes here without a null check, so it must point to a live vector whenever a frame is
// stepped. The test sets it before the first step and clears it after the last.
std::vector<std::string>* g_order = nullptr;

// Each Update starts a new routine, which runs at once up to its first wait. That is why
// "routine-start" directly follows "update", and "routine-resume" shows where in a frame waiting
// routines continue.
class Phases : public Component {
 protected:
  void FixedUpdate() override { g_order->push_back("fixed"); }
  void Update() override {
    g_order->push_back("update");
    StartRoutine(Next());
  }
  void LateUpdate() override { g_order->push_back("late"); }
  Routine Next() {
    g_order->push_back("routine-start");
    co_await WaitFrames{1};
    g_order->push_back("routine-resume");
  }
};
}  // namespace

class FrameLoopTest : public EngineTest {};

TEST_F(FrameLoopTest, PhasesRunInTheDocumentedOrder) {
  std::vector<std::string> order;
  g_order = &order;
  GameObject::Create("p")->AddComponent<Phases>();
  engine().mainThread().Post([&] { order.push_back("queue"); });
  engine().Step(0.02);
  engine().Step(0.02);
  g_order = nullptr;
  // Each step of 0.02 s yields one fixed step. In the second frame the routine from the first
  // resumes after Update and before LateUpdate; the one started in that frame is still waiting
  // when the test ends. The posted call runs once, ahead of everything else.
  std::vector<std::string> expected = {"queue", "fixed",  "update",        "routine-start",  "late",
                                       "fixed", "update", "routine-start", "routine-resume", "late"};
  EXPECT_EQ(order, expected);
}

TEST_F(FrameLoopTest, ClocksScaleCapAndCount) {
  engine().SetTimeScale(0.5f);
  engine().Step(0.1);
  // Half speed turns 0.1 s into 0.05 s of game time, while the unscaled value stays 0.1 s.
  EXPECT_FLOAT_EQ(Time::deltaTime(), 0.05f);
  EXPECT_FLOAT_EQ(Time::unscaledDeltaTime(), 0.1f);
  engine().Step(2.0);  // a hitch: game time advances at most a third of a second
  EXPECT_FLOAT_EQ(Time::unscaledDeltaTime(), 1.0f / 3.0f);
  // 0.1 + 2.0 = 2.1: the hitch counts in full here, although the frame delta was cut to a third of
  // a second.
  EXPECT_NEAR(Time::realtimeSinceStartup(), 2.1, 1e-9) << "real time ignores scale and the cap";
  EXPECT_EQ(Time::frameCount(), 2);
  EXPECT_EQ(Time::targetFrameRate(), 60);
}

TEST_F(FrameLoopTest, FixedStepsAccumulateAtTwoHundredthsOfGameTime) {
  struct Counter : Component {
    int n = 0;
    void FixedUpdate() override { ++n; }
  };
  auto* c = GameObject::Create("c")->AddComponent<Counter>();
  // 0.01 s is less than one fixed step of 0.02 s, so nothing runs, but the time is carried over to
  // the next frame.
  engine().Step(0.01);
  EXPECT_EQ(c->n, 0);
  engine().Step(0.05);  // 0.06 in total: three steps
  EXPECT_EQ(c->n, 3);
}

TEST_F(FrameLoopTest, MainThreadQueueTakesPostsFromOtherThreads) {
  int ran = 0;
  std::thread worker([&] {
    // The plain int needs no lock: the worker only queues the calls, and they all run on the main
    // thread in the Frame below.
    for (int i = 0; i < 100; ++i) MainThread::Post([&] { ++ran; });
  });
  worker.join();
  EXPECT_EQ(ran, 0) << "nothing runs off the main thread";
  Frame();
  EXPECT_EQ(ran, 100);
}

struct FocusWatch : Component {
  std::vector<bool> seen;
  void OnApplicationFocus(bool f) override { seen.push_back(f); }
};
struct FocusSystem : EngineSystem {
  std::vector<bool> seen;
  void OnFocusChanged(bool f) override { seen.push_back(f); }
};

TEST_F(FrameLoopTest, FocusGainedIsReportedOnceAtTheEndOfTheFirstFrame) {
  auto* w = GameObject::Create("w")->AddComponent<FocusWatch>();
  auto& system = engine().System<FocusSystem>();
  EXPECT_TRUE(w->seen.empty()) << "nothing before the first frame";
  Frame();
  EXPECT_EQ(w->seen, (std::vector<bool>{true}));
  EXPECT_EQ(system.seen, (std::vector<bool>{true}));
  Frames(5);
  EXPECT_EQ(w->seen, (std::vector<bool>{true})) << "once";
}

TEST_F(FrameLoopTest, FocusChangedBeforeTheFirstFrameEndsIsNotReportedAgain) {
  auto* w = GameObject::Create("w")->AddComponent<FocusWatch>();
  // A change made before the first frame ends takes the place of the automatic "gained" report, so
  // the list starts with false and holds no true.
  engine().SetFocus(false);
  Frames(2);
  EXPECT_EQ(w->seen, (std::vector<bool>{false}));
  engine().SetFocus(true);
  Frames(2);
  EXPECT_EQ(w->seen, (std::vector<bool>{false, true}));
}

TEST_F(FrameLoopTest, QuitGoesThroughFocusLoss) {
  auto* w = GameObject::Create("w")->AddComponent<FocusWatch>();
  // The first frame delivers the "gained" report, so the false that Quit adds can be told apart as
  // a real loss of focus.
  Frame();
  engine().Quit();
  EXPECT_EQ(w->seen, (std::vector<bool>{true, false}));
  EXPECT_TRUE(engine().quitRequested());
}

TEST_F(FrameLoopTest, PointerDownUpAndMultiTouchOff) {
  auto& input = engine().input();
  input.SetMultiTouchEnabled(false);
  input.InjectPointerDown(0, {10, 20});
  input.InjectPointerDown(1, {30, 40});  // ignored: only the first touch counts
  Frame();
  EXPECT_TRUE(Input::GetMouseButtonDown(0));
  EXPECT_EQ(Input::touchCount(), 1);
  EXPECT_EQ(Input::mousePosition(), (Vector2{10, 20}));
  // With no new input, this frame ends the "pressed just now" state but not the held one. Button
  // down and up each mark a single frame; GetMouseButton covers the time between.
  Frame();
  EXPECT_FALSE(Input::GetMouseButtonDown(0));
  EXPECT_TRUE(Input::GetMouseButton(0));
  input.InjectPointerUp(0, {12, 22});
  Frame();
  EXPECT_TRUE(Input::GetMouseButtonUp(0));
  EXPECT_FALSE(Input::GetMouseButton(0));
}
