/*
 * Answers area, containment and convexity questions about outlines and cuts them into triangles.
 * The sign of Cross, positive for a left turn, decides convexity and ears. Triangulate first has
 * Cleaned drop useless points, then uses SignedArea to make the winding counter-clockwise, and
 * after that clips ears until three vertices remain.
 */
#include "PolygonMath.h"

#include <cmath>
#include <cstddef>

namespace engine::polygon {
namespace {

// Twice the signed area of triangle o, a, b: (0,0), (1,0), (0,1) gives 1, and swapping the last
// two gives -1.
float Cross(Vector2 o, Vector2 a, Vector2 b) { return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x); }

bool InTriangle(Vector2 p, Vector2 a, Vector2 b, Vector2 c) {
  // Counter-clockwise triangle; points on its edges count as inside, so a reflex vertex
  // touching a candidate ear blocks it.
  return Cross(a, b, p) >= 0 && Cross(b, c, p) >= 0 && Cross(c, a, p) >= 0;
}

std::vector<Vector2> Cleaned(const std::vector<Vector2>& outline) {
  std::vector<Vector2> out;
  out.reserve(outline.size());
  for (Vector2 p : outline)
    if (out.empty() || (p - out.back()).Magnitude() > 1e-6f) out.push_back(p);
  while (out.size() > 1 && (out.front() - out.back()).Magnitude() <= 1e-6f) out.pop_back();
  // Collinear middle points add nothing but zero-area ears.
  bool removed = true;
  while (removed && out.size() > 3) {
    removed = false;
    for (std::size_t i = 0; i < out.size(); ++i) {
      Vector2 a = out[(i + out.size() - 1) % out.size()], b = out[i], c = out[(i + 1) % out.size()];
      // Scaling by both edge lengths makes the test one of angle, so small outlines don't lose
      // real corners.
      float scale = (b - a).Magnitude() * (c - b).Magnitude();
      if (std::fabs(Cross(a, b, c)) <= 1e-6f * scale) {
        out.erase(out.begin() + static_cast<std::ptrdiff_t>(i));
        removed = true;
        // Erasing shifts the indices and gives the neighbours a new angle, so the scan starts
        // over.
        break;
      }
    }
  }
  return out;
}

}  // namespace

float SignedArea(const std::vector<Vector2>& outline) {
  float twice = 0;
  for (std::size_t i = 0, n = outline.size(); i < n; ++i) {
    Vector2 a = outline[i], b = outline[(i + 1) % n];
    // Shoelace sum: the unit square taken counter-clockwise from (0,0) adds 0, 1, 1 and 0, so the
    // area is 2 / 2 = 1.
    twice += a.x * b.y - b.x * a.y;
  }
  return twice / 2;
}

bool Contains(const std::vector<Vector2>& outline, Vector2 p) {
  bool inside = false;
  for (std::size_t i = 0, n = outline.size(), j = n - 1; i < n; j = i++) {
    Vector2 a = outline[i], b = outline[j];
    // Counts the edges crossed by a ray from p towards +x. The first test also rules out
    // horizontal edges, so the division has no zero divisor.
    if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) inside = !inside;
  }
  return inside;
}

bool IsConvex(const std::vector<Vector2>& outline) {
  std::size_t n = outline.size();
  if (n < 3) return false;
  int sign = 0;
  for (std::size_t i = 0; i < n; ++i) {
    float c = Cross(outline[i], outline[(i + 1) % n], outline[(i + 2) % n]);
    // Nearly straight corners have no say; if that is all of them, sign stays 0 and the outline
    // doesn't count as convex.
    if (std::fabs(c) < 1e-9f) continue;
    int s = c > 0 ? 1 : -1;
    if (sign == 0) sign = s;
    else if (s != sign) return false;
  }
  return sign != 0;
}

std::vector<std::array<Vector2, 3>> Triangulate(const std::vector<Vector2>& outline) {
  std::vector<Vector2> v = Cleaned(outline);
  std::vector<std::array<Vector2, 3>> out;
  if (v.size() < 3) return out;
  // The ear tests below take a positive Cross as convex, which holds for counter-clockwise order.
  if (SignedArea(v) < 0) std::vector<Vector2>(v.rbegin(), v.rend()).swap(v);
  while (v.size() > 3) {
    std::size_t n = v.size();
    bool clipped = false;
    for (std::size_t i = 0; i < n && !clipped; ++i) {
      Vector2 a = v[(i + n - 1) % n], b = v[i], c = v[(i + 1) % n];
      if (Cross(a, b, c) <= 0) continue;  // reflex or flat: not an ear
      bool blocked = false;
      for (std::size_t k = 0; k < n && !blocked; ++k) {
        if (k == i || k == (i + n - 1) % n || k == (i + 1) % n) continue;
        blocked = InTriangle(v[k], a, b, c);
      }
      if (blocked) continue;
      out.push_back({a, b, c});
      v.erase(v.begin() + static_cast<std::ptrdiff_t>(i));
      clipped = true;
    }
    if (!clipped) {
      // Not a simple outline: cut the most convex corner anyway so the rest still fills.
      std::size_t best = 0;
      float bestCross = -INFINITY;
      for (std::size_t i = 0; i < n; ++i) {
        float c = Cross(v[(i + n - 1) % n], v[i], v[(i + 1) % n]);
        if (c > bestCross) bestCross = c, best = i;
      }
      if (bestCross > 0) out.push_back({v[(best + n - 1) % n], v[best], v[(best + 1) % n]});
      // One vertex goes even when no triangle was added, so the loop always ends.
      v.erase(v.begin() + static_cast<std::ptrdiff_t>(best));
    }
  }
  if (Cross(v[0], v[1], v[2]) > 0) out.push_back({v[0], v[1], v[2]});
  return out;
}

}  // namespace engine::polygon
