/*
 * Pins down how the event centre stores and calls listeners. Listeners are kept in a chain for
 * each key, the first one added fixes the signature, and a broadcast calls the chain as it stood
 * at the start. The tests add, remove and destroy listeners, some of them in the middle of a
 * broadcast, and read back what each one heard. The event centre's state is static and outlives a
 * test, so the fixture clears it on both sides.
 */
#include <gtest/gtest.h>

#include "EngineTest.h"
#include "engine/Engine.h"
#include "framework/EventCenter.h"
#include "framework/FrameEventType.h"
#include "game/progression/GameEvent.h"

using namespace KorvoSDK;
using testing_support::EngineTest;

namespace {

// Notes each call in order, so a test can check both how often and with what it was called. It is
// a component because a listener's life is tied to its owner object.
class Listener : public engine::Component {
 public:
  std::vector<std::string> heard;
  int lastInt = 0;
  // When set, the plain handler unregisters itself while the broadcast that called it is still
  // running.
  bool removeSelf = false;
  void OnPlain() {
    heard.push_back("plain");
    if (removeSelf) EventCenter::RemoveListener(GameEvent::OnTeaShakeEnd, this, &Listener::OnPlain);
  }
  void OnInt(int v) {
    heard.push_back("int");
    lastInt = v;
  }
  void OnText(const std::string& s) { heard.push_back("text:" + s); }
};

}  // namespace

// Clears before a test in case something else left listeners behind, and after it so that none
// stay registered for objects of a finished test. The clearing in the destructor runs before the
// base fixture's own destructor.
class EventCenterTest : public EngineTest {
 protected:
  EventCenterTest() { EventCenter::Clear(); }
  ~EventCenterTest() override { EventCenter::Clear(); }
  Listener* Make(const char* name = "l") { return engine::GameObject::Create(name)->AddComponent<Listener>(); }
};

// A key with no listeners has no signature to compare with, so any arguments are accepted.
TEST_F(EventCenterTest, BroadcastWithoutListenersIsSilent) {
  EXPECT_NO_THROW(EventCenter::Broadcast(GameEvent::OnMoneyChange));
  EXPECT_NO_THROW(EventCenter::Broadcast(GameEvent::OnTeaDrinkEnd, 3));
}

// The key is the enum type together with the value. With the value alone, the second enum's event
// would reach this listener.
TEST_F(EventCenterTest, KeysOfDifferentEnumsWithTheSameValueAreApart) {
  auto* l = Make();
  EventCenter::AddListener(GameEvent::OnTeaCreateComplete, l, &Listener::OnPlain);  // value 3
  EventCenter::Broadcast(FrameEventType::FrameWorkLanuch);                          // value 3 too
  EXPECT_TRUE(l->heard.empty());
  EventCenter::Broadcast(GameEvent::OnTeaCreateComplete);
  EXPECT_EQ(l->heard.size(), 1u);
}

// Tries a wrong signature in all three operations. Each must throw its exact message before
// touching the chain, which the counts at the end confirm.
TEST_F(EventCenterTest, SignatureMismatchesRaiseTheirTextsAndChangeNothing) {
  auto* l = Make();
  EventCenter::AddListener(GameEvent::OnTeaShakeEnd, l, &Listener::OnPlain);
  try {
    EventCenter::AddListener(GameEvent::OnTeaShakeEnd, l, &Listener::OnInt);
    // Reached only if nothing was thrown, so a missing exception fails the test and does not slip
    // through.
    FAIL();
  } catch (const EventCenterError& e) {
    EXPECT_STREQ(
        e.what(),
        "尝试为事件OnTeaShakeEnd添加不同类型的委托，当前事件所对应委托是Callback，要添加的委托类型为Callback<int>");
  }
  try {
    // The listener takes no arguments, so passing a float is a mismatch.
    EventCenter::Broadcast(GameEvent::OnTeaShakeEnd, 1.5f);
    FAIL();
  } catch (const EventCenterError& e) {
    EXPECT_STREQ(e.what(), "广播事件错误：事件OnTeaShakeEnd对应的委托有不同类型");
  }
  try {
    EventCenter::RemoveListener(GameEvent::OnTeaShakeEnd, l, &Listener::OnInt);
    FAIL();
  } catch (const EventCenterError& e) {
    EXPECT_STREQ(e.what(),
                 "移除监听错误：尝试为事件OnTeaShakeEnd移除不同类型的委托，当前委托类型为Callback，要移除的委托类型为Ca"
                 "llback<int>");
  }
  EXPECT_TRUE(l->heard.empty()) << "no listener ran on the mismatched broadcast";
  EXPECT_EQ(EventCenter::ListenerCount(GameEvent::OnTeaShakeEnd), 1);
  EventCenter::Broadcast(GameEvent::OnTeaShakeEnd);
  EXPECT_EQ(l->heard.size(), 1u);
}

