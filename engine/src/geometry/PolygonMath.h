#pragma once
// Plane polygon helpers shared by the colliders and the sprite-shape fill: outlines are
// vertex lists in order, either winding, closed implicitly.
#include <array>
#include <vector>

#include "engine/Math.h"

namespace engine::polygon {

// Positive for counter-clockwise outlines.
float SignedArea(const std::vector<Vector2>& outline);
// Even-odd rule; points on an edge may fall either side.
bool Contains(const std::vector<Vector2>& outline, Vector2 p);
bool IsConvex(const std::vector<Vector2>& outline);
// Ear clipping of a simple outline into triangles, each counter-clockwise. Repeated and
// collinear points are dropped first; an outline that is not simple still yields
// triangles covering most of it rather than failing.
std::vector<std::array<Vector2, 3>> Triangulate(const std::vector<Vector2>& outline);

}  // namespace engine::polygon
