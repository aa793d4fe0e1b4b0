#include "DrawList.h"

#include <algorithm>
#include <cmath>

namespace engine::render {

namespace {

using Polygon = std::array<SDL_Vertex, DrawList::kMaxPolygon + DrawList::kMaxClipPiece + 8>;

SDL_Vertex Lerp(const SDL_Vertex& a, const SDL_Vertex& b, float t) {
  auto mix = [t](Uint8 x, Uint8 y) {
    return static_cast<Uint8>(static_cast<float>(x) + (static_cast<float>(y) - static_cast<float>(x)) * t + 0.5f);
  };
  return {{a.position.x + (b.position.x - a.position.x) * t, a.position.y + (b.position.y - a.position.y) * t},
          {mix(a.color.r, b.color.r), mix(a.color.g, b.color.g), mix(a.color.b, b.color.b), mix(a.color.a, b.color.a)},
          {a.tex_coord.x + (b.tex_coord.x - a.tex_coord.x) * t, a.tex_coord.y + (b.tex_coord.y - a.tex_coord.y) * t}};
}

// Keeps the part of the polygon where sign * (coordinate - edge) >= 0 (Sutherland-Hodgman).
int ClipAgainst(const Polygon& in, int count, Polygon& out, bool alongX, float edge, float sign) {
  int n = 0;
  auto side = [&](const SDL_Vertex& v) { return sign * ((alongX ? v.position.x : v.position.y) - edge); };
  for (int i = 0; i < count; ++i) {
    const SDL_Vertex& a = in[static_cast<std::size_t>(i)];
    const SDL_Vertex& b = in[static_cast<std::size_t>((i + 1) % count)];
    float da = side(a), db = side(b);
    if (da >= 0 && n < static_cast<int>(out.size())) out[static_cast<std::size_t>(n++)] = a;
    if ((da >= 0) != (db >= 0) && n < static_cast<int>(out.size())) {
      // Exactly on the edge, so pieces cut apart along it meet without a gap.
      SDL_Vertex cut = Lerp(a, b, da / (da - db));
      (alongX ? cut.position.x : cut.position.y) = edge;
      out[static_cast<std::size_t>(n++)] = cut;
    }
  }
  return n;
}

int ClipToRect(Polygon& poly, int count, const PixelRect& r) {
  Polygon scratch;
  count = ClipAgainst(poly, count, scratch, true, r.x0, 1);
  count = ClipAgainst(scratch, count, poly, true, r.x1, -1);
  count = ClipAgainst(poly, count, scratch, false, r.y0, 1);
  count = ClipAgainst(scratch, count, poly, false, r.y1, -1);
  return count;
}

// Keeps the part of the polygon inside the convex piece (either winding).
int ClipToConvex(Polygon& poly, int count, const SDL_FPoint* piece, int pieceCount) {
  float area = 0;
  for (int i = 0; i < pieceCount; ++i) {
    const SDL_FPoint& a = piece[i];
    const SDL_FPoint& b = piece[(i + 1) % pieceCount];
    area += a.x * b.y - b.x * a.y;
  }
  const float orientation = area >= 0 ? 1.0f : -1.0f;
  Polygon scratch;
  for (int e = 0; e < pieceCount && count >= 3; ++e) {
    const SDL_FPoint a = piece[e];
    const SDL_FPoint b = piece[(e + 1) % pieceCount];
    auto side = [&](const SDL_Vertex& v) {
      return orientation * ((b.x - a.x) * (v.position.y - a.y) - (b.y - a.y) * (v.position.x - a.x));
    };
    int n = 0;
    for (int i = 0; i < count; ++i) {
      const SDL_Vertex& p = poly[static_cast<std::size_t>(i)];
      const SDL_Vertex& q = poly[static_cast<std::size_t>((i + 1) % count)];
      float dp = side(p), dq = side(q);
      if (dp >= 0 && n < static_cast<int>(scratch.size())) scratch[static_cast<std::size_t>(n++)] = p;
      if ((dp >= 0) != (dq >= 0) && n < static_cast<int>(scratch.size()))
        scratch[static_cast<std::size_t>(n++)] = Lerp(p, q, dp / (dp - dq));
    }
    std::copy(scratch.begin(), scratch.begin() + n, poly.begin());
    count = n;
  }
  return count;
}

// The smallest upright rectangle round the points.
PixelRect BoundsOf(const SDL_Vertex* points, int count) {
  PixelRect r{points[0].position.x, points[0].position.y, points[0].position.x, points[0].position.y};
  for (int i = 1; i < count; ++i) {
    const SDL_FPoint& p = points[i].position;
    r.x0 = std::min(r.x0, p.x);
    r.x1 = std::max(r.x1, p.x);
    r.y0 = std::min(r.y0, p.y);
    r.y1 = std::max(r.y1, p.y);
  }
  return r;
}

bool SamePoint(const SDL_FPoint& a, const SDL_FPoint& b) { return a.x == b.x && a.y == b.y; }

// Four corners in order round an upright rectangle: every edge runs along x or along y.
bool IsUprightRect(const Polygon& p) {
  for (std::size_t i = 0; i < 4; ++i) {
    const SDL_FPoint& a = p[i].position;
    const SDL_FPoint& b = p[(i + 1) % 4].position;
    bool alongX = a.y == b.y && a.x != b.x, alongY = a.x == b.x && a.y != b.y;
    if (!alongX && !alongY) return false;
  }
  // Edges alternate (no three corners in a line).
  return (p[0].position.y == p[1].position.y) == (p[2].position.y == p[3].position.y) &&
         (p[0].position.y == p[1].position.y) != (p[1].position.y == p[2].position.y);
}

// The picture runs along the rectangle's edges (it is not turned a quarter within it): u
// stays the same down each side, v along the top and the bottom.
bool UprightPicture(const Polygon& p) {
  for (std::size_t i = 0; i < 4; ++i) {
    const SDL_Vertex& a = p[i];
    const SDL_Vertex& b = p[(i + 1) % 4];
    if (a.position.x == b.position.x ? a.tex_coord.x != b.tex_coord.x : a.tex_coord.y != b.tex_coord.y) return false;
  }
  return true;
}

}  // namespace

PixelRect PixelRect::Intersect(const PixelRect& o) const {
  return {std::max(x0, o.x0), std::max(y0, o.y0), std::min(x1, o.x1), std::min(y1, o.y1)};
}

void DrawList::Clear() {
  vertices_.clear();
  indices_.clear();
  batches_.clear();
  pieces_.clear();
  clipPoints_.clear();
  clipPieces_.clear();
  clipShapes_.clear();
}

int DrawList::StartClipShape() {
  clipShapes_.push_back({static_cast<int>(clipPieces_.size()), 0});
  return static_cast<int>(clipShapes_.size()) - 1;
}

void DrawList::AddClipPiece(const SDL_FPoint* points, int count) {
  if (clipShapes_.empty() || count < 3 || count > kMaxClipPiece) return;
  clipPieces_.push_back({static_cast<int>(clipPoints_.size()), count});
  clipPoints_.insert(clipPoints_.end(), points, points + count);
  ++clipShapes_.back().count;
}

void DrawList::AddPolygon(const TextureKey& texture, const SDL_Vertex* points, int count, const Clip& clip) {
  if (count < 3 || count > kMaxPolygon || clip.inside.empty()) return;
  Polygon poly;
  std::copy(points, points + count, poly.begin());
  count = ClipToRect(poly, count, clip.inside);
  if (count < 3) return;
  if (clip.shape < 0 || clip.shape >= static_cast<int>(clipShapes_.size())) {
    AddOutside(texture, poly, count, clip, 0);
    return;
  }
  // One piece of the polygon per piece of the shape it overlaps.
  const Range shape = clipShapes_[static_cast<std::size_t>(clip.shape)];
  for (int i = 0; i < shape.count; ++i) {
    const Range piece = clipPieces_[static_cast<std::size_t>(shape.first + i)];
    Polygon part = poly;
    int n = ClipToConvex(part, count, clipPoints_.data() + piece.first, piece.count);
    if (n >= 3) AddOutside(texture, part, n, clip, 0);
  }
}

// The polygon less hole `hole` and those after it: the parts left of, right of, above and
// below the hole, each clipped on by the remaining holes.
void DrawList::AddOutside(const TextureKey& texture, const Polygon& points, int count, const Clip& clip, int hole) {
  if (hole >= clip.holeCount) {
    Emit(texture, points.data(), count);
    return;
  }
  const PixelRect& h = clip.holes[static_cast<std::size_t>(hole)];
  constexpr float kFar = 1e9f;
  const PixelRect parts[4] = {
      {-kFar, -kFar, h.x0, kFar}, {h.x1, -kFar, kFar, kFar}, {h.x0, -kFar, h.x1, h.y0}, {h.x0, h.y1, h.x1, kFar}};
  for (const PixelRect& part : parts) {
    if (part.empty()) continue;
    Polygon piece = points;
    int n = ClipToRect(piece, count, part);
    if (n >= 3) AddOutside(texture, piece, n, clip, hole + 1);
  }
}

void DrawList::Emit(const TextureKey& texture, const SDL_Vertex* points, int count) {
  // Clipping leaves a point twice where a corner lies on a clip edge.
  Polygon poly;
  int n = 0;
  for (int i = 0; i < count; ++i) {
    const SDL_FPoint& p = points[i].position;
    if (n > 0 && SamePoint(poly[static_cast<std::size_t>(n - 1)].position, p)) continue;
    poly[static_cast<std::size_t>(n++)] = points[i];
  }
  while (n > 1 && SamePoint(poly[0].position, poly[static_cast<std::size_t>(n - 1)].position)) --n;
  if (n < 3) return;
  if (n == 4 && IsUprightRect(poly) && UprightPicture(poly)) {
    EmitRect(texture, poly);
    return;
  }
  // SDL's software renderer loses precision on large textured triangles (they come out
  // torn): big polygons that are not upright rectangles go in as tiles no more than kTile
  // pixels across. Tile edges are whole pixels, where SDL puts every corner.
  constexpr float kTile = 512;
  const auto [x0, y0, x1, y1] = BoundsOf(poly.data(), n);
  if (x1 - x0 > kTile || y1 - y0 > kTile) {
    for (float ty = std::floor(y0 / kTile) * kTile; ty < y1; ty += kTile)
      for (float tx = std::floor(x0 / kTile) * kTile; tx < x1; tx += kTile) {
        Polygon piece = poly;
        int m = ClipToRect(piece, n, {tx, ty, tx + kTile, ty + kTile});
        if (m >= 3) EmitDirect(texture, piece.data(), m);
      }
    return;
  }
  EmitDirect(texture, poly.data(), n);
}

// SDL's software renderer draws two triangles as one stretched copy of the picture when they
// make an upright rectangle split from its top-left to its bottom-right corner, and truncates
// that copy's position and size to whole pixels apart. Anything else goes through its
// triangle filler, which samples differently (nearest texel). So every upright rectangle is
// handed over on whole pixels, top-left corner first: neighbours meet without a gap, a
// rectangle cut in pieces draws like the whole one, and every picture is filtered alike.
void DrawList::EmitRect(const TextureKey& texture, const Polygon& poly) {
  const PixelRect bounds = BoundsOf(poly.data(), 4);
  const float x0 = bounds.x0, y0 = bounds.y0, x1 = bounds.x1, y1 = bounds.y1;
  auto snap = [](float v) { return std::floor(v + 0.5f); };
  float sx0 = snap(x0), sx1 = snap(x1), sy0 = snap(y0), sy1 = snap(y1);
  if (sx1 <= sx0 || sy1 <= sy0) return;
  auto corner = [&](float x, float y, float sx, float sy) {
    for (int i = 0; i < 4; ++i) {
      const SDL_Vertex& v = poly[static_cast<std::size_t>(i)];
      if (v.position.x == x && v.position.y == y) return SDL_Vertex{{sx, sy}, v.color, v.tex_coord};
    }
    return poly[0];  // not reached: the corners were found by IsUprightRect
  };
  const SDL_Vertex rect[4] = {corner(x0, y0, sx0, sy0), corner(x1, y0, sx1, sy0), corner(x1, y1, sx1, sy1),
                              corner(x0, y1, sx0, sy1)};
  EmitDirect(texture, rect, 4);
}

void DrawList::EmitDirect(const TextureKey& texture, const SDL_Vertex* points, int count) {
  // An upright rectangle whose picture is turned must not be taken for a stretched copy:
  // start it at a corner that does not split it from top-left to bottom-right.
  Polygon turned;
  if (count == 4) {
    std::copy(points, points + 4, turned.begin());
    if (IsUprightRect(turned) && !UprightPicture(turned)) {
      const PixelRect bounds = BoundsOf(points, 4);
      const float left = bounds.x0, top = bounds.y0;
      // Top-left and bottom-right are the corners where both or neither of these hold.
      if ((points[0].position.x == left) == (points[0].position.y == top)) {
        std::rotate(turned.begin(), turned.begin() + 1, turned.begin() + 4);
        points = turned.data();
      }
    }
  }
  if (batches_.empty() || !(batches_.back().texture == texture))
    batches_.push_back({texture, static_cast<int>(indices_.size()), 0});
  int base = static_cast<int>(vertices_.size());
  pieces_.push_back(
      {static_cast<int>(batches_.size()) - 1, base, count, static_cast<int>(indices_.size()), 3 * (count - 2)});
  vertices_.insert(vertices_.end(), points, points + count);
  for (int i = 1; i + 1 < count; ++i) {
    indices_.push_back(base);
    indices_.push_back(base + i);
    indices_.push_back(base + i + 1);
  }
  batches_.back().indexCount += 3 * (count - 2);
}

}  // namespace engine::render
