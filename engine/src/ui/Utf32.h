#pragma once
// UTF-8 text to code points and back, for the text layout and its glyphs. Bytes that are no
// UTF-8 read as U+FFFD.
#include <string>

namespace engine::utf32 {

// Appends `s`'s code points to `out`.
void Append(const std::string& s, std::u32string& out);
std::u32string FromUtf8(const std::string& s);
std::string ToUtf8(const std::u32string& s);

}  // namespace engine::utf32
