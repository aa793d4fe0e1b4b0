/*
 * Draws the interface's list of pieces into an SDL target and, where that target is a software
 * surface that keeps its pixels, repaints only the areas that differ from the last frame. Draw
 * sets the order: build the list, compare it, upload glyph pages, run DrawFrame per area or once
 * for the whole, then drop what is no longer used. DrawFrame sends batches through SDL's queue or
 * writes them straight into the surface, and the queue is flushed before each direct write so
 * pieces land in drawing order. Textures belong to the current SDL renderer, so a new target
 * starts by destroying them.
 */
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

// Here y counts from the bottom while rows are stored from the top: in a picture 10 high, y 0
// reads row 9. Outside the picture the answer is clear black.
Color32 Picture::At(int x, int y) const {
  if (x < 0 || y < 0 || x >= width || y >= height) return {0, 0, 0, 0};
  std::size_t i =
      (static_cast<std::size_t>(height - 1 - y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)) * 4;
  return {rgba[i], rgba[i + 1], rgba[i + 2], rgba[i + 3]};
}

Renderer::Impl::Impl() : glyphs_(FontMetrics::DefaultFontFiles()), drawer_(glyphs_) {}

// Textures go first, while their renderer still lives, and the surface last, because the software
// renderer draws into it.
Renderer::Impl::~Impl() {
  DestroyTextures();
  // The window's renderer dies with the window's owner; ours here.
  if (sdl) SDL_DestroyRenderer(sdl);
  if (surface) SDL_FreeSurface(surface);
}

// Must run before the SDL renderer is destroyed. The glyphs' own pixels stay in glyphs_, so a new
// renderer needs only an upload, not new rasterising.
void Renderer::Impl::DestroyTextures() {
  for (auto& [key, entry] : pictures_) SDL_DestroyTexture(entry.sdl);
  pictures_.clear();
  stretches_.Clear();
  for (SDL_Texture* t : glyphPages_) SDL_DestroyTexture(t);
  glyphPages_.clear();
  for (auto& page : glyphs_.pages()) page.dirty = true;
}

bool Renderer::Impl::EnsureOffscreen(int w, int h) {
  // An unchanged size keeps the surface and with it the last frame, which partial drawing builds
  // on.
  if (surface && w == width && h == height) return true;
  DestroyTextures();
  if (sdl) SDL_DestroyRenderer(sdl);
  if (surface) SDL_FreeSurface(surface);
  sdl = nullptr;
  surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
  if (surface) sdl = SDL_CreateSoftwareRenderer(surface);
  if (!surface || !sdl) {
    Log::Error(std::string("renderer: cannot make an off-screen picture of ") + std::to_string(w) + " x " +
               std::to_string(h) + ": " + SDL_GetError());
    width = height = 0;
    return false;
  }
  width = w;
  height = h;
  // The new surface holds no earlier frame, so the next Draw must count everything as changed.
  newTarget_ = true;
  return true;
}

// The surface belongs to the window, so only the renderer over it is destroyed here. Both pointers
// end up set or both null, which lets the rest test either one.
void Renderer::Impl::BindWindowSurface() {
  DestroyTextures();
  if (sdl) SDL_DestroyRenderer(sdl);
  sdl = nullptr;
  windowSurface = SDL_GetWindowSurface(window);
  if (windowSurface) sdl = SDL_CreateSoftwareRenderer(windowSurface);
  if (!sdl) windowSurface = nullptr;
  newTarget_ = true;
}

SDL_Texture* Renderer::Impl::Upload(const std::uint8_t* rgba, int w, int h) {
  SDL_Texture* t = SDL_CreateTexture(sdl, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, w, h);
  if (!t) return nullptr;
  SDL_UpdateTexture(t, nullptr, rgba, w * 4);
  SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
  return t;
}

// Null stands both for a plain-colour batch and for a picture that cannot be had; DrawFrame tells
// them apart by the key's kind.
SDL_Texture* Renderer::Impl::TextureFor(const render::TextureKey& key) {
  using Kind = render::TextureKey::Kind;
  if (key.kind == Kind::None) return nullptr;
  if (key.kind == Kind::Glyphs)
    return key.page < static_cast<int>(glyphPages_.size()) ? glyphPages_[static_cast<std::size_t>(key.page)] : nullptr;
  PictureTexture* picture = PictureFor(key);
  return picture ? picture->sdl : nullptr;
}

