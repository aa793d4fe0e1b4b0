#pragma once
// Text operations: the cell parsers that turn one spreadsheet cell into a typed table value,
// and a few text tools. Texts are UTF-8; lengths and widths count UTF-16 units, so a
// character outside the basic plane (an emoji) counts two.
// No parser throws: bad numbers become 0 or false, missing parts give fixed defaults.
#include <array>
#include <charconv>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/Log.h"
#include "engine/Math.h"
#include "engine/VectorInt.h"
#include "framework/ArrayWrappers.h"
#include "framework/EnumNames.h"

namespace KorvoSDK {

class StringUtility {
 public:
  // None (nullopt) or the parsed elements.
  template <class T>
  using Array = std::optional<std::vector<T>>;

  // ---- single values ----
  static std::uint8_t StringToByte(std::string_view text);
  static int StringToInt(std::string_view text);
  static float StringToFloat(std::string_view text);
  static bool StringToBool(std::string_view text);
  template <class E>
  static E StringToEnum(std::string_view text);

  static engine::Vector2 StringToVector2(std::string_view text, char separator = ',');
  static engine::Vector3 StringToVector3(std::string_view text, char separator = ',');
  static engine::Vector2Int StringToVector2Int(std::string_view text, char separator = ',');
  static engine::Vector3Int StringToVector3Int(std::string_view text, char separator = ',');
  static engine::Color StringToColor(std::string_view text, char separator = ',');
  static engine::Color32 StringToColor32(std::string_view text, char separator = ',');

  // ---- one-dimensional arrays ----
  static Array<std::string> StringToStringArray(std::string_view text, char separator = '|');
  static Array<int> StringToIntArray(std::string_view text, char separator = '|');
  static Array<float> StringToFloatArray(std::string_view text, char separator = '|');
  static Array<bool> StringToBoolArray(std::string_view text, char separator = '|');
  template <class E>
  static Array<E> StringToEnumArray(std::string_view text, char separator = '|');
  // Each element is parsed with "," whatever separator splits the array.
  static Array<engine::Vector2> StringToVector2Array(std::string_view text, char separator = '|');
  static Array<engine::Vector3> StringToVector3Array(std::string_view text, char separator = '|');
  static Array<engine::Vector2Int> StringToVector2IntArray(std::string_view text, char separator = '|');
  static Array<engine::Vector3Int> StringToVector3IntArray(std::string_view text, char separator = '|');
  static Array<engine::Color> StringToColorArray(std::string_view text, char separator = '|');
  static Array<engine::Color32> StringToColor32Array(std::string_view text, char separator = '|');

  // ---- two-dimensional arrays: one wrapper per outer part ----
  static Array<StringArr> StringToStringArray2D(std::string_view text, char separator1 = '&', char separator2 = '|');
  static Array<IntArr> StringToIntArray2D(std::string_view text, char separator1 = '&', char separator2 = '|');
  static Array<FloatArr> StringToFloatArray2D(std::string_view text, char separator1 = '&', char separator2 = '|');
  static Array<BoolArr> StringToBoolArray2D(std::string_view text, char separator1 = '&', char separator2 = '|');
  static Array<Vector2Arr> StringToVector2Array2D(std::string_view text, char separator1 = '&', char separator2 = '|');
  static Array<Vector3Arr> StringToVector3Array2D(std::string_view text, char separator1 = '&', char separator2 = '|');
  static Array<Vector2IntArr> StringToVector2IntArray2D(std::string_view text, char separator1 = '&',
                                                        char separator2 = '|');
  static Array<Vector3IntArr> StringToVector3IntArray2D(std::string_view text, char separator1 = '&',
                                                        char separator2 = '|');
  static Array<ColorArr> StringToColorArray2D(std::string_view text, char separator1 = '&', char separator2 = '|');
  static Array<Color32Arr> StringToColor32Array2D(std::string_view text, char separator1 = '&', char separator2 = '|');
  template <class E>
  static Array<EnumArr<E>> StringToEnumArray2D(std::string_view text, char separator1 = '&', char separator2 = '|');

  // ---- text tools ----
  // "<color=#RRGGBBAA>text</color>".
  static std::string AddColor(std::string_view text, const engine::Color& color);
  static std::string AddColor(std::string_view a, std::string_view b, const engine::Color& color);
  static std::string AddColor(std::string_view a, std::string_view b, std::string_view c, const engine::Color& color);
  // A value that is not text comes back unchanged.
  template <class T>
  requires(!std::is_convertible_v<const T&, std::string_view>) static T AddColor(const T& value, const engine::Color&) {
    return value;
  }

  // Cuts the text before the first character that takes the summed width above maxWidth
  // (ideographs count 2) and appends the suffix.
  static std::string AbbrevStringWithinLength(std::string_view text, int maxWidth, std::string_view suffix);
  static std::string GetRandomString(int length);

  template <class T>
  static std::optional<std::string> Join(const std::optional<std::vector<T>>& array, char separator = ',');
  template <class T>
  static std::optional<std::string> Join(const std::vector<T>& array, char separator = ',') {
    return Join(std::optional<std::vector<T>>(array), separator);
  }

