/*
 * Turns a drink id into its liquid colour by reading the table row and parsing its hex text.
 */
#include "game/making/DrinkColor.h"

#include <algorithm>
#include <charconv>
#include <string>

#include "config/GameTableManager.h"
#include "engine/Log.h"

std::optional<engine::Color> DrinkColor::ParseHex(std::string_view text) {
  if (!text.empty() && text.front() == '#') text.remove_prefix(1);
  if (text.size() != 6) return std::nullopt;
  unsigned value = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, 16);
  // Parsing stops without an error at the first bad character, so "12G456" would pass as 0x12 if
  // the end weren't checked too.
  if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
  // "FF8000" gives 1, about 0.502 and 0.
  auto channel = [value](int shift) { return static_cast<float>((value >> shift) & 0xFFu) / 255.0f; };
  return engine::Color{channel(16), channel(8), channel(0), 1};
}

std::optional<DrinkColor> DrinkColor::Of(int id) {
  const auto& table = GameTableManager::Instance().drinkColorConfig;
  auto row = table ? table->GetDrinkColorExcelItem(id) : nullptr;
  std::optional<engine::Color> rgb = row ? ParseHex(row->drinkcolor) : std::nullopt;
  if (!rgb) {
    engine::Log::Error("DrinkColor: no usable colour for drink " + std::to_string(id) + ".");
    return std::nullopt;
  }
  return DrinkColor{*rgb, static_cast<float>(row->transparency1) / 100.0f,
                    static_cast<float>(row->transparency2) / 100.0f};
}

// Ordering the ids makes the pouring order irrelevant: 3 with 12 and 12 with 3 both give 30012.
int DrinkColor::MixId(int first, int second) {
  if (first == second) return first;
  return std::min(first, second) * 10000 + std::max(first, second);
}