Renderer::Impl::PictureTexture* Renderer::Impl::PictureFor(const render::TextureKey& key) {
  // Gray sits in bit 0, the generation from bit 1 and the slot from bit 33: slot 3, generation 5,
  // gray gives 3 * 2^33 + 10 + 1. The gray and the plain version are thus two entries.
  std::uint64_t id = (static_cast<std::uint64_t>(key.picture.slot) << 33) |
                     (static_cast<std::uint64_t>(key.picture.generation) << 1) | (key.gray ? 1u : 0u);
  auto it = pictures_.find(id);
  if (it != pictures_.end()) return &it->second;
  auto* texture = static_cast<Texture2D*>(Object::Resolve(key.picture));
  if (!texture) return nullptr;
  const std::vector<std::uint8_t>& pixels = texture->pixels();
  // Decides two things later: whether the batch may be copied instead of blended, and whether this
  // picture can stand in for clearing the background.
  bool opaque = true;
  for (std::size_t i = 3; i < pixels.size() && opaque; i += 4) opaque = pixels[i] == 255;
  // The part of the picture that is not clear.
  int x0 = texture->width(), y0 = texture->height(), x1 = -1, y1 = -1;
  for (int y = 0; y < texture->height() && !opaque; ++y)
    for (int x = 0; x < texture->width(); ++x)
      if (pixels[(static_cast<std::size_t>(y) * static_cast<std::size_t>(texture->width()) +
                  static_cast<std::size_t>(x)) *
                     4 +
                 3] != 0) {
        x0 = std::min(x0, x), x1 = std::max(x1, x), y0 = std::min(y0, y), y1 = std::max(y1, y);
      }
  // Ink at only (2, 3) and (5, 4) gives a 4 x 2 area at (2, 3). In a fully clear picture x1 and y1
  // stay -1, the differences are not positive, and the maximum makes the area empty.
  const SDL_Rect content = opaque ? SDL_Rect{0, 0, texture->width(), texture->height()}
                                  : SDL_Rect{x0, y0, std::max(0, x1 - x0 + 1), std::max(0, y1 - y0 + 1)};
  SDL_Texture* made = nullptr;
  std::vector<std::uint8_t> gray;
  if (key.gray) {
    // The gray material: each pixel's luminance, alpha kept.
    gray = pixels;
    for (std::size_t i = 0; i + 3 < gray.size(); i += 4) {
      // The weights add up to 1000, so white stays 255 and the result always fits a byte; pure
      // green gives 587 * 255 / 1000 = 149.
      auto l = static_cast<std::uint8_t>((299 * gray[i] + 587 * gray[i + 1] + 114 * gray[i + 2]) / 1000);
      gray[i] = gray[i + 1] = gray[i + 2] = l;
    }
    made = Upload(gray.data(), texture->width(), texture->height());
  } else {
    made = Upload(pixels.data(), texture->width(), texture->height());
  }
  // The gray pixels are kept beside the SDL texture because TexelsFor hands them to the direct
  // filler; for the plain version it reads the Texture2D itself. A failed upload is stored too, as
  // a null texture, and is not tried again while the entry lives.
  return &pictures_.emplace(id, PictureTexture{Handle<Texture2D>(texture), made, opaque, std::move(gray), content})
              .first->second;
}

// Gives the pixels in memory that direct drawing reads, by pointer and not as a copy. An empty
// answer makes DrawFrame send the batch through SDL instead.
render::Texels Renderer::Impl::TexelsFor(const render::TextureKey& key) {
  using Kind = render::TextureKey::Kind;
  if (key.kind == Kind::Glyphs) {
    const auto& pages = glyphs_.pages();
    if (key.page < 0 || key.page >= static_cast<int>(pages.size())) return {};
    constexpr int kPage = render::GlyphAtlas::kPageSize;
    return {pages[static_cast<std::size_t>(key.page)].rgba.data(), kPage, kPage, {0, 0, kPage, kPage}};
  }
  PictureTexture* picture = key.kind == Kind::Picture ? PictureFor(key) : nullptr;
  const Texture2D* texture = picture ? picture->texture.Get() : nullptr;
  if (!texture) return {};
  const std::vector<std::uint8_t>& pixels = key.gray ? picture->gray : texture->pixels();
  // Fewer bytes than the size calls for would let the filler read past the end.
  if (pixels.size() < static_cast<std::size_t>(texture->width()) * static_cast<std::size_t>(texture->height()) * 4)
    return {};
  return {pixels.data(), texture->width(), texture->height(), picture->content};
}