// The key disappears with its last listener and the fixed signature goes with it. Were an empty
// chain kept, the last line would throw.
TEST_F(EventCenterTest, RemovingTheLastListenerFreesTheKeyForAnotherSignature) {
  auto* l = Make();
  EventCenter::AddListener(GameEvent::OnGetExp, l, &Listener::OnPlain);
  EventCenter::RemoveListener(GameEvent::OnGetExp, l, &Listener::OnPlain);
  EXPECT_FALSE(EventCenter::HasKey(GameEvent::OnGetExp));
  EXPECT_NO_THROW(EventCenter::AddListener(GameEvent::OnGetExp, l, &Listener::OnInt));
}

// Unlike a wrong signature, an unknown key is not an error: it is logged at info level, and the
// failed removal does not create the key.
TEST_F(EventCenterTest, RemovingFromAnUnusedKeyOnlyLogs) {
  auto* l = Make();
  EventCenter::RemoveListener(GameEvent::OnLvUp, l, &Listener::OnPlain);
  EXPECT_TRUE(log_.Contains(engine::LogLevel::Info, "移除监听错误：没有事件码OnLvUp"));
  EXPECT_FALSE(EventCenter::HasKey(GameEvent::OnLvUp));
}

// Adding the same handler twice makes two entries, and a removal takes out one. The counts run 2
// after the first broadcast, then 2 + 1 = 3.
TEST_F(EventCenterTest, DuplicatesRunPerEntryAndOneRemovalLeavesOne) {
  auto* l = Make();
  EventCenter::AddListener(GameEvent::OnTeaDrinkEnd, l, &Listener::OnInt);
  EventCenter::AddListener(GameEvent::OnTeaDrinkEnd, l, &Listener::OnInt);
  EventCenter::Broadcast(GameEvent::OnTeaDrinkEnd, 7);
  EXPECT_EQ(l->heard.size(), 2u);
  EXPECT_EQ(l->lastInt, 7);
  EventCenter::RemoveListener(GameEvent::OnTeaDrinkEnd, l, &Listener::OnInt);
  EventCenter::Broadcast(GameEvent::OnTeaDrinkEnd, 8);
  EXPECT_EQ(l->heard.size(), 3u);
}

TEST_F(EventCenterTest, BroadcastUsesTheChainAsItStoodWhenItBegan) {
  auto* self = Make("self");
  auto* late = Make("late");
  self->removeSelf = true;
  EventCenter::AddListener(GameEvent::OnTeaShakeEnd, self, &Listener::OnPlain);
  // A listener that adds another during the broadcast: the new one waits for the next.
  auto adder = engine::Delegate<>::Lambda(
      late, [late] { EventCenter::AddListener(GameEvent::OnTeaShakeEnd, late, &Listener::OnPlain); });
  EventCenter::AddListener(GameEvent::OnTeaShakeEnd, adder);
  EventCenter::Broadcast(GameEvent::OnTeaShakeEnd);
  EXPECT_EQ(self->heard.size(), 1u) << "removing itself still completes this broadcast";
  EXPECT_TRUE(late->heard.empty());
  // Without this the lambda would run again and register the late listener a second time.
  EventCenter::RemoveListener(GameEvent::OnTeaShakeEnd, adder);
  EventCenter::Broadcast(GameEvent::OnTeaShakeEnd);
  EXPECT_EQ(self->heard.size(), 1u) << "gone for the next broadcast";
  EXPECT_EQ(late->heard.size(), 1u);
}

