#pragma once
// Components the layout and copy tests build from data.
#include <string>
#include <vector>

#include "engine/ComponentRegistry.h"
#include "engine/assets/AssetTypes.h"
#include "engine/assets/Texture2D.h"

namespace testing_support {

class Marker : public engine::Component {
 public:
  int value = 0;
};

// A cup-like component: points at a node of its own layout and at assets.
class TestCup : public engine::Component {
 public:
  engine::Handle<engine::GameObject> addNode;
  engine::Handle<Marker> marker;
  std::vector<engine::Handle<engine::GameObject>> slots;
  engine::Handle<engine::Sprite> icon;
  engine::Handle<engine::Material> material;
  float speed = 0;
  int level = 0;
  bool open = false;
  std::string label;
  engine::Vector2 offset;
  engine::Color tint;
  // Run-time state that is no field: copied by a hook.
  int poured = 0;
  // What the component saw when it woke.
  bool sawAddNodeOnAwake = false;

 protected:
  void Awake() override { sawAddNodeOnAwake = static_cast<bool>(addNode); }
};

inline void RegisterTestComponents() {
  auto& registry = engine::ComponentRegistry::Instance();
  registry.Register<Marker>("Marker").Field("value", &Marker::value);
  registry.Register<TestCup>("TestCup")
      .Field("addNode", &TestCup::addNode)
      .Field("marker", &TestCup::marker)
      .Field("slots", &TestCup::slots)
      .Field("icon", &TestCup::icon)
      .Field("material", &TestCup::material)
      .Field("speed", &TestCup::speed)
      .Field("level", &TestCup::level)
      .Field("open", &TestCup::open)
      .Field("label", &TestCup::label)
      .Field("offset", &TestCup::offset)
      .Field("tint", &TestCup::tint)
      .OnCopy(
          [](TestCup& copy, const TestCup& original, const engine::ObjectRemap&) { copy.poured = original.poured; });
}

}  // namespace testing_support
