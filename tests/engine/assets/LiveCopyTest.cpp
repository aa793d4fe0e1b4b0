/*
 * Checks that copying a live object tree with Instantiate gives a tree that stands on its own.
 * MakeFilledCup builds a cup and changes it after creation; the first test copies it and compares
 * the copy with the source, node by node and field by field. The other tests cover placement, a
 * copy put under its own source, and a component type the registry does not know. Registration has
 * to come before any copy of a TestCup, so the fixture's constructor does it.
 */
#include <gtest/gtest.h>

#include "EngineTest.h"
#include "TestComponents.h"
#include "engine/Instantiate.h"
#include "engine/Transform.h"

using namespace engine;
using testing_support::Marker;
using testing_support::TestCup;

namespace {

class LiveCopyTest : public testing_support::EngineTest {
 protected:
  // gtest builds a new fixture for each test, so this runs before each test body.
  LiveCopyTest() { testing_support::RegisterTestComponents(); }
};

// A filled cup as a workshop leaves it: changed at run time after it was built.
GameObject* MakeFilledCup(GameObject* outside) {
  GameObject* cup = GameObject::Create("Cup", nullptr, true);
  cup->rectTransform()->SetSizeDelta({300, 400});
  cup->rectTransform()->SetAnchoredPosition({12, 34});
  cup->SetLayer(5);
  GameObject* add = GameObject::Create("addNode", cup, true);
  GameObject* pearl = GameObject::Create("pearl", add, true);
  pearl->AddComponent<Marker>()->value = 42;
  GameObject* lid = GameObject::Create("lid", cup, true);
  lid->SetActive(false);
  auto* c = cup->AddComponent<TestCup>();
  c->addNode = add;
  c->marker = pearl->GetComponent<Marker>();
  // One slot points to a deep child, one outside the cup and one to an inactive child, so a copy
  // must redirect the first and last and leave the middle one alone.
  c->slots = {Handle<GameObject>(pearl), Handle<GameObject>(outside), Handle<GameObject>(lid)};
  c->speed = 3;
  c->label = "milk tea";
  // poured is not registered as a field; it reaches a copy only through the OnCopy hook.
  c->poured = 9;
  c->SetEnabled(false);
  return cup;
}

TEST_F(LiveCopyTest, CopyLooksLikeItsOriginalAndPointsIntoItself) {
  GameObject* desk = GameObject::Create("Desk", nullptr, true);
  GameObject* outside = GameObject::Create("Streamer");
  GameObject* original = MakeFilledCup(outside);

  // With false the local placement is taken over as it is, so the anchored position is still (12,
  // 34) under the desk.
  GameObject* copy = Instantiate(*original, desk, false);
  ASSERT_NE(copy, original);
  EXPECT_EQ(copy->parent(), desk);
  EXPECT_EQ(copy->name(), "Cup");
  EXPECT_EQ(copy->layer(), 5);
  EXPECT_EQ(copy->rectTransform()->sizeDelta(), (Vector2{300, 400}));
  EXPECT_EQ(copy->rectTransform()->anchoredPosition(), (Vector2{12, 34}));
  EXPECT_FALSE(copy->Find("lid")->activeSelf());

  auto* c = copy->GetComponent<TestCup>();
  auto* o = original->GetComponent<TestCup>();
  ASSERT_NE(c, o);
  EXPECT_FALSE(c->enabled());
  EXPECT_EQ(c->addNode.Get(), copy->Find("addNode"));
  EXPECT_EQ(c->marker.Get(), copy->Find("addNode/pearl")->GetComponent<Marker>());
  EXPECT_EQ(c->marker->value, 42);
  EXPECT_EQ(c->slots[0].Get(), copy->Find("addNode/pearl"));
  EXPECT_EQ(c->slots[1].Get(), outside) << "references out of the subtree stay";
  EXPECT_EQ(c->slots[2].Get(), copy->Find("lid"));
  EXPECT_EQ(c->speed, 3);
  EXPECT_EQ(c->label, "milk tea");
  EXPECT_EQ(c->poured, 9) << "the copy hook carries run-time state";
  // This flag is neither a registered field nor set by the copy hook, so true can only come from
  // the copy's own Awake finding addNode already filled.
  EXPECT_TRUE(c->sawAddNodeOnAwake) << "references are set before the copy wakes";
  // The original is untouched.
  EXPECT_EQ(o->addNode.Get(), original->Find("addNode"));
}

TEST_F(LiveCopyTest, WorldPlacementKeptOrAtAPosition) {
  GameObject* original = GameObject::Create("Pizza");
  original->transform()->SetLocalPosition({50, 60, 0});
  GameObject* parent = GameObject::Create("Photo");
  parent->transform()->SetLocalPosition({10, 10, 0});

  // With true the world position is kept: 50 in the world under a parent at 10 gives a local x of
  // 50 - 10 = 40.
  GameObject* kept = Instantiate(*original, parent, true);
  EXPECT_TRUE(Approximately(kept->transform()->position().x, 50));
  EXPECT_TRUE(Approximately(kept->transform()->localPosition().x, 40));

  // With false the local x stays 50, whatever the parent's own position.
  GameObject* local = Instantiate(*original, parent, false);
  EXPECT_TRUE(Approximately(local->transform()->localPosition().x, 50));

  GameObject* placed = Instantiate(*original, Vector3{-5, 7, 0}, 45);
  EXPECT_EQ(placed->parent(), nullptr);
  EXPECT_TRUE(Approximately(placed->transform()->position().y, 7));
  EXPECT_TRUE(Approximately(placed->transform()->eulerZ(), 45));
}

TEST_F(LiveCopyTest, CopyUnderItsOwnOriginalDoesNotCopyItself) {
  GameObject* original = GameObject::Create("Box");
  GameObject::Create("inner", original);
  // The new parent is also the source, so the copy joins the child list that is being copied. The
  // copy must hold only "inner", hence one child.
  GameObject* copy = Instantiate(*original, original, false);
  EXPECT_EQ(copy->parent(), original);
  EXPECT_EQ(copy->ChildCount(), 1);
}

TEST_F(LiveCopyTest, UnregisteredComponentIsAClearErrorAndLeavesNothing) {
  struct Unlisted : Component {};
  GameObject* original = GameObject::Create("Odd");
  original->AddComponent<Unlisted>();
  // Counted after the source exists, so an equal count later means the failed copy left no root
  // behind.
  std::size_t roots = engine().roots().size();
  try {
    Instantiate(*original);
    // Reached only if nothing was thrown; FAIL records the failure and returns from the test.
    FAIL();
  } catch (const LayoutError& e) {
    EXPECT_NE(std::string(e.what()).find("is not registered"), std::string::npos);
  }
  EXPECT_EQ(engine().roots().size(), roots);
}

}  // namespace
