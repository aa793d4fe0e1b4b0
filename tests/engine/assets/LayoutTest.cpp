/*
 * Builds objects from JSON layouts and checks that fields, references and placement come out right
 * and that bad data is reported with the layout's name and the object's path. Parsing and
 * instantiating are separate steps: Parse refuses text that is not JSON, while unknown types,
 * fields and references show up in Instantiate. Asset references are looked up in the bundles open
 * at that moment, so one layout can give different results before and after a bundle closes. Scene
 * data goes through the same format.
 */
#include <gtest/gtest.h>

#include "EngineTest.h"
#include "TestComponents.h"
#include "TestPng.h"
#include "engine/Instantiate.h"
#include "engine/Scene.h"
#include "engine/Transform.h"
#include "engine/assets/AssetBundle.h"
#include "engine/assets/ObjectTemplate.h"

using namespace engine;
using testing_support::Marker;
using testing_support::TestCup;

namespace {

class LayoutTest : public testing_support::EngineTest {
 protected:
  // Layouts name component types as text, so the test types have to be registered before any
  // layout that uses them is instantiated.
  LayoutTest() { testing_support::RegisterTestComponents(); }

  std::unique_ptr<ObjectTemplate> Layout(const std::string& text, const std::string& name = "Assets/Test/Cup.prefab") {
    return ObjectTemplate::Parse(name, text);
  }
};

// References are paths from the root of the layout: "" is the root itself and "bg/mark" a
// grandchild. They point to objects further down the text, so they cannot be resolved until the
// whole tree exists.
const char* kCupLayout = R"({
  "name": "Cup",
  "components": [{"type": "TestCup", "addNode": {"ref": "addNode"}, "marker": {"ref": "bg/mark"},
                  "slots": [{"ref": ""}, {"ref": "bg"}, null], "speed": 2.5, "level": 3, "open": true,
                  "label": "pearl", "offset": [1, 2], "tint": [0.5, 0.25, 1]}],
  "children": [
    {"name": "addNode", "active": false, "position": [10, 20]},
    {"name": "bg", "children": [{"name": "mark", "components": [{"type": "Marker", "value": 7}]}]}
  ]
})";

TEST_F(LayoutTest, FieldsAndReferencesAreSetBeforeAwake) {
  auto layout = Layout(kCupLayout);
  GameObject* cup = Instantiate(*layout);
  auto* c = cup->GetComponent<TestCup>();
  ASSERT_NE(c, nullptr);
  // The component noted during its own awake whether addNode was set, which proves the order; the
  // checks below see just the final state.
  EXPECT_TRUE(c->sawAddNodeOnAwake);
  EXPECT_EQ(c->addNode.Get(), cup->Find("addNode"));
  EXPECT_FALSE(c->addNode->activeSelf());
  // The same kind of path yields an object for one field and a component on that object for
  // another, depending on the field's type.
  EXPECT_EQ(c->marker.Get(), cup->Find("bg/mark")->GetComponent<Marker>());
  EXPECT_EQ(c->marker->value, 7);
  ASSERT_EQ(c->slots.size(), 3u);
  EXPECT_EQ(c->slots[0].Get(), cup);
  EXPECT_EQ(c->slots[1].Get(), cup->Find("bg"));
  // A null in the list keeps its place as an empty reference instead of shortening the list.
  EXPECT_EQ(c->slots[2].Get(), nullptr);
  EXPECT_FLOAT_EQ(c->speed, 2.5f);
  EXPECT_EQ(c->level, 3);
  EXPECT_TRUE(c->open);
  EXPECT_EQ(c->label, "pearl");
  EXPECT_EQ(c->offset, (Vector2{1, 2}));
  // Three numbers suffice for a colour; alpha is then 1.
  EXPECT_EQ(c->tint, (Color{0.5f, 0.25f, 1, 1}));
}

TEST_F(LayoutTest, BadDataIsAnErrorNamingLayoutAndPath) {
  struct Case {
    const char* layout;
    const char* message;
  } cases[] = {
      {R"({"name": "Root", "children": [{"name": "a", "components": [{"type": "NoSuchThing"}]}]})",
       "Assets/Test/Bad.prefab: Root/a: unknown component type \"NoSuchThing\""},
      {R"({"name": "Root", "children": [{"name": "a", "components": [{"type": "Marker", "valu": 1}]}]})",
       "Assets/Test/Bad.prefab: Root/a: component \"Marker\" has no field \"valu\""},
      {R"({"name": "Root", "colour": 1})", "Assets/Test/Bad.prefab: Root: unknown field \"colour\""},
      {R"({"name": "Root", "components": [{"type": "TestCup", "addNode": {"ref": "nowhere"}}]})",
       "Assets/Test/Bad.prefab: Root: field \"addNode\": no object \"nowhere\" in the layout"},
      {R"({"name": "Root", "components": [{"type": "TestCup", "marker": {"ref": ""}}]})",
       "Assets/Test/Bad.prefab: Root: field \"marker\" the object it refers to has no Marker"},
      {R"({"name": "Root", "components": [{"type": "TestCup", "level": 1.5}]})",
       "Assets/Test/Bad.prefab: Root: field \"level\" must be a whole number"},
      {R"({"name": "Root", "components": [{"type": "TestCup", "icon": "Assets/x.png"}]})",
       "field \"icon\" must be {\"asset\": \"Assets/...\"} or null"},
      {R"({"name": "Root", "rect": {"sizeDelta": [1, 1]}})", "\"rect\" needs \"ui\": true"},
  };
  for (auto& c : cases) {
    // Outside the try on purpose: these layouts are valid JSON, and their errors belong to
    // Instantiate.
    auto layout = Layout(c.layout, "Assets/Test/Bad.prefab");
    // Counted before the attempt, because a failure deep in the tree comes after its root may
    // already have been created.
    std::size_t rootsBefore = engine().roots().size();
    try {
      Instantiate(*layout);
      ADD_FAILURE() << "no error for " << c.layout;
    } catch (const LayoutError& e) {
      EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
    }
    EXPECT_EQ(engine().roots().size(), rootsBefore) << "a half-built tree was left behind for " << c.layout;
  }
  // Text that is not JSON fails on parsing, before there is anything to instantiate.
  EXPECT_THROW(Layout("{not json", "Assets/Test/Broken.prefab"), LayoutError);
}

