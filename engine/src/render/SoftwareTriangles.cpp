#include "SoftwareTriangles.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <utility>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace engine::render {

namespace {

struct Point {
  int x, y;
};

// SDL keeps triangle corners in fixed point with one fractional bit, so it samples at
// pixel centres.
Point Fixed(const SDL_Vertex& v) { return {static_cast<int>(v.position.x) * 2, static_cast<int>(v.position.y) * 2}; }

int Cross(Point a, Point b, int cx, int cy) { return (b.x - a.x) * (cy - a.y) - (b.y - a.y) * (cx - a.x); }

// The top-left fill rule: pixels exactly on such an edge are the triangle's.
bool TopLeft(Point a, Point b, bool clockwise) {
  if (clockwise) return (a.y == b.y && a.x < b.x) || b.y < a.y;
  return (a.y == b.y && b.x < a.x) || a.y < b.y;
}

// floor(n / d) for d > 0 and |n| well under 2^52: through a double (far quicker than a
// 64-bit division, which the spans need several of a row), truncated (floor is a library
// call), then made exact.
std::int64_t FloorDiv(std::int64_t n, std::int64_t d) {
  auto q = static_cast<std::int64_t>(static_cast<double>(n) / static_cast<double>(d));
  while (q * d > n) --q;
  while ((q + 1) * d <= n) ++q;
  return q;
}

// x / 255 for x in [0, 65025], exactly.
inline unsigned Div255(unsigned x) { return (x + 1 + (x >> 8)) >> 8; }

// A stepped remainder that reached the divisor wraps back under it: -1 when it did, else 0.
// Without a branch, since whether it does follows the picture's scale, not a pattern the
// processor can foresee.
inline int Carry(int& remainder, int divisor) {
  const int carry = (divisor - 1 - remainder) >> 31;
  remainder -= divisor & carry;
  return carry;
}

// A quotient stepped along a row without dividing: floor(N / d) with its remainder, and
// how both move with N's fixed step a pixel.
struct SteppedQuotient {
  int q = 0, r = 0, dq = 0, dr = 0, d = 1;
  void Start(std::int64_t n, std::int64_t step, int divisor) {
    d = divisor;
    const std::int64_t q64 = FloorDiv(n, d), dq64 = FloorDiv(step, d);
    q = static_cast<int>(q64);
    r = static_cast<int>(n - q64 * d);
    dq = static_cast<int>(dq64);
    dr = static_cast<int>(step - dq64 * d);
  }
};

// The first and last x in [0, width) where w + step * x >= least, or an empty range.
void Narrow(std::int64_t w, std::int64_t step, std::int64_t least, int& first, int& last) {
  if (step == 0) {
    if (w < least) last = first - 1;
  } else if (step > 0) {
    const std::int64_t from = -FloorDiv(w - least, step);
    if (from > first) first = from > last ? last + 1 : static_cast<int>(from);
  } else {
    const std::int64_t to = FloorDiv(w - least, -step);
    if (to < last) last = to < first ? first - 1 : static_cast<int>(to);
  }
}

}  // namespace

constexpr std::size_t TriangleTarget::FillIndex(bool blend, bool modColour, bool modAlpha, Layout layout, bool clamp) {
  return (blend ? 1u : 0u) | (modColour ? 2u : 0u) | (modAlpha ? 4u : 0u) | (static_cast<std::size_t>(layout) << 3) |
         (clamp ? 32u : 0u);
}

template <std::size_t... I>
constexpr std::array<TriangleTarget::Fill, sizeof...(I)> TriangleTarget::FillTable(std::index_sequence<I...>) {
  return {&FillSpans<(I & 1) != 0, (I & 2) != 0, (I & 4) != 0, static_cast<Layout>((I >> 3) & 3), (I & 32) != 0>...};
}

bool TriangleTarget::Bind(SDL_Surface* surface, const SDL_Rect& clip) {
  pixels_ = nullptr;
  if (!surface || !surface->pixels || !surface->format) return false;
  const SDL_PixelFormat& f = *surface->format;
  if (f.BytesPerPixel != 4 || f.Rloss || f.Gloss || f.Bloss || (f.Amask && f.Aloss)) return false;
  pixels_ = static_cast<std::uint8_t*>(surface->pixels);
  pitch_ = surface->pitch;
  width_ = surface->w;
  height_ = surface->h;
  rShift_ = f.Rshift;
  gShift_ = f.Gshift;
  bShift_ = f.Bshift;
  aShift_ = f.Ashift;
  alpha_ = f.Amask != 0;
  clip_ = clip;
  return true;
}

