// The lifetime rule: a destroyed object reads as null at once, gets no further callbacks,
// and its memory stays valid until the end of the frame.
#include <gtest/gtest.h>

#include "EngineTest.h"
#include "engine/Engine.h"
#include "engine/Routine.h"
#include "engine/Transform.h"

using namespace engine;
using testing_support::EngineTest;

namespace {

// Records calls in the order they happen. Tests compare the whole list where order matters and use
// Count, which matches the full text exactly, where only the number does.
struct Journal {
  std::vector<std::string> calls;
  void Add(const std::string& s) { calls.push_back(s); }
  int Count(const std::string& s) const { return static_cast<int>(std::count(calls.begin(), calls.end(), s)); }
};

// Writes an entry for each lifecycle callback. The journal is used without a null check, so it
// must be set before the first callback, and that is Awake.
class Probe : public Component {
 public:
  Journal* journal = nullptr;
  std::string tag = "probe";
  bool destroySelfInUpdate = false;

 protected:
  void Awake() override { journal->Add(tag + ".Awake"); }
  void OnEnable() override { journal->Add(tag + ".OnEnable"); }
  void Start() override { journal->Add(tag + ".Start"); }
  void Update() override {
    journal->Add(tag + ".Update");
    if (destroySelfInUpdate) {
      // Destroy runs OnDisable and OnDestroy before it returns, so their entries come ahead of the
      // one below. Reading tag afterwards is valid because the memory lasts until the end of the
      // frame.
      Destroy(gameObject());
      journal->Add(tag + (IsDestroyed() ? ".deadAfterDestroy" : ".aliveAfterDestroy"));
    }
  }
  void LateUpdate() override { journal->Add(tag + ".LateUpdate"); }
  void OnDisable() override { journal->Add(tag + ".OnDisable"); }
  void OnDestroy() override { journal->Add(tag + ".OnDestroy"); }
};

class RoutineHost : public Component {
 public:
  Journal* journal = nullptr;
  // The first "tick" is written as soon as the routine starts, and each resumption writes the next
  // one or destroys the host. With 2 frames that is a tick at the start, a tick at the first
  // resumption and the end at the second.
  Routine DestroyMyselfAfter(int frames) {
    for (int i = 0; i < frames; ++i) {
      journal->Add("tick");
      co_await WaitFrames{1};
    }
    Destroy(gameObject());
    journal->Add("after destroy");  // still running on valid memory this frame
    co_await WaitFrames{1};
    journal->Add("resumed after death");  // must never happen
  }
  Routine WaitSeconds(float s) {
    co_await WaitForSeconds{s};
    journal->Add("waited");
  }
};

}  // namespace

class LifetimeTest : public EngineTest {
 protected:
  // Members of this class are destroyed before those of the base class. Without the reset here,
  // the journal would be gone while the engine was still taking down its objects.
  ~LifetimeTest() override { engine_.reset(); }  // the probes write into the journal until then

  Probe* MakeProbe(const std::string& tag, GameObject* parent = nullptr) {
    // Built inactive so that the journal is in place before Awake.
    auto* go = GameObject::Create(tag, parent);
    go->SetActive(false);
    auto* p = go->AddComponent<Probe>();
    p->journal = &journal;
    p->tag = tag;
    go->SetActive(true);
    return p;
  }
  Journal journal;
};

TEST_F(LifetimeTest, LifecycleOrderAndStartBeforeFirstUpdateNotAtCreation) {
  // Awake runs inside AddComponent but needs the journal first: set it through a fresh object.
  auto* go = GameObject::Create("a");
  go->SetActive(false);
  auto* p = go->AddComponent<Probe>();
  p->journal = &journal;
  p->tag = "a";
  EXPECT_TRUE(journal.calls.empty()) << "an inactive object does not wake its components";
  go->SetActive(true);
  // Activation wakes and enables the component within the SetActive call, while Start waits for
  // the next frame.
  EXPECT_EQ(journal.calls, (std::vector<std::string>{"a.Awake", "a.OnEnable"}));
  Frame();
  EXPECT_EQ(journal.calls, (std::vector<std::string>{"a.Awake", "a.OnEnable", "a.Start", "a.Update", "a.LateUpdate"}));
}

