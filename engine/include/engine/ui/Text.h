#pragma once
// A UI text: content, colour, font size, alignment, wrapping, best fit, and its measures
// (preferred width, wrapped height, line count) from the current font metrics. Rich-text
// colour tags ("<color=#F264B1>...</color>", also <b>, <i>, <size=..>) stay in the content;
// with richText on they take no room.
#include <memory>
#include <string>
#include <vector>

#include "engine/ui/Graphic.h"

namespace engine {

enum class TextAnchor {
  UpperLeft = 0,
  UpperCenter,
  UpperRight,
  MiddleLeft,
  MiddleCenter,
  MiddleRight,
  LowerLeft,
  LowerCenter,
  LowerRight
};
enum class HorizontalWrapMode { Wrap = 0, Overflow = 1 };
enum class VerticalWrapMode { Truncate = 0, Overflow = 1 };

class Text : public Graphic {
 public:
  Text();
  ~Text() override;
  std::string text;
  int fontSize = 14;
  std::string font;  // the font's name; measures come from FontMetrics::Current
  TextAnchor alignment = TextAnchor::UpperLeft;
  bool richText = true;
  float lineSpacing = 1;
  HorizontalWrapMode horizontalOverflow = HorizontalWrapMode::Wrap;
  VerticalWrapMode verticalOverflow = VerticalWrapMode::Truncate;
  bool resizeTextForBestFit = false;
  int resizeTextMinSize = 10;
  int resizeTextMaxSize = 40;

  const std::string& GetText() const { return text; }
  virtual void SetText(std::string value) { text = std::move(value); }

  // The width of the longest line, unwrapped, at the font size.
  float preferredWidth() const;
  // The height of the text wrapped to the rectangle's width (when wrapping), at the size.
  float preferredHeight() const;
  Vector2 PreferredSize() const override { return {preferredWidth(), preferredHeight()}; }
  // The size best fit settles on (the font size when best fit is off): the largest size
  // from max down to min at which the whole text fits the rectangle.
  int ResolvedFontSize() const;
  // The lines as laid out in the rectangle at the resolved size (tags stripped when rich).
  std::vector<std::string> Lines() const;
  // The same at a given font size, best fit aside.
  std::vector<std::string> LinesAt(int size) const;
  // How many characters (tags excluded) fit the rectangle at the resolved size.
  int VisibleCharacterCount() const;

  // The content without rich-text tags.
  std::string PlainText() const;

  // --- drawing ---------------------------------------------------------------------------
  // A glyph as drawn: its character, where its baseline starts (rectangle-local units) and
  // its colour (the text's colour or that of its rich-text colour tag).
  struct Glyph {
    char32_t character;
    Vector2 origin;
    Color color;
  };
  struct Mesh {
    float pixelSize = 0;  // the font size the glyphs are drawn at, in screen pixels
    std::vector<Glyph> glyphs;
  };
  // The size the text is generated at: best fit's choice.
  virtual int GeneratedFontSize() const { return ResolvedFontSize(); }
  // Builds the glyphs for `pixelsPerUnit` screen pixels per rectangle unit: the lines Lines()
  // gives at the generated size, laid out in pixels, scaled by 1 / pixelsPerUnit and shifted
  // so that the first glyph starts on a whole pixel. Alignment places each line and the block.
  virtual void PopulateMesh(float pixelsPerUnit, Mesh& mesh);

  // Layout of a plain text; public for widgets that measure (input fields, NewText).
  static float Width(const std::u32string& line, float fontSize);

 private:
  // What this text measured (its plain text, its lines per size and width), kept while its
  // content, rich-text flag and the font metrics stay the same.
  struct Measures;
  Measures& Measured() const;
  float LineHeightAt(float size) const;
  bool FitsAt(int size) const;
  mutable std::unique_ptr<Measures> measures_;
};

}  // namespace engine