namespace {

using Corners = std::array<Point, 3>;

// Texel coordinates truncated, the largest pulled in by one (SDL interpolates up to them).
Corners CornerTexels(const Texels& texels, const SDL_Vertex& a, const SDL_Vertex& b, const SDL_Vertex& c) {
  auto texel = [&](const SDL_Vertex& v) {
    return Point{static_cast<int>(v.tex_coord.x * static_cast<float>(texels.width)),
                 static_cast<int>(v.tex_coord.y * static_cast<float>(texels.height))};
  };
  Corners s{texel(a), texel(b), texel(c)};
  const int sMinX = std::min({s[0].x, s[1].x, s[2].x}), sMaxX = std::max({s[0].x, s[1].x, s[2].x});
  const int sMinY = std::min({s[0].y, s[1].y, s[2].y}), sMaxY = std::max({s[0].y, s[1].y, s[2].y});
  for (Point& corner : s) {
    if (sMaxX > sMinX && corner.x == sMaxX) --corner.x;
    if (sMaxY > sMinY && corner.y == sMaxY) --corner.y;
  }
  return s;
}

// The edge functions at the first pixel's centre (spans.x0, spans.y0) and their steps
// along x and down y, for corners `d` in fixed point of signed doubled area `signedArea`.
void SetEdges(TriangleTarget::Spans& spans, const Corners& d, int signedArea) {
  const bool clockwise = signedArea > 0;
  const int sign = clockwise ? 1 : -1;
  spans.area = clockwise ? signedArea : -signedArea;
  const int px = spans.x0 * 2 + 1, py = spans.y0 * 2 + 1;
  for (int k = 0; k < 3; ++k) {
    const Point from = d[static_cast<std::size_t>((k + 1) % 3)], to = d[static_cast<std::size_t>((k + 2) % 3)];
    spans.row[k] = sign * Cross(from, to, px, py);
    spans.step[k] = sign * (from.y - to.y) * 2;
    spans.down[k] = sign * (to.x - from.x) * 2;
    spans.least[k] = TopLeft(from, to, clockwise) ? 0 : 1;
  }
}

// texel = (w0 (s0 - s2) + w1 (s1 - s2) + s2 area) / area; SDL forms s2 * area in an int,
// and so does this, wrapping alike. Answers whether the texel coordinates stay inside the
// picture everywhere: not where SDL's product wrapped or a corner lies on the picture's far
// edge (then they are kept inside one by one).
bool SetTexelTerms(TriangleTarget::Spans& spans, const Corners& s, const Texels& texels) {
  const int area = spans.area;
  spans.ux0 = s[0].x - s[2].x, spans.ux1 = s[1].x - s[2].x, spans.uy0 = s[0].y - s[2].y, spans.uy1 = s[1].y - s[2].y;
  spans.ux2 = static_cast<std::int32_t>(static_cast<std::uint32_t>(s[2].x) * static_cast<std::uint32_t>(area));
  spans.uy2 = static_cast<std::int32_t>(static_cast<std::uint32_t>(s[2].y) * static_cast<std::uint32_t>(area));
  return spans.ux2 == static_cast<std::int64_t>(s[2].x) * area &&
         spans.uy2 == static_cast<std::int64_t>(s[2].y) * area && std::min({s[0].x, s[1].x, s[2].x}) >= 0 &&
         std::max({s[0].x, s[1].x, s[2].x}) < texels.width && std::min({s[0].y, s[1].y, s[2].y}) >= 0 &&
         std::max({s[0].y, s[1].y, s[2].y}) < texels.height;
}

// The triangle's bounding rectangle within the target's size and clip: spans.x0, y0, y1 and
// width; false when nothing of it is left.
bool ClippedBounds(const Corners& d, const SDL_Rect& clip, int width, int height, TriangleTarget::Spans& spans) {
  // In whole pixels, the size taken from the fixed-point extent.
  const int minX = std::min({d[0].x, d[1].x, d[2].x}), maxX = std::max({d[0].x, d[1].x, d[2].x});
  const int minY = std::min({d[0].y, d[1].y, d[2].y}), maxY = std::max({d[0].y, d[1].y, d[2].y});
  int x0 = minX >> 1, y0 = minY >> 1;
  int x1 = x0 + ((maxX - minX) >> 1), y1 = y0 + ((maxY - minY) >> 1);
  if (x1 <= x0 || y1 <= y0) return false;
  x0 = std::max({x0, 0, clip.x});
  y0 = std::max({y0, 0, clip.y});
  x1 = std::min({x1, width, clip.x + clip.w});
  y1 = std::min({y1, height, clip.y + clip.h});
  if (x1 <= x0 || y1 <= y0) return false;
  spans.x0 = x0, spans.y0 = y0, spans.y1 = y1, spans.width = x1 - x0;
  return true;
}

}  // namespace

