/*
 * Turns characters into white pictures with coverage in alpha and packs them into fixed-size
 * pages, keeping each until its page is wiped. A request runs from Get to Render, which picks a
 * face and rasterises, then to Place, which takes the next spot on a shelf, and to NextPage when
 * the page has no height left. They share one filling position and the frame number; BeginFrame
 * must advance that number, or a full atlas finds no page old enough to reuse.
 */
#include "GlyphAtlas.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H

#include <algorithm>

#include "engine/Log.h"

namespace engine::render {

GlyphAtlas::GlyphAtlas(const std::vector<std::string>& fontFiles) {
  if (FT_Init_FreeType(&library_) != 0) {
    library_ = nullptr;
    Log::Error("renderer: FreeType does not start; texts are not drawn");
    return;
  }
  std::vector<std::string> missing;
  for (auto& path : fontFiles) {
    FT_Face face = nullptr;
    if (FT_New_Face(library_, path.c_str(), 0, &face) == 0) faces_.push_back(face);
    else missing.push_back(path);
  }
  if (faces_.empty())
    Log::Error("renderer: no font could be opened (" +
               (fontFiles.empty() ? std::string("none given") : fontFiles.front()) + "); texts are not drawn");
  else
    for (auto& path : missing)
      Log::Warning("renderer: the font \"" + path + "\" cannot be opened; its glyphs come from the other font");
}

// The faces go before the library, since FT_Done_FreeType also frees the faces still open in it.
GlyphAtlas::~GlyphAtlas() {
  for (FT_Face f : faces_) FT_Done_Face(f);
  if (library_) FT_Done_FreeType(library_);
}

const GlyphAtlas::Entry& GlyphAtlas::Get(char32_t character, int pixelSize) {
  // The size fills the low 16 bits and the character those above: 65 at 20 pixels gives 65 * 65536
  // + 20 = 4259860. The clamp keeps a size out of the character's bits.
  std::uint64_t key =
      (static_cast<std::uint64_t>(character) << 16) | static_cast<std::uint64_t>(std::clamp(pixelSize, 1, 0xFFFF));
  auto it = entries_.find(key);
  if (it == entries_.end()) {
    Entry entry;
    // Blanks and failed glyphs answer true and are stored as empty entries, so they are tried
    // once; only lack of room leaves nothing stored.
    if (!Render(character, pixelSize, entry)) return noRoom_;
    it = entries_.emplace(key, entry).first;
  }
  if (it->second.page >= 0) lastDrawn_[static_cast<std::size_t>(it->second.page)] = frame_;
  return it->second;
}

bool GlyphAtlas::Render(char32_t character, int pixelSize, Entry& entry) {
  if (faces_.empty() || pixelSize <= 0) return true;
  FT_Face face = faces_.front();
  // When no face has the character, index ends at 0 and the first face's missing-glyph picture is
  // drawn.
  FT_UInt index = 0;
  for (FT_Face f : faces_)
    if ((index = FT_Get_Char_Index(f, character)) != 0) {
      face = f;
      break;
    }
  if (FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(pixelSize)) != 0) return true;
  if (FT_Load_Glyph(face, index, FT_LOAD_TARGET_LIGHT) != 0) return true;
  // A glyph from a regular face beside a bold first face (Chinese beside bold Latin) is
  // made as heavy, its ink widened about its middle so the measured advance still holds.
  if (face != faces_.front() && (faces_.front()->style_flags & FT_STYLE_FLAG_BOLD) &&
      !(face->style_flags & FT_STYLE_FLAG_BOLD) && face->glyph->format == FT_GLYPH_FORMAT_OUTLINE) {
    // In 64ths of a pixel: size 36 gives 36 * 64 / 18 = 128, two pixels, of which the shift below
    // takes back one.
    FT_Pos strength = static_cast<FT_Pos>(pixelSize) * 64 / kBoldDivisor;
    FT_Outline_EmboldenXY(&face->glyph->outline, strength, strength);
    FT_Outline_Translate(&face->glyph->outline, -strength / 2, -strength / 2);
  }
  if (FT_Render_Glyph(face->glyph, FT_RENDER_MODE_LIGHT) != 0) return true;
  const FT_Bitmap& bitmap = face->glyph->bitmap;
  int width = static_cast<int>(bitmap.width), height = static_cast<int>(bitmap.rows);
  if (width == 0 || height == 0 || bitmap.pixel_mode != FT_PIXEL_MODE_GRAY) return true;
  // One clear pixel round each glyph keeps sampling from bleeding into a neighbour.
  if (width + 2 > kPageSize || height + 2 > kPageSize) return true;
  if (!Place(width + 2, height + 2, entry)) return false;
  entry.x += 1;
  entry.y += 1;
  entry.width = width;
  entry.height = height;
  entry.left = face->glyph->bitmap_left;
  entry.top = face->glyph->bitmap_top;
  // Taken only after Place, which may grow pages_ and so move its elements.
  Page& page = pages_[static_cast<std::size_t>(entry.page)];
  for (int row = 0; row < height; ++row) {
    const unsigned char* src = bitmap.buffer + static_cast<std::ptrdiff_t>(row) * bitmap.pitch;
    std::uint8_t* dst = page.rgba.data() +
                        (static_cast<std::size_t>(entry.y + row) * kPageSize + static_cast<std::size_t>(entry.x)) * 4;
    for (int col = 0; col < width; ++col, dst += 4) {
      dst[0] = dst[1] = dst[2] = 255;
      dst[3] = src[col];
    }
  }
  page.dirty = true;
  return true;
}

