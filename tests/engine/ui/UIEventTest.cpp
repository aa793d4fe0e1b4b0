// Widget events call their listeners in place: what a listener adds or removes while the
// event runs takes effect from the next Invoke, and a dead owner's listener is dropped.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "EngineTest.h"
#include "engine/GameObject.h"
#include "engine/ui/UIEvent.h"

using namespace engine;

namespace {

class UIEventTest : public testing_support::EngineTest {
 protected:
  UIEvent<int> event;
  std::vector<std::string> calls;
  void Note(const std::string& who, int v) { calls.push_back(who + std::to_string(v)); }
};

TEST_F(UIEventTest, ChangesMadeWhileRunningCountFromTheNextInvoke) {
  auto a = UIEvent<int>::Listener::Lambda<Component>(nullptr, [this](int v) { Note("a", v); });
  event.AddListener(a);
  event.AddLambda<Component>(nullptr, [this, a](int v) {
    Note("b", v);
    if (v == 1) {
      event.RemoveListener(a);  // "a" already ran; it is gone from the next call on
      event.AddLambda<Component>(nullptr, [this](int w) { Note("c", w); });
    }
  });
  event.Invoke(1);
  event.Invoke(2);
  EXPECT_EQ(calls, (std::vector<std::string>{"a1", "b1", "b2", "c2"}));
}

TEST_F(UIEventTest, ClearingWhileRunningKeepsWhatWasAddedAfterIt) {
  event.AddLambda<Component>(nullptr, [this](int v) {
    Note("x", v);
    if (v != 1) return;
    event.RemoveAllListeners();
    event.AddLambda<Component>(nullptr, [this](int w) { Note("y", w); });
  });
  event.AddLambda<Component>(nullptr, [this](int v) { Note("z", v); });
  event.Invoke(1);  // "z" still runs this time
  event.Invoke(2);
  EXPECT_EQ(calls, (std::vector<std::string>{"x1", "z1", "y2"}));
  EXPECT_EQ(event.GetListenerCount(), 1);
}

TEST_F(UIEventTest, NestedInvokesAndDeadOwners) {
  auto* owner = GameObject::Create("owner");
  event.AddLambda(owner, [this](int v) { Note("owned", v); });
  event.AddLambda<Component>(nullptr, [this](int v) {
    Note("outer", v);
    if (v == 1) event.Invoke(10);
  });
  event.Invoke(1);
  EXPECT_EQ(calls, (std::vector<std::string>{"owned1", "outer1", "owned10", "outer10"}));
  calls.clear();
  Destroy(owner);
  event.Invoke(2);
  EXPECT_EQ(calls, (std::vector<std::string>{"outer2"}));
  EXPECT_EQ(event.GetListenerCount(), 1);
}

}  // namespace
