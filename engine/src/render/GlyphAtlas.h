#pragma once
// Glyph pictures for the texts: rendered by FreeType from the game's font files (the ones
// the text metrics read) and packed into pages of white pixels whose alpha is the glyph's
// coverage, so a vertex colour tints them. A glyph missing from the first font comes from
// the next (made bold when the first font is bold and the next is not); without any font
// nothing is drawn. The pages are at most kMaxPages: when they are full, the page drawn
// least recently (in no frame since the one that began last) is wiped and filled anew, so
// texts of new sizes (a resized window) and new characters (a typed name) still draw after
// hours of play; what that page held is rendered again when next asked for.
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

struct FT_LibraryRec_;
struct FT_FaceRec_;

namespace engine::render {

class GlyphAtlas {
 public:
  static constexpr int kPageSize = 1024;
  static constexpr int kMaxPages = 16;
  // How much a regular fallback glyph is widened to stand beside a bold font: 1/n of its size.
  static constexpr int kBoldDivisor = 18;

  struct Entry {
    int page = -1;                            // -1: nothing to draw (a blank, or no room)
    int x = 0, y = 0, width = 0, height = 0;  // in the page, pixels
    int left = 0, top = 0;                    // bitmap offset from the pen, pixels (y up)
  };
  struct Page {
    std::vector<std::uint8_t> rgba;
    bool dirty = true;
  };

  // Opens the fonts; each that fails logs one line, and so does having none.
  explicit GlyphAtlas(const std::vector<std::string>& fontFiles);
  ~GlyphAtlas();
  GlyphAtlas(const GlyphAtlas&) = delete;
  GlyphAtlas& operator=(const GlyphAtlas&) = delete;

  bool hasFont() const { return !faces_.empty(); }
  // A new frame of glyphs begins: pages used from here on are kept until it ends.
  void BeginFrame() { ++frame_; }
  // The glyph at a whole pixel size, rendered on first use.
  const Entry& Get(char32_t character, int pixelSize);

  std::vector<Page>& pages() { return pages_; }
  // Pages wiped for new glyphs so far: what was drawn from them is gone.
  std::uint64_t wipes() const { return wipes_; }

 private:
  // False when the glyph found no room in this frame: it is not kept, and asked for again.
  bool Render(char32_t character, int pixelSize, Entry& entry);
  bool Place(int width, int height, Entry& entry);
  // Starts filling a page anew: a new one while there may be more, else the least recently
  // drawn one not drawn in this frame; false when every page is in this frame's use.
  bool NextPage();

  FT_LibraryRec_* library_ = nullptr;
  std::vector<FT_FaceRec_*> faces_;
  std::unordered_map<std::uint64_t, Entry> entries_;
  std::vector<Page> pages_;
  std::vector<std::uint64_t> lastDrawn_;  // per page, the frame it last served
  std::uint64_t frame_ = 0;
  std::uint64_t wipes_ = 0;
  Entry noRoom_;   // what a glyph that waits for room answers
  int page_ = -1;  // the page being filled
  int shelfX_ = 0, shelfY_ = 0, shelfHeight_ = 0;
  bool fullLogged_ = false;
};

}  // namespace engine::render
