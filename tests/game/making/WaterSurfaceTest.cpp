// The wobbling liquid surface: where the rebuild puts the inner points and springs, the
// spring step, the spread between neighbours, bodies entering a spring, and two surfaces
// side by side each moving only their own outline.
#include <gtest/gtest.h>

#include <memory>

#include "EngineTest.h"
#include "engine/GameObject.h"
#include "engine/Instantiate.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/ui/Canvas.h"
#include "game/GameComponents.h"
#include "game/making/WaterShapeController.h"

using namespace engine;

namespace {

// Tests build a surface from plain objects and then either call CreateWaves themselves, for exact
// numbers with no frame run, or run frames and let the surface build itself as it starts.
class WaterSurfaceTest : public testing_support::EngineTest {
 protected:
  // The game's components are registered first, since the spring template names WaterSpring by its
  // type string.
  WaterSurfaceTest() {
    RegisterGameComponents();
    canvas_ = GameObject::Create("Canvas", nullptr, true);
    canvas_->AddComponent<Canvas>();
    // The collider is a trigger, so a body passes through the spring and only reports that it
    // entered, without bouncing off.
    springTemplate_ = ObjectTemplate::Parse("Assets/Test/WavePoint.prefab", R"({
      "name": "WavePoint", "ui": true, "rect": {"sizeDelta": [20, 20]},
      "components": [{"type": "WaterSpring"}, {"type": "CircleCollider2D", "radius": 10, "isTrigger": true}]})");
  }

  // A surface whose outline runs (left, -100) (left, 0) (right, 0) (right, -100).
  WaterShapeController* MakeSurface(const std::string& name, float left, float right, int waves) {
    // Sets the fields a prefab would otherwise fill, and leaves the waves unbuilt. Points 1 and 2
    // are the upper corners, and the rebuild puts the inner points between them.
    GameObject* water = GameObject::Create(name, canvas_, true);
    auto* shape = water->AddComponent<SpriteShapeController>();
    Spline& spline = shape->spline();
    spline.InsertPointAt(0, {left, -100, 0});
    spline.InsertPointAt(1, {left, 0, 0});
    spline.InsertPointAt(2, {right, 0, 0});
    spline.InsertPointAt(3, {right, -100, 0});
    GameObject* points = GameObject::Create("wavePoints", water, true);
    auto* surface = water->AddComponent<WaterShapeController>();
    surface->spriteShapeController = shape;
    surface->wavePoints = points;
    surface->wavePointPref = springTemplate_.get();
    surface->WavesCount = waves;
    return surface;
  }
  static Spline& SplineOf(WaterShapeController* surface) { return surface->spriteShapeController->spline(); }
  // Counts along the springs, not the outline: spring i sits on spline point i + 1, because the
  // lower left corner has no spring.
  static WaterSpring* SpringAt(WaterShapeController* surface, int i) {
    return surface->springs[static_cast<std::size_t>(i)].Get();
  }

  GameObject* canvas_ = nullptr;
  // The surfaces get only the bare pointer, so the fixture has to keep the template alive as long
  // as springs are made from it.
  std::unique_ptr<ObjectTemplate> springTemplate_;
};

TEST_F(WaterSurfaceTest, TheRebuildSpacesTheInnerPointsEvenlyAndPutsASpringOnEachUpperPoint) {
  WaterShapeController* surface = MakeSurface("water", 0, 100, 3);
  surface->CreateWaves();
  Spline& spline = SplineOf(surface);
  ASSERT_EQ(spline.GetPointCount(), 7);
  // Three waves cut the width into four parts: 100 / 4 = 25. The outline grows from 4 points to 4
  // + 3 = 7, and the corners stay where they were.
  const float xs[] = {0, 0, 25, 50, 75, 100, 100};
  for (int i = 0; i < 7; ++i) EXPECT_FLOAT_EQ(spline.GetPosition(i).x, xs[i]) << i;
  for (int i = 2; i <= 4; ++i) {
    EXPECT_FLOAT_EQ(spline.GetPosition(i).y, 0);
    EXPECT_FLOAT_EQ(spline.GetHeight(i), 0.1f);
    EXPECT_FALSE(spline.GetCorner(i));
    EXPECT_EQ(spline.GetTangentMode(i), ShapeTangentMode::Continuous);
  }
  // Smooth handles along the surface, a third of the way to the nearer neighbour.
  EXPECT_NEAR(spline.GetRightTangent(3).x, 0.33f * 25, 1e-3f);
  EXPECT_NEAR(spline.GetLeftTangent(3).x, -0.33f * 25, 1e-3f);
  // Three inner points and the two upper corners; the lower corners do not move and get no spring.
  ASSERT_EQ(surface->springs.size(), 5u);
  for (int k = 0; k < 5; ++k) {
    WaterSpring* spring = SpringAt(surface, k);
    ASSERT_NE(spring, nullptr);
    EXPECT_EQ(spring->waveIndex, k + 1);
    EXPECT_EQ(spring->transform()->localPosition().x, spline.GetPosition(k + 1).x);
    EXPECT_FLOAT_EQ(spring->targetHeight, 0);
  }
}

