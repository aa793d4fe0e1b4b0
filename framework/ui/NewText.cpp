/*
 * A text that does its own best fit, recording the chosen size and its line count. Setting the
 * text and building the mesh both run Rebuild, which measures candidate sizes through GenerateAt.
 */
#include "framework/ui/NewText.h"

#include "engine/ComponentRegistry.h"

namespace KorvoSDK {

namespace {

// The text generated at one size, best fit aside.
struct Generated {
  int visibleCharacters;
  int lines;
};

// Measures by changing the text's own fields for a moment, then puts them back. Best fit is off
// meanwhile so that exactly this size is measured.
Generated GenerateAt(engine::Text& text, int size) {
  int keepSize = text.fontSize;
  bool keepFit = text.resizeTextForBestFit;
  text.fontSize = size;
  text.resizeTextForBestFit = false;
  Generated out{text.VisibleCharacterCount(), static_cast<int>(text.Lines().size())};
  text.fontSize = keepSize;
  text.resizeTextForBestFit = keepFit;
  return out;
}

int PlainLength(const engine::Text& text) {
  int count = 0;
  for (unsigned char c : text.PlainText())
    if ((c & 0xC0) != 0x80) ++count;  // code points, not bytes
  return count;
}

}  // namespace

void NewText::SetText(std::string value) {
  // The base stores the value first, because Rebuild measures the stored text.
  engine::Text::SetText(std::move(value));
  Rebuild();
}

void NewText::Rebuild() {
  if (font.empty()) return;
  if (!resizeTextForBestFit) {
    generatedSize_ = fontSize;
    visibleLines_ = GenerateAt(*this, fontSize).lines;
    return;
  }
  int length = PlainLength(*this);
  // Goes down from the largest size and stops at the first that shows every character: if 40 and
  // 39 cut the text and 38 does not, 38 is kept. If none fits, the values of the smallest size
  // remain.
  for (int size = resizeTextMaxSize; size >= resizeTextMinSize; --size) {
    Generated g = GenerateAt(*this, size);
    generatedSize_ = size;
    visibleLines_ = g.lines;
    if (g.visibleCharacters == length) return;
  }
}

void NewText::PopulateMesh(float pixelsPerUnit, Mesh& mesh) {
  if (font.empty()) {
    mesh.glyphs.clear();
    return;
  }
  // Measured again because fields such as fontSize can change without SetText.
  Rebuild();
  engine::Text::PopulateMesh(pixelsPerUnit, mesh);
}

void NewText::Register() {
  // The same fields as the engine's text.
  engine::ComponentRegistry::Instance()
      .Register<NewText>("NewText")
      .Field("color", &NewText::color)
      .Field("raycastTarget", &NewText::raycastTarget)
      .Field("text", &NewText::text)
      .Field("fontSize", &NewText::fontSize)
      .Field("font", &NewText::font)
      .Field("alignment", &NewText::alignment)
      .Field("richText", &NewText::richText)
      .Field("lineSpacing", &NewText::lineSpacing)
      .Field("horizontalOverflow", &NewText::horizontalOverflow)
      .Field("verticalOverflow", &NewText::verticalOverflow)
      .Field("resizeTextForBestFit", &NewText::resizeTextForBestFit)
      .Field("resizeTextMinSize", &NewText::resizeTextMinSize)
      .Field("resizeTextMaxSize", &NewText::resizeTextMaxSize);
}

}  // namespace KorvoSDK
