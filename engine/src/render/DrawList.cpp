#include "DrawList.h"

#include <algorithm>
#include <cmath>

namespace engine::render {

namespace {

using Polygon = std::array<SDL_Vertex, DrawList::kMaxPolygon + 8>;

SDL_Vertex Lerp(const SDL_Vertex& a, const SDL_Vertex& b, float t) {
  auto mix = [t](Uint8 x, Uint8 y) { return static_cast<Uint8>(static_cast<float>(x) + (static_cast<float>(y) - static_cast<float>(x)) * t + 0.5f); };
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

}  // namespace

PixelRect PixelRect::Intersect(const PixelRect& o) const {
  return {std::max(x0, o.x0), std::max(y0, o.y0), std::min(x1, o.x1), std::min(y1, o.y1)};
}

void DrawList::Clear() {
  vertices_.clear();
  indices_.clear();
  batches_.clear();
}

void DrawList::AddPolygon(const TextureKey& texture, const SDL_Vertex* points, int count, const Clip& clip) {
  if (count < 3 || count > kMaxPolygon || clip.inside.empty()) return;
  Polygon poly;
  std::copy(points, points + count, poly.begin());
  count = ClipToRect(poly, count, clip.inside);
  if (count < 3) return;
  AddOutside(texture, poly, count, clip, 0);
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
  const PixelRect parts[4] = {{-kFar, -kFar, h.x0, kFar}, {h.x1, -kFar, kFar, kFar}, {h.x0, -kFar, h.x1, h.y0}, {h.x0, h.y1, h.x1, kFar}};
  for (const PixelRect& part : parts) {
    if (part.empty()) continue;
    Polygon piece = points;
    int n = ClipToRect(piece, count, part);
    if (n >= 3) AddOutside(texture, piece, n, clip, hole + 1);
  }
}

void DrawList::Emit(const TextureKey& texture, const SDL_Vertex* points, int count) {
  // SDL's software renderer loses precision on large textured triangles (they come out
  // torn): big polygons go in as tiles no more than kTile pixels across.
  constexpr float kTile = 512;
  float x0 = points[0].position.x, x1 = x0, y0 = points[0].position.y, y1 = y0;
  for (int i = 1; i < count; ++i) {
    x0 = std::min(x0, points[i].position.x);
    x1 = std::max(x1, points[i].position.x);
    y0 = std::min(y0, points[i].position.y);
    y1 = std::max(y1, points[i].position.y);
  }
  if (x1 - x0 > kTile || y1 - y0 > kTile) {
    for (float ty = std::floor(y0 / kTile) * kTile; ty < y1; ty += kTile)
      for (float tx = std::floor(x0 / kTile) * kTile; tx < x1; tx += kTile) {
        Polygon piece;
        std::copy(points, points + count, piece.begin());
        int n = ClipToRect(piece, count, {tx, ty, tx + kTile, ty + kTile});
        if (n >= 3) EmitDirect(texture, piece.data(), n);
      }
    return;
  }
  EmitDirect(texture, points, count);
}

void DrawList::EmitDirect(const TextureKey& texture, const SDL_Vertex* points, int count) {
  if (batches_.empty() || !(batches_.back().texture == texture))
    batches_.push_back({texture, static_cast<int>(indices_.size()), 0});
  int base = static_cast<int>(vertices_.size());
  vertices_.insert(vertices_.end(), points, points + count);
  for (int i = 1; i + 1 < count; ++i) {
    indices_.push_back(base);
    indices_.push_back(base + i);
    indices_.push_back(base + i + 1);
  }
  batches_.back().indexCount += 3 * (count - 2);
}

}  // namespace engine::render
