#pragma once
// Glyph measures that texts lay out with. Two kinds: a fixed metric (tests and headless
// runs: every glyph has a set advance, so widths are plain arithmetic) and real glyph
// metrics read from a font file through FreeType (the app when it shows a window).
//
// The fixed metric: a glyph below U+1100 advances 0.5 x the font size, a wider one (CJK,
// Hangul, full-width forms) 1.0 x; a line is 1.2 x the font size high.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class FontMetrics {
 public:
  virtual ~FontMetrics() = default;
  virtual float Advance(char32_t glyph, float fontSize) const = 0;
  virtual float LineHeight(float fontSize) const = 0;
  // From the top of a line down to its baseline (where drawn glyphs stand).
  virtual float Baseline(float fontSize) const = 0;

  // The metrics texts use now (the fixed metric until another is set).
  static const FontMetrics& Current();
  static void SetCurrent(std::shared_ptr<const FontMetrics> metrics);
  // Counts SetCurrent calls: what was measured with an older count is measured again.
  static std::uint64_t Version();
  static std::shared_ptr<const FontMetrics> Fixed();
  // Real metrics from the first font file that opens; glyphs a font lacks fall back to the
  // next file. Null (and a warning) when none opens.
  static std::shared_ptr<const FontMetrics> FromFontFiles(const std::vector<std::string>& paths);
  // The Debian fonts the game ships with (DejaVu Sans Bold, then WenQuanYi Micro Hei for
  // Chinese); the renderer draws with the same files.
  static std::vector<std::string> DefaultFontFiles();
};

}  // namespace engine