// Texture i always stands for page i, so a failed upload still takes its place in the list. A page
// already uploaded is sent again only when glyphs were added or it was wiped.
void Renderer::Impl::UploadGlyphPages() {
  auto& pages = glyphs_.pages();
  for (std::size_t i = 0; i < pages.size(); ++i) {
    if (i >= glyphPages_.size())
      glyphPages_.push_back(Upload(pages[i].rgba.data(), render::GlyphAtlas::kPageSize, render::GlyphAtlas::kPageSize));
    else if (pages[i].dirty && glyphPages_[i])
      SDL_UpdateTexture(glyphPages_[i], nullptr, pages[i].rgba.data(), render::GlyphAtlas::kPageSize * 4);
    pages[i].dirty = false;
  }
}

// An entry's handle turns false once its Texture2D is gone; the SDL texture has no owner but this
// map, so it is destroyed by hand first.
void Renderer::Impl::DropDeadPictures() {
  std::erase_if(pictures_, [](auto& entry) {
    if (entry.second.texture) return false;
    SDL_DestroyTexture(entry.second.sdl);
    return true;
  });
}

void Renderer::Impl::Geometry(SDL_Texture* texture, const SDL_Vertex* vertices, int vertexCount, const int* indices,
                              int indexCount) {
  SDL_RenderGeometry(sdl, texture, vertices, vertexCount, indices, indexCount);
  sdlQueued_ = true;
}

// SDL only queues geometry. Without a flush before a direct write, pieces that belong underneath
// would be drawn later, on top of it.
void Renderer::Impl::FlushSdl() {
  if (sdlQueued_) SDL_RenderFlush(sdl);
  sdlQueued_ = false;
}

// The number PictureFor uses, extended to glyph pages: these set the top byte and put the page
// number from bit 40. It names the page, not what the page holds at the moment.
std::uint64_t Renderer::Impl::PictureKey(const render::TextureKey& key) {
  return (static_cast<std::uint64_t>(key.picture.slot) << 33) |
         (static_cast<std::uint64_t>(key.picture.generation) << 1) | (key.gray ? 1u : 0u) |
         (key.kind == render::TextureKey::Kind::Glyphs ? (0xFFull << 56) | (static_cast<std::uint64_t>(key.page) << 40)
                                                       : 0u);
}