// The lower limit: nothing is inserted, yet the corners still get their springs, so the surface
// can move.
TEST_F(WaterSurfaceTest, WithNoWavesTheSpringsSitOnTheTwoUpperCorners) {
  WaterShapeController* surface = MakeSurface("water", 0, 100, 0);
  surface->CreateWaves();
  EXPECT_EQ(SplineOf(surface).GetPointCount(), 4);
  ASSERT_EQ(surface->springs.size(), 2u);
  EXPECT_EQ(SpringAt(surface, 0)->waveIndex, 1);
  EXPECT_EQ(SpringAt(surface, 1)->waveIndex, 2);
  EXPECT_EQ(SpringAt(surface, 1)->transform()->localPosition().x, 100);
}

TEST_F(WaterSurfaceTest, ASpringPulledUpSwingsBackAndItsPointFollows) {
  WaterShapeController* surface = MakeSurface("water", 0, 100, 1);
  surface->CreateWaves();
  // With one wave, spring 1 is the inner one, on spline point 2 at x 50.
  WaterSpring* spring = SpringAt(surface, 1);
  Vector3 p = spring->transform()->localPosition();
  spring->transform()->SetLocalPosition({p.x, p.y + 1, p.z});
  // One step by hand, with stiffness 0.1 and dampening 0.03: the spring stands 1 above its target
  // at rest, so the force is -0.1 * 1, the velocity becomes -0.1 and y goes from 1 to 0.9. The
  // height field keeps the value from before the move.
  spring->WaveSpringUpdate(surface->springStiffness, surface->dampening);
  EXPECT_FLOAT_EQ(spring->force, -0.1f);
  EXPECT_FLOAT_EQ(spring->velocity, -0.1f);
  EXPECT_FLOAT_EQ(spring->height, 1);
  EXPECT_FLOAT_EQ(spring->transform()->localPosition().y, 0.9f);
  // The step moves only the spring's own object; the outline follows with this separate call.
  spring->WavePointUpdate();
  EXPECT_FLOAT_EQ(SplineOf(surface).GetPosition(2).y, 0.9f);
  EXPECT_FLOAT_EQ(SplineOf(surface).GetPosition(2).x, 50);
  // Damping: the second step's force also brakes the speed it has.
  spring->WaveSpringUpdate(surface->springStiffness, surface->dampening);
  // -0.03 * -0.1 = 0.003 against the fall, and -0.1 * 0.9 = -0.09 from the height, so -0.087 in
  // all.
  EXPECT_FLOAT_EQ(spring->force, -0.03f * -0.1f - 0.1f * 0.9f);
}

TEST_F(WaterSurfaceTest, TheSpreadPassesHeightDifferencesToTheNeighbours) {
  WaterShapeController* surface = MakeSurface("water", 0, 100, 1);
  // No spring step has run yet, so the velocities start at 0 and hold the spread alone afterwards.
  surface->CreateWaves();
  SpringAt(surface, 0)->height = 0;
  SpringAt(surface, 1)->height = 10;
  SpringAt(surface, 2)->height = 4;
  surface->UpdateSpread();
  // One pass, in order: 0 -> 1 (right), 1 -> 0 and 2, 2 -> 1 (left).
  EXPECT_FLOAT_EQ(SpringAt(surface, 0)->velocity, 0.006f * 10);
  // Pulled down from both sides: -0.06 from the left and -0.036 from the right. The three
  // velocities add up to 0, as the spread only moves speed between neighbours. The heights stay as
  // set throughout the pass.
  EXPECT_FLOAT_EQ(SpringAt(surface, 1)->velocity, 0.006f * (0 - 10) + 0.006f * (4 - 10));
  EXPECT_FLOAT_EQ(SpringAt(surface, 2)->velocity, 0.006f * (10 - 4));
}