TriangleTarget::Layout TriangleTarget::TargetLayout() const {
  if (!alpha_ && rShift_ == 16 && gShift_ == 8 && bShift_ == 0) return Layout::Xrgb;
  if (alpha_ && rShift_ == 0 && gShift_ == 8 && bShift_ == 16 && aShift_ == 24) return Layout::Rgba;
  return alpha_ ? Layout::AnyWithAlpha : Layout::AnyOpaque;
}

void TriangleTarget::Draw(const Texels& texels, const SDL_Vertex& a, const SDL_Vertex& b, const SDL_Vertex& c,
                          SDL_Color colour, bool blend) const {
  if (!pixels_ || !texels.rgba || texels.width <= 0 || texels.height <= 0) return;
  const Corners d{Fixed(a), Fixed(b), Fixed(c)};
  const int area = Cross(d[0], d[1], d[2].x, d[2].y);
  if (area == 0) return;
  Spans spans;
  if (!ClippedBounds(d, clip_, width_, height_, spans)) return;
  spans.target = this;
  spans.texels = texels;
  spans.colour = colour;
  SetEdges(spans, d, area);
  const bool inside = SetTexelTerms(spans, CornerTexels(texels, a, b, c), texels);
  const bool modColour = colour.r != 255 || colour.g != 255 || colour.b != 255;
  const bool modAlpha = colour.a != 255;
  // One loop for each combination, so the pixel loop tests nothing it knows already.
  static constexpr auto kFills = FillTable(std::make_index_sequence<kFillKinds>{});
  kFills[FillIndex(blend, modColour, modAlpha, TargetLayout(), !inside)](spans);
}

namespace {

using Layout = TriangleTarget::Layout;
using Spans = TriangleTarget::Spans;

// One pixel of a span from its texel: tinted, faded and blended as SDL does it, into the
// target's channel positions (the two common targets' known to the compiler).
template <bool Blend, bool ModColour, bool ModAlpha, Layout Target>
struct PixelMix {
  static constexpr bool kDstAlpha = Target == Layout::Rgba || Target == Layout::AnyWithAlpha;
  // The picture's bytes are R, G, B, A: a little-endian word with R lowest; a target laid
  // out alike takes an opaque texel as it is.
  static constexpr bool kSameLayout = Target == Layout::Rgba;
  unsigned mr, mg, mb, ma;
  int rs, gs, bs, as;

