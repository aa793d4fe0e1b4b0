/*
 * Parses separator-delimited text into numbers, vectors, colours and nested arrays, and decodes
 * UTF-8 for the tools that measure, cut or clean text. Parsing runs from the outside in: a
 * two-dimensional parser splits on its first separator and hands each part to a one-dimensional
 * one, which splits again and hands each piece to a single-value parser. The pieces stay views
 * into the caller's text until a value is built from them. Tools that look at characters go
 * through ForEachCodePoint, so ill-formed bytes are recognised in one place. The functions keep no
 * state of their own between calls.
 */
#include "framework/StringUtility.h"

#include <unicode/uchar.h>
#include <unicode/utf8.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>

#include "engine/Random.h"

namespace KorvoSDK {
namespace {

constexpr std::string_view kRandomAlphabet = "abcdefghijklmnopqrstuvwxyzo0123456789QWERTYUIOPASDFGHJKLZXCCVBMN";

// Tests ASCII white space by value, so the result depends on neither the C locale nor the sign of
// char. Ideographic and no-break spaces do not match, so Trim leaves them in place.
bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; }

// One decoded code point; `cp` is negative for an ill-formed byte sequence.
struct CodePoint {
  UChar32 cp;
  // The exact source bytes, set for ill-formed sequences too, so a visitor can copy them unchanged
  // or add their size to a byte offset.
  std::string_view bytes;
};

// Decodes the text from front to back and passes each code point to the visitor, which returns
// true to go on and false to stop. An empty text makes no call.
template <class Visit>
void ForEachCodePoint(std::string_view text, Visit&& visit) {
  const auto* s = reinterpret_cast<const uint8_t*>(text.data());
  int32_t length = static_cast<int32_t>(text.size());
  int32_t i = 0;
  while (i < length) {
    int32_t start = i;
    UChar32 c;
    // U8_NEXT moves i past at least one byte even when the sequence is ill-formed, which is what
    // ends the loop. It then sets c negative, and the bytes from start to i are the ones it
    // skipped.
    U8_NEXT(s, i, length, c);
    if (!visit(CodePoint{c, text.substr(start, i - start)})) return;
  }
}

// Four bytes hold the longest UTF-8 sequence. A value that cannot be encoded sets the error flag,
// and nothing is appended.
void AppendUtf8(std::string& out, UChar32 c) {
  char buffer[4];
  int32_t n = 0;
  UBool error = false;
  U8_APPEND(reinterpret_cast<uint8_t*>(buffer), n, 4, c, error);
  if (!error) out.append(buffer, n);
}

// The four removal patterns of FilterEmoji, as one test per code point. Code points above
// U+FFFF are the ones a UTF-16 text holds as surrogate pairs, so they count as surrogate
// halves; ill-formed bytes are the UTF-8 form of lone halves.
bool IsFilteredCodePoint(UChar32 c) {
  // Handles negative values before the property lookup, which then sees only real code points of
  // the basic plane.
  if (c < 0 || c > 0xFFFF) return true;
  int8_t type = u_charType(c);
  if (type == U_SURROGATE || type == U_PRIVATE_USE_CHAR || type == U_UNASSIGNED) return true;
  // Symbols in this range go although their category is an ordinary one: U+2764, a heart, is
  // dropped, while U+2600, a sun, lies below the range and stays.
  return c >= 0x2702 && c <= 0x27B0;
}

// Combines several Unicode properties because no single one covers every blank: white space,
// default-ignorable code points such as the Hangul fillers, and the categories listed below.
// Private-use characters match none of them and count as visible.
bool IsInvisible(UChar32 c) {
  if (c < 0 || u_isUWhiteSpace(c) || u_hasBinaryProperty(c, UCHAR_DEFAULT_IGNORABLE_CODE_POINT)) return true;
  switch (u_charType(c)) {
    case U_CONTROL_CHAR:
    case U_FORMAT_CHAR:
    case U_UNASSIGNED:
    case U_SPACE_SEPARATOR:
    case U_LINE_SEPARATOR:
    case U_PARAGRAPH_SEPARATOR: return true;
    default:
      // The braille blank is a letter-like symbol that draws an empty cell.
      return c == 0x2800;
  }
}

// Length as the game's texts count it: in UTF-16 units, so a character outside the basic
// plane (an emoji) is two, as FilterEmoji treats it too.
int Units(UChar32 c) { return c > 0xFFFF ? 2 : 1; }

// Adds up Units over the text: "a" followed by one emoji gives 1 + 2 = 3. An ill-formed sequence
// has a negative code point and so counts one.
std::size_t UnitCount(std::string_view text) {
  std::size_t n = 0;
  ForEachCodePoint(text, [&](const CodePoint& c) {
    n += static_cast<std::size_t>(Units(c.cp));
    return true;
  });
  return n;
}

// Clamping to 0..1 first keeps the result within 0..255, so AddColor can rely on two hex digits
// per channel. Rounding is to nearest with halves going up: 0.5 gives 127.5 and then 128, which is
// 80 in hex.
int ColorByte(float channel) {
  float clamped = channel < 0 ? 0 : (channel > 1 ? 1 : channel);
  return static_cast<int>(std::lround(clamped * 255.0f));
}

// Shared body of the one-dimensional parsers. Empty text means no array at all, but empty parts
// inside a text are still parsed: "1||2" read as integers gives 1, 0, 2, so positions stay aligned
// with the cell.
template <class T, class Parse>
StringUtility::Array<T> ParseArray(std::string_view text, char separator, Parse parse) {
  if (text.empty()) return std::nullopt;
  std::vector<T> out;
  for (auto part : StringUtility::Split(text, separator)) out.push_back(parse(part));
  return out;
}

// Splits on the outer separator and lets the callback parse each part with the inner one. The
// callback also decides what an empty part becomes, so each outer part yields exactly one wrapper
// and row positions are kept.
template <class Wrapper, class Parse>
StringUtility::Array<Wrapper> ParseArray2D(std::string_view text, char separator1, char separator2, Parse parse) {
  if (text.empty()) return std::nullopt;
  std::vector<Wrapper> out;
  for (auto part : StringUtility::Split(text, separator1)) {
    Wrapper wrapper;
    wrapper.array = parse(part, separator2);
    out.push_back(std::move(wrapper));
  }
  return out;
}

}  // namespace

