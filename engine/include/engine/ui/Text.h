#pragma once
// A UI text: content, colour, font size, alignment, wrapping, best fit, and its measures
// (preferred width, wrapped height, line count) from the current font metrics. Rich-text
// colour tags ("<color=#F264B1>...</color>", also <b>, <i>, <size=..>) stay in the content;
// with richText on they take no room.
#include <string>
#include <vector>

#include "engine/ui/Graphic.h"

namespace engine {

enum class TextAnchor {
  UpperLeft = 0, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft, LowerCenter, LowerRight
};
enum class HorizontalWrapMode { Wrap = 0, Overflow = 1 };
enum class VerticalWrapMode { Truncate = 0, Overflow = 1 };

class Text : public Graphic {
 public:
  Text() { LeaveOutOfFrameWalks(typeid(Text)); }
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
  // How many characters (tags excluded) fit the rectangle at the resolved size.
  int VisibleCharacterCount() const;

  // The content without rich-text tags.
  std::string PlainText() const;

  // Layout of a plain text; public for widgets that measure (input fields, NewText).
  static std::vector<std::u32string> Wrap(const std::u32string& text, float fontSize, float width, bool wrap);
  static float Width(const std::u32string& line, float fontSize);

 private:
  float LineHeightAt(float size) const;
  bool FitsAt(int size) const;
};

}  // namespace engine