  [[gnu::always_inline]] void Put(std::uint32_t* to, std::uint32_t texel) const {
    unsigned sr = texel & 0xFF, sg = (texel >> 8) & 0xFF, sb = (texel >> 16) & 0xFF, sa = texel >> 24;
    if constexpr (Blend && !ModAlpha) {
      if (sa == 0) return;  // blends to what is there
      if (!ModColour && sa == 255 && kSameLayout) {
        *to = texel;
        return;
      }
    }
    if constexpr (ModColour) {
      sr = Div255(sr * mr);
      sg = Div255(sg * mg);
      sb = Div255(sb * mb);
    }
    if constexpr (ModAlpha) sa = Div255(sa * ma);
    unsigned dr = sr, dg = sg, db = sb, da = sa;
    if constexpr (Blend) {
      if constexpr (ModAlpha) {
        if (sa == 0) return;
      }
      if (sa < 255) {
        const std::uint32_t p = *to;
        const unsigned keep = 255 - sa;
        dr = Div255(sr * sa) + Div255(keep * ((p >> rs) & 0xFF));
        dg = Div255(sg * sa) + Div255(keep * ((p >> gs) & 0xFF));
        db = Div255(sb * sa) + Div255(keep * ((p >> bs) & 0xFF));
        da = sa + Div255(keep * (kDstAlpha ? (p >> as) & 0xFF : 255u));
      }
    }
    std::uint32_t pixel = (dr << rs) | (dg << gs) | (db << bs);
    if constexpr (kDstAlpha) pixel |= da << as;
    *to = pixel;
  }
};

// The columns of a row inside the triangle, [first, last] (empty when first > last); with
// `skipClear`, also inside the picture's visible part (blending a clear texel leaves the
// pixel as it is).
template <bool SkipClear>
void RowSpan(const Spans& s, int row0, int row1, int row2, std::int64_t uStep, std::int64_t vStep, int& first,
             int& last) {
  first = 0, last = s.width - 1;
  Narrow(row0, s.step[0], s.least[0], first, last);
  Narrow(row1, s.step[1], s.least[1], first, last);
  Narrow(row2, s.step[2], s.least[2], first, last);
  if constexpr (SkipClear) {
    const std::int64_t nu = static_cast<std::int64_t>(row0) * s.ux0 + static_cast<std::int64_t>(row1) * s.ux1 + s.ux2;
    const std::int64_t nv = static_cast<std::int64_t>(row0) * s.uy0 + static_cast<std::int64_t>(row1) * s.uy1 + s.uy2;
    const SDL_Rect& c = s.texels.content;
    Narrow(nu, uStep, static_cast<std::int64_t>(c.x) * s.area, first, last);
    Narrow(-nu, -uStep, 1 - static_cast<std::int64_t>(c.x + c.w) * s.area, first, last);
    Narrow(nv, vStep, static_cast<std::int64_t>(c.y) * s.area, first, last);
    Narrow(-nv, -vStep, 1 - static_cast<std::int64_t>(c.y + c.h) * s.area, first, last);
  }
}

// A span's texel and how it steps a pixel: both texel coordinates divided by the
// triangle's area, kept as quotient and remainder (in registers once inlined). Where no
// texel needs keeping inside the picture, the texel's index steps as one (a carry of u is
// one texel, of v one row), which leaves the loop registers enough.
struct TexelWalk {
  int qu, ru, qv, rv, dqu, dru, dqv, drv, area, pitch, at, dAt;

