#pragma once
// The renderer's SDL side, shared by the off-screen and the window forms.
#include <SDL.h>

#include <unordered_map>
#include <vector>

#include "DrawList.h"
#include "FrameChanges.h"
#include "GlyphAtlas.h"
#include "SoftwareTriangles.h"
#include "StretchedCopies.h"
#include "UiDrawer.h"
#include "engine/Object.h"
#include "engine/assets/Texture2D.h"
#include "engine/render/Renderer.h"

namespace engine {

struct Renderer::Impl {
  Impl();
  ~Impl();
  Impl(const Impl&) = delete;
  Impl& operator=(const Impl&) = delete;

  // Off-screen: (re)makes the surface and its software renderer at the screen size.
  bool EnsureOffscreen(int width, int height);
  // The software window: (re)makes SDL's software renderer on the window's pixels.
  void BindWindowSurface();
  // Builds the frame and draws it; on a software target only when it changed.
  void Draw();
  Picture Read() const;

  SDL_Window* window = nullptr;          // the window's, not owned
  SDL_Surface* surface = nullptr;        // off-screen target, owned
  SDL_Surface* windowSurface = nullptr;  // the software window's pixels, SDL's
  SDL_Renderer* sdl = nullptr;
  int width = 0, height = 0;
  // Turned pictures through SDL's own triangle filler, not the span filler.
  bool sdlTriangles = false;
  // On a software target, what the last Draw changed.
  render::FrameChanges changes;

 private:
  // The surface SDL's software renderer draws into, or null for a GPU renderer.
  SDL_Surface* SoftwareTarget() const { return surface ? surface : windowSurface; }
  // A batch's picture as drawn this frame.
  struct Piece {
    render::TextureKey key;
    SDL_Texture* texture = nullptr;
    render::Texels texels;
    bool blend = true;  // else copied over what is there
  };
  // The frame's pieces, all of them or those reaching `clip` (only there); false when one
  // of them cannot be drawn in part alike (a flipped picture cut by the clip).
  bool DrawFrame(const SDL_Rect* clip);
  // Triangles of one picture on a software target: the stretched copies through SDL (or,
  // cut by `clip`, from their whole stretch), the triangles SDL would fill through the span
  // filler, in their order. False as DrawFrame says.
  bool DrawBatchDirect(const int* indices, int count, const Piece& picture, const SDL_Rect* clip);
  static std::uint64_t PictureKey(const render::TextureKey& key);
  // Whether the frame's first piece is an opaque picture copied over the whole target, so
  // whatever is under it never shows.
  bool BackdropCovers();
  void Geometry(SDL_Texture* texture, const SDL_Vertex* vertices, int vertexCount, const int* indices, int indexCount);
  void FlushSdl();
  render::Texels TexelsFor(const render::TextureKey& key);
  SDL_Texture* TextureFor(const render::TextureKey& key);
  SDL_Texture* Upload(const std::uint8_t* rgba, int w, int h);
  void UploadGlyphPages();
  void DropDeadPictures();
  void DestroyTextures();

  render::GlyphAtlas glyphs_;
  render::UiDrawer drawer_;
  render::DrawList list_;
  struct PictureTexture {
    Handle<Texture2D> texture;
    SDL_Texture* sdl = nullptr;
    bool opaque = false;             // every pixel's alpha is full
    std::vector<std::uint8_t> gray;  // the gray material's pixels
    SDL_Rect content{};              // outside it every pixel is clear
  };
  PictureTexture* PictureFor(const render::TextureKey& key);
  std::unordered_map<std::uint64_t, PictureTexture> pictures_;
  std::vector<SDL_Texture*> glyphPages_;
  render::TriangleTarget direct_;
  bool directReady_ = false;  // direct_ is bound to this frame's target
  bool sdlQueued_ = false;    // SDL holds drawing it has not done yet
  // What makes the next software frame change everywhere: glyph pages wiped, the filler
  // switched, a new target.
  std::uint64_t seenWipes_ = 0;
  bool drawnWithSdlTriangles_ = false;
  bool newTarget_ = true;
  bool backdropCovers_ = false;  // this frame's: areas need no clearing
  std::vector<int> copies_, triangles_;
  std::vector<bool> runs_;
  std::vector<SDL_Vertex> scratchVertices_;
  std::vector<int> scratchIndices_, pieceIndices_;
  std::vector<SDL_Point> pictureSizes_;  // of this frame's batches
  render::StretchedCopies stretches_;
};

}  // namespace engine
