// The glyphs a text draws: the measured lines, placed by alignment, in the text's colours.
#include <cmath>

#include "RichText.h"
#include "Utf32.h"
#include "engine/Transform.h"
#include "engine/ui/FontMetrics.h"
#include "engine/ui/Text.h"

namespace engine {

void Text::PopulateMesh(float pixelsPerUnit, Mesh& mesh) {
  mesh.glyphs.clear();
  mesh.pixelSize = 0;
  if (text.empty() || !rectTransform() || pixelsPerUnit <= 0) return;
  const FontMetrics& metrics = FontMetrics::Current();
  const int size = GeneratedFontSize();
  const float px = static_cast<float>(size) * pixelsPerUnit;
  mesh.pixelSize = px;

  // Each character's colour, by its place in the plain text.
  std::u32string source;
  utf32::Append(text, source);
  static thread_local std::vector<Color> colours;
  if (richText) {
    rich_text::CharacterColours(source, color, colours);
  } else {
    colours.assign(source.size(), color);
  }
  std::u32string plain = richText ? rich_text::StripTags(source) : source;

  auto lines = LinesAt(size);
  auto r = rectTransform()->rect();
  const float lineHeight = metrics.LineHeight(px) * lineSpacing;
  const float block = lineHeight * static_cast<float>(lines.size());
  const int column = static_cast<int>(alignment) % 3, row = static_cast<int>(alignment) / 3;
  const float left = r.x * pixelsPerUnit, width = r.width * pixelsPerUnit;
  const float bottom = r.y * pixelsPerUnit, height = r.height * pixelsPerUnit;
  float top = row == 0 ? bottom + height : row == 1 ? bottom + height / 2 + block / 2 : bottom + block;

  std::size_t cursor = 0;  // where the next line is looked for in the plain text
  std::u32string line;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    line.clear();
    utf32::Append(lines[i], line);
    // A line is the plain text from its start, less the spaces and break a wrap consumed.
    std::size_t begin = plain.find(line, cursor);
    if (begin == std::u32string::npos) begin = cursor;
    cursor = begin + line.size();
    float lineWidth = 0;
    for (char32_t c : line) lineWidth += metrics.Advance(c, px);
    float x = column == 0 ? left : column == 1 ? left + (width - lineWidth) / 2 : left + width - lineWidth;
    float baseline = top - static_cast<float>(i) * lineHeight - metrics.Baseline(px);
    for (std::size_t k = 0; k < line.size(); ++k) {
      char32_t c = line[k];
      std::size_t at = begin + k;
      if (c != U' ' && c != U'\t') mesh.glyphs.push_back({c, {x, baseline}, at < colours.size() ? colours[at] : color});
      x += metrics.Advance(c, px);
    }
  }
  if (mesh.glyphs.empty()) return;
  // Back to rectangle units, the first glyph on a whole pixel.
  Vector2 first = mesh.glyphs.front().origin;
  Vector2 offset{std::round(first.x) - first.x, std::round(first.y) - first.y};
  for (auto& g : mesh.glyphs)
    g.origin = {(g.origin.x + offset.x) / pixelsPerUnit, (g.origin.y + offset.y) / pixelsPerUnit};
}

}  // namespace engine
