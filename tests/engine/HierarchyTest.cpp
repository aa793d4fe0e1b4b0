/*
 * Checks the object tree and the placement derived from it. Names and sibling order decide what
 * finds return, parents decide world positions and stretched rectangles, and scene data builds
 * whole trees that must be complete before any component wakes. Several tests read a value, change
 * something further up the tree and read again, so a stored result that is not renewed shows as a
 * wrong number.
 */
#include <gtest/gtest.h>

#include "EngineTest.h"
#include "engine/Engine.h"
#include "engine/Scene.h"
#include "engine/Transform.h"
#include "engine/ui/Canvas.h"

using namespace engine;
using testing_support::EngineTest;

class HierarchyTest : public EngineTest {};

TEST_F(HierarchyTest, FindByPathWithSpacesAndBrackets) {
  auto* bg = GameObject::Create("bg");
  auto* img = GameObject::Create("Image (1)", bg);
  auto* num = GameObject::Create("getNum", img);
  EXPECT_EQ(bg->Find("Image (1)/getNum"), num);
  EXPECT_EQ(GameObject::FindGlobal("bg/Image (1)/getNum"), num);
  EXPECT_EQ(num->Path(), "bg/Image (1)/getNum");
  // Switching off the parent is enough: getNum keeps its own active flag but is no longer active
  // in the hierarchy, which is what the global find goes by.
  img->SetActive(false);
  EXPECT_EQ(bg->Find("Image (1)/getNum"), num) << "relative finds include inactive objects";
  EXPECT_EQ(GameObject::FindGlobal("getNum"), nullptr) << "global finds skip inactive ones";
}

TEST_F(HierarchyTest, SiblingOrder) {
  auto* p = GameObject::Create("p");
  auto* a = GameObject::Create("a", p);
  auto* b = GameObject::Create("b", p);
  auto* c = GameObject::Create("c", p);
  // The order goes from a, b, c to b, c, a.
  a->SetAsLastSibling();
  EXPECT_EQ(p->GetChild(0), b);
  EXPECT_EQ(a->GetSiblingIndex(), 2);
  c->SetAsFirstSibling();
  EXPECT_EQ(p->GetChild(0), c);
  // An index past the end is clamped: the order c, b, a becomes c, a, b, and b reads index 2.
  b->SetSiblingIndex(99);
  EXPECT_EQ(b->GetSiblingIndex(), 2);
}

TEST_F(HierarchyTest, SetParentKeepsWorldPlacementOrLocalValues) {
  auto* p = GameObject::Create("p");
  p->transform()->SetLocalPosition({100, 50});
  p->transform()->SetLocalScale({2, 2, 1});
  p->transform()->SetLocalEulerZ(90);
  auto* kept = GameObject::Create("kept");
  kept->transform()->SetLocalPosition({10, 0});
  // Keeping the world placement means that the local values are recomputed. Undoing the parent's
  // shift gives (-90, -50), undoing the turn (-50, 90) and undoing the scale a local position of
  // (-25, 45), which still lies at (10, 0) in the world.
  kept->SetParent(p, true);
  EXPECT_NEAR(kept->transform()->position().x, 10, 1e-3);
  EXPECT_NEAR(kept->transform()->position().y, 0, 1e-3);
  auto* local = GameObject::Create("local");
  local->transform()->SetLocalPosition({10, 0});
  local->SetParent(p, false);
  EXPECT_EQ(local->transform()->localPosition(), (Vector3{10, 0, 0}));
  // Scale comes first, then rotation, then the shift: (10, 0) becomes (20, 0), then (0, 20), then
  // (100, 70).
  Vector3 world = local->transform()->position();  // rotated 90 and scaled 2 about (100, 50)
  EXPECT_NEAR(world.x, 100, 1e-3);
  EXPECT_NEAR(world.y, 70, 1e-3);
  Vector3 back = p->transform()->InverseTransformPoint(world);
  EXPECT_NEAR(back.x, 10, 1e-3);
}

TEST_F(HierarchyTest, EulerZReadsNormalised) {
  auto* go = GameObject::Create("r");
  // Angles read back from 0 up to but not including 360: -90 + 360 = 270, 360 becomes 0, and 725 -
  // 2 * 360 = 5.
  for (auto [set, read] : std::vector<std::pair<float, float>>{{-90, 270}, {360, 0}, {725, 5}, {0, 0}}) {
    go->transform()->SetLocalEulerZ(set);
    EXPECT_NEAR(go->transform()->localEulerZ(), read, 1e-3) << set;
  }
}

TEST_F(HierarchyTest, RectGeometryFollowsAnchorsAndParentSize) {
  auto* root = GameObject::Create("root", nullptr, true);
  root->rectTransform()->SetSizeDelta({1080, 1920});
  auto* full = GameObject::Create("full", root, true);
  full->rectTransform()->SetAnchorMin({0, 0});
  full->rectTransform()->SetAnchorMax({1, 1});
  // With anchors on opposite corners the size delta is added to the parent's size instead of being
  // the size itself: 1080 - 80 = 1000 wide, and 1920 + 0 high.
  full->rectTransform()->SetSizeDelta({-80, 0});
  EXPECT_FLOAT_EQ(full->rectTransform()->rect().width, 1000);
  EXPECT_FLOAT_EQ(full->rectTransform()->rect().height, 1920);
  auto* corner = GameObject::Create("corner", root, true);
  corner->rectTransform()->SetAnchorMin({1, 1});
  corner->rectTransform()->SetAnchorMax({1, 1});
  corner->rectTransform()->SetAnchoredPosition({-50, -50});
  // The anchor is the parent's top right corner, while the local position counts from the parent's
  // centre. The corner lies at (540, 960) from there, and the anchored offset of -50 is added to
  // each.
  EXPECT_NEAR(corner->transform()->localPosition().x, 540 - 50, 1e-3);
  EXPECT_NEAR(corner->transform()->localPosition().y, 960 - 50, 1e-3);
}

