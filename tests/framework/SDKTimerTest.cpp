/*
 * Steps the test engine through time and checks when the static timer scheduler calls back, in
 * which order, and how many tasks stay active or pooled. Callbacks either record the engine's real
 * time or raise a counter. The scheduler's state is shared by the whole process, so the fixture
 * resets it before and after each test. Tasks end by running out, by being cleared through a tag,
 * a callback or an owner, or by the owner's death.
 */
#include <gtest/gtest.h>

#include "EngineTest.h"
#include "engine/Time.h"
#include "framework/SDKTimer.h"

using KorvoSDK::SDKTimer;
using testing_support::EngineTest;

namespace {

struct Calls {
  std::vector<double> at;  // real time of each call
  // The clock starts near zero with each test's engine, so the tests can compare these times with
  // plain seconds.
  void Hit() { at.push_back(engine::Time::realtimeSinceStartup()); }
};

class Owner : public engine::Component {
 public:
  int hits = 0;
  void Hit() { ++hits; }
};

int g_staticHits = 0;
void StaticHit() { ++g_staticHits; }

}  // namespace

class SDKTimerTest : public EngineTest {
 protected:
  SDKTimerTest() { SDKTimer::ResetForTests(); }
  ~SDKTimerTest() override {
    // Timers are cleared while the engine and the owners they refer to still exist; only then is
    // the engine torn down.
    SDKTimer::ResetForTests();
    engine_.reset();
  }
  engine::Action Record(Calls& c) {
    // A null owner ties the callback to no component. It holds c by reference, so no frame may run
    // with the timer active once c is gone.
    return engine::Action::Lambda<engine::Component>(nullptr, [&c] { c.Hit(); });
  }
  Owner* MakeOwner(const char* name) { return engine::GameObject::Create(name)->AddComponent<Owner>(); }
};

TEST_F(SDKTimerTest, TagsStartAt1001AndCountUp) {
  Calls c;
  // The exact number holds only because the fixture's reset also restarts the tag counter, which
  // timeouts and intervals share.
  EXPECT_EQ(SDKTimer::SetTimeout(1, Record(c)), 1001);
  EXPECT_EQ(SDKTimer::SetInterval(1, Record(c), false, 0), 1002);
}

TEST_F(SDKTimerTest, RepeatCountsAndImmediateCalls) {
  struct Case {
    bool immediately;
    std::int64_t count;
    int callsAtOnce;
    int callsAfter3500ms;
    bool activeAfter;
  };
  // A count of 0 repeats without end, and an immediate call uses up one of a limited count. So
  // {true, 0} runs at 0, 1, 2 and 3 s, four calls, while {true, 3} runs at 0, 1 and 2 s and is
  // done.
  for (auto k : std::vector<Case>{{false, 3, 0, 3, false},
                                  {true, 1, 1, 1, false},
                                  {true, 0, 1, 4, true},
                                  {false, 0, 0, 3, true},
                                  {true, 3, 1, 3, false}}) {
    // An endless case leaves an interval that refers to the previous round's Calls, so it must be
    // cleared before another frame runs.
    SDKTimer::ResetForTests();
    Calls c;
    int tag = SDKTimer::SetInterval(1, Record(c), k.immediately, k.count);
    EXPECT_EQ(static_cast<int>(c.at.size()), k.callsAtOnce) << k.immediately << " " << k.count;
    if (k.immediately && k.count == 1) {
      EXPECT_FALSE(SDKTimer::GetTimer(tag)) << "never scheduled";
    }
    // Stops midway between two calls, so the length of a frame cannot change the count.
    RunFor(3.5);
    EXPECT_EQ(static_cast<int>(c.at.size()), k.callsAfter3500ms) << k.immediately << " " << k.count;
    EXPECT_EQ(SDKTimer::ActiveCount() == 1, k.activeAfter);
  }
}

TEST_F(SDKTimerTest, ThreeCallsOneSecondApartThenPooled) {
  Calls c;
  SDKTimer::SetInterval(1, Record(c), false, 3);
  RunFor(5);
  ASSERT_EQ(c.at.size(), 3u);
  for (int i = 0; i < 3; ++i) EXPECT_NEAR(c.at[static_cast<std::size_t>(i)], i + 1, 0.05);
  EXPECT_EQ(SDKTimer::ActiveCount(), 0u);
  EXPECT_EQ(SDKTimer::PooledCount(), 1u);
  SDKTimer::SetTimeout(1, Record(c));
  EXPECT_EQ(SDKTimer::PooledCount(), 0u) << "the pooled task is reused";
}

TEST_F(SDKTimerTest, FocusPauseMovesDeadlines) {
  Calls due, scheduledDuringPause;
  RunFor(8);
  SDKTimer::SetTimeout(4, Record(due));  // due at 12
  RunFor(2);
  engine().SetFocus(false);  // 10
  RunFor(10);
  SDKTimer::SetTimeout(5, Record(scheduledDuringPause));  // at 20, while unfocused
  RunFor(20);
  engine().SetFocus(true);  // 40
  // Runs to 46, past both expected calls at 42 and 45.
  RunFor(6);
  ASSERT_EQ(due.at.size(), 1u);
  EXPECT_NEAR(due.at[0], 42, 0.05) << "resumes with the 2 s it had left";
  ASSERT_EQ(scheduledDuringPause.at.size(), 1u);
  // Set at 20 for 25, it was held up from 20 to 40: 25 + 20 = 45. Adding the whole 30 s pause
  // would give 55.
  EXPECT_NEAR(scheduledDuringPause.at[0], 45, 0.05) << "not shifted by the part of the pause before it existed";
}

