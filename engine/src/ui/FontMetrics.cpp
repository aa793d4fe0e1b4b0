/*
 * Measures text by advance, line height and baseline, each proportional to the font size, from
 * either fixed ratios or FreeType faces. Callers read the metrics through Current, which takes the
 * set held by the running engine and falls back to the fixed one when there is no engine or
 * nothing was set. FromFontFiles builds a set from font files, and SetCurrent installs a set and
 * raises the version counter, so that a change can be noticed by comparing Version values.
 */
#include "engine/ui/FontMetrics.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_ADVANCES_H

#include <filesystem>
#include <unordered_map>

#include "engine/Engine.h"
#include "engine/Log.h"

namespace engine {

namespace {

class FixedMetrics final : public FontMetrics {
 public:
  // Code points below 0x1100 are half as wide as the font size and the rest are full width: at
  // size 20, 'A' advances 10 and U+4E00 advances 20.
  float Advance(char32_t glyph, float fontSize) const override { return glyph < 0x1100 ? 0.5f * fontSize : fontSize; }
  float LineHeight(float fontSize) const override { return 1.2f * fontSize; }
  float Baseline(float fontSize) const override { return 0.95f * fontSize; }
};

// Glyph advances read once per glyph, in font units, scaled by the size asked for.
class FreeTypeMetrics final : public FontMetrics {
 public:
  ~FreeTypeMetrics() override {
    // Faces go before the library, because FT_Done_FreeType destroys the faces still open in it.
    for (FT_Face f : faces_) FT_Done_Face(f);
    if (library_) FT_Done_FreeType(library_);
  }
  bool Open(const std::vector<std::string>& paths) {
    if (FT_Init_FreeType(&library_) != 0) return false;
    for (auto& path : paths) {
      FT_Face face = nullptr;
      // A face without units per EM is turned down, since each measure below divides by that
      // number.
      if (FT_New_Face(library_, path.c_str(), 0, &face) == 0 && face->units_per_EM > 0) faces_.push_back(face);
      else Log::Warning("font metrics: cannot open the font \"" + path + "\"");
    }
    return !faces_.empty();
  }
  float Advance(char32_t glyph, float fontSize) const override {
    auto it = advances_.find(glyph);
    // The cached value is per unit of font size, so one entry serves every size.
    if (it == advances_.end()) it = advances_.emplace(glyph, Measure(glyph)).first;
    return it->second * fontSize;
  }
  float LineHeight(float fontSize) const override {
    FT_Face f = faces_.front();
    float h = static_cast<float>(f->height) / static_cast<float>(f->units_per_EM);
    return h * fontSize;
  }
  float Baseline(float fontSize) const override {
    // The ascender, with the line's spare height shared above and below.
    FT_Face f = faces_.front();
    float em = static_cast<float>(f->units_per_EM);
    // FreeType gives the descender as negative below the baseline, hence the sign change. With
    // 1000 units per EM, ascender 800, descender -200 and height 1200, the spare is 0.2 and the
    // baseline lies at 0.9 of the font size.
    float ascender = static_cast<float>(f->ascender) / em, descender = -static_cast<float>(f->descender) / em;
    float spare = static_cast<float>(f->height) / em - ascender - descender;
    return (ascender + spare / 2) * fontSize;
  }

 private:
  // Advance per unit of font size; from the first face that has the glyph.
  float Measure(char32_t glyph) const {
    for (FT_Face f : faces_) {
      FT_UInt index = FT_Get_Char_Index(f, glyph);
      // FreeType returns index 0 for a character the face lacks, so the next face is tried.
      if (index == 0) continue;
      FT_Fixed advance = 0;
      if (FT_Get_Advance(f, index, FT_LOAD_NO_SCALE, &advance) == 0)
        return static_cast<float>(advance) / static_cast<float>(f->units_per_EM);
    }
    // The missing-glyph box of the first face.
    FT_Fixed advance = 0;
    FT_Get_Advance(faces_.front(), 0, FT_LOAD_NO_SCALE, &advance);
    return static_cast<float>(advance) / static_cast<float>(faces_.front()->units_per_EM);
  }
  FT_Library library_ = nullptr;
  // In order of preference for glyphs; the first face alone gives the line height and baseline, so
  // it must exist before any measuring.
  std::vector<FT_Face> faces_;
  mutable std::unordered_map<char32_t, float> advances_;
};

// The running engine's choice of metrics.
class TextMetricsSetting final : public EngineSystem {
 public:
  std::shared_ptr<const FontMetrics> metrics;
};

}  // namespace

std::shared_ptr<const FontMetrics> FontMetrics::Fixed() {
  static const auto fixed = std::make_shared<const FixedMetrics>();
  return fixed;
}

const FontMetrics& FontMetrics::Current() {
  if (Engine* e = Engine::Current())
    if (auto& m = e->System<TextMetricsSetting>().metrics) return *m;
  // The reference outlives the returned pointer because Fixed keeps its own static one.
  return *Fixed();
}

namespace {
std::uint64_t g_metricsVersion = 1;
}

void FontMetrics::SetCurrent(std::shared_ptr<const FontMetrics> metrics) {
  Engine::Get().System<TextMetricsSetting>().metrics = std::move(metrics);
  ++g_metricsVersion;
}

std::uint64_t FontMetrics::Version() { return g_metricsVersion; }

std::shared_ptr<const FontMetrics> FontMetrics::FromFontFiles(const std::vector<std::string>& paths) {
  auto metrics = std::make_shared<FreeTypeMetrics>();
  if (!metrics->Open(paths)) {
    Log::Warning("font metrics: no font could be opened; texts keep the fixed metric");
    // Passing this null on to SetCurrent makes Current fall back to the fixed metric.
    return nullptr;
  }
  return metrics;
}

std::vector<std::string> FontMetrics::DefaultFontFiles() {
  return {"/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf", "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc"};
}

}  // namespace engine
