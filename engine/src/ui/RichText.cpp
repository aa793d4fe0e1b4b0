/*
 * Finds markup tags in UTF-32 text, removes them, and works out a colour for each character that
 * is left. StripTags and CharacterColours walk the string in the same way and both ask IsTag what
 * to skip, so the nth colour belongs to the nth stripped character. A change to one walk has to be
 * made in the other, or colours slide onto the wrong characters.
 */
#include "RichText.h"

#include <cctype>

namespace engine::rich_text {

namespace {

// Writes `out` only after every digit has been read, so a failed parse leaves the caller's colour
// alone. "FF8000" gives the pairs 255, 128 and 0, hence 1, 0.502 and 0, and alpha keeps its
// initial 1.
bool ParseHex(const std::u32string& hex, Color& out) {
  if (hex.size() != 6 && hex.size() != 8) return false;
  float channels[4] = {1, 1, 1, 1};
  for (std::size_t i = 0; i < hex.size(); i += 2) {
    int value = 0;
    for (std::size_t k = i; k < i + 2; ++k) {
      char32_t c = hex[k];
      int digit = c >= U'0' && c <= U'9'   ? static_cast<int>(c - U'0')
                  : c >= U'a' && c <= U'f' ? static_cast<int>(c - U'a') + 10
                  : c >= U'A' && c <= U'F' ? static_cast<int>(c - U'A') + 10
                                           : -1;
      if (digit < 0) return false;
      value = value * 16 + digit;
    }
    channels[i / 2] = static_cast<float>(value) / 255.0f;
  }
  out = {channels[0], channels[1], channels[2], channels[3]};
  return true;
}

bool ParseColour(std::u32string value, Color& out) {
  // A lone quote is cut to an empty value, which matches no name below.
  if (!value.empty() && (value.front() == U'"' || value.front() == U'\''))
    value = value.substr(1, value.size() >= 2 ? value.size() - 2 : 0);
  if (!value.empty() && value.front() == U'#') return ParseHex(value.substr(1), out);
  struct Named {
    const char32_t* name;
    Color colour;
  };
  static const Named kNames[] = {
      {U"black", {0, 0, 0, 1}},        {U"white", {1, 1, 1, 1}},         {U"red", {1, 0, 0, 1}},
      {U"green", {0, 0.5f, 0, 1}},     {U"blue", {0, 0, 1, 1}},          {U"yellow", {1, 0.92f, 0.016f, 1}},
      {U"orange", {1, 0.65f, 0, 1}},   {U"grey", {0.5f, 0.5f, 0.5f, 1}}, {U"gray", {0.5f, 0.5f, 0.5f, 1}},
      {U"purple", {0.5f, 0, 0.5f, 1}}, {U"cyan", {0, 1, 1, 1}},          {U"magenta", {1, 0, 1, 1}}};
  for (auto& n : kNames)
    if (value == n.name) {
      out = n.colour;
      return true;
    }
  return false;
}

}  // namespace

bool IsTag(const std::u32string& s, std::size_t at, std::size_t& end) {
  static const char32_t* kNames[] = {U"color", U"b", U"i", U"size", U"material", U"quad"};
  if (s[at] != U'<') return false;
  std::size_t close = s.find(U'>', at);
  if (close == std::u32string::npos) return false;
  std::u32string body = s.substr(at + 1, close - at - 1);
  if (!body.empty() && body[0] == U'/') body.erase(0, 1);
  // Without a '=' find gives npos and substr takes the whole body, so "color=red" and "/color"
  // both come out as "color".
  std::u32string name = body.substr(0, body.find(U'='));
  for (const char32_t* k : kNames)
    if (name == k) {
      end = close + 1;
      return true;
    }
  return false;
}

std::u32string StripTags(const std::u32string& s) {
  std::u32string out;
  for (std::size_t i = 0; i < s.size();) {
    std::size_t end;
    if (IsTag(s, i, end)) {
      i = end;
    } else {
      out.push_back(s[i++]);
    }
  }
  return out;
}

void CharacterColours(const std::u32string& s, Color base, std::vector<Color>& out) {
  out.clear();
  std::vector<Color> open;  // the colour tags in force, innermost last
  for (std::size_t i = 0; i < s.size();) {
    std::size_t end;
    if (IsTag(s, i, end)) {
      static const std::u32string kOpen = U"<color=", kClose = U"</color>";
      if (s.compare(i, kOpen.size(), kOpen) == 0) {
        Color c = open.empty() ? base : open.back();
        // `end - 1` is the index of the '>'. For "<color=red>" at 0, `end` is 11 and the length is
        // 11 - 1 - 0 - 7 = 3.
        ParseColour(s.substr(i + kOpen.size(), end - 1 - i - kOpen.size()), c);
        c.a *= base.a;
        open.push_back(c);
      } else if (s.compare(i, kClose.size(), kClose) == 0 && !open.empty()) {
        open.pop_back();
      }
      i = end;
    } else {
      out.push_back(open.empty() ? base : open.back());
      ++i;
    }
  }
}

}  // namespace engine::rich_text
