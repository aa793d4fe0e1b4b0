#pragma once
// Upright pictures as SDL's software renderer copies them, for a frame that redraws only
// part of the screen. SDL stretches a picture's rectangle onto the target's rectangle in
// one go; clipped, it stretches only the part inside the clip, which samples the picture a
// little differently. So where a stretched picture is cut by the area being redrawn, the
// whole stretch is made once as SDL makes it, kept while it is drawn, and the part inside
// the area copied from it with SDL's own blending.
#include <SDL.h>

#include <cstdint>
#include <vector>

#include "SoftwareTriangles.h"

namespace engine::render {

// How SDL's software geometry path copies the upright rectangle of two triangles whose
// top-left corner is `a` and bottom-right `b`.
struct SdlCopy {
  enum class Kind { Nothing, Copy, Flipped, Fill } kind = Kind::Nothing;
  SDL_Rect source{}, target{};  // for a copy: the picture's pixels and the target's
  bool stretched() const { return kind == Kind::Copy && (source.w != target.w || source.h != target.h); }
};
SdlCopy CopyOf(const SDL_Vertex& a, const SDL_Vertex& b, int pictureWidth, int pictureHeight, int targetWidth,
               int targetHeight);

class StretchedCopies {
 public:
  StretchedCopies() = default;
  ~StretchedCopies();
  StretchedCopies(const StretchedCopies&) = delete;
  StretchedCopies& operator=(const StretchedCopies&) = delete;

  // Rectangle `source` of the picture `texels` (known as `picture`) stretched to w x h with
  // SDL's linear filter.
  SDL_Surface* Get(std::uint64_t picture, const Texels& texels, const SDL_Rect& source, int w, int h);
  // A frame ends: stretches not used for a while are dropped, and the oldest beyond the budget.
  void EndFrame();
  void Clear();

 private:
  static constexpr std::uint64_t kKeptFrames = 120;
  static constexpr long long kBudgetPixels = 4 << 20;
  struct Entry {
    std::uint64_t picture = 0;
    SDL_Rect source{};
    int w = 0, h = 0;
    SDL_Surface* surface = nullptr;
    std::uint64_t used = 0;
  };
  std::vector<Entry> entries_;
  std::uint64_t frame_ = 0;
};

}  // namespace engine::render
