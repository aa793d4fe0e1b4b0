#include "FrameChanges.h"

#include "SoftwareTriangles.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace engine::render {

namespace {

std::uint64_t Mix(std::uint64_t h, std::uint64_t v) {
  h ^= v;
  h *= 0x9E3779B97F4A7C15ull;
  return h ^ (h >> 29);
}

std::uint64_t KeyOf(const TextureKey& texture, const SDL_Vertex* vertices, int count, bool exact, SDL_Point picture) {
  std::uint64_t h =
      Mix(0x51ED270B27Cull, static_cast<std::uint64_t>(texture.kind) | (texture.gray ? 0x100u : 0u) |
                                (exact ? 0x200u : 0u) |
                                (static_cast<std::uint64_t>(static_cast<std::uint32_t>(texture.page)) << 16));
  h = Mix(h, (static_cast<std::uint64_t>(texture.picture.slot) << 32) | texture.picture.generation);
  static_assert(sizeof(SDL_Vertex) == 20, "a vertex is five words");
  for (int i = 0; i < count; ++i) {
    std::uint32_t w[5];
    if (exact) {
      std::memcpy(w, &vertices[i], sizeof w);
    } else {
      // What SDL's triangle filler keeps of a corner: whole pixels and whole texels.
      const SDL_Vertex& v = vertices[i];
      w[0] = static_cast<std::uint32_t>(static_cast<int>(v.position.x));
      w[1] = static_cast<std::uint32_t>(static_cast<int>(v.position.y));
      w[2] = static_cast<std::uint32_t>(static_cast<int>(v.tex_coord.x * static_cast<float>(picture.x)));
      w[3] = static_cast<std::uint32_t>(static_cast<int>(v.tex_coord.y * static_cast<float>(picture.y)));
      std::memcpy(&w[4], &v.color, sizeof w[4]);
    }
    h = Mix(h, (static_cast<std::uint64_t>(w[0]) << 32) | w[1]);
    h = Mix(h, (static_cast<std::uint64_t>(w[2]) << 32) | w[3]);
    h = Mix(h, w[4]);
  }
  return h;
}

// The whole pixels a piece may touch, with one to spare for filtering at its edges.
SDL_Rect BoundsOf(const SDL_Vertex* vertices, int count, int width, int height) {
  float x0 = vertices[0].position.x, x1 = x0, y0 = vertices[0].position.y, y1 = y0;
  for (int i = 1; i < count; ++i) {
    x0 = std::min(x0, vertices[i].position.x);
    x1 = std::max(x1, vertices[i].position.x);
    y0 = std::min(y0, vertices[i].position.y);
    y1 = std::max(y1, vertices[i].position.y);
  }
  const int left = std::max(0, static_cast<int>(std::floor(x0)) - 1),
            top = std::max(0, static_cast<int>(std::floor(y0)) - 1);
  const int right = std::min(width, static_cast<int>(std::ceil(x1)) + 1),
            bottom = std::min(height, static_cast<int>(std::ceil(y1)) + 1);
  return {left, top, std::max(0, right - left), std::max(0, bottom - top)};
}

}  // namespace

void FrameChanges::Compare(const DrawList& list, const std::vector<SDL_Point>& pictureSizes, int width, int height,
                           bool everything) {
  if (width != width_ || height != height_) {
    everything = true;
    width_ = width;
    height_ = height;
    columns_ = (width + kTile - 1) / kTile;
    rows_ = (height + kTile - 1) / kTile;
  }
  tiles_.assign(static_cast<std::size_t>(columns_) * static_cast<std::size_t>(rows_), everything ? 1 : 0);
  const auto& vertices = list.vertices();
  const auto& batches = list.batches();
  now_.clear();
  for (const DrawPiece& piece : list.pieces()) {
    const SDL_Vertex* v = vertices.data() + piece.firstVertex;
    // A piece SDL fills as triangles draws the same pixels while its corners keep their
    // whole pixels and texels (a streamer breathing moves them by fractions); one it
    // copies stretched depends on every fraction.
    SplitLikeSdl(vertices, list.indices().data() + piece.firstIndex, piece.indexCount, copies_, triangles_, runs_);
    const bool exact = !copies_.empty();
    const auto b = static_cast<std::size_t>(piece.batch);
    now_.push_back({KeyOf(batches[b].texture, v, piece.vertexCount, exact, pictureSizes[b]),
                    BoundsOf(v, piece.vertexCount, width, height)});
  }
  if (!everything) {
    // Each piece matched to the first unmatched one of the last frame with the same key
    // after the one matched before it, so matched pieces keep their order.
    lastSorted_.clear();
    for (std::size_t i = 0; i < last_.size(); ++i) lastSorted_.emplace_back(last_[i].key, static_cast<int>(i));
    std::sort(lastSorted_.begin(), lastSorted_.end());
    matched_.assign(last_.size(), 0);
    int previous = -1;
    for (const Shown& shown : now_) {
      auto it = std::lower_bound(lastSorted_.begin(), lastSorted_.end(), std::make_pair(shown.key, previous + 1));
      if (it != lastSorted_.end() && it->first == shown.key) {
        matched_[static_cast<std::size_t>(it->second)] = 1;
        previous = it->second;
      } else {
        Mark(shown.bounds);
      }
    }
    for (std::size_t i = 0; i < last_.size(); ++i)
      if (!matched_[i]) Mark(last_[i].bounds);
  }
  std::swap(last_, now_);
  Gather();
}

void FrameChanges::Mark(const SDL_Rect& r) {
  if (r.w <= 0 || r.h <= 0) return;
  const int c0 = r.x / kTile, c1 = std::min(columns_ - 1, (r.x + r.w - 1) / kTile);
  const int r0 = r.y / kTile, r1 = std::min(rows_ - 1, (r.y + r.h - 1) / kTile);
  for (int row = r0; row <= r1; ++row)
    std::fill(tiles_.begin() + row * columns_ + c0, tiles_.begin() + row * columns_ + c1 + 1, 1);
}

void FrameChanges::Gather() {
  rects_.clear();
  for (int row = 0; row < rows_; ++row) {
    const std::uint8_t* line = tiles_.data() + static_cast<std::ptrdiff_t>(row) * columns_;
    for (int c = 0; c < columns_;) {
      if (!line[c]) {
        ++c;
        continue;
      }
      int end = c;
      while (end < columns_ && line[end]) ++end;
      const int x = c * kTile, w = std::min(width_, end * kTile) - x, y = row * kTile,
                h = std::min(height_, y + kTile) - y;
      // The same span in the row above grows down instead of starting a rectangle.
      auto above = std::find_if(rects_.begin(), rects_.end(),
                                [&](const SDL_Rect& r) { return r.x == x && r.w == w && r.y + r.h == y; });
      if (above != rects_.end()) above->h += h;
      else rects_.push_back({x, y, w, h});
      c = end;
    }
  }
}

}  // namespace engine::render
