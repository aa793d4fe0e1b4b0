/*
 * Keeps an ordered list of control points and flattens it into a 2D polyline, using cubic Bezier
 * curves where an edge has a non-linear end. CalculateTangents only computes a pair of opposite
 * handles and stores nothing; Outline reads handles as offsets from their point.
 */
#include "engine/ui/Spline.h"

#include <cmath>
#include <stdexcept>

namespace engine {
namespace {

Vector3 Normalised(Vector3 v) {
  float m = v.Magnitude();
  // A vector too short to have a direction becomes exactly zero, which CalculateTangents tests
  // for.
  return m > 1e-6f ? v * (1 / m) : Vector3{};
}

Vector3 Cross(Vector3 a, Vector3 b) { return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x}; }

Vector3 Bezier(Vector3 p0, Vector3 c0, Vector3 c1, Vector3 p1, float t) {
  float u = 1 - t;
  return p0 * (u * u * u) + c0 * (3 * u * u * t) + c1 * (3 * u * t * t) + p1 * (t * t * t);
}

}  // namespace

const Spline::Point& Spline::At(int index, const char* call) const {
  if (index < 0 || index >= GetPointCount())
    throw std::out_of_range(std::string("Spline.") + call + ": index " + std::to_string(index) + " is outside the " +
                            std::to_string(GetPointCount()) + " points");
  return points_[static_cast<std::size_t>(index)];
}

Spline::Point& Spline::At(int index, const char* call) {
  return const_cast<Point&>(static_cast<const Spline*>(this)->At(index, call));
}

void Spline::InsertPointAt(int index, Vector3 position) {
  // An index equal to the count is allowed and appends.
  if (index < 0 || index > GetPointCount())
    throw std::out_of_range("Spline.InsertPointAt: index " + std::to_string(index) + " is outside 0 .. " +
                            std::to_string(GetPointCount()));
  Point p;
  p.position = position;
  points_.insert(points_.begin() + index, p);
}

void Spline::RemovePointAt(int index) {
  // Called only for its range check, so a bad index throws before erase can see it.
  At(index, "RemovePointAt");
  points_.erase(points_.begin() + index);
}

void Spline::CalculateTangents(Vector3 point, Vector3 prev, Vector3 next, Vector3 forward, float scale,
                               Vector3& rightTangent, Vector3& leftTangent) {
  // With the point at the origin, prev (-1, 0) and next (0, 1), the difference is (1, 1) and the
  // handles lie along (0.707, 0.707).
  Vector3 toPrev = Normalised(prev - point), toNext = Normalised(next - point);
  // The handle line is square to the bisector of the turn: along next minus prev, in unit steps.
  Vector3 along = Normalised(toNext - toPrev);
  if (along.Magnitude() == 0) {
    // The neighbours lie the same way (or on the point): go across that direction.
    Vector3 side = toNext.Magnitude() > 0 ? toNext : toPrev;
    // With forward (0, 0, 1) and side (1, 0, 0) this is (0, 1, 0). If both neighbours are on the
    // point, the handles stay zero.
    along = Normalised(Cross(forward, side));
  }
  rightTangent = along * scale;
  leftTangent = along * -scale;
}

void Spline::Outline(std::vector<Vector2>& out, int steps) const {
  out.clear();
  std::size_t n = points_.size();
  if (n == 0) return;
  // A closed shape has one more edge, from the last point back to the first. The empty case has
  // already returned, so n - 1 can't wrap round.
  std::size_t edges = isOpenEnded ? n - 1 : n;
  out.push_back(points_[0].position.xy());
  for (std::size_t i = 0; i < edges; ++i) {
    const Point& a = points_[i];
    const Point& b = points_[(i + 1) % n];
    bool straight = a.mode == ShapeTangentMode::Linear && b.mode == ShapeTangentMode::Linear;
    if (straight || steps < 2) {
      out.push_back(b.position.xy());
    } else {
      Vector3 c0 = a.position + (a.mode == ShapeTangentMode::Linear ? Vector3{} : a.rightTangent);
      Vector3 c1 = b.position + (b.mode == ShapeTangentMode::Linear ? Vector3{} : b.leftTangent);
      // Starts at 1 because the edge's first point is already in the list.
      for (int s = 1; s <= steps; ++s)
        out.push_back(Bezier(a.position, c0, c1, b.position, static_cast<float>(s) / static_cast<float>(steps)).xy());
    }
  }
  // A closed square of linear points collects 1 + 4 points, and dropping the repeat leaves 4.
  if (!isOpenEnded && out.size() > 1) out.pop_back();  // the closing point is the first one
}

}  // namespace engine