// Returns a narrower view of the same characters and copies nothing, so the result lives only as
// long as the caller's buffer.
std::string_view StringUtility::Trim(std::string_view text) {
  while (!text.empty() && IsSpace(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsSpace(text.back())) text.remove_suffix(1);
  return text;
}

std::string StringUtility::Format(std::string_view text, std::string_view value) {
  constexpr std::string_view kSlot = "{0}";
  std::string out;
  std::size_t from = 0;
  // Searches the template and never the output, so a value that itself contains "{0}" is not
  // expanded again. "Lv.{0}" with "5" gives "Lv.5"; other slots such as "{1}" stay as they are.
  for (std::size_t at = text.find(kSlot); at != std::string_view::npos; at = text.find(kSlot, from)) {
    out.append(text.substr(from, at - from)).append(value);
    from = at + kSlot.size();
  }
  out.append(text.substr(from));
  return out;
}

// The parts are views into the text, which must outlive them. "a||b" gives "a", "", "b".
std::vector<std::string_view> StringUtility::Split(std::string_view text, char separator) {
  std::vector<std::string_view> parts;
  std::size_t start = 0;
  while (true) {
    std::size_t at = text.find(separator, start);
    if (at == std::string_view::npos) {
      // The last part is always pushed, even when empty. After a trailing separator, start equals
      // the text's size, which substr accepts, so "a|" gives "a" and "".
      parts.push_back(text.substr(start));
      return parts;
    }
    parts.push_back(text.substr(start, at - start));
    start = at + 1;
  }
}

// ---- single values ----

int StringUtility::StringToInt(std::string_view text) {
  std::string_view t = Trim(text);
  // std::from_chars does not accept a leading plus sign, so one is removed here; a second one
  // makes the text invalid.
  if (!t.empty() && t.front() == '+') t.remove_prefix(1);
  if (t.empty() || t.front() == '+') return 0;
  int value = 0;
  auto [ptr, ec] = std::from_chars(t.data(), t.data() + t.size(), value);
  // Requires the whole text to be consumed: "12abc" and "3.5" give 0, not 12 and 3. A number
  // outside the range of int also gives 0.
  if (ec != std::errc() || ptr != t.data() + t.size()) return 0;
  return value;
}

// Values outside 0..255 become 0 and are neither clamped nor wrapped: "256" and "-1" both give 0.
std::uint8_t StringUtility::StringToByte(std::string_view text) {
  int value = StringToInt(text);
  return value >= 0 && value <= 255 ? static_cast<std::uint8_t>(value) : 0;
}

float StringUtility::StringToFloat(std::string_view text) {
  std::string_view t = Trim(text);
  if (!t.empty() && t.front() == '+') t.remove_prefix(1);
  if (t.empty()) return 0;
  // Only the decimal and exponent forms: no "inf", "nan" or hexadecimal digits.
  std::string_view digits = t.front() == '-' ? t.substr(1) : t;
  // This test on the first character after the sign is needed because std::from_chars would
  // otherwise accept "inf" and "nan". ".5" and "-2e3" pass.
  if (digits.empty() || !(std::isdigit(static_cast<unsigned char>(digits.front())) || digits.front() == '.')) return 0;
  float value = 0;
  auto [ptr, ec] = std::from_chars(t.data(), t.data() + t.size(), value, std::chars_format::general);
  // Trailing characters or a value outside the range of float, such as "1e400", give 0.
  // std::from_chars ignores the locale, so the decimal mark is always a point.
  if (ec != std::errc() || ptr != t.data() + t.size()) return 0;
  return value;
}

// Accepts only the word "true", in any letter case and with white space around it. "1" and "yes"
// are false. Checking the length first keeps the indexing below in bounds.
bool StringUtility::StringToBool(std::string_view text) {
  std::string_view t = Trim(text);
  if (t.size() != 4) return false;
  const char* word = "true";
  for (std::size_t i = 0; i < 4; ++i)
    if (std::tolower(static_cast<unsigned char>(t[i])) != word[i]) return false;
  return true;
}

// Reached from StringToEnum both when a number matches no member and when a name is unknown.
void StringUtility::LogEnumError(std::string_view typeName, std::string_view text) {
  engine::Log::Error("解析枚举错误 " + std::string(typeName) + " : " + std::string(text));
}

// Logged only for text that is not a number and names no member; StringToEnum logs the general
// error right after it.
void StringUtility::LogEnumNameError(std::string_view typeName, std::string_view text) {
  engine::Log::Error("Requested value '" + std::string(text) + "' was not found in " + std::string(typeName) + ".");
}

// Too few parts log a warning and give a default value, while a part that is not a number silently
// becomes 0: "1,x" gives (1, 0). Parts beyond the second are ignored. The other three vector
// parsers follow the same rules with their own part counts.
engine::Vector2 StringUtility::StringToVector2(std::string_view text, char separator) {
  auto parts = Split(text, separator);
  if (text.empty() || parts.size() < 2) {
    engine::Log::Warning("String to Vector2 error");
    return {};
  }
  return {StringToFloat(parts[0]), StringToFloat(parts[1])};
}

engine::Vector3 StringUtility::StringToVector3(std::string_view text, char separator) {
  auto parts = Split(text, separator);
  if (text.empty() || parts.size() < 3) {
    engine::Log::Warning("String to Vector3 error");
    return {};
  }
  return {StringToFloat(parts[0]), StringToFloat(parts[1]), StringToFloat(parts[2])};
}

engine::Vector2Int StringUtility::StringToVector2Int(std::string_view text, char separator) {
  auto parts = Split(text, separator);
  if (text.empty() || parts.size() < 2) {
    engine::Log::Warning("String to Vector2Int error");
    return {};
  }
  return {StringToInt(parts[0]), StringToInt(parts[1])};
}

engine::Vector3Int StringUtility::StringToVector3Int(std::string_view text, char separator) {
  auto parts = Split(text, separator);
  if (text.empty() || parts.size() < 3) {
    engine::Log::Warning("String to Vector3Int error");
    return {};
  }
  return {StringToInt(parts[0]), StringToInt(parts[1]), StringToInt(parts[2])};
}

// Fewer than three parts give opaque white, with no log entry. Alpha is optional and defaults to
// 1, so "0.5,0,0" is an opaque dark red.
engine::Color StringUtility::StringToColor(std::string_view text, char separator) {
  auto parts = Split(text, separator);
  if (text.empty() || parts.size() < 3) return engine::Color{1, 1, 1, 1};
  return {StringToFloat(parts[0]), StringToFloat(parts[1]), StringToFloat(parts[2]),
          parts.size() > 3 ? StringToFloat(parts[3]) : 1.0f};
}

// Works like StringToColor, but with whole numbers from 0 to 255. A channel outside that range
// becomes 0 through StringToByte, so "300,0,0" is opaque black.
engine::Color32 StringUtility::StringToColor32(std::string_view text, char separator) {
  auto parts = Split(text, separator);
  if (text.empty() || parts.size() < 3) return engine::Color32{255, 255, 255, 255};
  return {StringToByte(parts[0]), StringToByte(parts[1]), StringToByte(parts[2]),
          parts.size() > 3 ? StringToByte(parts[3]) : std::uint8_t{255}};
}

// ---- one-dimensional arrays ----

StringUtility::Array<std::string> StringUtility::StringToStringArray(std::string_view text, char separator) {
  // Copies each part, so the result does not depend on the text's lifetime. Parts are not trimmed,
  // unlike those of the number parsers: " a|b" keeps its leading space.
  return ParseArray<std::string>(text, separator, [](std::string_view p) { return std::string(p); });
}
StringUtility::Array<int> StringUtility::StringToIntArray(std::string_view text, char separator) {
  return ParseArray<int>(text, separator, [](std::string_view p) { return StringToInt(p); });
}
StringUtility::Array<float> StringUtility::StringToFloatArray(std::string_view text, char separator) {
  return ParseArray<float>(text, separator, [](std::string_view p) { return StringToFloat(p); });
}
StringUtility::Array<bool> StringUtility::StringToBoolArray(std::string_view text, char separator) {
  return ParseArray<bool>(text, separator, [](std::string_view p) { return StringToBool(p); });
}
StringUtility::Array<engine::Vector2> StringUtility::StringToVector2Array(std::string_view text, char separator) {
  // The lambda lets StringToVector2 use its default comma, so "1,2|3,4" gives two vectors. The
  // array separator must therefore not be a comma: every coordinate would become an element of its
  // own, with too few parts. The same holds for the vector and colour arrays below.
  return ParseArray<engine::Vector2>(text, separator, [](std::string_view p) { return StringToVector2(p); });
}
StringUtility::Array<engine::Vector3> StringUtility::StringToVector3Array(std::string_view text, char separator) {
  return ParseArray<engine::Vector3>(text, separator, [](std::string_view p) { return StringToVector3(p); });
}
StringUtility::Array<engine::Vector2Int> StringUtility::StringToVector2IntArray(std::string_view text, char separator) {
  return ParseArray<engine::Vector2Int>(text, separator, [](std::string_view p) { return StringToVector2Int(p); });
}
StringUtility::Array<engine::Vector3Int> StringUtility::StringToVector3IntArray(std::string_view text, char separator) {
  return ParseArray<engine::Vector3Int>(text, separator, [](std::string_view p) { return StringToVector3Int(p); });
}
StringUtility::Array<engine::Color> StringUtility::StringToColorArray(std::string_view text, char separator) {
  return ParseArray<engine::Color>(text, separator, [](std::string_view p) { return StringToColor(p); });
}
StringUtility::Array<engine::Color32> StringUtility::StringToColor32Array(std::string_view text, char separator) {
  return ParseArray<engine::Color32>(text, separator, [](std::string_view p) { return StringToColor32(p); });
}

// ---- two-dimensional arrays ----

StringUtility::Array<StringArr> StringUtility::StringToStringArray2D(std::string_view text, char separator1,
                                                                     char separator2) {
  // An empty inner part is one empty text here, not none.
  return ParseArray2D<StringArr>(text, separator1, separator2, [](std::string_view p, char s) {
    return p.empty() ? Array<std::string>(std::vector<std::string>{std::string()}) : StringToStringArray(p, s);
  });
}
StringUtility::Array<IntArr> StringUtility::StringToIntArray2D(std::string_view text, char separator1,
                                                               char separator2) {
  // An empty outer part keeps its row but has no array: "1|2&&3" gives {1, 2}, none, {3}. Apart
  // from the text version above, the two-dimensional parsers here all behave this way.
  return ParseArray2D<IntArr>(text, separator1, separator2,
                              [](std::string_view p, char s) { return StringToIntArray(p, s); });
}
StringUtility::Array<FloatArr> StringUtility::StringToFloatArray2D(std::string_view text, char separator1,
                                                                   char separator2) {
  return ParseArray2D<FloatArr>(text, separator1, separator2,
                                [](std::string_view p, char s) { return StringToFloatArray(p, s); });
}
StringUtility::Array<BoolArr> StringUtility::StringToBoolArray2D(std::string_view text, char separator1,
                                                                 char separator2) {
  return ParseArray2D<BoolArr>(text, separator1, separator2,
                               [](std::string_view p, char s) { return StringToBoolArray(p, s); });
}
StringUtility::Array<Vector2Arr> StringUtility::StringToVector2Array2D(std::string_view text, char separator1,
                                                                       char separator2) {
  return ParseArray2D<Vector2Arr>(text, separator1, separator2,
                                  [](std::string_view p, char s) { return StringToVector2Array(p, s); });
}
StringUtility::Array<Vector3Arr> StringUtility::StringToVector3Array2D(std::string_view text, char separator1,
                                                                       char separator2) {
  return ParseArray2D<Vector3Arr>(text, separator1, separator2,
                                  [](std::string_view p, char s) { return StringToVector3Array(p, s); });
}
StringUtility::Array<Vector2IntArr> StringUtility::StringToVector2IntArray2D(std::string_view text, char separator1,
                                                                             char separator2) {
  return ParseArray2D<Vector2IntArr>(text, separator1, separator2,
                                     [](std::string_view p, char s) { return StringToVector2IntArray(p, s); });
}
StringUtility::Array<Vector3IntArr> StringUtility::StringToVector3IntArray2D(std::string_view text, char separator1,
                                                                             char separator2) {
  return ParseArray2D<Vector3IntArr>(text, separator1, separator2,
                                     [](std::string_view p, char s) { return StringToVector3IntArray(p, s); });
}
StringUtility::Array<ColorArr> StringUtility::StringToColorArray2D(std::string_view text, char separator1,
                                                                   char separator2) {
  return ParseArray2D<ColorArr>(text, separator1, separator2,
                                [](std::string_view p, char s) { return StringToColorArray(p, s); });
}
StringUtility::Array<Color32Arr> StringUtility::StringToColor32Array2D(std::string_view text, char separator1,
                                                                       char separator2) {
  return ParseArray2D<Color32Arr>(text, separator1, separator2,
                                  [](std::string_view p, char s) { return StringToColor32Array(p, s); });
}

// ---- text tools ----

std::string StringUtility::AddColor(std::string_view text, const engine::Color& color) {
  // Eight hex digits and the terminator. ColorByte's range guarantees that snprintf never has to
  // cut them short.
  char hex[9];
  std::snprintf(hex, sizeof hex, "%02X%02X%02X%02X", ColorByte(color.r), ColorByte(color.g), ColorByte(color.b),
                ColorByte(color.a));
  return "<color=#" + std::string(hex) + ">" + std::string(text) + "</color>";
}

std::string StringUtility::AddColor(std::string_view a, std::string_view b, const engine::Color& color) {
  // Joins the pieces before wrapping them, so the result has one colour tag around the whole text.
  return AddColor(std::string(a) + std::string(b), color);
}

std::string StringUtility::AddColor(std::string_view a, std::string_view b, std::string_view c,
                                    const engine::Color& color) {
  return AddColor(std::string(a) + std::string(b) + std::string(c), color);
}

std::string StringUtility::AbbrevStringWithinLength(std::string_view text, int maxWidth, std::string_view suffix) {
  // A unit adds at most 2 to the width, so a limit of at least twice the unit count can never be
  // exceeded and the walk is skipped. A limit of zero or less also returns the whole text, so it
  // means no limit.
  if (maxWidth <= 0 || text.empty() || static_cast<std::size_t>(maxWidth) >= 2 * UnitCount(text))
    return std::string(text);
  int width = 0;
  std::size_t cut = std::string_view::npos;
  std::size_t offset = 0;
  // A two-unit character is two units of width 1; the cut falls before the whole of it,
  // never between its halves.
  ForEachCodePoint(text, [&](const CodePoint& c) {
    // With maxWidth 4, "ab中文" reaches widths 1, 2, 4 and 6. The fourth character passes the limit,
    // so the cut falls at byte offset 5 and the result is "ab中" plus the suffix.
    width += (c.cp >= 0x4E00 && c.cp <= 0x9FBB) ? 2 : Units(c.cp);
    if (width > maxWidth) {
      cut = offset;
      return false;
    }
    offset += c.bytes.size();
    return true;
  });
  // No cut means that everything fitted, and then the suffix is left out. When it is added, its
  // own width is not counted, so the result can be wider than maxWidth.
  if (cut == std::string_view::npos) return std::string(text);
  return std::string(text.substr(0, cut)) + std::string(suffix);
}

// A length of zero or less gives an empty text. The characters come from the engine's shared
// random source.
std::string StringUtility::GetRandomString(int length) {
  std::string out;
  // The upper bound excludes the alphabet's last character, as the draw always has.
  for (int i = 0; i < length; ++i)
    out += kRandomAlphabet[engine::Random::Range(0, static_cast<int>(kRandomAlphabet.size()) - 1)];
  return out;
}

// Stops at the first visible character, so only a text of blanks is read to its end. An empty text
// gives false.
bool StringUtility::HasVisibleCharacter(std::string_view text) {
  bool visible = false;
  ForEachCodePoint(text, [&](const CodePoint& c) {
    visible = !IsInvisible(c.cp);
    return !visible;
  });
  return visible;
}

// Turns full-width forms into their ASCII counterparts and leaves other characters alone.
std::string StringUtility::ToDBC(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  ForEachCodePoint(text, [&](const CodePoint& c) {
    // The ideographic space lies outside the block shifted below, so it needs its own case. The
    // shift maps U+FF01..U+FF5E onto 0x21..0x7E: U+FF21 minus 0xFEE0 is 0x41, "A". Ill-formed
    // bytes have a negative code point, fail both tests and are copied as they are.
    if (c.cp == 0x3000) out += ' ';
    else if (c.cp >= 0xFF01 && c.cp <= 0xFF5E) out += static_cast<char>(c.cp - 0xFEE0);
    else out += c.bytes;
    return true;
  });
  return out;
}

int StringUtility::Asc(std::string_view character) {
  // Requires exactly one UTF-16 unit, so an empty text, two letters or a single emoji are logged
  // and give -1. After this check, front() has a byte to read.
  if (UnitCount(character) != 1) {
    engine::Log::Error("Character is not valid.");
    return -1;
  }
  auto c = static_cast<unsigned char>(character.front());
  // Only a single byte below 0x80 has a code of its own: "A" gives 65. Any other one-unit
  // character gives 63, the code of "?".
  return character.size() == 1 && c < 0x80 ? c : 63;
}

std::string StringUtility::Chr(int asciiCode) {
  if (asciiCode < 0 || asciiCode > 255) {
    engine::Log::Error("ASCII Code is not valid.");
    return std::string();
  }
  // Codes 128..255 become "?" because a lone byte in that range would not be valid UTF-8. Code 0
  // gives a text of one NUL character, which differs from the empty text returned for an invalid
  // code.
  return std::string(1, asciiCode < 128 ? static_cast<char>(asciiCode) : '?');
}

// Keeps the characters that pass IsFilteredCodePoint and encodes them again. Ill-formed bytes are
// dropped too, so the result is always well-formed UTF-8.
std::string StringUtility::FilterEmoji(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  ForEachCodePoint(text, [&](const CodePoint& c) {
    if (!IsFilteredCodePoint(c.cp)) AppendUtf8(out, c.cp);
    return true;
  });
  return out;
}

// True when FilterEmoji would remove something, since both use the same test. It stops at the
// first match and builds no text.
bool StringUtility::IsFilterEmoji(std::string_view text) {
  bool found = false;
  ForEachCodePoint(text, [&](const CodePoint& c) {
    found = IsFilteredCodePoint(c.cp);
    return !found;
  });
  return found;
}

// Cuts the key by the prefix's length without checking that it starts with the prefix;
// GetValuesWithoutPrefix makes that check before it calls. "Icon_Sword12" with "Icon_" gives
// "Icon_", "Sword", "12". No prefix counts as an empty one.
std::array<std::string, 3> StringUtility::Get3Segment(std::string_view key, std::optional<std::string_view> prefix) {
  std::string_view p = prefix.value_or(std::string_view{});
  // Limits the cut to the key's length, because substr throws when the start lies beyond the end.
  std::size_t start = std::min(p.size(), key.size());
  std::string_view rest = key.substr(start);
  // Trailing decimal digits, counted in characters so full-width digits count too; they
  // never reach back into the prefix.
  std::vector<std::size_t> offsets;
  std::vector<bool> digit;
  std::size_t offset = 0;
  // UTF-8 is decoded forwards here, but the digits are wanted from the end, so each character's
  // byte offset and digit flag are recorded for the backward walk below.
  ForEachCodePoint(rest, [&](const CodePoint& c) {
    offsets.push_back(offset);
    digit.push_back(c.cp >= 0 && u_isdigit(c.cp));
    offset += c.bytes.size();
    return true;
  });
  std::size_t digitsAt = rest.size();
  // Moves the cut to the start of each trailing digit until another character appears. With no
  // trailing digit it stays at the end and the third segment is empty; when the rest is all
  // digits, the middle one is empty: "Lv10" with "Lv" gives "Lv", "", "10".
  for (std::size_t i = digit.size(); i > 0 && digit[i - 1]; --i) digitsAt = offsets[i - 1];
  return {std::string(p), std::string(rest.substr(0, digitsAt)), std::string(rest.substr(digitsAt))};
}

}  // namespace KorvoSDK