  static TexelWalk Start(const Spans& s, int row0, int row1, int first, std::int64_t uStep, std::int64_t vStep) {
    const std::int64_t w0 = row0 + static_cast<std::int64_t>(s.step[0]) * first,
                       w1 = row1 + static_cast<std::int64_t>(s.step[1]) * first;
    SteppedQuotient u, v;
    u.Start(w0 * s.ux0 + w1 * s.ux1 + s.ux2, uStep, s.area);
    v.Start(w0 * s.uy0 + w1 * s.uy1 + s.uy2, vStep, s.area);
    const int pitch = s.texels.width;
    return {u.q, u.r, v.q, v.r, u.dq, u.dr, v.dq, v.dr, s.area, pitch, v.q * pitch + u.q, v.dq * pitch + u.dq};
  }
  [[gnu::always_inline]] int NextIndex() {
    const int index = at;
    ru += dru;
    const int carryU = Carry(ru, area);
    rv += drv;
    const int carryV = Carry(rv, area);
    at += dAt - carryU + (pitch & carryV);
    return index;
  }
  // Kept inside the picture: only where SDL's products wrapped can a quotient be negative,
  // and C truncates it.
  [[gnu::always_inline]] int NextClampedIndex(int lastX, int lastY) {
    const int tx = std::clamp(qu + ((qu < 0 && ru != 0) ? 1 : 0), 0, lastX);
    const int ty = std::clamp(qv + ((qv < 0 && rv != 0) ? 1 : 0), 0, lastY);
    ru += dru;
    const int carryU = Carry(ru, area);
    qu += dqu - carryU;
    rv += drv;
    const int carryV = Carry(rv, area);
    qv += dqv - carryV;
    return ty * pitch + tx;
  }
};

#if defined(__SSE2__)
// The common kind of span (a picture blended untinted into one of the two known targets),
// four pixels at a time while at least four are left: each lane steps its texel four
// pixels on; four clear texels leave the target as it is, four opaque ones are stored as
// they are, others blend one by one. The walk goes on from the next pixel.
template <Layout Target, class Mix>
[[gnu::always_inline]] inline void FillFourAtATime(TexelWalk& walk, const std::uint32_t* texels, std::uint32_t*& out,
                                                   int& n, const Mix& mix) {
  alignas(16) int lanes[3][4];
  for (int k = 0; k < 4; ++k) {
    lanes[0][k] = walk.at, lanes[1][k] = walk.ru, lanes[2][k] = walk.rv;
    walk.NextIndex();
  }
  const int area = walk.area, pitch = walk.pitch;
  // Four pixels' step: 4 dr = carries * area + dr4 (dr < area, so under four carries).
  const int dru4 = 4 * walk.dru % area, drv4 = 4 * walk.drv % area;
  const int dAt4 = 4 * walk.dAt + 4 * walk.dru / area + 4 * walk.drv / area * pitch;
  __m128i vAt = _mm_load_si128(reinterpret_cast<const __m128i*>(lanes[0]));
  __m128i vRu = _mm_load_si128(reinterpret_cast<const __m128i*>(lanes[1]));
  __m128i vRv = _mm_load_si128(reinterpret_cast<const __m128i*>(lanes[2]));
  const __m128i vDru = _mm_set1_epi32(dru4), vDrv = _mm_set1_epi32(drv4), vArea = _mm_set1_epi32(area);
  const __m128i vLess = _mm_set1_epi32(area - 1), vDAt = _mm_set1_epi32(dAt4), vPitch = _mm_set1_epi32(pitch);
  const __m128i zero = _mm_setzero_si128(), opaque = _mm_set1_epi32(255);
  alignas(16) int index[4];
  for (; n >= 4; n -= 4, out += 4) {
    _mm_store_si128(reinterpret_cast<__m128i*>(index), vAt);
    const std::uint32_t t0 = texels[index[0]], t1 = texels[index[1]], t2 = texels[index[2]], t3 = texels[index[3]];
    vRu = _mm_add_epi32(vRu, vDru);
    const __m128i carryU = _mm_srai_epi32(_mm_sub_epi32(vLess, vRu), 31);
    vRu = _mm_sub_epi32(vRu, _mm_and_si128(vArea, carryU));
    vRv = _mm_add_epi32(vRv, vDrv);
    const __m128i carryV = _mm_srai_epi32(_mm_sub_epi32(vLess, vRv), 31);
    vRv = _mm_sub_epi32(vRv, _mm_and_si128(vArea, carryV));
    vAt = _mm_add_epi32(_mm_sub_epi32(_mm_add_epi32(vAt, vDAt), carryU), _mm_and_si128(vPitch, carryV));
    const __m128i four =
        _mm_set_epi32(static_cast<int>(t3), static_cast<int>(t2), static_cast<int>(t1), static_cast<int>(t0));
    const __m128i alpha = _mm_srli_epi32(four, 24);
    if (_mm_movemask_epi8(_mm_cmpeq_epi32(alpha, zero)) == 0xFFFF) continue;
    if (_mm_movemask_epi8(_mm_cmpeq_epi32(alpha, opaque)) == 0xFFFF) {
      __m128i pixels = four;
      if constexpr (Target == Layout::Xrgb) {
        // R and B trade places; no alpha.
        const __m128i byte = _mm_set1_epi32(0xFF);
        pixels = _mm_or_si128(
            _mm_or_si128(_mm_and_si128(four, _mm_set1_epi32(0xFF00)), _mm_slli_epi32(_mm_and_si128(four, byte), 16)),
            _mm_and_si128(_mm_srli_epi32(four, 16), byte));
      }
      _mm_storeu_si128(reinterpret_cast<__m128i*>(out), pixels);
      continue;
    }
    mix.Put(out, t0);
    mix.Put(out + 1, t1);
    mix.Put(out + 2, t2);
    mix.Put(out + 3, t3);
  }
  // The scalar steps go on from the next pixel, lane 0's.
  walk.at = _mm_cvtsi128_si32(vAt);
  walk.ru = _mm_cvtsi128_si32(vRu);
  walk.rv = _mm_cvtsi128_si32(vRv);
}
#endif

}  // namespace

