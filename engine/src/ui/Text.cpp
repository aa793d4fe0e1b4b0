#include "engine/ui/Text.h"

#include <unicode/brkiter.h>
#include <unicode/unistr.h>

#include <algorithm>
#include <memory>

#include "RichText.h"
#include "Utf32.h"
#include "engine/ui/FontMetrics.h"

namespace engine {

namespace {

using rich_text::StripTags;
using utf32::ToUtf8;

bool IsSpace(char32_t c) { return c == U' ' || c == U'\t'; }

}  // namespace

// A laid-out line: its span in the plain text (`end` includes the spaces a wrap consumed),
// its characters without trailing spaces and their width.
struct LaidLine {
  std::size_t begin, end;
  std::u32string text;
  float width = 0;
};

namespace {

// The line-break iterator, made once per thread (making one costs far more than a layout).
icu::BreakIterator* LineBreaks() {
  static thread_local std::unique_ptr<icu::BreakIterator> iterator = [] {
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::BreakIterator> it(icu::BreakIterator::createLineInstance(icu::Locale::getRoot(), status));
    return U_SUCCESS(status) ? std::move(it) : nullptr;
  }();
  return iterator.get();
}

// Greedy wrapping at the line-break opportunities ICU finds (between words, between CJK
// characters); a word wider than the line breaks between its characters.
std::vector<LaidLine> Layout(const std::u32string& text, float size, float width, bool wrap) {
  const FontMetrics& m = FontMetrics::Current();
  std::vector<LaidLine> lines;
  std::vector<std::size_t> breaks;
  std::size_t paraStart = 0;
  while (paraStart <= text.size()) {
    std::size_t paraEnd = text.find(U'\n', paraStart);
    if (paraEnd == std::u32string::npos) paraEnd = text.size();
    std::u32string para = text.substr(paraStart, paraEnd - paraStart);
    if (!wrap || para.empty()) {
      lines.push_back({paraStart, paraEnd, para});
    } else {
      // Break opportunities, as code point offsets into the paragraph.
      breaks.clear();
      icu::UnicodeString u = icu::UnicodeString::fromUTF32(reinterpret_cast<const UChar32*>(para.data()),
                                                           static_cast<int32_t>(para.size()));
      if (icu::BreakIterator* it = LineBreaks()) {
        it->setText(u);
        int32_t unit = 0;  // UTF-16 offset of the previous break
        std::size_t point = 0;
        for (int32_t b = it->next(); b != icu::BreakIterator::DONE; b = it->next()) {
          point += static_cast<std::size_t>(u.countChar32(unit, b - unit));
          unit = b;
          breaks.push_back(point);
        }
      } else {
        for (std::size_t i = 1; i <= para.size(); ++i) breaks.push_back(i);
      }
      std::size_t lineStart = 0, last = 0;
      float lineWidth = 0;
      for (std::size_t b : breaks) {
        // The segment [last, b): a word with its trailing spaces.
        std::size_t wordEnd = b;
        while (wordEnd > last && IsSpace(para[wordEnd - 1])) --wordEnd;
        float wordWidth = 0;
        for (std::size_t i = last; i < wordEnd; ++i) wordWidth += m.Advance(para[i], size);
        float spaceWidth = 0;
        for (std::size_t i = wordEnd; i < b; ++i) spaceWidth += m.Advance(para[i], size);
        if (lineWidth + wordWidth > width + 1e-3f && last > lineStart) {
          lines.push_back({paraStart + lineStart, paraStart + last, para.substr(lineStart, last - lineStart)});
          lineStart = last;
          lineWidth = 0;
        }
        if (wordWidth > width + 1e-3f) {
          // Too long for any line: break it between characters.
          for (std::size_t i = last; i < wordEnd; ++i) {
            float a = m.Advance(para[i], size);
            if (lineWidth + a > width + 1e-3f && i > lineStart) {
              lines.push_back({paraStart + lineStart, paraStart + i, para.substr(lineStart, i - lineStart)});
              lineStart = i;
              lineWidth = 0;
            }
            lineWidth += a;
          }
          lineWidth += spaceWidth;
        } else {
          lineWidth += wordWidth + spaceWidth;
        }
        last = b;
      }
      lines.push_back({paraStart + lineStart, paraStart + para.size(), para.substr(lineStart)});
    }
    if (paraEnd == text.size()) break;
    paraStart = paraEnd + 1;
  }
  // Trailing spaces of a line take no room.
  for (auto& l : lines) {
    while (!l.text.empty() && IsSpace(l.text.back())) l.text.pop_back();
    for (char32_t c : l.text) l.width += m.Advance(c, size);
  }
  return lines;
}

}  // namespace

struct Text::Measures {
  // What the plain text was made from.
  std::string source;
  bool rich = true;
  const FontMetrics* metrics = nullptr;
  std::uint64_t metricsVersion = 0;
  std::u32string plain;
  // Layouts by font size and width (0 when not wrapping: the width does not count then).
  struct Laid {
    float size, width;
    bool wrap;
    std::vector<LaidLine> lines;
  };
  std::vector<Laid> laid;
  static constexpr std::size_t kMaxLayouts = 48;  // a best-fit search tries every size