// Draws one batch piece by piece in its own order: plain copies through SDL, stretched ones from a
// kept stretch, one-colour triangles by the direct filler. False means a flipped copy met a clip
// and the batch was left unfinished, so the caller has to draw the whole target.
bool Renderer::Impl::DrawBatchDirect(const int* indices, int count, const Piece& picture, const SDL_Rect* clip) {
  const auto& vertices = list_.vertices();
  render::SplitLikeSdl(vertices, indices, count, copies_, triangles_, runs_);
  // Stretched copies gathered on their own (SDL checks every vertex it is handed).
  auto sendCopies = [&] {
    if (scratchIndices_.empty()) return;
    Geometry(picture.texture, scratchVertices_.data(), static_cast<int>(scratchVertices_.size()),
             scratchIndices_.data(), static_cast<int>(scratchIndices_.size()));
    scratchVertices_.clear();
    scratchIndices_.clear();
  };
  std::size_t copy = 0, triangle = 0;
  for (bool isCopy : runs_) {
    if (isCopy) {
      // Each copy takes kCopyInts numbers: the six indices of its two triangles, then at 6 and 7
      // the two vertices that CopyOf measures from.
      const int* pair = copies_.data() + copy;
      copy += render::kCopyInts;
      {
        // A stretched copy is taken from its whole stretch, kept while it is drawn: cut by
        // the area being drawn, SDL would stretch only the part inside it, and whole, it
        // would make (and allocate) the same stretch again every frame.
        const SDL_Vertex& a = vertices[static_cast<std::size_t>(pair[6])];
        const render::SdlCopy sdlCopy = render::CopyOf(a, vertices[static_cast<std::size_t>(pair[7])],
                                                       picture.texels.width, picture.texels.height, width, height);
        if (clip && sdlCopy.kind == render::SdlCopy::Kind::Flipped) return false;
        const SDL_Rect& at = sdlCopy.target;
        if (sdlCopy.stretched()) {
          // The blit below writes into the surface at once, so copies gathered before it must be
          // sent and flushed first.
          sendCopies();
          FlushSdl();
          if (SDL_Surface* whole =
                  stretches_.Get(PictureKey(picture.key), picture.texels, sdlCopy.source, at.w, at.h)) {
            // The same kept stretch may serve pieces of other colours, so tint, alpha and blending
            // are set anew before each blit.
            SDL_SetSurfaceColorMod(whole, a.color.r, a.color.g, a.color.b);
            SDL_SetSurfaceAlphaMod(whole, a.color.a);
            SDL_SetSurfaceBlendMode(whole, picture.blend ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
            SDL_Surface* target = SoftwareTarget();
            SDL_SetClipRect(target, clip);
            // SDL_BlitSurface writes the clipped area back into the rectangle it is given, hence
            // the copy.
            SDL_Rect to = at;
            SDL_BlitSurface(whole, nullptr, target, &to);
          }
          continue;
        }
      }
      // SDL knows the pair by the two corners they share: they stay shared.
      for (int k = 0; k < 6; ++k) {
        // For corners 0 1 2 0 2 3, the fourth repeats the first, so it takes the index written
        // three places back; the pair ends as six indices over four vertices.
        const int first = static_cast<int>(std::find(pair, pair + k, pair[k]) - pair);
        if (first < k) {
          scratchIndices_.push_back(scratchIndices_[scratchIndices_.size() - static_cast<std::size_t>(k - first)]);
        } else {
          scratchIndices_.push_back(static_cast<int>(scratchVertices_.size()));
          scratchVertices_.push_back(vertices[static_cast<std::size_t>(pair[k])]);
        }
      }
      continue;
    }
    const SDL_Vertex& a = vertices[static_cast<std::size_t>(triangles_[triangle])];
    const SDL_Vertex& b = vertices[static_cast<std::size_t>(triangles_[triangle + 1])];
    const SDL_Vertex& c = vertices[static_cast<std::size_t>(triangles_[triangle + 2])];
    const int* corners = triangles_.data() + triangle;
    triangle += 3;
    // Copies that came before this triangle in the batch have to reach the queue before it.
    sendCopies();
    auto same = [](SDL_Color x, SDL_Color y) { return x.r == y.r && x.g == y.g && x.b == y.b && x.a == y.a; };
    if (!same(a.color, b.color) || !same(a.color, c.color)) {
      // Shaded across: SDL's filler interpolates the colour.
      Geometry(picture.texture, vertices.data(), static_cast<int>(vertices.size()), corners, 3);
      continue;
    }
    FlushSdl();
    direct_.Draw(picture.texels, a, b, c, a.color, picture.blend);
  }
  sendCopies();
  return true;
}

// Tells whether the first piece alone hides the whole target, so that DrawFrame need not fill an
// area with black first. It reuses copies_, triangles_ and runs_, so it must not run in the middle
// of a batch.
bool Renderer::Impl::BackdropCovers() {
  const auto& pieces = list_.pieces();
  if (pieces.empty()) return false;
  const render::DrawPiece& first = pieces.front();
  const render::TextureKey& key = list_.batches()[static_cast<std::size_t>(first.batch)].texture;
  if (key.kind != render::TextureKey::Kind::Picture || !PictureFor(key) || !PictureFor(key)->opaque) return false;
  const auto& vertices = list_.vertices();
  for (int i = first.firstVertex; i < first.firstVertex + first.vertexCount; ++i)
    if (vertices[static_cast<std::size_t>(i)].color.a != 255) return false;
  render::SplitLikeSdl(vertices, list_.indices().data() + first.firstIndex, first.indexCount, copies_, triangles_,
                       runs_);
  // Exactly one copy and no loose triangle; anything else could leave part of the target bare.
  if (copies_.size() != static_cast<std::size_t>(render::kCopyInts) || !triangles_.empty()) return false;
  const render::Texels texels = TexelsFor(key);
  const render::SdlCopy copy =
      render::CopyOf(vertices[static_cast<std::size_t>(copies_[6])], vertices[static_cast<std::size_t>(copies_[7])],
                     texels.width, texels.height, width, height);
  // The piece may reach past the edges: on a target 800 wide, x -1 with width 802 ends at 801 and
  // covers.
  const SDL_Rect& at = copy.target;
  return copy.kind == render::SdlCopy::Kind::Copy && at.x <= 0 && at.y <= 0 && at.x + at.w >= width &&
         at.y + at.h >= height;
}

// Draws the list into one area, or into the whole target when clip is null. False passes on that
// some batch could not be drawn within the area.
bool Renderer::Impl::DrawFrame(const SDL_Rect* clip) {
  SDL_SetRenderDrawColor(sdl, 0, 0, 0, 255);
  if (clip) {
    SDL_RenderSetClipRect(sdl, clip);
    // SDL_RenderClear ignores the clip and would wipe the kept pixels outside it, so an area is
    // filled with a rectangle instead, unblended so that the black replaces what was there.
    SDL_SetRenderDrawBlendMode(sdl, SDL_BLENDMODE_NONE);
    if (!backdropCovers_) SDL_RenderFillRect(sdl, clip);
  } else {
    SDL_RenderClear(sdl);
  }
  // The clear or fill is itself queued; left unmarked, it could run after the first direct write
  // and erase it.
  sdlQueued_ = true;
  // Plain-colour triangles blend by the draw mode, textured ones by their texture's.
  SDL_SetRenderDrawBlendMode(sdl, SDL_BLENDMODE_BLEND);
  SDL_Surface* target = SoftwareTarget();
  directReady_ = target && !sdlTriangles && direct_.Bind(target, clip ? *clip : SDL_Rect{0, 0, width, height});
  const auto& vertices = list_.vertices();
  const auto& indices = list_.indices();
  const auto& pieces = list_.pieces();
  std::size_t next = 0;  // the first piece of the batch
  bool whole = true;
  for (std::size_t b = 0; b < list_.batches().size(); ++b) {
    const render::DrawBatch& batch = list_.batches()[b];
    // Pieces stand in batch order, so one walk serves all batches. It moves on before any skip
    // below, or the next batch would start at the wrong piece.
    const std::size_t first = next;
    while (next < pieces.size() && pieces[next].batch == static_cast<int>(b)) ++next;
    // Only the pieces that reach the area being drawn.
    const int* batchIndices = indices.data() + batch.firstIndex;
    int count = batch.indexCount;
    if (clip) {
      pieceIndices_.clear();
      for (std::size_t p = first; p < next; ++p) {
        SDL_Rect overlap;
        // The bounds are those of the list last compared, so Compare must have seen this very
        // list.
        if (!SDL_IntersectRect(&changes.bounds(static_cast<int>(p)), clip, &overlap)) continue;
        pieceIndices_.insert(pieceIndices_.end(), indices.begin() + pieces[p].firstIndex,
                             indices.begin() + pieces[p].firstIndex + pieces[p].indexCount);
      }
      if (pieceIndices_.empty()) continue;
      batchIndices = pieceIndices_.data();
      count = static_cast<int>(pieceIndices_.size());
    }
    Piece picture{batch.texture, TextureFor(batch.texture), {}, true};
    // A missing picture is skipped; passed on as null, its shape would be filled with plain
    // colour.
    if (!picture.texture && batch.texture.kind != render::TextureKey::Kind::None) continue;
    if (batch.texture.kind == render::TextureKey::Kind::Picture) {
      // An opaque picture drawn at full alpha is copied, not blended: the same pixels, far
      // cheaper (a full-screen background is most of a frame's pixels).
      bool copy = PictureFor(batch.texture)->opaque;
      // The whole batch is checked, not just the pieces in the clip, so each area chooses the same
      // mode as a full drawing would.
      for (int i = batch.firstIndex; copy && i < batch.firstIndex + batch.indexCount; ++i)
        copy = vertices[static_cast<std::size_t>(indices[static_cast<std::size_t>(i)])].color.a == 255;
      // The mode stays on the texture, and another batch may use the same picture at a lower
      // alpha, so it is set every time.
      SDL_SetTextureBlendMode(picture.texture, copy ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
      picture.blend = !copy;
    }
    if (directReady_ && picture.texture) {
      if (picture.texels = TexelsFor(batch.texture); picture.texels.rgba) {
        if (!DrawBatchDirect(batchIndices, count, picture, clip)) whole = false;
        continue;
      }
    }
    Geometry(picture.texture, vertices.data(), static_cast<int>(vertices.size()), batchIndices, count);
  }
  FlushSdl();
  // Left in place, the clip would also cut a later drawing of the whole target.
  if (clip) SDL_RenderSetClipRect(sdl, nullptr);
  return whole;
}

void Renderer::Impl::Draw() {
  if (!sdl) return;
  drawer_.Build(list_, width, height);
  SDL_Surface* target = SoftwareTarget();
  bool partly = false;
  if (target) {
    // The target keeps the last frame: unchanged, it is that frame's picture already.
    const bool everything = newTarget_ || glyphs_.wipes() != seenWipes_ || sdlTriangles != drawnWithSdlTriangles_;
    // A wiped page keeps its number but holds other glyphs, so stretches found by that number
    // would show the old ones.
    if (glyphs_.wipes() != seenWipes_) stretches_.Clear();
    newTarget_ = false;
    seenWipes_ = glyphs_.wipes();
    drawnWithSdlTriangles_ = sdlTriangles;
    pictureSizes_.clear();
    for (const render::DrawBatch& batch : list_.batches()) {
      const render::Texels texels = TexelsFor(batch.texture);
      pictureSizes_.push_back({texels.width, texels.height});
    }
    changes.Compare(list_, pictureSizes_, width, height, everything);
    // Returning here leaves changed glyph pages marked dirty, so the next frame that draws still
    // uploads them.
    if (changes.rects().empty()) {
      DropDeadPictures();
      return;
    }
    // Where most of the screen changed, drawing all of it once is cheaper.
    long long area = 0;
    for (const SDL_Rect& r : changes.rects()) area += static_cast<long long>(r.w) * r.h;
    // Less than 70% of the target must have changed: at 800 x 600, up to 335999 of 480000 pixels
    // are drawn in parts, and from 336000 on all is drawn once.
    partly = !sdlTriangles && area * 10 < static_cast<long long>(width) * height * 7;
  }
  UploadGlyphPages();
  backdropCovers_ = partly && BackdropCovers();
  bool whole = true;
  // DrawFrame stands first in the condition below, so the remaining areas are still drawn after
  // one has answered false.
  if (partly)
    for (const SDL_Rect& r : changes.rects()) whole = DrawFrame(&r) && whole;
  // A flipped picture cut by an area is not drawn alike in parts: then all of it anew.
  if (!partly || !whole) DrawFrame(nullptr);
  stretches_.EndFrame();
  DropDeadPictures();
}

// The surface is copied row by row because its pitch may be wider than four bytes a pixel; without
// an off-screen surface SDL reads the pixels back. With no target the picture is empty, which
// WritePng refuses.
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
                  static_cast<const std::uint8_t*>(surface->pixels) + static_cast<std::ptrdiff_t>(row) * surface->pitch,
                  static_cast<std::size_t>(width) * 4);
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
  // Only an off-screen target follows the screen size here. If the new one cannot be made, this
  // frame is not drawn.
  if (impl_->surface && !impl_->EnsureOffscreen(Screen::width(), Screen::height())) return;
  impl_->Draw();
}