// The remover is registered first, so it runs before the listener it takes out. That listener is
// still called, because removal affects only later broadcasts.
TEST_F(EventCenterTest, AListenerRemovedByAnotherDuringABroadcastIsStillCalledByIt) {
  auto* remover = Make("remover");
  auto* removed = Make("removed");
  auto remove = engine::Delegate<>::Lambda(
      remover, [removed] { EventCenter::RemoveListener(GameEvent::OnTeaShakeEnd, removed, &Listener::OnPlain); });
  EventCenter::AddListener(GameEvent::OnTeaShakeEnd, remove);
  EventCenter::AddListener(GameEvent::OnTeaShakeEnd, removed, &Listener::OnPlain);
  EventCenter::Broadcast(GameEvent::OnTeaShakeEnd);
  EXPECT_EQ(removed->heard.size(), 1u) << "the chain as it stood when the broadcast began";
  EXPECT_EQ(EventCenter::ListenerCount(GameEvent::OnTeaShakeEnd), 1);
  // The remover runs again here and finds nothing to remove, which must not throw.
  EventCenter::Broadcast(GameEvent::OnTeaShakeEnd);
  EXPECT_EQ(removed->heard.size(), 1u) << "gone for the next broadcast";
}

// Destruction differs from removal: a destroyed owner's listener is skipped even within the
// running broadcast, since its handler would act on a dead object.
TEST_F(EventCenterTest, ListenerWhoseOwnerDiedMidBroadcastIsSkippedAndDropped) {
  auto* killer = Make("killer");
  auto* victim = Make("victim");
  auto kill = engine::Delegate<>::Lambda(killer, [victim] { engine::Destroy(victim->gameObject()); });
  EventCenter::AddListener(GameEvent::OnTeaShakeEnd, kill);
  EventCenter::AddListener(GameEvent::OnTeaShakeEnd, victim, &Listener::OnPlain);
  EventCenter::Broadcast(GameEvent::OnTeaShakeEnd);
  EXPECT_TRUE(victim->heard.empty()) << "memory is still valid; the call would have been into a dead object";
  // The entry is checked after a frame has passed; only the killer's own is left by then.
  Frame();
  EXPECT_EQ(EventCenter::ListenerCount(GameEvent::OnTeaShakeEnd), 1);
}

TEST_F(EventCenterTest, StringArgumentsAndTheCheckedGameEventForm) {
  auto* l = Make();
  EventCenter::AddListener(GameEvent::OnPlayerPlayAnim, engine::Delegate<std::string, bool>::Lambda(
                                                            l, [l](const std::string& s, bool) { l->OnText(s); }));
  // This form takes the event as a template argument and accepts a string literal for the text
  // parameter. The plain form below is given a std::string, matching the listener's signature.
  SendGameEvent<GameEvent::OnPlayerPlayAnim>("open_mouth", true);
  EventCenter::Broadcast(GameEvent::OnPlayerPlayAnim, std::string("eat"), false);
  EXPECT_EQ(l->heard, (std::vector<std::string>{"text:open_mouth", "text:eat"}));
}

// The exception leaves the broadcast with its own type, unwrapped, and listeners later in the
// chain are not called. A handler that must not block the others has to catch its own errors.
TEST_F(EventCenterTest, ListenerErrorStopsTheBroadcastAndReachesTheBroadcaster) {
  auto* a = Make("a");
  auto* b = Make("b");
  EventCenter::AddListener(GameEvent::OnGetDraw,
                           engine::Delegate<>::Lambda(a, [] { throw std::runtime_error("listener failed"); }));
  EventCenter::AddListener(GameEvent::OnGetDraw, b, &Listener::OnPlain);
  EXPECT_THROW(EventCenter::Broadcast(GameEvent::OnGetDraw), std::runtime_error);
  EXPECT_TRUE(b->heard.empty());
}
