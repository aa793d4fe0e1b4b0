#pragma once
// What a frame changes on the screen against the frame drawn before it. Each drawn piece is
// known by its picture and its vertices (place, colour, texture coordinates; for a piece
// SDL fills as triangles, only the whole pixels and texels it keeps of them); the pieces of
// the two frames are matched in drawing order, and every piece that is new, changed, moved
// or reordered, or that is gone, marks where it was drawn. The marks are gathered on a grid
// of tiles into a few rectangles. Where nothing is marked, both frames lay the same pieces
// in the same order there, so the pixels are the same.
#include <SDL.h>

#include <cstdint>
#include <utility>
#include <vector>

#include "DrawList.h"

namespace engine::render {

class FrameChanges {
 public:
  static constexpr int kTile = 32;

  // Compares `list` (its batches' pictures `pictureSizes` pixels large) with the list of
  // the last call; `everything`: the whole target changed (its first frame, a new size,
  // pixels of its pictures that are gone).
  void Compare(const DrawList& list, const std::vector<SDL_Point>& pictureSizes, int width, int height,
               bool everything);
  // What changed, in target pixels (y down); empty when nothing did.
  const std::vector<SDL_Rect>& rects() const { return rects_; }
  // Where piece `i` of the list last compared may draw, in target pixels.
  const SDL_Rect& bounds(int i) const { return last_[static_cast<std::size_t>(i)].bounds; }

 private:
  struct Shown {
    std::uint64_t key = 0;
    SDL_Rect bounds{};
  };
  void Mark(const SDL_Rect& r);
  void Gather();

  std::vector<Shown> last_, now_;
  std::vector<std::pair<std::uint64_t, int>> lastSorted_;
  std::vector<std::uint8_t> matched_;
  std::vector<std::uint8_t> tiles_;
  std::vector<SDL_Rect> rects_;
  std::vector<int> copies_, triangles_;
  std::vector<bool> runs_;
  int width_ = 0, height_ = 0, columns_ = 0, rows_ = 0;
};

}  // namespace engine::render