TEST_F(LifetimeTest, DestroyMarksAtOnceRunsCallbacksAndFreesAtEndOfFrame) {
  auto* parent = MakeProbe("parent");
  auto* child = MakeProbe("child", parent->gameObject());
  // The handles are taken while both objects live. They must turn null by themselves, whereas the
  // raw child pointer below is still read on purpose.
  Handle<GameObject> hp(parent->gameObject());
  Handle<Probe> hc(child);
  Frame();
  journal.calls.clear();
  Destroy(parent->gameObject());
  EXPECT_FALSE(hp);
  EXPECT_FALSE(hc) << "children die with their parent";
  EXPECT_EQ(GameObject::FindGlobal("parent"), nullptr);
  EXPECT_EQ(journal.Count("parent.OnDisable"), 1);
  EXPECT_EQ(journal.Count("child.OnDestroy"), 1);
  // Allowed because no frame has been stepped since Destroy; after the next one this pointer must
  // not be used.
  EXPECT_EQ(child->gameObject()->name(), "child") << "memory is valid until the end of the frame";
  journal.calls.clear();
  // OnDisable and OnDestroy have already run, so freeing the memory at the end of the frame must
  // not call anything a second time.
  Frames(2);
  EXPECT_TRUE(journal.calls.empty());
}

TEST_F(LifetimeTest, DestroyInsideOwnUpdateStopsLaterCallbacksOfTheFrame) {
  auto* p = MakeProbe("self");
  // Gets Start out of the way, so the frame under test begins with Update.
  Frame();
  journal.calls.clear();
  p->destroySelfInUpdate = true;
  Frame();
  // No LateUpdate follows, although the object was alive when the frame began.
  EXPECT_EQ(journal.calls,
            (std::vector<std::string>{"self.Update", "self.OnDisable", "self.OnDestroy", "self.deadAfterDestroy"}));
}

TEST_F(LifetimeTest, RoutineThatDestroysItsHostIsNeverResumedAgain) {
  auto* host = GameObject::Create("host")->AddComponent<RoutineHost>();
  host->journal = &journal;
  host->StartRoutine(host->DestroyMyselfAfter(2));
  Frames(5);
  EXPECT_EQ(journal.calls, (std::vector<std::string>{"tick", "tick", "after destroy"}));
  // The routine was suspended on its last wait when the host died. It has to be dropped and not
  // merely skipped, or it would still be counted.
  EXPECT_EQ(engine().RoutineCount(), 0u);
}

TEST_F(LifetimeTest, RoutinesStopWhenTheHostDeactivatesOrDies) {
  auto* host = GameObject::Create("host")->AddComponent<RoutineHost>();
  host->journal = &journal;
  host->StartRoutine(host->WaitSeconds(0.5f));
  host->gameObject()->SetActive(false);
  // Twice the wait, so a routine that was only paused or still running would have written its
  // entry by now.
  RunFor(1);
  EXPECT_EQ(journal.Count("waited"), 0);
  host->gameObject()->SetActive(true);
  // Activating the host does not bring the old routine back, so a new one is started. Looking at
  // 0.4 s and 0.6 s brackets its wait of 0.5 s, and a count of exactly one also shows that the
  // first never resumed.
  host->StartRoutine(host->WaitSeconds(0.5f));
  RunFor(0.4);
  EXPECT_EQ(journal.Count("waited"), 0);
  RunFor(0.2);
  EXPECT_EQ(journal.Count("waited"), 1);
}

TEST_F(LifetimeTest, HandleOfReusedSlotStaysNull) {
  Handle<GameObject> old(GameObject::Create("old"));
  Destroy(old.Get());
  // The slot is released at the end of the frame. The fifty objects created next give it every
  // chance to be taken again while the old handle still points at it.
  Frame();
  for (int i = 0; i < 50; ++i) GameObject::Create("new" + std::to_string(i));
  EXPECT_FALSE(old) << "a new object in the same slot has a new generation";
}

TEST_F(LifetimeTest, ExceptionInACallbackEndsThatCallbackOnly) {
  struct Thrower : Component {
    int updates = 0;
    void Update() override {
      ++updates;
      throw std::runtime_error("boom");
    }
  };
  auto* t = GameObject::Create("t")->AddComponent<Thrower>();
  auto* p = MakeProbe("after");
  Frames(2);
  // Two updates in two frames: a component that throws is called again in the next frame, and the
  // probe beside it misses no update.
  EXPECT_EQ(t->updates, 2);
  EXPECT_EQ(journal.Count("after.Update"), 2);
  EXPECT_TRUE(log_.Contains(LogLevel::Exception, "boom"));
  (void)p;
}

TEST_F(LifetimeTest, DelayedDestroyUsesGameTime) {
  auto* p = MakeProbe("later");
  Handle<Probe> h(p);
  // The checks at 0.4 s and 0.6 s lie on either side of the delay. They go through the handle,
  // because the raw pointer is no longer valid once the object has been freed.
  Destroy(p->gameObject(), 0.5f);
  RunFor(0.4);
  EXPECT_TRUE(h);
  RunFor(0.2);
  EXPECT_FALSE(h);
}