TEST_F(HierarchyTest, WorldPlacementAndRectanglesFollowEveryChange) {
  auto* root = GameObject::Create("root", nullptr, true);
  root->rectTransform()->SetSizeDelta({1000, 1000});
  auto* mid = GameObject::Create("mid", root, true);
  auto* leaf = GameObject::Create("leaf", mid, true);
  leaf->rectTransform()->SetAnchorMin({0, 0});
  leaf->rectTransform()->SetAnchorMax({1, 1});
  leaf->rectTransform()->SetSizeDelta({0, 0});
  EXPECT_FLOAT_EQ(leaf->rectTransform()->rect().width, 100);  // mid keeps the default 100
  EXPECT_EQ(leaf->transform()->position(), (Vector3{0, 0, 0}));

  // The leaf's width and position have just been read, so any stored result is now out of date.
  // Each change below is made to an ancestor and checked on the leaf, which itself is not touched.
  mid->rectTransform()->SetSizeDelta({400, 200});
  EXPECT_FLOAT_EQ(leaf->rectTransform()->rect().width, 400);
  root->transform()->SetLocalPosition({10, 20, 0});
  mid->rectTransform()->SetAnchoredPosition({5, 0});
  // The root's 10 plus the middle object's 5.
  EXPECT_NEAR(leaf->transform()->position().x, 15, 1e-4);
  root->transform()->SetLocalScale({2, 2, 1});
  // The root's scale doubles the middle object's offset but not the root's own position: 10 + 2 *
  // 5 = 20.
  EXPECT_NEAR(leaf->transform()->position().x, 20, 1e-4);
  EXPECT_NEAR(leaf->transform()->InverseTransformPoint({20, 20, 0}).x, 0, 1e-4);

  auto* other = GameObject::Create("other", nullptr, true);
  other->transform()->SetLocalPosition({-100, 0, 0});
  mid->SetParent(other, false);  // local values kept: the new parent's placement counts
  // The new parent's -100 plus the kept offset of 5. The old root's scale of 2 no longer applies.
  EXPECT_NEAR(leaf->transform()->position().x, -95, 1e-4);
  EXPECT_FLOAT_EQ(leaf->rectTransform()->rect().width, 400);
}

TEST_F(HierarchyTest, FindObjectsOfTypeSkipsInactiveAndDestroyed) {
  auto* a = GameObject::Create("a")->AddComponent<Canvas>();
  auto* b = GameObject::Create("b")->AddComponent<Canvas>();
  auto* c = GameObject::Create("c")->AddComponent<Canvas>();
  b->gameObject()->SetActive(false);
  // No frame runs before the search, so the destroyed object still occupies memory and has to be
  // skipped because it is marked dead.
  Destroy(c->gameObject());
  auto found = FindObjectsOfType<Canvas>();
  ASSERT_EQ(found.size(), 1u);
  EXPECT_EQ(found[0], a);
}

namespace {
// The count is static so that it can be read without looking up the component; -1 would mean that
// Awake never ran.
struct Seer : Component {
  static inline int seenChildren = -1;
  void Awake() override { seenChildren = gameObject()->ChildCount(); }
};
}  // namespace

TEST_F(HierarchyTest, SceneDataBuildsEveryObjectBeforeTheFirstAwake) {
  // Has to come before Instantiate, since a component name that is not registered is an error in
  // scene data.
  ComponentRegistry::Instance().Register<Seer>("Seer");
  auto node = nlohmann::json::parse(
      R"({"name":"top","components":["Seer"],"children":[{"name":"x"},{"name":"y","active":false}]})");
  auto* top = Scene::Instantiate(node, nullptr, "test");
  // The inactive child counts as well: both children are in place when the parent's component
  // wakes.
  EXPECT_EQ(Seer::seenChildren, 2);
  EXPECT_TRUE(top->Find("x")->activeInHierarchy());
  EXPECT_FALSE(top->Find("y")->activeSelf());
}

TEST_F(HierarchyTest, BadLayoutDataIsAClearErrorAndLeavesNothingBehind) {
  struct Case {
    const char* json;
    const char* message;
  };
  // Each row holds one mistake and a piece of the message it must give. Where the path is
  // included, "a/b" shows that the error names the nested object and not the root.
  for (auto c : std::vector<Case>{
           {R"({"name":"a","components":["NoSuchThing"]})", "test: a: unknown component type \"NoSuchThing\""},
           {R"({"name":"a","children":[{"name":"b","colour":1}]})", "test: a/b: unknown field \"colour\""},
           {R"({"name":"a","components":[{"type":"Canvas","depth":3}]})",
            "component \"Canvas\" has no field \"depth\""},
           {R"({"children":[]})", "has no name"},
       }) {
    try {
      Scene::Instantiate(nlohmann::json::parse(c.json), nullptr, "test");
      // Records the failure without leaving the test, so the remaining rows still run.
      ADD_FAILURE() << c.json;
    } catch (const LayoutError& e) {
      EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
    }
  }
  // In the second row the fault lies in a child, below a valid parent. Whatever was built before
  // an error has to be gone again, or a root would remain here.
  EXPECT_TRUE(engine().roots().empty());
}