template <bool Blend, bool ModColour, bool ModAlpha, TriangleTarget::Layout Target, bool Clamp>
void TriangleTarget::FillSpans(const Spans& s) {
  const TriangleTarget& t = *s.target;
  const PixelMix<Blend, ModColour, ModAlpha, Target> mix{
      s.colour.r,
      s.colour.g,
      s.colour.b,
      s.colour.a,
      Target == Layout::Rgba   ? 0
      : Target == Layout::Xrgb ? 16
                               : t.rShift_,
      Target == Layout::Rgba || Target == Layout::Xrgb ? 8 : t.gShift_,
      Target == Layout::Rgba   ? 16
      : Target == Layout::Xrgb ? 0
                               : t.bShift_,
      Target == Layout::Rgba ? 24 : t.aShift_};
  constexpr bool kFourAtATime =
      !Clamp && Blend && !ModColour && !ModAlpha && (Target == Layout::Rgba || Target == Layout::Xrgb);
  const int lastX = s.texels.width - 1, lastY = s.texels.height - 1;
  const auto* texels = reinterpret_cast<const std::uint32_t*>(s.texels.rgba);
  const std::int64_t uStep = s.step[0] * s.ux0 + s.step[1] * s.ux1, vStep = s.step[0] * s.uy0 + s.step[1] * s.uy1;
  int row0 = s.row[0], row1 = s.row[1], row2 = s.row[2];
  for (int y = s.y0; y < s.y1; ++y, row0 += s.down[0], row1 += s.down[1], row2 += s.down[2]) {
    int first, last;
    RowSpan<Blend && !Clamp>(s, row0, row1, row2, uStep, vStep, first, last);
    if (first > last) continue;
    TexelWalk walk = TexelWalk::Start(s, row0, row1, first, uStep, vStep);
    auto* out = reinterpret_cast<std::uint32_t*>(t.pixels_ + static_cast<std::ptrdiff_t>(y) * t.pitch_) + s.x0 + first;
    int n = last - first + 1;
#if defined(__SSE2__)
    if constexpr (kFourAtATime) {
      if (n >= 8 && s.area < (1 << 28)) FillFourAtATime<Target>(walk, texels, out, n, mix);
    }
#endif
    for (; n > 0; --n, ++out) {
      if constexpr (Clamp) mix.Put(out, texels[walk.NextClampedIndex(lastX, lastY)]);
      else mix.Put(out, texels[walk.NextIndex()]);
    }
  }
}

void SplitLikeSdl(const std::vector<SDL_Vertex>& vertices, const int* indices, int count, std::vector<int>& copies,
                  std::vector<int>& triangles, std::vector<bool>& runs) {
  copies.clear();
  triangles.clear();
  runs.clear();
  auto at = [&](int k) { return vertices[static_cast<std::size_t>(k)].position; };
  auto sameColour = [&](int a, int b) {
    return std::memcmp(&vertices[static_cast<std::size_t>(a)].color, &vertices[static_cast<std::size_t>(b)].color,
                       sizeof(SDL_Color)) == 0;
  };
  int prev[3] = {-1, -1, -1};
  for (int i = 0; i + 2 < count; i += 3) {
    const int k0 = indices[i], k1 = indices[i + 1], k2 = indices[i + 2];
    if (prev[0] == -1) {
      prev[0] = k0, prev[1] = k1, prev[2] = k2;
      continue;
    }
    // Two triangles sharing exactly two corners may be an upright rectangle.
    int shared = 0;
    for (int p : prev) shared += (p == k0 || p == k1 || p == k2);
    bool quad = shared == 2;
    int topLeft = -1, bottomRight = -1;
    if (quad) {
      const SDL_FPoint p0 = at(k0), p1 = at(k1), p2 = at(k2);
      int A, B;
      if (p0.x <= p1.x && p0.y <= p1.y) A = (p0.x <= p2.x && p0.y <= p2.y) ? k0 : k2;
      else A = (p1.x <= p2.x && p1.y <= p2.y) ? k1 : k2;
      if (p0.x >= p1.x && p0.y >= p1.y) B = (p0.x >= p2.x && p0.y >= p2.y) ? k0 : k2;
      else B = (p1.x >= p2.x && p1.y >= p2.y) ? k1 : k2;
      auto other = [&](int x, int y, int z) { return (x != A && x != B) ? x : (y != A && y != B) ? y : z; };
      const int C = other(k0, k1, k2), C2 = other(prev[0], prev[1], prev[2]);
      const SDL_FPoint a = at(A), b = at(B);
      auto rightAngle = [&](SDL_FPoint c) { return (a.x == c.x && b.y == c.y) || (a.y == c.y && b.x == c.x); };
      quad = rightAngle(at(C)) && rightAngle(at(C2)) && sameColour(A, B) && sameColour(A, C) && sameColour(A, C2);
      topLeft = A;
      bottomRight = B;
    }
    if (quad) {
      copies.insert(copies.end(), {prev[0], prev[1], prev[2], k0, k1, k2, topLeft, bottomRight});
      runs.push_back(true);
      prev[0] = -1;
    } else {
      triangles.insert(triangles.end(), {prev[0], prev[1], prev[2]});
      runs.push_back(false);
      prev[0] = k0, prev[1] = k1, prev[2] = k2;
    }
  }
  if (prev[0] != -1) {
    triangles.insert(triangles.end(), {prev[0], prev[1], prev[2]});
    runs.push_back(false);
  }
}

}  // namespace engine::render