TEST_F(LayoutTest, InstantiatePlacements) {
  auto layout = Layout(R"({"name": "Item", "position": [100, 50], "rotation": 30})");
  GameObject* parent = GameObject::Create("Parent");
  parent->transform()->SetLocalPosition({1000, 0, 0});

  // With false the layout's position is taken relative to the parent.
  GameObject* local = Instantiate(*layout, parent, false);
  EXPECT_EQ(local->parent(), parent);
  EXPECT_EQ(local->transform()->localPosition(), (Vector3{100, 50, 0}));

  // With true it is a position in the world: 100 under a parent at 1000 gives a local x of 100 -
  // 1000 = -900.
  GameObject* world = Instantiate(*layout, parent, true);
  EXPECT_EQ(world->parent(), parent);
  EXPECT_TRUE(Approximately(world->transform()->position().x, 100));
  EXPECT_TRUE(Approximately(world->transform()->localPosition().x, -900));

  // An explicit position and rotation replace the layout's own 100, 50 and 30 degrees, and count
  // in the world even though a parent is given.
  GameObject* placed = Instantiate(*layout, Vector3{5, 6, 0}, 90, parent);
  EXPECT_EQ(placed->parent(), parent);
  EXPECT_TRUE(Approximately(placed->transform()->position().x, 5));
  EXPECT_TRUE(Approximately(placed->transform()->position().y, 6));
  EXPECT_TRUE(Approximately(placed->transform()->eulerZ(), 90));

  // Without a parent, local and world positions are the same.
  GameObject* root = Instantiate(*layout);
  EXPECT_EQ(root->parent(), nullptr);
  EXPECT_EQ(root->transform()->position(), (Vector3{100, 50, 0}));
}

TEST_F(LayoutTest, AssetReferencesResolveThroughOpenBundles) {
  auto png = testing_support::MakePng(1, 1);
  std::string mat = R"({"shader": "UI/Gray"})";
  auto bytes = bundle_format::Write(
      {{"Assets/Test/icon.png", AssetType::Texture, "", png},
       {"Assets/Test/Gray.mat", AssetType::Material, "", std::vector<std::uint8_t>(mat.begin(), mat.end())}},
      false);
  auto bundle = AssetBundle::LoadFromMemory(bytes, "pictures.ab");
  auto layout = Layout(R"({"name": "Cup", "components": [{"type": "TestCup",
      "icon": {"asset": "Assets/Test/icon.png"}, "material": {"asset": "Assets/Test/Gray.mat"}}]})");
  auto* cup = Instantiate(*layout)->GetComponent<TestCup>();
  ASSERT_TRUE(cup->icon);
  // The icon field takes a sprite, which the bundle makes from the picture entry.
  EXPECT_EQ(cup->icon->texture()->width(), 1);
  EXPECT_EQ(cup->material->shader, "UI/Gray");

  bundle->Unload();
  EXPECT_FALSE(cup->icon) << "assets go with their bundle";
  // The same parsed layout is used again after the bundle has closed. A reference that cannot be
  // found leaves the field empty and logs a warning, where a bad object reference would throw.
  auto* orphan = Instantiate(*layout)->GetComponent<TestCup>();
  EXPECT_FALSE(orphan->icon);
  EXPECT_TRUE(log_.Contains(LogLevel::Warning, "asset \"Assets/Test/icon.png\" (Sprite) is in no open bundle"));
}

TEST_F(LayoutTest, SceneFilesUseTheSameFormat) {
  nlohmann::json root = nlohmann::json::parse(R"({"name": "CanvasRoot", "ui": true, "children": [
      {"name": "CanvasUI"}, {"name": "CanvasTips", "components": [{"type": "Marker", "enabled": false}]}]})");
  // Takes JSON that is already parsed, with a label in the place where a layout has its asset
  // name.
  GameObject* go = Scene::Instantiate(root, nullptr, "scene Launch");
  ASSERT_NE(go->Find("CanvasTips"), nullptr);
  // This child does not ask for "ui" itself; it gets its rect transform from being under a ui
  // parent.
  EXPECT_NE(go->Find("CanvasUI")->rectTransform(), nullptr);
  // The "enabled" key belongs to components in general: Marker's own field in the first layout is
  // "value".
  EXPECT_FALSE(go->Find("CanvasTips")->GetComponent<Marker>()->enabled());
}

}  // namespace