TEST_F(WaterSurfaceTest, ABodyEnteringASpringPushesItByItsSpeedAndAColliderWithoutABodyDoesNot) {
  WaterShapeController* surface = MakeSurface("water", -200, 200, 3);
  Frames(3);  // the surface builds itself when it starts
  ASSERT_EQ(surface->springs.size(), 5u);
  // Three waves over a width of 400 stand 100 apart, so the springs are at -200, -100, 0, 100 and
  // 200.
  WaterSpring* spring = SpringAt(surface, 2);  // x 0

  GameObject* pearl = GameObject::Create("pearl", canvas_, true);
  // The pearl and the spring both have radius 10 and touch at a distance of 20, so from 25 the
  // pearl starts clear of the spring and has to enter it.
  pearl->transform()->SetLocalPosition({0, 25, 0});
  pearl->AddComponent<CircleCollider2D>()->radius = 10;
  auto* body = pearl->AddComponent<Rigidbody2D>();
  // Without gravity the speed at the touch is still the -6 given below.
  body->SetGravityScale(0);
  body->SetVelocity({0, -6});
  // Stops at the first push, before later frames let the spring swing back and change the number;
  // ten frames are the limit if no push comes.
  for (int i = 0; i < 10 && spring->velocity == 0; ++i) Frame();
  EXPECT_FLOAT_EQ(spring->velocity, -0.2f);

  GameObject* stone = GameObject::Create("stone", canvas_, true);
  stone->transform()->SetLocalPosition({-100, 0, 0});
  stone->AddComponent<CircleCollider2D>()->radius = 10;
  WaterSpring* under = SpringAt(surface, 1);  // x -100
  // The pearl's push may have spread to this neighbour by now, so the check compares with the
  // present value and not with 0.
  float before = under->velocity;
  // Called directly, so the check does not depend on whether the physics step reports a collider
  // that has no body.
  under->OnTriggerEnter2D(*stone->GetComponent<CircleCollider2D>());
  EXPECT_FLOAT_EQ(under->velocity, before);
}

TEST_F(WaterSurfaceTest, TwoSurfacesEachMoveOnlyTheirOwnOutline) {
  // Both surfaces have the same shape and point numbers, so a spring writing to the wrong outline
  // would hit a valid point 2 there.
  WaterShapeController* left = MakeSurface("left", 0, 100, 1);
  WaterShapeController* right = MakeSurface("right", 0, 100, 1);
  left->CreateWaves();
  right->CreateWaves();
  WaterSpring* spring = SpringAt(left, 1);
  spring->transform()->SetLocalPosition({50, 5, 0});
  spring->WavePointUpdate();
  EXPECT_FLOAT_EQ(SplineOf(left).GetPosition(2).y, 5);
  EXPECT_FLOAT_EQ(SplineOf(right).GetPosition(2).y, 0);
  // A copy of a surface moves the copy's outline.
  GameObject* copy = Instantiate(*left->gameObject(), canvas_);
  // Gives the copy time to start and build its own springs.
  Frames(3);
  auto* copied = copy->GetComponent<WaterShapeController>();
  // One inner point and two corners; springs carried over from the original and kept would make
  // the count larger.
  ASSERT_EQ(copied->springs.size(), 3u);
  for (auto& handle : copied->springs)
    EXPECT_EQ(handle->spriteShapeController.Get(), copied->spriteShapeController.Get());
  EXPECT_NE(copied->spriteShapeController.Get(), left->spriteShapeController.Get());
}

TEST_F(WaterSurfaceTest, ARebuildReplacesTheSpringsOfTheLastOne) {
  WaterShapeController* surface = MakeSurface("water", 0, 100, 2);
  Frames(3);
  // Two inner points and two corners.
  ASSERT_EQ(surface->wavePoints->ChildCount(), 4);
  surface->WavesCount = 1;
  // The routine runs up to its first wait inside this call, so the next line sees the state before
  // the new springs are made.
  surface->StartRoutine(surface->Rebuild());
  EXPECT_EQ(surface->wavePoints->ChildCount(), 4) << "the old springs go a frame later";
  Frame();
  EXPECT_EQ(surface->wavePoints->ChildCount(), 3);
  // 4 corners and 1 new inner point. The two inner points of the last build are taken out as well,
  // or there would be 7.
  EXPECT_EQ(SplineOf(surface).GetPointCount(), 5);
  EXPECT_EQ(surface->springs.size(), 3u);
}

}  // namespace
