/*
 * Checks when trigger callbacks arrive and which objects hear them, with a circle of radius 60 at
 * the origin as the trigger. Tests place or move shapes, run a known number of fixed steps and
 * compare the recorders on both sides. The first step with an overlap gives one enter and later
 * ones a stay each. Destroying, disabling or deactivating gives the exit without waiting for a
 * step, which is why some counts are read before the next FixedSteps.
 */
#include <gtest/gtest.h>

#include "PhysicsFixture.h"
#include "engine/Engine.h"

using namespace engine;
using physics_test::TriggerRecorder;

namespace {

class TriggerTest : public physics_test::PhysicsTest {
 protected:
  // The streamer's mouth: a static trigger on layer 8 with no body, at the origin.
  void SetUp() override {
    mouth_ = Object("mouth", {0, 0, 0}, 8);
    Circle(mouth_, 60, true);
    mouthLog_ = mouth_->AddComponent<TriggerRecorder>();
  }
  GameObject* mouth_ = nullptr;
  TriggerRecorder* mouthLog_ = nullptr;
};

TEST_F(TriggerTest, KinematicAndBodylessShapesEnterStayAndExitAStaticTrigger) {
  GameObject* cup = Object("cup", {400, 0, 0});
  Circle(cup, 30);
  Body(cup, RigidbodyType2D::Kinematic);
  auto* cupLog = cup->AddComponent<TriggerRecorder>();
  GameObject* burger = Object("burger", {-400, 0, 0});
  Box(burger, {80, 60});
  auto* burgerLog = burger->AddComponent<TriggerRecorder>();
  FixedSteps(3);
  // Nothing touches yet: the cup reaches in to x = 370 and the burger to x = -360, while the mouth
  // ends at 60.
  EXPECT_TRUE(mouthLog_->calls.empty());

  // A drag puts both in the mouth.
  cup->transform()->SetPosition({20, 10, 0});
  burger->transform()->SetPosition({-40, -20, 0});
  FixedSteps(1);
  EXPECT_EQ(cupLog->Count("enter", "mouth"), 1);
  EXPECT_EQ(burgerLog->Count("enter", "mouth"), 1);
  EXPECT_EQ(mouthLog_->Count("enter", "cup"), 1);
  EXPECT_EQ(mouthLog_->Count("enter", "burger"), 1);
  EXPECT_EQ(cupLog->calls[0].otherLayer, 8);

  // Five further steps give five stays and no second enter; the step that reported the enter gave
  // no stay.
  FixedSteps(5);
  EXPECT_EQ(cupLog->Count("enter"), 1);
  EXPECT_EQ(cupLog->Count("stay", "mouth"), 5);
  EXPECT_EQ(burgerLog->Count("stay", "mouth"), 5);
  EXPECT_EQ(mouthLog_->Count("stay", "cup"), 5);

  // The cup is pulled out; the burger is eaten up.
  cup->transform()->SetPosition({400, 0, 0});
  Destroy(burger);
  EXPECT_EQ(mouthLog_->Count("exit", "burger"), 1) << "a destroyed collider leaves at once";
  FixedSteps(4);
  EXPECT_EQ(cupLog->Count("exit", "mouth"), 1);
  EXPECT_EQ(mouthLog_->Count("exit", "cup"), 1);
  EXPECT_EQ(mouthLog_->Count("exit", "burger"), 1);
  // 5 from the cup and 5 from the burger: neither adds a stay after leaving.
  EXPECT_EQ(mouthLog_->Count("stay"), 10);
  EXPECT_EQ(cupLog->Count("stay"), 5);
}

TEST_F(TriggerTest, TheOtherSideReportsItsBodyOrVelocityZero) {
  GameObject* pearl = Object("pearl", {0, 300, 0});
  Circle(pearl, 20);
  Body(pearl)->SetVelocity({0, -10});
  GameObject* piece = Object("piece", {0, 0, 0}, 7);
  Box(piece, {40, 40}, true);
  // The circles touch at a height of 20 + 60 = 80, so the pearl has to fall 220 units within these
  // steps.
  FixedSteps(40);
  // These two stop the test if a call is absent; otherwise the loop below could pass without
  // checking anything.
  ASSERT_GE(mouthLog_->Count("enter", "pearl"), 1);
  ASSERT_EQ(mouthLog_->Count("enter", "piece"), 1);
  for (auto& call : mouthLog_->calls) {
    if (call.other == "piece") {
      EXPECT_FALSE(call.otherHasBody);
      EXPECT_EQ(call.otherVelocity, (Vector2{}));
      EXPECT_EQ(call.otherLayer, 7);
    }
    if (call.other == "pearl" && call.kind == "enter") {
      EXPECT_TRUE(call.otherHasBody);
      EXPECT_LT(call.otherVelocity.y, -9.9f) << "falling in metres per second";
    }
  }
}

TEST_F(TriggerTest, ADisabledColliderLeavesOnceAndIsNotReportedUntilEnabledAgain) {
  GameObject* cup = Object("cup", {0, 0, 0});
  Circle(cup, 30);
  auto* cupLog = cup->AddComponent<TriggerRecorder>();
  FixedSteps(2);
  ASSERT_EQ(cupLog->Count("enter"), 1);
  auto* mouthCollider = mouth_->GetComponent<CircleCollider2D>();
  mouthCollider->SetEnabled(false);
  EXPECT_EQ(cupLog->Count("exit"), 1);
  FixedSteps(5);
  EXPECT_EQ(cupLog->Count("exit"), 1);
  EXPECT_EQ(cupLog->Count("enter"), 1);
  // The two steps before the disabling gave one enter and one stay; the five after it add nothing.
  EXPECT_EQ(cupLog->Count("stay"), 1);
  mouthCollider->SetEnabled(true);
  FixedSteps(1);
  EXPECT_EQ(cupLog->Count("enter"), 2);
  // An inactive object's colliders leave as well.
  cup->SetActive(false);
  // The first exit came from disabling the mouth's own collider, the second comes from this
  // deactivation, with no step in between.
  EXPECT_EQ(mouthLog_->Count("exit", "cup"), 2);
}

// Eats whatever enters the mouth: destroys its own object (and the mouth) in the callback.
class Eater : public Component, public ITriggerHandler2D {
 public:
  bool destroyMouth = false;
  // An eater destroys itself in its first enter, so one that is still alive must have a count of
  // 0.
  int enters = 0;
  void OnTriggerEnter2D(Collider2D& other) override {
    ++enters;
    if (destroyMouth) Destroy(other.gameObject());
    Destroy(gameObject());
  }
};

TEST_F(TriggerTest, DestroyingInsideACallbackIsSafe) {
  std::vector<Handle<GameObject>> pieces;
  // Centres at 0, 5, 10 and 15 with radius 10 all lie within the mouth, so all four overlaps begin
  // in the same step, and the third piece destroys the mouth among them.
  for (int i = 0; i < 4; ++i) {
    GameObject* piece = Object("piece" + std::to_string(i), {float(i) * 5, 0, 0});
    Circle(piece, 10);
    piece->AddComponent<Eater>()->destroyMouth = (i == 2);
    pieces.push_back(piece);
  }
  // A handle turns false when its object is destroyed; the plain pointer mouth_ does not, so it
  // can't be used for the check.
  Handle<GameObject> mouth = mouth_;
  FixedSteps(1);
  EXPECT_FALSE(mouth) << "a callback destroyed the mouth";
  EXPECT_FALSE(pieces[2]);
  // Pieces reached after the mouth was gone were never told anything, so they are intact.
  for (auto& p : pieces) {
    if (p) {
      EXPECT_EQ(p->GetComponent<Eater>()->enters, 0);
    }
  }
  // Nothing is compared here: the steps only have to run on with the destroyed objects gone.
  FixedSteps(3);
}

// Kept outside the component, because the components are gone by the time the count is read.
int g_exitsHeard = 0;
class ExitCounter : public Component, public ITriggerHandler2D {
 public:
  void OnTriggerExit2D(Collider2D&) override { ++g_exitsHeard; }
};

TEST_F(TriggerTest, TearingTheSceneDownTellsNobody) {
  GameObject* cup = Object("cup", {0, 0, 0});
  Circle(cup, 30);
  cup->AddComponent<ExitCounter>();
  mouth_->AddComponent<ExitCounter>();
  FixedSteps(1);
  // Cleared once the contact exists, so only exits sent by the teardown could count.
  g_exitsHeard = 0;
  engine_.reset();
  EXPECT_EQ(g_exitsHeard, 0);
}

TEST_F(TriggerTest, TwoTriggersReportEachOtherOnceAPair) {
  GameObject* zone = Object("zone", {30, 0, 0}, 7);
  Circle(zone, 60, true);
  auto* zoneLog = zone->AddComponent<TriggerRecorder>();
  // One enter and one stay on the zone's side; a pair handled once for each trigger would double
  // them.
  FixedSteps(2);
  EXPECT_EQ(zoneLog->Count("enter", "mouth"), 1);
  EXPECT_EQ(zoneLog->Count("stay", "mouth"), 1);
  EXPECT_EQ(mouthLog_->Count("enter", "zone"), 1);
}

TEST_F(TriggerTest, CallbacksAlsoReachTheAttachedBodysObject) {
  GameObject* skewer = Object("skewer", {300, 0, 0});
  Body(skewer, RigidbodyType2D::Kinematic);
  auto* skewerLog = skewer->AddComponent<TriggerRecorder>();
  GameObject* fruit = Object("fruit", {0, 0, 0}, 9, skewer);
  // Moves the fruit from the origin to the skewer at x = 300. Left in the mouth, it would enter in
  // the first step, before the skewer moves.
  fruit->transform()->SetLocalPosition({0, 0, 0});
  Circle(fruit, 20);
  FixedSteps(1);
  skewer->transform()->SetPosition({0, 0, 0});
  FixedSteps(1);
  EXPECT_EQ(skewerLog->Count("enter", "mouth"), 1);
  // The mouth is told of the collider's own object, not of the skewer that carries the body.
  EXPECT_EQ(mouthLog_->Count("enter", "fruit"), 1);
  EXPECT_TRUE(mouthLog_->calls[0].otherHasBody);
}

TEST_F(TriggerTest, TheLayerMatrixDecidesWhichLayersTrigger) {
  Physics2D::IgnoreLayerCollision(9, 8);
  // Set as (9, 8) and read as (8, 9): the order of the layers doesn't matter.
  EXPECT_TRUE(Physics2D::GetIgnoreLayerCollision(8, 9));
  GameObject* fruit = Object("fruit", {0, 0, 0}, 9);
  Circle(fruit, 20);
  Body(fruit, RigidbodyType2D::Kinematic);
  GameObject* cup = Object("cup", {0, 0, 0}, 0);
  Circle(cup, 20);
  FixedSteps(3);
  EXPECT_EQ(mouthLog_->Count("enter", "fruit"), 0);
  // The cup on layer 0 shows that the mouth still works while layer 9 is ignored.
  EXPECT_EQ(mouthLog_->Count("enter", "cup"), 1);
  Physics2D::IgnoreLayerCollision(9, 8, false);
  FixedSteps(1);
  // The fruit has not moved: an overlap that already exists counts as an enter once its layers may
  // meet.
  EXPECT_EQ(mouthLog_->Count("enter", "fruit"), 1);
}

}  // namespace