// Fills a page in shelves from the top: at x 1000 a 30 pixel wide glyph passes 1024 and opens a
// new shelf below the tallest glyph of the last.
bool GlyphAtlas::Place(int width, int height, Entry& entry) {
  if (page_ >= 0 && shelfX_ + width > kPageSize) {
    shelfX_ = 0;
    shelfY_ += shelfHeight_;
    shelfHeight_ = 0;
  }
  if ((page_ < 0 || shelfY_ + height > kPageSize) && !NextPage()) {
    if (!fullLogged_)
      Log::Warning("renderer: one frame needs more glyphs than the atlas holds; the rest wait for the next frame");
    fullLogged_ = true;
    return false;
  }
  entry.page = page_;
  entry.x = shelfX_;
  entry.y = shelfY_;
  shelfX_ += width;
  shelfHeight_ = std::max(shelfHeight_, height);
  return true;
}

bool GlyphAtlas::NextPage() {
  std::size_t next = pages_.size();
  if (pages_.size() < static_cast<std::size_t>(kMaxPages)) {
    pages_.push_back({std::vector<std::uint8_t>(static_cast<std::size_t>(kPageSize) * kPageSize * 4, 0), true});
    lastDrawn_.push_back(frame_);
  } else {
    // With pages last drawn in frames 9, 7, 10, 7 and frame 10 running, the second is taken: the
    // oldest, and the first of equals.
    for (std::size_t i = 0; i < pages_.size(); ++i)
      if (lastDrawn_[i] < frame_ && (next == pages_.size() || lastDrawn_[i] < lastDrawn_[next])) next = i;
    if (next == pages_.size()) return false;
    // The entries go with their page, or Get would answer with places that now hold other glyphs.
    std::erase_if(entries_, [next](const auto& e) { return e.second.page == static_cast<int>(next); });
    lastDrawn_[next] = frame_;
    ++wipes_;
  }
  // Transparent white, so filtering at a glyph's edge fades to white, not black.
  Page& page = pages_[next];
  for (std::size_t i = 0; i < page.rgba.size(); i += 4) {
    page.rgba[i] = page.rgba[i + 1] = page.rgba[i + 2] = 255;
    page.rgba[i + 3] = 0;
  }
  page.dirty = true;
  page_ = static_cast<int>(next);
  shelfX_ = shelfY_ = shelfHeight_ = 0;
  return true;
}

}  // namespace engine::render
