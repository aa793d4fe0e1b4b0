#pragma once
// Rich-text tags as texts read them: which spans are tags (they take no room) and the
// colour each shown character gets from the colour tags around it.
#include <string>
#include <vector>

#include "engine/Math.h"

namespace engine::rich_text {

// Whether a tag starts at `at` (colour, bold, italic, size, material, quad, or their
// closing forms); `end` is then just past its '>'.
bool IsTag(const std::u32string& s, std::size_t at, std::size_t& end);
std::u32string StripTags(const std::u32string& s);
// One colour per character of the stripped text: `base`, or the innermost open colour tag's
// ("#RRGGBB", "#RRGGBBAA" or a plain colour name), its alpha times base's.
void CharacterColours(const std::u32string& s, Color base, std::vector<Color>& out);

}  // namespace engine::rich_text
