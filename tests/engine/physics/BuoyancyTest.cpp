/*
 * Tests floating in a liquid made from a trigger box and a BuoyancyEffector2D. SetUp builds the
 * same cup with five pearls for each test; the tests then let it settle, move the cup, change the
 * level or switch the liquid off. ExpectFloatingAtSurface compares the pearls with the surface as
 * it is at that moment, so enough steps must run before it is called.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "PhysicsFixture.h"
#include "engine/physics/BuoyancyEffector2D.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"

using namespace engine;

namespace {

class BuoyancyTest : public physics_test::PhysicsTest {
 protected:
  // A cup of liquid with walls, all under one parent, and pearls in it that float half
  // under (1 kg, radius 25: 0.196 m^2, half of it times 10.2 times g is their weight).
  void SetUp() override {
    cup_ = Object("cup", {0, 0, 0});
    auto wall = [&](Vector3 at, Vector2 size) {
      Box(Object("wall", {0, 0, 0}, 0, cup_), size)->transform()->SetLocalPosition(at);
    };
    // The walls are 20 thick, so the inside reaches from -190 to 190 across and starts at -190 at
    // the bottom.
    wall({0, -200, 0}, {420, 20});
    wall({-200, 0, 0}, {20, 420});
    wall({200, 0, 0}, {20, 420});
    GameObject* water = Object("water", {0, 0, 0}, 0, cup_);
    water->transform()->SetLocalPosition({0, 0, 0});
    // A trigger, so the pearls can enter it; it fills the inside of the cup exactly.
    auto* area = Box(water, {380, 380}, true);
    area->usedByEffector = true;
    liquid_ = water->AddComponent<BuoyancyEffector2D>();
    liquid_->surfaceLevel = 50;
    liquid_->density = 10.2f;
    liquid_->linearDrag = 6;
    liquid_->angularDrag = 6;
    for (int i = 0; i < 5; ++i) {
      GameObject* pearl = Object("pearl", {0, 0, 0}, 0, cup_);
      // The pearls start below the surface, side by side from x = -100 to 100, spaced by their
      // diameter of 50.
      pearl->transform()->SetLocalPosition({-100.0f + 50 * float(i), -120, 0});
      Circle(pearl, 25);
      pearls_.push_back(Body(pearl));
    }
  }

  void ExpectFloatingAtSurface(const char* when) {
    float surface = liquid_->SurfaceWorldY();
    for (auto* p : pearls_) {
      // World height is compared with the surface, but the sideways limit is local, so it holds
      // for a moved cup too.
      Vector3 local = p->transform()->localPosition();
      EXPECT_NEAR(p->transform()->position().y, surface, 5) << when;
      EXPECT_LT(std::fabs(local.x), 190) << when << ": still in the cup";
    }
  }

  GameObject* cup_ = nullptr;
  BuoyancyEffector2D* liquid_ = nullptr;
  std::vector<Rigidbody2D*> pearls_;
};

TEST_F(BuoyancyTest, PearlsRiseAndFloatAtTheSurface) {
  FixedSteps(200);
  ExpectFloatingAtSurface("at rest");
}

TEST_F(BuoyancyTest, FloatingPearlsFollowACupThatSlidesAndTilts) {
  FixedSteps(150);
  DOMove(cup_->transform(), {250, 80, 0}, 1.0f);
  DORotate(cup_->transform(), 12, 1.0f);
  // The tweens take one second, 50 steps; the other 200 give the pearls four seconds to settle.
  FixedSteps(250);
  EXPECT_NEAR(cup_->transform()->position().x, 250, 0.01f);
  ExpectFloatingAtSurface("after the slide and tilt");
}

TEST_F(BuoyancyTest, TheSurfaceLevelCanChangeWhileItRuns) {
  FixedSteps(150);
  // The level is lowered gradually through the getter and setter, while the later rise to 120 is a
  // single jump.
  Tweens::To(
      liquid_, [this] { return liquid_->surfaceLevel; }, [this](float v) { liquid_->surfaceLevel = v; }, -90.0f, 1.0f);
  FixedSteps(250);
  EXPECT_FLOAT_EQ(liquid_->surfaceLevel, -90);
  ExpectFloatingAtSurface("after the level dropped");
  liquid_->surfaceLevel = 120;
  FixedSteps(250);
  ExpectFloatingAtSurface("after the level rose");
}

TEST_F(BuoyancyTest, WithoutLiquidPearlsLieOnTheBottom) {
  // With the effector off only the trigger is left, and it holds nothing up.
  liquid_->SetEnabled(false);
  FixedSteps(150);
  // Floor centre, half its thickness and the pearl's radius: -200 + 10 + 25 = -165.
  for (auto* p : pearls_) EXPECT_NEAR(p->transform()->localPosition().y, -200 + 10 + 25, 3);
}

}  // namespace
