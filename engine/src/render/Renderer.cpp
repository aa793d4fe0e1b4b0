#include "RendererImpl.h"

#include <stb_image_write.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <stdexcept>

#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/ui/FontMetrics.h"

namespace engine {

Color32 Picture::At(int x, int y) const {
  if (x < 0 || y < 0 || x >= width || y >= height) return {0, 0, 0, 0};
  std::size_t i = (static_cast<std::size_t>(height - 1 - y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)) * 4;
  return {rgba[i], rgba[i + 1], rgba[i + 2], rgba[i + 3]};
}

Renderer::Impl::Impl() : glyphs_(FontMetrics::DefaultFontFiles()), drawer_(glyphs_) {}

Renderer::Impl::~Impl() {
  DestroyTextures();
  // The window's renderer dies with the window's owner; ours here.
  if (sdl) SDL_DestroyRenderer(sdl);
  if (surface) SDL_FreeSurface(surface);
}

void Renderer::Impl::DestroyTextures() {
  for (auto& [key, entry] : pictures_) SDL_DestroyTexture(entry.sdl);
  pictures_.clear();
  for (SDL_Texture* t : glyphPages_) SDL_DestroyTexture(t);
  glyphPages_.clear();
  for (auto& page : glyphs_.pages()) page.dirty = true;
}

bool Renderer::Impl::EnsureOffscreen(int w, int h) {
  if (surface && w == width && h == height) return true;
  DestroyTextures();
  if (sdl) SDL_DestroyRenderer(sdl);
  if (surface) SDL_FreeSurface(surface);
  sdl = nullptr;
  surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
  if (surface) sdl = SDL_CreateSoftwareRenderer(surface);
  if (!surface || !sdl) {
    Log::Error(std::string("renderer: cannot make an off-screen picture of ") + std::to_string(w) + " x " + std::to_string(h) + ": " + SDL_GetError());
    width = height = 0;
    return false;
  }
  width = w;
  height = h;
  return true;
}

SDL_Texture* Renderer::Impl::Upload(const std::uint8_t* rgba, int w, int h) {
  SDL_Texture* t = SDL_CreateTexture(sdl, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, w, h);
  if (!t) return nullptr;
  SDL_UpdateTexture(t, nullptr, rgba, w * 4);
  SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
  return t;
}

SDL_Texture* Renderer::Impl::TextureFor(const render::TextureKey& key) {
  using Kind = render::TextureKey::Kind;
  if (key.kind == Kind::None) return nullptr;
  if (key.kind == Kind::Glyphs) return key.page < static_cast<int>(glyphPages_.size()) ? glyphPages_[static_cast<std::size_t>(key.page)] : nullptr;
  PictureTexture* picture = PictureFor(key);
  return picture ? picture->sdl : nullptr;
}

Renderer::Impl::PictureTexture* Renderer::Impl::PictureFor(const render::TextureKey& key) {
  std::uint64_t id = (static_cast<std::uint64_t>(key.picture.slot) << 33) | (static_cast<std::uint64_t>(key.picture.generation) << 1) | (key.gray ? 1u : 0u);
  auto it = pictures_.find(id);
  if (it != pictures_.end()) return &it->second;
  auto* texture = static_cast<Texture2D*>(Object::Resolve(key.picture));
  if (!texture) return nullptr;
  const std::vector<std::uint8_t>& pixels = texture->pixels();
  bool opaque = true;
  for (std::size_t i = 3; i < pixels.size() && opaque; i += 4) opaque = pixels[i] == 255;
  SDL_Texture* made = nullptr;
  std::vector<std::uint8_t> gray;
  if (key.gray) {
    // The gray material: each pixel's luminance, alpha kept.
    gray = pixels;
    for (std::size_t i = 0; i + 3 < gray.size(); i += 4) {
      auto l = static_cast<std::uint8_t>((299 * gray[i] + 587 * gray[i + 1] + 114 * gray[i + 2]) / 1000);
      gray[i] = gray[i + 1] = gray[i + 2] = l;
    }
    made = Upload(gray.data(), texture->width(), texture->height());
  } else {
    made = Upload(pixels.data(), texture->width(), texture->height());
  }
  return &pictures_.emplace(id, PictureTexture{Handle<Texture2D>(texture), made, opaque, std::move(gray)}).first->second;
}

render::Texels Renderer::Impl::TexelsFor(const render::TextureKey& key) {
  using Kind = render::TextureKey::Kind;
  if (key.kind == Kind::Glyphs) {
    const auto& pages = glyphs_.pages();
    if (key.page < 0 || key.page >= static_cast<int>(pages.size())) return {};
    return {pages[static_cast<std::size_t>(key.page)].rgba.data(), render::GlyphAtlas::kPageSize, render::GlyphAtlas::kPageSize};
  }
  PictureTexture* picture = key.kind == Kind::Picture ? PictureFor(key) : nullptr;
  const Texture2D* texture = picture ? picture->texture.Get() : nullptr;
  if (!texture) return {};
  const std::vector<std::uint8_t>& pixels = key.gray ? picture->gray : texture->pixels();
  if (pixels.size() < static_cast<std::size_t>(texture->width()) * static_cast<std::size_t>(texture->height()) * 4) return {};
  return {pixels.data(), texture->width(), texture->height()};
}

void Renderer::Impl::UploadGlyphPages() {
  auto& pages = glyphs_.pages();
  for (std::size_t i = 0; i < pages.size(); ++i) {
    if (i >= glyphPages_.size()) glyphPages_.push_back(Upload(pages[i].rgba.data(), render::GlyphAtlas::kPageSize, render::GlyphAtlas::kPageSize));
    else if (pages[i].dirty && glyphPages_[i]) SDL_UpdateTexture(glyphPages_[i], nullptr, pages[i].rgba.data(), render::GlyphAtlas::kPageSize * 4);
    pages[i].dirty = false;
  }
}

void Renderer::Impl::DropDeadPictures() {
  std::erase_if(pictures_, [](auto& entry) {
    if (entry.second.texture) return false;
    SDL_DestroyTexture(entry.second.sdl);
    return true;
  });
}

void Renderer::Impl::Geometry(SDL_Texture* texture, const SDL_Vertex* vertices, int vertexCount, const int* indices, int indexCount) {
  SDL_RenderGeometry(sdl, texture, vertices, vertexCount, indices, indexCount);
  sdlQueued_ = true;
}

void Renderer::Impl::FlushSdl() {
  if (sdlQueued_) SDL_RenderFlush(sdl);
  sdlQueued_ = false;
}

void Renderer::Impl::DrawBatchDirect(const render::DrawBatch& batch, SDL_Texture* texture, const render::Texels& texels, bool blend) {
  const auto& vertices = list_.vertices();
  render::SplitLikeSdl(vertices, list_.indices().data() + batch.firstIndex, batch.indexCount, copies_, triangles_, runs_);
  // Stretched copies gathered on their own (SDL checks every vertex it is handed).
  auto sendCopies = [&] {
    if (scratchIndices_.empty()) return;
    Geometry(texture, scratchVertices_.data(), static_cast<int>(scratchVertices_.size()), scratchIndices_.data(), static_cast<int>(scratchIndices_.size()));
    scratchVertices_.clear();
    scratchIndices_.clear();
  };
  std::size_t copy = 0, triangle = 0;
  for (bool isCopy : runs_) {
    if (isCopy) {
      // SDL knows the pair by the two corners they share: they stay shared.
      const int* pair = copies_.data() + copy;
      for (int k = 0; k < 6; ++k) {
        const int first = static_cast<int>(std::find(pair, pair + k, pair[k]) - pair);
        if (first < k) {
          scratchIndices_.push_back(scratchIndices_[scratchIndices_.size() - static_cast<std::size_t>(k - first)]);
        } else {
          scratchIndices_.push_back(static_cast<int>(scratchVertices_.size()));
          scratchVertices_.push_back(vertices[static_cast<std::size_t>(pair[k])]);
        }
      }
      copy += 6;
      continue;
    }
    const SDL_Vertex& a = vertices[static_cast<std::size_t>(triangles_[triangle])];
    const SDL_Vertex& b = vertices[static_cast<std::size_t>(triangles_[triangle + 1])];
    const SDL_Vertex& c = vertices[static_cast<std::size_t>(triangles_[triangle + 2])];
    const int* corners = triangles_.data() + triangle;
    triangle += 3;
    sendCopies();
    auto same = [](SDL_Color x, SDL_Color y) { return x.r == y.r && x.g == y.g && x.b == y.b && x.a == y.a; };
    if (!same(a.color, b.color) || !same(a.color, c.color)) {
      // Shaded across: SDL's filler interpolates the colour.
      Geometry(texture, vertices.data(), static_cast<int>(vertices.size()), corners, 3);
      continue;
    }
    FlushSdl();
    direct_.Draw(texels, a, b, c, a.color, blend);
  }
  sendCopies();
}

void Renderer::Impl::Draw() {
  if (!sdl) return;
  drawer_.Build(list_, width, height);
  UploadGlyphPages();
  SDL_SetRenderDrawColor(sdl, 0, 0, 0, 255);
  SDL_RenderClear(sdl);
  sdlQueued_ = true;
  // Plain-colour triangles blend by the draw mode, textured ones by their texture's.
  SDL_SetRenderDrawBlendMode(sdl, SDL_BLENDMODE_BLEND);
  SDL_Surface* target = SoftwareTarget();
  directReady_ = target && !sdlTriangles && direct_.Bind(target, {0, 0, width, height});
  const auto& vertices = list_.vertices();
  const auto& indices = list_.indices();
  for (const auto& batch : list_.batches()) {
    SDL_Texture* texture = TextureFor(batch.texture);
    if (!texture && batch.texture.kind != render::TextureKey::Kind::None) continue;
    bool copy = false;
    if (batch.texture.kind == render::TextureKey::Kind::Picture) {
      // An opaque picture drawn at full alpha is copied, not blended: the same pixels, far
      // cheaper (a full-screen background is most of a frame's pixels).
      copy = PictureFor(batch.texture)->opaque;
      for (int i = batch.firstIndex; copy && i < batch.firstIndex + batch.indexCount; ++i) copy = vertices[static_cast<std::size_t>(indices[static_cast<std::size_t>(i)])].color.a == 255;
      SDL_SetTextureBlendMode(texture, copy ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    }
    if (directReady_ && texture) {
      if (render::Texels texels = TexelsFor(batch.texture); texels.rgba) {
        DrawBatchDirect(batch, texture, texels, !copy);
        continue;
      }
    }
    Geometry(texture, vertices.data(), static_cast<int>(vertices.size()), indices.data() + batch.firstIndex, batch.indexCount);
  }
  FlushSdl();
  DropDeadPictures();
}

Picture Renderer::Impl::Read() const {
  Picture out;
  if (!sdl || width <= 0 || height <= 0) return out;
  out.width = width;
  out.height = height;
  out.rgba.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4);
  if (surface) {
    SDL_LockSurface(surface);
    for (int row = 0; row < height; ++row)
      std::memcpy(out.rgba.data() + static_cast<std::size_t>(row) * static_cast<std::size_t>(width) * 4,
                  static_cast<const std::uint8_t*>(surface->pixels) + static_cast<std::ptrdiff_t>(row) * surface->pitch, static_cast<std::size_t>(width) * 4);
    SDL_UnlockSurface(surface);
  } else {
    SDL_RenderReadPixels(sdl, nullptr, SDL_PIXELFORMAT_RGBA32, out.rgba.data(), width * 4);
  }
  return out;
}

// ---- Renderer ---------------------------------------------------------------------------

Renderer::Renderer(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
Renderer::~Renderer() = default;

std::unique_ptr<Renderer> Renderer::CreateOffscreen() {
  auto impl = std::make_unique<Impl>();
  if (!impl->EnsureOffscreen(Screen::width(), Screen::height())) return nullptr;
  return std::unique_ptr<Renderer>(new Renderer(std::move(impl)));
}

void Renderer::Render() {
  if (impl_->surface && !impl_->EnsureOffscreen(Screen::width(), Screen::height())) return;
  impl_->Draw();
}

Picture Renderer::Capture() const { return impl_->Read(); }

void Renderer::SetSdlTriangles(bool on) { impl_->sdlTriangles = on; }

void Renderer::SaveScreenshot(const std::filesystem::path& file) const { WritePng(file, Capture()); }

void Renderer::WritePng(const std::filesystem::path& file, const Picture& picture) {
  if (picture.width <= 0 || picture.height <= 0) throw std::runtime_error(file.string() + ": nothing was drawn to write");
  // Written beside and renamed, so a reader never sees half a picture.
  std::filesystem::path temp = file;
  temp += ".tmp";
  if (!stbi_write_png(temp.c_str(), picture.width, picture.height, 4, picture.rgba.data(), picture.width * 4)) {
    std::error_code ec;
    std::filesystem::remove(temp, ec);
    throw std::runtime_error(file.string() + ": cannot write the screenshot");
  }
  std::error_code ec;
  std::filesystem::rename(temp, file, ec);
  if (ec) throw std::runtime_error(file.string() + ": cannot write the screenshot: " + ec.message());
}

std::string Renderer::FolderProblem(const std::filesystem::path& folder) {
  std::filesystem::path f = folder.empty() ? std::filesystem::path(".") : folder;
  std::error_code ec;
  if (!std::filesystem::exists(f, ec)) return "the folder \"" + f.string() + "\" does not exist";
  if (!std::filesystem::is_directory(f, ec)) return "\"" + f.string() + "\" is not a folder";
  if (access(f.c_str(), W_OK | X_OK) != 0) return "the folder \"" + f.string() + "\" cannot be written";
  return "";
}

}  // namespace engine