Picture Renderer::Capture() const { return impl_->Read(); }

void Renderer::SetSdlTriangles(bool on) { impl_->sdlTriangles = on; }

std::vector<PixelArea> Renderer::ChangedAreas() const {
  std::vector<PixelArea> out;
  // Without a software surface no frames are compared, so the whole target is reported. Otherwise
  // an empty list means the last frame changed nothing.
  if (!impl_->surface && !impl_->windowSurface) {
    if (impl_->width > 0 && impl_->height > 0) out.push_back({0, 0, impl_->width, impl_->height});
    return out;
  }
  for (const SDL_Rect& r : impl_->changes.rects()) out.push_back({r.x, r.y, r.w, r.h});
  return out;
}

void Renderer::SaveScreenshot(const std::filesystem::path& file) const { WritePng(file, Capture()); }

void Renderer::WritePng(const std::filesystem::path& file, const Picture& picture) {
  if (picture.width <= 0 || picture.height <= 0)
    throw std::runtime_error(file.string() + ": nothing was drawn to write");
  // Written beside and renamed, so a reader never sees half a picture.
  std::filesystem::path temp = file;
  // The temporary file lies in the same folder, so the rename stays within one file system and
  // replaces the old picture in one step.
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

// Answers in words what is wrong with the folder, or an empty string when nothing is; an empty
// path means the current folder.
std::string Renderer::FolderProblem(const std::filesystem::path& folder) {
  std::filesystem::path f = folder.empty() ? std::filesystem::path(".") : folder;
  std::error_code ec;
  if (!std::filesystem::exists(f, ec)) return "the folder \"" + f.string() + "\" does not exist";
  if (!std::filesystem::is_directory(f, ec)) return "\"" + f.string() + "\" is not a folder";
  // Making a file in a folder takes both the right to write and the right to enter it.
  if (access(f.c_str(), W_OK | X_OK) != 0) return "the folder \"" + f.string() + "\" cannot be written";
  return "";
}

}  // namespace engine
