/*
 * Tests how rigid bodies move objects: free fall, stacking, layers, changes of body kind, forces,
 * destruction and moving parents. Each test places objects with the fixture's helpers, advances
 * the world with FixedSteps and reads the result back from the transforms. Positions are in canvas
 * units while velocities are in metres per second, with 100 units to the metre and 0.02 s to a
 * step. The destruction test passes the dying transform from one component to another through two
 * globals.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "PhysicsFixture.h"
#include "engine/Engine.h"
#include "engine/tween/TransformTweens.h"

using namespace engine;

namespace {

using BodyTest = physics_test::PhysicsTest;

// Leaves out the square root, so limits must be squared as well: 0.01 stands for 0.1 m/s.
float SpeedSquared(Rigidbody2D* b) {
  Vector2 v = b->velocity();
  return v.x * v.x + v.y * v.y;
}

TEST_F(BodyTest, ADynamicBodyFallsInCanvasUnitsAtAHundredPerMetre) {
  GameObject* ball = Object("ball", {0, 0, 0});
  Circle(ball, 20);
  Rigidbody2D* body = Body(ball);
  // Each step updates the speed before the position, so the fall is 9.81 * 0.02 * 0.02 * (1 + 2 +
  // ... + 50), about 5.0 m or 500 units.
  FixedSteps(50);  // one second
  // Free fall: about 4.9 m, 490 units (the stepping adds a little).
  EXPECT_NEAR(ball->transform()->position().y, -500, 15);
  EXPECT_NEAR(body->velocity().y, -9.81f, 0.05f);
  EXPECT_EQ(ball->transform()->position().x, 0);
}

TEST_F(BodyTest, CirclesDroppedOnAKinematicStickStackAndSettle) {
  // A stick lying flat with a rim at each end, carried by a kinematic body.
  GameObject* stick = Object("stick", {0, -300, 0});
  Body(stick, RigidbodyType2D::Kinematic);
  Box(stick, {200, 20});
  // The rims get no body of their own and belong to the stick's. With centres at 110 and a width
  // of 20, their inner faces are at x = -100 and 100.
  for (float x : {-110.0f, 110.0f}) {
    GameObject* rim = Object("rim", {x, -200, 0}, 0, stick);
    Box(rim, {20, 220});
  }
  std::vector<Rigidbody2D*> fruits;
  for (int i = 0; i < 5; ++i) {
    // The small shift left and right keeps the circles from balancing in a perfect column. They
    // start 120 apart and are 70 wide, so none overlap at first.
    GameObject* fruit = Object("fruit" + std::to_string(i), {float(i % 2 ? 3 : -3), float(i) * 120, 0});
    Circle(fruit, 35);
    fruits.push_back(Body(fruit));
  }
  int settledAt = -1;
  for (int step = 1; step <= 300 && settledAt < 0; ++step) {
    FixedSteps(1);
    bool all = true;
    for (auto* f : fruits) all = all && SpeedSquared(f) < 0.01f;
    // The first ten steps never count, so a slow start is not mistaken for rest.
    if (all && step > 10) settledAt = step;
  }
  ASSERT_GT(settledAt, 0) << "not settled within 6 s";
  EXPECT_LT(settledAt, 200) << "settles within 4 s";
  for (auto* f : fruits) {
    Vector3 p = f->transform()->position();
    // The stick's top is at -290, so a resting centre is at -255 or higher; 2 units are allowed
    // for overlap.
    EXPECT_GT(p.y, -300 + 10 + 35 - 2) << "rests on the stick, not through it";
    EXPECT_LT(std::fabs(p.x), 100 - 35 + 2) << "between the rims";
  }
  EXPECT_EQ(stick->transform()->position().y, -300) << "a kinematic body is not pushed";
}

TEST_F(BodyTest, TheLayerMatrixLetsIgnoredLayersPassThrough) {
  // Only the pair of layers 9 and 0 is switched off; "stopped" shares layer 0 with the floor and
  // still lands on it.
  Physics2D::IgnoreLayerCollision(9, 0);
  GameObject* floor = Object("floor", {0, -100, 0}, 0);
  Box(floor, {1000, 20});
  GameObject* stopped = Object("stopped", {-100, 0, 0}, 0);
  Circle(stopped, 20);
  Body(stopped);
  GameObject* passes = Object("passes", {100, 0, 0}, 9);
  Circle(passes, 20);
  Body(passes);
  FixedSteps(60);
  EXPECT_NEAR(stopped->transform()->position().y, -100 + 10 + 20, 3);
  // Sixty steps of free fall are about 7.2 m, or 720 units, far below the floor.
  EXPECT_LT(passes->transform()->position().y, -300);
}

TEST_F(BodyTest, TheBodyKindCanChangeAndTheBodyComeAndGo) {
  GameObject* fruit = Object("fruit", {0, 0, 0});
  Circle(fruit, 20);
  Rigidbody2D* body = Body(fruit, RigidbodyType2D::Kinematic);
  FixedSteps(10);
  EXPECT_EQ(fruit->transform()->position().y, 0) << "kinematic: no gravity";
  body->SetBodyType(RigidbodyType2D::Dynamic);
  FixedSteps(10);
  float fallen = fruit->transform()->position().y;
  // Ten steps from rest fall about 21 units, so 5 is a loose lower bound.
  EXPECT_LT(fallen, -5);
  body->SetBodyType(RigidbodyType2D::Kinematic);
  EXPECT_EQ(body->velocity(), (Vector2{})) << "switching to kinematic stops it";
  FixedSteps(5);
  EXPECT_FLOAT_EQ(fruit->transform()->position().y, fallen);

  // The body is removed: the collider stays, as a static one; the handle reads none.
  Handle<Rigidbody2D> handle = body;
  // The handle and the collider's link must read none at once, before any further step.
  Destroy(body);
  EXPECT_FALSE(handle);
  EXPECT_EQ(fruit->GetComponent<CircleCollider2D>()->attachedRigidbody(), nullptr);
  FixedSteps(5);
  EXPECT_FLOAT_EQ(fruit->transform()->position().y, fallen);
  // A new one takes the collider along.
  Rigidbody2D* again = fruit->AddComponent<Rigidbody2D>();
  EXPECT_EQ(fruit->GetComponent<CircleCollider2D>()->attachedRigidbody(), again);
  FixedSteps(10);
  EXPECT_LT(fruit->transform()->position().y, fallen - 5);
}

TEST_F(BodyTest, ForcesAndImpulsesUseNewtonsOnAOneKilogramBody) {
  // Without gravity, the velocity comes from the pushes alone.
  Physics2D::SetGravity({0, 0});
  GameObject* pearl = Object("pearl", {0, 0, 0});
  Circle(pearl, 25);
  Rigidbody2D* body = Body(pearl);
  FixedSteps(1);
  body->AddForce({50, 0});  // 50 N on 1 kg for one 0.02 s step: 1 m/s
  FixedSteps(1);
  EXPECT_NEAR(body->velocity().x, 1.0f, 1e-4f);
  // An impulse changes the velocity at once, with no step needed, whereas the force above took
  // effect in the step.
  body->AddForce({0, -2}, ForceMode2D::Impulse);
  EXPECT_NEAR(body->velocity().y, -2.0f, 1e-4f);
  body->SetMass(2);
  FixedSteps(1);
  // 4 N s on 2 kg adds 2 m/s, which cancels the -2 m/s the body still has.
  body->AddForce({0, 4}, ForceMode2D::Impulse);
  EXPECT_NEAR(body->velocity().y, 0.0f, 1e-4f);
}

// Destroys its object in FixedUpdate, before the world steps, and leaves a look at the
// transform for the watcher; the memory stays valid until the end of the frame.
Transform* g_dying = nullptr;
// Where the object stood when it was destroyed, to be compared with what the watcher sees later.
Vector3 g_atDestroy{};

class SelfDestroyer : public Component {
 public:
  void FixedUpdate() override {
    g_dying = transform();
    g_atDestroy = g_dying->position();
    Destroy(gameObject());
  }
};

// Looks once at the destroyed object's transform, in the Update that follows the fixed step. It
// then clears the pointer, which must not be read after the frame has ended.
class Watcher : public Component {
 public:
  bool looked = false;
  Vector3 seen{};
  void Update() override {
    if (!g_dying) return;
    seen = g_dying->position();
    looked = true;
    g_dying = nullptr;
  }
};

TEST_F(BodyTest, ABodyOnADestroyedObjectIsNeverStepped) {
  // The watcher sits on an object of its own so that it outlives the ball.
  auto* watcher = GameObject::Create("watcher")->AddComponent<Watcher>();
  GameObject* ball = Object("ball", {0, 500, 0});
  Circle(ball, 20);
  // At 5 m/s a single extra step would move the ball by about 10 units, enough to break the exact
  // comparison below.
  Body(ball)->SetVelocity({0, -5});
  FixedSteps(3);
  ball->AddComponent<SelfDestroyer>();
  FixedSteps(2);
  ASSERT_TRUE(watcher->looked);
  EXPECT_EQ(watcher->seen, g_atDestroy) << "the step after the destroy left it where it was";
  EXPECT_EQ(engine().FindObjectOfType<Rigidbody2D>(), nullptr);
}

TEST_F(BodyTest, ParentMovesCarryDynamicChildrenAlong) {
  Physics2D::SetGravity({0, 0});
  GameObject* tray = Object("tray", {0, 0, 0});
  GameObject* pearl = Object("pearl", {50, 0, 0}, 0, tray);
  Circle(pearl, 10);
  Body(pearl);
  FixedSteps(2);
  // The tray is moved through its transform, not by a body. The quarter turn takes the pearl's
  // local (50, 0) to (0, 50), so it belongs at (300, 150) in the world.
  tray->transform()->SetPosition({300, 100, 0});
  tray->transform()->SetLocalEulerZ(90);
  FixedSteps(2);
  Vector3 p = pearl->transform()->position();
  EXPECT_NEAR(p.x, 300, 0.1f);
  EXPECT_NEAR(p.y, 150, 0.1f);
  EXPECT_NEAR(pearl->transform()->localPosition().x, 50, 0.1f);
}

}  // namespace