  // Valid until the next call (a new layout may move the others).
  const std::vector<LaidLine>& Lines(float size, float width, bool wrap) {
    if (!wrap) width = 0;
    for (auto& l : laid)
      if (l.size == size && l.width == width && l.wrap == wrap) return l.lines;
    if (laid.size() >= kMaxLayouts) laid.clear();
    laid.push_back({size, width, wrap, Layout(plain, size, width, wrap)});
    return laid.back().lines;
  }
};

Text::Text() { LeaveOutOfFrameWalks(typeid(Text)); }
Text::~Text() = default;

Text::Measures& Text::Measured() const {
  if (!measures_) measures_ = std::make_unique<Measures>();
  Measures& m = *measures_;
  const FontMetrics* metrics = &FontMetrics::Current();
  std::uint64_t version = FontMetrics::Version();
  if (m.source != text || m.rich != richText || m.metrics != metrics || m.metricsVersion != version) {
    m.source = text;
    m.rich = richText;
    m.metrics = metrics;
    m.metricsVersion = version;
    m.plain = richText ? StripTags(utf32::FromUtf8(text)) : utf32::FromUtf8(text);
    m.laid.clear();
  }
  return m;
}

float Text::Width(const std::u32string& line, float size) {
  const FontMetrics& m = FontMetrics::Current();
  float w = 0;
  for (char32_t c : line) w += m.Advance(c, size);
  return w;
}

std::string Text::PlainText() const { return ToUtf8(Measured().plain); }

float Text::LineHeightAt(float size) const { return FontMetrics::Current().LineHeight(size) * lineSpacing; }

float Text::preferredWidth() const {
  float w = 0;
  for (auto& l : Measured().Lines(static_cast<float>(fontSize), 0, false)) w = std::max(w, l.width);
  return w;
}

float Text::preferredHeight() const {
  if (text.empty()) return 0;
  bool wrap = horizontalOverflow == HorizontalWrapMode::Wrap;
  float width = rectTransform() ? rectTransform()->rect().width : 0;
  auto& lines = Measured().Lines(static_cast<float>(fontSize), width, wrap);
  return static_cast<float>(lines.size()) * LineHeightAt(static_cast<float>(fontSize));
}

bool Text::FitsAt(int size) const {
  auto r = rectTransform()->rect();
  bool wrap = horizontalOverflow == HorizontalWrapMode::Wrap;
  auto& lines = Measured().Lines(static_cast<float>(size), r.width, wrap);
  if (static_cast<float>(lines.size()) * LineHeightAt(static_cast<float>(size)) > r.height + 1e-3f) return false;
  for (auto& l : lines)
    if (l.width > r.width + 1e-3f) return false;
  return true;
}

int Text::ResolvedFontSize() const {
  if (!resizeTextForBestFit || !rectTransform()) return fontSize;
  for (int s = resizeTextMaxSize; s > resizeTextMinSize; --s)
    if (FitsAt(s)) return s;
  return std::min(resizeTextMinSize, resizeTextMaxSize);
}

std::vector<std::string> Text::Lines() const { return LinesAt(ResolvedFontSize()); }

std::vector<std::string> Text::LinesAt(int fontSizeAt) const {
  std::vector<std::string> out;
  auto r = rectTransform() ? rectTransform()->rect() : RectTransform::Rect{};
  float size = static_cast<float>(fontSizeAt);
  bool wrap = horizontalOverflow == HorizontalWrapMode::Wrap;
  float lh = LineHeightAt(size);
  auto& lines = Measured().Lines(size, r.width, wrap);
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (verticalOverflow == VerticalWrapMode::Truncate && static_cast<float>(i + 1) * lh > r.height + 1e-3f) break;
    out.push_back(ToUtf8(lines[i].text));
  }
  return out;
}

int Text::VisibleCharacterCount() const {
  auto r = rectTransform() ? rectTransform()->rect() : RectTransform::Rect{};
  float size = static_cast<float>(ResolvedFontSize());
  bool wrap = horizontalOverflow == HorizontalWrapMode::Wrap;
  float lh = LineHeightAt(size);
  Measures& measured = Measured();
  const std::u32string& plain = measured.plain;
  auto& lines = measured.Lines(size, r.width, wrap);
  std::size_t visible = 0;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (verticalOverflow == VerticalWrapMode::Truncate && static_cast<float>(i + 1) * lh > r.height + 1e-3f) break;
    // Characters past the right edge of an unwrapped line are cut off.
    std::size_t shown = lines[i].end - lines[i].begin;
    if (horizontalOverflow == HorizontalWrapMode::Overflow) {
      float w = 0;
      shown = 0;
      for (char32_t c : lines[i].text) {
        w += FontMetrics::Current().Advance(c, size);
        if (w > r.width + 1e-3f) break;
        ++shown;
      }
      if (shown == lines[i].text.size()) shown = lines[i].end - lines[i].begin;
    }
    visible = lines[i].begin + shown;
    // The line break that ends a paragraph counts as shown with its line.
    if (lines[i].end < plain.size() && plain[lines[i].end] == U'\n' && shown == lines[i].end - lines[i].begin)
      ++visible;
  }
  return static_cast<int>(std::min(visible, plain.size()));
}

}  // namespace engine
