/*
 * Works out what a rectangle drawn from a picture comes to (a plain fill, a flipped picture or a
 * stretched copy) and keeps the filtered stretches for reuse between frames. CopyOf does the first
 * from two opposite corners and touches no shared state. Get finds or makes a stretch; EndFrame
 * ages the entries and holds them to a pixel budget. The cache owns its surfaces, so one from Get
 * is good only until the next EndFrame or Clear.
 */
#include "StretchedCopies.h"

#include <algorithm>

namespace engine::render {

SdlCopy CopyOf(const SDL_Vertex& a, const SDL_Vertex& b, int pictureWidth, int pictureHeight, int targetWidth,
               int targetHeight) {
  SdlCopy out;
  // The picture's rectangle from the corners' texture coordinates, as SDL truncates them.
  const float tw = static_cast<float>(pictureWidth), th = static_cast<float>(pictureHeight);
  SDL_Rect s;
  s.x = static_cast<int>(a.tex_coord.x * tw);
  s.y = static_cast<int>(a.tex_coord.y * th);
  // Truncated after the subtraction: corners at texels 2.5 and 7.5 give x 2 and width 5.
  s.w = static_cast<int>(b.tex_coord.x * tw - static_cast<float>(s.x));
  s.h = static_cast<int>(b.tex_coord.y * th - static_cast<float>(s.y));
  const float dx = a.position.x, dy = a.position.y, dw = b.position.x - a.position.x, dh = b.position.y - a.position.y;
  if (s.w == 0 || s.h == 0) {
    out.kind = dw != 0 && dh != 0 ? SdlCopy::Kind::Fill : SdlCopy::Kind::Nothing;
    return out;
  }
  if (s.w < 0 || s.h < 0) {
    out.kind = SdlCopy::Kind::Flipped;
    return out;
  }
  const SDL_Rect whole{0, 0, pictureWidth, pictureHeight};
  // Only the source is cut to the picture; the target keeps its size, so what is left stretches
  // over all of it.
  if (!SDL_IntersectRect(&s, &whole, &out.source)) return out;
  // Nothing is drawn for a rectangle off the target.
  if (dw <= 0 || dh <= 0 || std::min(dx + dw, static_cast<float>(targetWidth)) <= std::max(dx, 0.0f) ||
      std::min(dy + dh, static_cast<float>(targetHeight)) <= std::max(dy, 0.0f))
    return out;
  // Position and size truncate apart: x 10.6 and width 5.6 end at 15, not 16.
  out.target = {static_cast<int>(dx), static_cast<int>(dy), static_cast<int>(dw), static_cast<int>(dh)};
  out.kind = SdlCopy::Kind::Copy;
  return out;
}

StretchedCopies::~StretchedCopies() { Clear(); }

// Pixels are not compared, so a key must stand for the same ones while its entries live. A failure
// gives null and is not kept.
SDL_Surface* StretchedCopies::Get(std::uint64_t picture, const Texels& texels, const SDL_Rect& source, int w, int h) {
  for (Entry& e : entries_)
    if (e.picture == picture && e.w == w && e.h == h && SDL_RectEquals(&e.source, &source)) {
      e.used = frame_;
      return e.surface;
    }
  SDL_Surface* from = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(texels.rgba), texels.width,
                                                         texels.height, 32, texels.width * 4, SDL_PIXELFORMAT_RGBA32);
  SDL_Surface* made = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
  SDL_Rect part = source;
  if (!from || !made || SDL_SoftStretchLinear(from, &part, made, nullptr) != 0) {
    SDL_FreeSurface(made);
    made = nullptr;
  }
  SDL_FreeSurface(from);
  if (made) entries_.push_back({picture, source, w, h, made, frame_});
  return made;
}

void StretchedCopies::EndFrame() {
  ++frame_;
  std::erase_if(entries_, [this](const Entry& e) {
    // With kKeptFrames at 2, an entry last used in frame 10 goes when frame_ reaches 13.
    if (e.used + kKeptFrames >= frame_) return false;
    SDL_FreeSurface(e.surface);
    return true;
  });
  long long pixels = 0;
  for (const Entry& e : entries_) pixels += static_cast<long long>(e.w) * e.h;
  // Least recently used first, even those of the frame just ended.
  while (pixels > kBudgetPixels && !entries_.empty()) {
    auto oldest = std::min_element(entries_.begin(), entries_.end(),
                                   [](const Entry& x, const Entry& y) { return x.used < y.used; });
    pixels -= static_cast<long long>(oldest->w) * oldest->h;
    SDL_FreeSurface(oldest->surface);
    entries_.erase(oldest);
  }
}

void StretchedCopies::Clear() {
  for (Entry& e : entries_) SDL_FreeSurface(e.surface);
  entries_.clear();
}

}  // namespace engine::render
