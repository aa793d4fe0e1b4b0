/*
 * Checks sprite shapes from their spline up: editing points, computing tangents, filling the
 * outline with triangles, and loading or copying the component. The geometry tests compare against
 * results worked out by hand, such as a polygon's exact area or points just inside and outside its
 * edge. Spline points are in the shape's own units, and its rect is centred on the canvas, so the
 * same numbers serve as positions for Screen().
 */
#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>

#include "UiFixture.h"
#include "engine/Instantiate.h"
#include "engine/LayoutFields.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/ui/SpriteShapeController.h"

using namespace engine;

namespace {

class SpriteShapeTest : public ui_test::UiTest {
 protected:
  SpriteShapeController* MakeShape(std::initializer_list<Vector3> points) {
    GameObject* canvas = MakeCanvas("Canvas", 0);
    auto* go = MakeRect(canvas, "water", {0, 0}, {400, 400});
    auto* shape = go->AddComponent<SpriteShapeController>();
    int i = 0;
    // The index equals the current point count, so each point is appended and the outline keeps
    // the order of the list.
    for (Vector3 p : points) shape->spline().InsertPointAt(i++, p);
    return shape;
  }
  // Sums signed areas, taking three vertices per triangle. Counterclockwise (0,0), (10,0), (0,10)
  // gives +50 and the reverse order -50, so a triangle wound the wrong way lowers the total
  // instead of passing unnoticed.
  static float Area(const std::vector<Vector2>& triangles) {
    float area = 0;
    for (std::size_t i = 0; i + 2 < triangles.size(); i += 3) {
      Vector2 a = triangles[i], b = triangles[i + 1], c = triangles[i + 2];
      area += ((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) / 2;
    }
    return area;
  }
};

TEST_F(SpriteShapeTest, PointsAreInsertedRemovedAndEdited) {
  Spline s;
  s.InsertPointAt(0, {0, 0, 0});
  s.InsertPointAt(1, {100, 0, 0});
  // Inserting in the middle pushes (100, 0, 0) on to index 2.
  s.InsertPointAt(1, {50, 10, 0});
  ASSERT_EQ(s.GetPointCount(), 3);
  EXPECT_EQ(s.GetPosition(1), (Vector3{50, 10, 0}));
  s.SetPosition(1, {50, 20, 0});
  s.SetHeight(1, 0.1f);
  s.SetCorner(1, false);
  s.SetTangentMode(1, ShapeTangentMode::Continuous);
  s.SetLeftTangent(1, {-10, 0, 0});
  s.SetRightTangent(1, {10, 0, 0});
  EXPECT_EQ(s.GetPosition(1).y, 20);
  EXPECT_FLOAT_EQ(s.GetHeight(1), 0.1f);
  EXPECT_FALSE(s.GetCorner(1));
  EXPECT_EQ(s.GetTangentMode(1), ShapeTangentMode::Continuous);
  EXPECT_EQ(s.GetLeftTangent(1), (Vector3{-10, 0, 0}));
  EXPECT_EQ(s.GetRightTangent(1), (Vector3{10, 0, 0}));
  s.RemovePointAt(0);
  EXPECT_EQ(s.GetPosition(0).x, 50);
  EXPECT_THROW(s.GetPosition(2), std::out_of_range);
  // Two points remain, so 2 is the last index that can be inserted at, as an append; 3 would leave
  // a gap.
  EXPECT_THROW(s.InsertPointAt(3, {}), std::out_of_range);
  try {
    s.SetHeight(-1, 1);
  } catch (const std::out_of_range& e) {
    EXPECT_STREQ(e.what(), "Spline.SetHeight: index -1 is outside the 2 points");
  }
}

TEST_F(SpriteShapeTest, TangentsFollowTheTurnLimitedByTheScale) {
  struct Case {
    Vector3 point, prev, next;
    // The expected direction at unit length; the loop multiplies it by the scale of 4 passed to
    // the call. For the right-angle turn, the way in (1, 0) and the way out (0, 1) average to
    // (0.70711, 0.70711), giving about (2.83, 2.83). With both neighbours on one side those
    // directions cancel out, and the result is a perpendicular instead.
    Vector3 right;
  } cases[] = {
      {{50, 0, 0}, {0, 0, 0}, {100, 0, 0}, {1, 0, 0}},                // a straight run
      {{0, 0, 0}, {-10, 0, 0}, {0, 10, 0}, {0.70711f, 0.70711f, 0}},  // a right-angle turn
      {{0, 0, 0}, {10, 0, 0}, {10, 0, 0}, {0, 1, 0}},                 // both neighbours one way
  };
  for (auto& c : cases) {
    Vector3 right, left;
    Spline::CalculateTangents(c.point, c.prev, c.next, {0, 0, 1}, 4, right, left);
    EXPECT_NEAR(right.x, c.right.x * 4, 1e-4f);
    EXPECT_NEAR(right.y, c.right.y * 4, 1e-4f);
    EXPECT_NEAR(left.x, -right.x, 1e-6f);
    EXPECT_NEAR(left.y, -right.y, 1e-6f);
  }
}

TEST_F(SpriteShapeTest, TheFillCoversItsPolygon) {
  // A tank of liquid with a wavy top: the two lower corners, then the surface.
  auto* shape =
      MakeShape({{-100, -100, 0}, {100, -100, 0}, {100, 50, 0}, {50, 70, 0}, {0, 40, 0}, {-50, 70, 0}, {-100, 50, 0}});
  std::vector<Vector2> tris;
  shape->FillTriangles(tris);
  // Straight edges: exactly the polygon's area, 200 x 150 under y = 50 and 1500 above it.
  EXPECT_NEAR(Area(tris), 31500, 1.0f);
  auto screenOf = [&](float x, float y) { return Screen({x, y}); };
  EXPECT_TRUE(shape->DrawsAt(screenOf(0, 0)));
  // The crest at x = -50 reaches 70, so 65 is still inside; at x = 0 the surface drops to 40,
  // which puts 55 outside.
  EXPECT_TRUE(shape->DrawsAt(screenOf(-50, 65)));
  EXPECT_FALSE(shape->DrawsAt(screenOf(0, 55))) << "the trough between two crests";
  EXPECT_FALSE(shape->DrawsAt(screenOf(0, -110)));

  // Curved points bulge the edge out along their tangents.
  Spline& s = shape->spline();
  for (int i = 0; i < s.GetPointCount(); ++i) s.SetTangentMode(i, ShapeTangentMode::Continuous);
  // The bottom edge runs from point 0 to point 1, so it is shaped by the right tangent of the
  // first and the left tangent of the second. A cubic Bezier with both handles 40 down sinks to
  // -100 - 0.75 x 40 = -130 midway, so y = -120 is now covered.
  s.SetRightTangent(0, {0, -40, 0});
  s.SetLeftTangent(1, {0, -40, 0});
  shape->FillTriangles(tris);
  EXPECT_TRUE(shape->DrawsAt(screenOf(0, -120)));
}

TEST_F(SpriteShapeTest, LayoutsGiveTheSplineAndCopiesKeepIt) {
  MakeCanvas("Canvas", 0);
  auto layout = ObjectTemplate::Parse("Assets/Test/Water.prefab", R"({"name": "water", "ui": true, "components": [
      {"type": "SpriteShapeController", "color": [0.4, 0.7, 1, 1], "spline": {"points": [
        {"position": [-50, -50]}, {"position": [50, -50]},
        {"position": [50, 50], "tangentMode": 1, "leftTangent": [10, 0], "rightTangent": [-10, 0], "height": 0.1, "corner": false}]}}]})");
  GameObject* go = Instantiate(*layout);
  // Copied from the live object rather than the layout, so the spline has to survive both routes.
  GameObject* copy = Instantiate(*go);
  for (GameObject* o : {go, copy}) {
    const Spline& s = o->GetComponent<SpriteShapeController>()->spline();
    ASSERT_EQ(s.GetPointCount(), 3);
    EXPECT_EQ(s.GetTangentMode(2), ShapeTangentMode::Continuous);
    EXPECT_EQ(s.GetRightTangent(2), (Vector3{-10, 0, 0}));
    EXPECT_FLOAT_EQ(s.GetHeight(2), 0.1f);
    EXPECT_FALSE(s.GetCorner(2));
    // The layout gives no "corner" for this point, so this is the default.
    EXPECT_TRUE(s.GetCorner(0));
  }
  auto bad = ObjectTemplate::Parse("Assets/Test/Bad.prefab", R"({"name": "w", "components": [
      {"type": "SpriteShapeController", "spline": {"points": [{"pos": [0, 0]}]}}]})");
  // The misspelt key "pos" gets through Parse and is rejected only when the component is built.
  EXPECT_THROW(Instantiate(*bad), LayoutError);
}

}  // namespace
