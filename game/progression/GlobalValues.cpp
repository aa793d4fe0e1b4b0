/*
 * Reads cells of the globals table as text and turns them into numbers or ranges. Number and Range
 * pass what Text finds through ParseWholeNumber, so a missing row, read as an empty string, fails
 * like a malformed cell.
 */
#include "game/progression/GlobalValues.h"

#include <algorithm>
#include <charconv>

#include "config/GameTableManager.h"
#include "engine/Random.h"

std::string GlobalValues::Text(const std::string& id, int param) {
  auto& tables = GameTableManager::Instance();
  if (!tables.globalsConfig) return "";
  auto row = tables.globalsConfig->GetGlobalsExcelItem(id);
  if (!row) return "";
  switch (param) {
    case 1: return row->param1;
    case 2: return row->param2;
    case 3: return row->param3;
    default: return "";
  }
}

std::optional<int> GlobalValues::Number(const std::string& id, int param) { return ParseWholeNumber(Text(id, param)); }

GlobalValues::Bounds GlobalValues::Range(const std::string& id, int param) {
  const std::string text = Text(id, param);
  // Splits at the first comma: "3,8" gives 3 and 8, while "3,8,9" leaves "8,9" as the upper part,
  // which fails and yields 0,0.
  const auto comma = text.find(',');
  if (comma == std::string::npos) return {};
  auto low = ParseWholeNumber(std::string_view(text).substr(0, comma));
  auto high = ParseWholeNumber(std::string_view(text).substr(comma + 1));
  if (!low || !high) return {};
  return {*low, *high};
}

int GlobalValues::Draw(Bounds bounds) {
  // Equal bounds end here too: 5,5 gives 5, and the 0,0 of a failed read gives 0.
  if (bounds.high <= bounds.low) return std::min(bounds.low, bounds.high);
  return engine::Random::Range(bounds.low, bounds.high);
}

std::optional<int> GlobalValues::ParseWholeNumber(std::string_view text) {
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  // from_chars accepts a minus sign but no plus.
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  if (text.empty()) return std::nullopt;
  int value = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // A value too large for int sets error; "12a" stops at the "a", before the end of the text.
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}