TEST_F(SDKTimerTest, CallerLateCoalescesUntilItRuns) {
  Calls c;
  auto f = Record(c);
  SDKTimer::CallerLate(f);
  SDKTimer::CallerLate(f);
  SDKTimer::CallerLate(f);
  EXPECT_TRUE(c.at.empty());
  Frame();
  EXPECT_EQ(c.at.size(), 1u);
  // Once the queued call has run, the same action can be queued again.
  SDKTimer::CallerLate(f);
  Frame();
  EXPECT_EQ(c.at.size(), 2u);
}

TEST_F(SDKTimerTest, ClearingByTagCallbackAndOwnerClass) {
  auto* a = MakeOwner("a");
  auto* b = MakeOwner("b");
  SDKTimer::SetInterval(1, engine::Action::Bind(a, &Owner::Hit), false, 0);
  SDKTimer::SetInterval(1, engine::Action::Lambda(b, [b] { b->Hit(); }), false, 0);
  SDKTimer::SetInterval(1, engine::Action::Bind(&StaticHit), false, 0);
  int tag = SDKTimer::SetTimeout(1, engine::Action::Bind(&StaticHit));
  SDKTimer::ClearTimer(tag);
  // Four tasks less one: clearing by tag leaves the interval that shares the same free function.
  EXPECT_EQ(SDKTimer::ActiveCount(), 3u);
  SDKTimer::ClearTimer(a);  // the owner's class: b's lambda goes too, the free function stays
  EXPECT_EQ(SDKTimer::ActiveCount(), 1u);
  g_staticHits = 0;
  RunFor(1.1);
  EXPECT_EQ(g_staticHits, 1);
  // A newly bound action matches the one scheduled earlier, so callers need not keep the original
  // object.
  SDKTimer::ClearTimer(engine::Action::Bind(&StaticHit));
  EXPECT_EQ(SDKTimer::ActiveCount(), 0u);
  EXPECT_EQ(a->hits + b->hits, 0);
}

TEST_F(SDKTimerTest, TasksDueTogetherRunNewestFirst) {
  std::vector<int> order;
  SDKTimer::SetTimeout(1, engine::Action::Lambda<engine::Component>(nullptr, [&] { order.push_back(1); }));
  SDKTimer::SetTimeout(1, engine::Action::Lambda<engine::Component>(nullptr, [&] { order.push_back(2); }));
  RunFor(1.1);
  EXPECT_EQ(order, (std::vector<int>{2, 1}));
}

TEST_F(SDKTimerTest, CallbacksMayClearAnyTaskDuringTheWalk) {
  int selfCalls = 0, otherCalls = 0;
  int other =
      SDKTimer::SetInterval(1, engine::Action::Lambda<engine::Component>(nullptr, [&] { ++otherCalls; }), false, 0);
  int self = 0;
  // The callback reads self by reference, and the tag is stored only when SetInterval returns.
  // That works because the first call is not immediate.
  self = SDKTimer::SetInterval(1,
                               engine::Action::Lambda<engine::Component>(nullptr,
                                                                         [&] {
                                                                           ++selfCalls;
                                                                           SDKTimer::ClearTimer(self);
                                                                           SDKTimer::ClearTimer(other);
                                                                         }),
                               false, 0);
  RunFor(3.5);
  EXPECT_EQ(selfCalls, 1);
  // Tasks due together run newest first, so self, added later, runs before other and can still
  // cancel it.
  EXPECT_EQ(otherCalls, 0) << "cleared before its turn in the same walk";
  EXPECT_EQ(SDKTimer::ActiveCount(), 0u);
}

TEST_F(SDKTimerTest, ATimerWhoseOwnerDiedNeverFires) {
  auto* a = MakeOwner("a");
  SDKTimer::SetInterval(1, engine::Action::Bind(a, &Owner::Hit), false, 0);
  engine::Destroy(a->gameObject());
  RunFor(2.5);
  // The interval itself must be gone, not just silent. The check uses the count because the owner
  // can no longer be read.
  EXPECT_EQ(SDKTimer::ActiveCount(), 0u);
}

TEST_F(SDKTimerTest, AnOwnerDestroyedInsideItsOwnTimerCallbackIsNeverCalledAgain) {
  struct SelfDestroyer : engine::Component {
    int calls = 0;
    void Tick() {
      ++calls;
      engine::Destroy(gameObject());
      // Still inside the call: the object is dead but its memory is valid until the frame ends.
      if (!IsDestroyed()) ++calls;
    }
  };
  auto* s = engine::GameObject::Create("self")->AddComponent<SelfDestroyer>();
  // The handle turns false once its target is destroyed, so the test can check for that without
  // touching the object.
  engine::Handle<SelfDestroyer> handle(s);
  SDKTimer::SetInterval(0.5f, engine::Action::Bind(s, &SelfDestroyer::Tick), false, 0);
  RunFor(0.55);
  EXPECT_FALSE(handle);
  // Its memory is freed at the end of that frame: a further call would be a use after free,
  // which the sanitizer run reports.
  RunFor(2);
  EXPECT_EQ(SDKTimer::ActiveCount(), 0u) << "the dead owner's interval was dropped";
}
