/*
 * Builds physics scenes in one call per object, shape or body, and measures time in fixed steps
 * instead of frames. A test sets up its objects, calls FixedSteps, then reads what a
 * TriggerRecorder has collected. The step count comes from a component living in the same scene,
 * so it advances only as the engine runs.
 */
#pragma once
// Small scenes for the physics tests: objects with bodies and colliders, a recorder of
// trigger callbacks and a counter of fixed steps.
#include <string>
#include <vector>

#include "EngineTest.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/physics/TriggerHandler2D.h"

namespace physics_test {

// Everything is copied while the callback runs, so a record can still be read after the other
// object has been destroyed.
struct TriggerCall {
  std::string kind;   // "enter", "stay", "exit"
  std::string other;  // the other collider's object
  int otherLayer = 0;
  bool otherHasBody = false;
  engine::Vector2 otherVelocity;
};

class TriggerRecorder : public engine::Component, public engine::ITriggerHandler2D {
 public:
  std::vector<TriggerCall> calls;
  // An empty `other` matches every object, so Count("stay") adds up the stays of all neighbours.
  int Count(const std::string& kind, const std::string& other = "") const {
    int n = 0;
    for (auto& c : calls)
      if (c.kind == kind && (other.empty() || c.other == other)) ++n;
    return n;
  }
  void OnTriggerEnter2D(engine::Collider2D& other) override { Record("enter", other); }
  void OnTriggerStay2D(engine::Collider2D& other) override { Record("stay", other); }
  void OnTriggerExit2D(engine::Collider2D& other) override { Record("exit", other); }

 private:
  void Record(const char* kind, engine::Collider2D& other) {
    // The values follow the field order of TriggerCall; reordering the fields means reordering
    // them here.
    calls.push_back({kind, other.gameObject()->name(), other.gameObject()->layer(),
                     other.attachedRigidbody() != nullptr, other.velocity()});
  }
};

class StepCounter : public engine::Component {
 public:
  int steps = 0;
  void FixedUpdate() override { ++steps; }
};

class PhysicsTest : public testing_support::EngineTest {
 protected:
  engine::GameObject* Object(const std::string& name, engine::Vector3 position, int layer = 0,
                             engine::GameObject* parent = nullptr) {
    auto* go = engine::GameObject::Create(name, parent);
    // The parent is already set here. A test that wants a place relative to the parent calls
    // SetLocalPosition afterwards.
    go->transform()->SetPosition(position);
    go->SetLayer(layer);
    return go;
  }
  engine::CircleCollider2D* Circle(engine::GameObject* go, float radius, bool trigger = false) {
    auto* c = go->AddComponent<engine::CircleCollider2D>();
    c->radius = radius;
    c->isTrigger = trigger;
    return c;
  }
  engine::BoxCollider2D* Box(engine::GameObject* go, engine::Vector2 size, bool trigger = false) {
    auto* c = go->AddComponent<engine::BoxCollider2D>();
    c->size = size;
    c->isTrigger = trigger;
    return c;
  }
  engine::Rigidbody2D* Body(engine::GameObject* go, engine::RigidbodyType2D type = engine::RigidbodyType2D::Dynamic) {
    auto* b = go->AddComponent<engine::Rigidbody2D>();
    b->SetBodyType(type);
    return b;
  }
  // Frames until `steps` more fixed steps have run.
  void FixedSteps(int steps) {
    if (!counter_) counter_ = engine::GameObject::Create("steps")->AddComponent<StepCounter>();
    // The target counts from the steps already run, so calls add up: 3 and then 1 end at 4 or
    // later. Whole frames are run, and one without a fixed step just repeats the loop.
    int target = counter_->steps + steps;
    while (counter_->steps < target) Frame();
  }
  int stepCount() {
    if (!counter_) counter_ = engine::GameObject::Create("steps")->AddComponent<StepCounter>();
    return counter_->steps;
  }

 private:
  engine::Handle<StepCounter> counter_;
};

}  // namespace physics_test
