#pragma once
// One frame's triangles, in draw order, as SDL's geometry call takes them: vertices in
// window pixels (y down), batched by texture. Polygons are clipped on the way in, so masks
// cost no render-state changes.
#include <SDL.h>

#include <array>
#include <cstdint>
#include <vector>

#include "engine/Object.h"

namespace engine::render {

// Which texture a batch samples: none (plain colour), a picture (optionally drawn in gray)
// or a page of the glyph atlas.
struct TextureKey {
  enum class Kind : std::uint8_t { None, Picture, Glyphs } kind = Kind::None;
  ObjectId picture{};
  bool gray = false;
  int page = 0;
  bool operator==(const TextureKey&) const = default;
};

struct DrawBatch {
  TextureKey texture;
  int firstIndex = 0;
  int indexCount = 0;
};

// One convex piece as it went in: its batch, its vertices and its triangles' indices.
struct DrawPiece {
  int batch = 0;
  int firstVertex = 0, vertexCount = 0;
  int firstIndex = 0, indexCount = 0;
};

// An axis-aligned rectangle in window pixels.
struct PixelRect {
  float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  bool empty() const { return x1 <= x0 || y1 <= y0; }
  PixelRect Intersect(const PixelRect& o) const;
};

// Where a graphic may paint: inside `inside` (the masks that hold it), inside the clip shape
// `shape` of the draw list when there is one (the innermost mask with an outline), and
// outside every hole (the masks a draw-outside graphic is cut by).
struct Clip {
  static constexpr int kMaxHoles = 4;
  PixelRect inside;
  std::array<PixelRect, kMaxHoles> holes{};
  int holeCount = 0;
  int shape = -1;
};

class DrawList {
 public:
  static constexpr int kMaxPolygon = 8;

  void Clear();
  // A convex polygon (at most kMaxPolygon points, in order), clipped to `clip`.
  void AddPolygon(const TextureKey& texture, const SDL_Vertex* points, int count, const Clip& clip);
  // A quad: points in order round its edge.
  void AddQuad(const TextureKey& texture, const SDL_Vertex (&points)[4], const Clip& clip) {
    AddPolygon(texture, points, 4, clip);
  }

  // A clip shape: convex pieces in window pixels, added one by one after StartClipShape;
  // kept until Clear. The answer is the shape's number for Clip::shape.
  static constexpr int kMaxClipPiece = 16;
  int StartClipShape();
  void AddClipPiece(const SDL_FPoint* points, int count);

  const std::vector<SDL_Vertex>& vertices() const { return vertices_; }
  const std::vector<int>& indices() const { return indices_; }
  const std::vector<DrawBatch>& batches() const { return batches_; }
  const std::vector<DrawPiece>& pieces() const { return pieces_; }

 private:
  using Polygon = std::array<SDL_Vertex, kMaxPolygon + kMaxClipPiece + 8>;
  void AddOutside(const TextureKey& texture, const Polygon& points, int count, const Clip& clip, int hole);
  void Emit(const TextureKey& texture, const SDL_Vertex* points, int count);
  void EmitRect(const TextureKey& texture, const Polygon& points);
  void EmitDirect(const TextureKey& texture, const SDL_Vertex* points, int count);

  std::vector<SDL_Vertex> vertices_;
  std::vector<int> indices_;
  std::vector<DrawBatch> batches_;
  std::vector<DrawPiece> pieces_;
  struct Range {
    int first = 0, count = 0;
  };
  std::vector<SDL_FPoint> clipPoints_;
  std::vector<Range> clipPieces_;  // ranges of clipPoints_
  std::vector<Range> clipShapes_;  // ranges of clipPieces_
};

}  // namespace engine::render
