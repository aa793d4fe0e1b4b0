#pragma once
// The outline of a sprite shape: points in order, closed unless open-ended. Each point has
// a position (local units), a height (the thickness of an edge drawn along it), a corner
// flag, a tangent mode and left and right tangents (offsets from the point to the Bezier
// handles towards the previous and the next point). Linear points make straight edges.
#include <string>
#include <vector>

#include "engine/Math.h"

namespace engine {

// Values as stored in layouts.
enum class ShapeTangentMode { Linear = 0, Continuous = 1, Broken = 2 };

class Spline {
 public:
  struct Point {
    Vector3 position;
    Vector3 leftTangent, rightTangent;
    ShapeTangentMode mode = ShapeTangentMode::Linear;
    float height = 1;
    bool corner = true;
  };

  bool isOpenEnded = false;

  int GetPointCount() const { return static_cast<int>(points_.size()); }
  void Clear() { points_.clear(); }
  // Index 0 .. count; the new point is linear with no tangents. Throws std::out_of_range
  // (as do the accessors below for an index outside the points).
  void InsertPointAt(int index, Vector3 position);
  void RemovePointAt(int index);

  Vector3 GetPosition(int index) const { return At(index, "GetPosition").position; }
  void SetPosition(int index, Vector3 p) { At(index, "SetPosition").position = p; }
  float GetHeight(int index) const { return At(index, "GetHeight").height; }
  void SetHeight(int index, float h) { At(index, "SetHeight").height = h; }
  bool GetCorner(int index) const { return At(index, "GetCorner").corner; }
  void SetCorner(int index, bool on) { At(index, "SetCorner").corner = on; }
  ShapeTangentMode GetTangentMode(int index) const { return At(index, "GetTangentMode").mode; }
  void SetTangentMode(int index, ShapeTangentMode mode) { At(index, "SetTangentMode").mode = mode; }
  Vector3 GetLeftTangent(int index) const { return At(index, "GetLeftTangent").leftTangent; }
  void SetLeftTangent(int index, Vector3 t) { At(index, "SetLeftTangent").leftTangent = t; }
  Vector3 GetRightTangent(int index) const { return At(index, "GetRightTangent").rightTangent; }
  void SetRightTangent(int index, Vector3 t) { At(index, "SetRightTangent").rightTangent = t; }

  // Smooth handles for `point` between its neighbours: along the direction that halves the
  // turn there, each `scale` long (the right one towards `next`). With the neighbours in
  // one direction the handles lie across it, in the plane whose normal is `forward`.
  static void CalculateTangents(Vector3 point, Vector3 prev, Vector3 next, Vector3 forward, float scale,
                                Vector3& rightTangent, Vector3& leftTangent);

  // The outline as drawn: straight edges, and curved ones cut into `steps` pieces.
  void Outline(std::vector<Vector2>& out, int steps = 8) const;

  const std::vector<Point>& points() const { return points_; }
  std::vector<Point>& points() { return points_; }

 private:
  const Point& At(int index, const char* call) const;
  Point& At(int index, const char* call);

  std::vector<Point> points_;
};

}  // namespace engine