  // Whether some character of the text shows: not white space of any kind (no-break and
  // ideographic spaces too), nor a format, control or unassigned character, nor one that
  // draws nothing (the zero-width space, the Hangul fillers). Ill-formed bytes show nothing.
  static bool HasVisibleCharacter(std::string_view text);

  static std::string ToDBC(std::string_view text);
  static int Asc(std::string_view character);
  static std::string Chr(int asciiCode);
  static std::string FilterEmoji(std::string_view text);
  static bool IsFilterEmoji(std::string_view text);

  // {prefix, middle, trailing decimal digits}.
  static std::array<std::string, 3> Get3Segment(std::string_view key, std::optional<std::string_view> prefix);
  // Entries whose key starts with the prefix, grouped by the key's trailing digits (groups in
  // first-seen order), each group holding (middle part, value) in map order.
  template <class Map>
  static auto GetValuesWithoutPrefix(const Map& map, std::optional<std::string_view> prefix);

  // Splits at every separator, empty parts kept; an empty text gives one empty part.
  static std::vector<std::string_view> Split(std::string_view text, char separator);
  // The text with every "{0}" replaced by `value` (paths such as "Assets/Quobel/UI/Icon/{0}.png",
  // translations such as "Lv.{0}").
  static std::string Format(std::string_view text, std::string_view value);
  static std::string Format(std::string_view text, int value) { return Format(text, std::to_string(value)); }

 private:
  static void LogEnumError(std::string_view typeName, std::string_view text);
  static void LogEnumNameError(std::string_view typeName, std::string_view text);
  static std::string_view Trim(std::string_view text);
  template <class T>
  static std::string TextOf(const T& value);
};

// ---------------------------------------------------------------------------------------
// templates

template <class E>
E StringUtility::StringToEnum(std::string_view text) {
  using Names = EnumNames<E>;
  if (text.empty()) return E{};
  std::string_view trimmed = Trim(text);
  int number = 0;
  auto* end = trimmed.data() + trimmed.size();
  auto begin = trimmed.data() + (!trimmed.empty() && trimmed.front() == '+' ? 1 : 0);
  if (begin != end) {
    auto [ptr, ec] = std::from_chars(begin, end, number);
    if (ec == std::errc() && ptr == end) {
      for (const auto& [name, value] : Names::members)
        if (static_cast<long long>(value) == number) return value;
      LogEnumError(Names::typeName, text);
      return E{};
    }
  }
  for (const auto& [name, value] : Names::members)
    if (name == trimmed) return value;
  LogEnumNameError(Names::typeName, text);
  LogEnumError(Names::typeName, text);
  return E{};
}

template <class E>
StringUtility::Array<E> StringUtility::StringToEnumArray(std::string_view text, char separator) {
  if (text.empty()) return std::nullopt;
  std::vector<E> out;
  for (auto part : Split(text, separator)) out.push_back(StringToEnum<E>(part));
  return out;
}

template <class E>
StringUtility::Array<EnumArr<E>> StringUtility::StringToEnumArray2D(std::string_view text, char separator1,
                                                                    char separator2) {
  if (text.empty()) return std::nullopt;
  std::vector<EnumArr<E>> out;
  for (auto part : Split(text, separator1)) {
    EnumArr<E> wrapper;
    wrapper.array = StringToEnumArray<E>(part, separator2);
    out.push_back(std::move(wrapper));
  }
  return out;
}

template <class T>
std::string StringUtility::TextOf(const T& value) {
  if constexpr (std::is_same_v<T, bool>) {
    return value ? "True" : "False";
  } else if constexpr (std::is_arithmetic_v<T>) {
    char buffer[64];
    auto [ptr, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
    return ec == std::errc() ? std::string(buffer, ptr) : std::string();
  } else if constexpr (std::is_enum_v<T>) {
    // The member's name; a value the enum does not define by its number.
    std::string_view name = EnumMemberName(value);
    return name.empty() ? std::to_string(static_cast<long long>(value)) : std::string(name);
  } else {
    return std::string(value);
  }
}

template <class T>
std::optional<std::string> StringUtility::Join(const std::optional<std::vector<T>>& array, char separator) {
  if (!array || array->empty()) return std::nullopt;
  std::string out;
  for (std::size_t i = 0; i < array->size(); ++i) {
    if (i) out += separator;
    out += TextOf((*array)[i]);
  }
  return out;
}

template <class Map>
auto StringUtility::GetValuesWithoutPrefix(const Map& map, std::optional<std::string_view> prefix) {
  using Value = std::decay_t<decltype(map.begin()->second)>;
  std::vector<std::pair<std::string, std::vector<std::pair<std::string, Value>>>> groups;
  std::string_view p = prefix.value_or(std::string_view{});
  for (const auto& [key, value] : map) {
    std::string_view k(key);
    if (k.substr(0, p.size()) != p) continue;
    auto segments = Get3Segment(k, p);
    auto group = groups.begin();
    while (group != groups.end() && group->first != segments[2]) ++group;
    if (group == groups.end()) {
      groups.push_back({segments[2], {}});
      group = groups.end() - 1;
    }
    group->second.emplace_back(segments[1], value);
  }
  return groups;
}

}  // namespace KorvoSDK
