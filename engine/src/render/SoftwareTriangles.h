#pragma once
// Textured triangles for SDL's software target, drawn straight into its surface: the same
// pixels SDL's own triangle filler makes (the same covered pixels, the same nearest texel,
// the same integer colour modulation and blending), found a row span at a time instead of
// testing every pixel of the triangle's bounding box through SDL's per-pixel format
// conversion. Turned pictures (the streamer's skeleton, particles, turned images) go this
// way; SDL keeps the upright rectangles it copies stretched and filtered.
#include <SDL.h>

#include <array>
#include <cstdint>
#include <utility>
#include <vector>

namespace engine::render {

// A picture's pixels, RGBA8 with straight alpha, top row first, and the rectangle outside
// which every pixel is clear.
struct Texels {
  const std::uint8_t* rgba = nullptr;
  int width = 0, height = 0;
  SDL_Rect content{};
};

// A 32-bit target with 8-bit channels (with or without alpha) and the rectangle drawing is
// kept within.
class TriangleTarget {
 public:
  // False for a surface this filler cannot write (SDL then draws as before).
  bool Bind(SDL_Surface* surface, const SDL_Rect& clip);
  // One triangle, its vertices in target pixels as SDL's geometry call takes them, all of
  // `colour`; `blend`: the picture blends over what is there, else it replaces it.
  void Draw(const Texels& texels, const SDL_Vertex& a, const SDL_Vertex& b, const SDL_Vertex& c, SDL_Color colour,
            bool blend) const;

  // One triangle's spans: where its rows start, how its edge functions and texel
  // coordinates step.
  struct Spans {
    const TriangleTarget* target = nullptr;
    Texels texels;
    SDL_Color colour{};
    int x0 = 0, y0 = 0, y1 = 0, width = 0, area = 1;
    int row[3]{}, step[3]{}, down[3]{}, least[3]{};
    std::int64_t ux0 = 0, ux1 = 0, ux2 = 0, uy0 = 0, uy1 = 0, uy2 = 0;
  };
  // How the target's channels lie: the off-screen pictures' and the X window's, known to
  // the compiler, or any other.
  enum class Layout { Rgba, Xrgb, AnyWithAlpha, AnyOpaque };

 private:
  template <bool Blend, bool ModColour, bool ModAlpha, Layout Target, bool Clamp>
  static void FillSpans(const Spans& spans);
  using Fill = void (*)(const Spans&);
  static constexpr std::size_t kFillKinds = 64;
  Layout TargetLayout() const;
  static constexpr std::size_t FillIndex(bool blend, bool modColour, bool modAlpha, Layout layout, bool clamp);
  template <std::size_t... I>
  static constexpr std::array<Fill, sizeof...(I)> FillTable(std::index_sequence<I...>);

  std::uint8_t* pixels_ = nullptr;
  int pitch_ = 0, width_ = 0, height_ = 0;
  int rShift_ = 0, gShift_ = 0, bShift_ = 0, aShift_ = 0;
  bool alpha_ = false;
  SDL_Rect clip_{};
};

// The part of a batch's triangles (index triples) that SDL's software geometry path draws
// as a stretched copy of its picture (two triangles making an upright rectangle, in order):
// `copies` gets those pairs' six indices each followed by their top-left and bottom-right
// corners, `triangles` the others' three, and `runs` the order they come in (true: a copy
// pair, false: a triangle).
constexpr int kCopyInts = 8;
void SplitLikeSdl(const std::vector<SDL_Vertex>& vertices, const int* indices, int count, std::vector<int>& copies,
                  std::vector<int>& triangles, std::vector<bool>& runs);

}  // namespace engine::render
