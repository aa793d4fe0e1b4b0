/*
 * Tests collider shapes by themselves and in the physics world. The first test asks for bounds and
 * point hits with no step run, so the answers must follow the current transforms. Others drop a
 * ball on polygon outlines, feed in outlines that cannot be hulled, and compare a tree built from
 * a layout with a live copy of it. The last one puts a body under a scaled canvas, where distances
 * must still come out in canvas units.
 */
#include <gtest/gtest.h>

#include <limits>
#include <vector>

#include "PhysicsFixture.h"
#include "engine/Instantiate.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/physics/BuoyancyEffector2D.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Canvas.h"

using namespace engine;

namespace {

using ColliderTest = physics_test::PhysicsTest;

TEST_F(ColliderTest, ShapesAnswerPointsAndBoundsAsPlacedNow) {
  GameObject* parent = Object("parent", {100, 0, 0});
  parent->transform()->SetLocalScale({2, 2, 1});
  GameObject* box = Object("box", {0, 0, 0}, 0, parent);
  box->transform()->SetLocalPosition({0, 0, 0});
  box->transform()->SetLocalEulerZ(90);
  auto* b = Box(box, {100, 20});
  // The offset is local: the quarter turn makes (0, 10) into (-10, 0), the scale doubles it to
  // -20, and 100 - 20 gives the centre x of 80.
  b->offset = {0, 10};
  // Turned a quarter and doubled: 40 wide, 200 tall, its centre moved 20 to the left.
  Bounds2D bb = b->bounds();
  EXPECT_NEAR(bb.center.x, 80, 1e-3f);
  EXPECT_NEAR(bb.size.x, 40, 1e-3f);
  EXPECT_NEAR(bb.size.y, 200, 1e-3f);
  // The turned box covers x from 60 to 100 and y from -100 to 100, so the three points lie just
  // inside the top, just above it and just past the right side.
  EXPECT_TRUE(b->OverlapPoint({80, 95}));
  EXPECT_FALSE(b->OverlapPoint({80, 105}));
  EXPECT_FALSE(b->OverlapPoint({101, 0}));

  GameObject* ring = Object("ring", {0, 0, 0});
  ring->transform()->SetLocalScale({1, 3, 1});
  auto* c = Circle(ring, 10);
  // A circle stays a circle under uneven scale: 10 * 3 = 30 in all directions, so (29, 0) is
  // inside although x is not scaled.
  EXPECT_FLOAT_EQ(c->worldRadius(), 30) << "the larger scale axis";
  EXPECT_TRUE(c->OverlapPoint({29, 0}));
  // This point is about 31.1 from the centre, outside the circle, though inside its bounds.
  EXPECT_FALSE(c->OverlapPoint({22, 22}));
  EXPECT_FLOAT_EQ(c->bounds().size.x, 60);

  GameObject* ell = Object("ell", {0, 0, 0});
  auto* poly = ell->AddComponent<PolygonCollider2D>();
  // An L with arms 30 thick. The point (60, 60) lies inside the bounding box but in neither arm.
  poly->points = {{0, 0}, {100, 0}, {100, 30}, {30, 30}, {30, 100}, {0, 100}};
  EXPECT_TRUE(poly->OverlapPoint({10, 90}));
  EXPECT_FALSE(poly->OverlapPoint({60, 60})) << "the notch of the L";
  EXPECT_FLOAT_EQ(poly->bounds().center.y, 50);
}

TEST_F(ColliderTest, AConcaveOutlineHoldsABall) {
  GameObject* bowl = Object("bowl", {0, -200, 0});
  auto* poly = bowl->AddComponent<PolygonCollider2D>();
  // The top edge dips in a V to (0, 10). If the outline were filled to its convex hull, the top
  // would be flat and the ball would stay near x = 40.
  poly->points = {{-150, 100}, {-130, 100}, {0, 10}, {130, 100}, {150, 100}, {150, -10}, {-150, -10}};
  GameObject* ball = Object("ball", {40, 100, 0});
  Circle(ball, 20);
  Body(ball);
  FixedSteps(250);
  Vector3 p = ball->transform()->position();
  EXPECT_NEAR(p.x, 0, 8) << "rolled to the bottom of the V";
  EXPECT_GT(p.y, -200);
}

// Outlines Box2D cannot make a polygon of (its hull comes out flat, or its numbers are not
// finite) stopped the process at its assertion; such a shape now has no fixture, while an
// outline with a point along an edge still stands.
TEST_F(ColliderTest, OutlinesBox2DCannotHullHaveNoShapeInsteadOfStopping) {
  const float nan = std::numeric_limits<float>::quiet_NaN(), inf = std::numeric_limits<float>::infinity();
  // The outlines cover one huge coordinate, three and four points on a line far from the origin,
  // and values that are not finite.
  const std::vector<std::vector<Vector2>> outlines = {
      {{-75, 128}, {75, 128}, {75, 800}, {62, 800}, {63, 140}, {-63, 140}, {-63, 8.03e21f}, {-75, 800}},
      {{1e6f, 1e6f}, {1e6f + 100, 1e6f + 100}, {1e6f + 200, 1e6f + 200}},
      {{1e6f, 1e6f}, {1e6f + 100, 1e6f + 100}, {1e6f + 200, 1e6f + 200}, {1e6f + 300, 1e6f + 300}},
      {{0, 0}, {100, 0}, {nan, 50}},
      {{0, 0}, {100, 0}, {50, inf}},
      {{0, 0}, {-inf, 0}, {50, inf}, {0, 100}},
  };
  for (const auto& outline : outlines) {
    auto* poly = Object("outline", {0, 0, 0})->AddComponent<PolygonCollider2D>();
    poly->points = outline;
    // The steps make the world deal with the new shape. Nothing is compared here; getting through
    // the loop is the result.
    FixedSteps(2);
  }
  GameObject* shelf = Object("shelf", {0, -100, 0});
  // (0, -10) lies in the middle of the bottom edge; a redundant point like this must not cost the
  // shelf its shape.
  shelf->AddComponent<PolygonCollider2D>()->points = {{-100, -10}, {0, -10}, {100, -10}, {100, 10}, {-100, 10}};
  GameObject* ball = Object("ball", {0, 0, 0});
  Circle(ball, 20);
  Body(ball);
  FixedSteps(100);
  // Shelf centre, half its thickness and the ball's radius: -100 + 10 + 20 = -70.
  EXPECT_NEAR(ball->transform()->position().y, -70, 2) << "rests on the shelf";
}

TEST_F(ColliderTest, LayoutsNameTheComponentsAndCopiesKeepThem) {
  auto layout = ObjectTemplate::Parse("Assets/Test/Skewer.prefab", R"({
    "name": "Skewer", "layer": 9,
    "components": [
      {"type": "Rigidbody2D", "bodyType": 1, "mass": 2, "gravityScale": 0.5, "freezeRotation": true},
      {"type": "CircleCollider2D", "radius": 30, "offset": [0, 5], "isTrigger": true, "density": 3}],
    "children": [
      {"name": "stick", "components": [{"type": "BoxCollider2D", "size": [10, 200], "friction": 0.8}]},
      {"name": "tip", "components": [{"type": "PolygonCollider2D", "points": [[0, 0], [10, 0], [5, 12]]}]},
      {"name": "syrup", "components": [
        {"type": "BoxCollider2D", "size": [200, 100], "isTrigger": true, "usedByEffector": true},
        {"type": "BuoyancyEffector2D", "surfaceLevel": -40, "density": 4, "linearDrag": 2}]}]
  })");
  GameObject* built = Instantiate(*layout);
  // Made from the live object and not from the layout, so the same checks cover both ways of
  // building.
  GameObject* copy = Instantiate(*built);
  for (GameObject* go : {built, copy}) {
    auto* body = go->GetComponent<Rigidbody2D>();
    ASSERT_NE(body, nullptr);
    EXPECT_EQ(body->bodyType(), RigidbodyType2D::Kinematic);
    EXPECT_FLOAT_EQ(body->mass(), 2);
    EXPECT_FLOAT_EQ(body->gravityScale(), 0.5f);
    EXPECT_TRUE(body->freezeRotation());
    auto* circle = go->GetComponent<CircleCollider2D>();
    EXPECT_FLOAT_EQ(circle->radius, 30);
    EXPECT_EQ(circle->offset, (Vector2{0, 5}));
    EXPECT_TRUE(circle->isTrigger);
    EXPECT_FLOAT_EQ(circle->density, 3);
    // For the copy, this must be the copy's own body, not the one it was copied from.
    EXPECT_EQ(circle->attachedRigidbody(), body);
    EXPECT_EQ(go->Find("stick")->GetComponent<BoxCollider2D>()->size, (Vector2{10, 200}));
    EXPECT_FLOAT_EQ(go->Find("stick")->GetComponent<BoxCollider2D>()->friction, 0.8f);
    EXPECT_EQ(go->Find("tip")->GetComponent<PolygonCollider2D>()->points.size(), 3u);
    // "stick" has no body, so its collider attaches to the one on its parent.
    EXPECT_EQ(go->Find("stick")->GetComponent<BoxCollider2D>()->attachedRigidbody(), body);
    auto* syrup = go->Find("syrup")->GetComponent<BuoyancyEffector2D>();
    EXPECT_FLOAT_EQ(syrup->surfaceLevel, -40);
    EXPECT_FLOAT_EQ(syrup->density, 4);
    EXPECT_TRUE(go->Find("syrup")->GetComponent<BoxCollider2D>()->usedByEffector);
  }
  // Runs both trees through the world after the checks; no values are compared any more.
  FixedSteps(3);
}

TEST_F(ColliderTest, BodiesInACanvasMeasureInCanvasUnits) {
  // A camera a phone game would use: 19.2 world units tall, so the canvas is scaled 0.01.
  Camera::main().orthographicSize = 9.6f;
  GameObject* canvas = GameObject::Create("Canvas", nullptr, true);
  canvas->AddComponent<Canvas>();
  canvas->AddComponent<CanvasScaler>();
  // The canvas is 1920 units tall, and 19.2 / 1920 = 0.01. The figures below rest on this scale,
  // so a mismatch ends the test.
  ASSERT_NEAR(canvas->transform()->lossyScale().x, 0.01f, 1e-6f);
  GameObject* ball = GameObject::Create("ball", canvas, true);
  Circle(ball, 20);
  Rigidbody2D* body = Body(ball);
  FixedSteps(50);
  // Local position is measured here; in world units the same fall is only about 500 * 0.01 = 5.
  EXPECT_NEAR(ball->transform()->localPosition().y, -500, 15) << "a metre is 100 canvas units";
  // Velocity stays in metres per second, whatever the scale of the canvas.
  EXPECT_NEAR(body->velocity().y, -9.81f, 0.05f);
}

}  // namespace
