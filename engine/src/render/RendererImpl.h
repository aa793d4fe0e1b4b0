#pragma once
// The renderer's SDL side, shared by the off-screen and the window forms.
#include <SDL.h>

#include <unordered_map>
#include <vector>

#include "DrawList.h"
#include "GlyphAtlas.h"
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
  void Draw();
  Picture Read() const;

  SDL_Window* window = nullptr;    // the window's, not owned
  SDL_Surface* surface = nullptr;  // off-screen target, owned
  SDL_Renderer* sdl = nullptr;
  int width = 0, height = 0;

 private:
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
    bool opaque = false;  // every pixel's alpha is full
  };
  PictureTexture* PictureFor(const render::TextureKey& key);
  std::unordered_map<std::uint64_t, PictureTexture> pictures_;
  std::vector<SDL_Texture*> glyphPages_;
};

}  // namespace engine
