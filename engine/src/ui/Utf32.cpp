/*
 * Converts text between UTF-8 and UTF-32, using ICU's macros for characters outside ASCII.
 * FromUtf8 is Append onto an empty string.
 */
#include "ui/Utf32.h"

#include <unicode/utf8.h>

namespace engine::utf32 {

// Runs of ASCII widen in one go; only the other characters decode one by one.
void Append(const std::string& s, std::u32string& out) {
  // The byte count is an upper bound, as each code point takes at least one byte.
  out.reserve(out.size() + s.size());
  const auto* bytes = reinterpret_cast<const unsigned char*>(s.data());
  int32_t i = 0, n = static_cast<int32_t>(s.size());
  while (i < n) {
    int32_t run = i;
    while (run < n && bytes[run] < 0x80) ++run;
    out.append(bytes + i, bytes + run);
    i = run;
    if (i < n) {
      UChar32 c;
      // Moves i past the bytes it read and gives a negative c for an ill-formed sequence.
      U8_NEXT(s.data(), i, n, c);
      out.push_back(c < 0 ? U'\uFFFD' : static_cast<char32_t>(c));
    }
  }
}

std::u32string FromUtf8(const std::string& s) {
  std::u32string out;
  Append(s, out);
  return out;
}

std::string ToUtf8(const std::u32string& s) {
  std::string out;
  out.reserve(s.size());
  for (char32_t c : s) {
    char buf[4];
    int32_t len = 0;
    U8_APPEND_UNSAFE(buf, len, static_cast<UChar32>(c));
    out.append(buf, static_cast<std::size_t>(len));
  }
  return out;
}

}  // namespace engine::utf32
