/*
 * Splits CSV text into rows of fields in a single pass over the characters, tracking whether it is
 * inside quotes. Commas and line breaks inside quotes belong to the field, and malformed quoting
 * throws with a line number.
 */
#include "engine/CsvRows.h"

namespace engine::csv {

std::vector<std::vector<std::string>> ParseRows(std::string_view text) {
  if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);
  std::vector<std::vector<std::string>> rows;
  std::vector<std::string> row;
  std::string field;
  bool quoted = false, afterQuote = false, rowHasData = false;
  std::size_t line = 1;
  auto endField = [&] {
    row.push_back(std::move(field));
    field.clear();
    afterQuote = false;
  };
  auto endRow = [&] {
    // Ending the row also ends its last field, so `row[0]` exists below. A line holding only "" is
    // kept as one empty field, because the opening quote set `rowHasData`.
    endField();
    // A blank line is no row.
    if (rowHasData || row.size() > 1 || !row[0].empty()) rows.push_back(std::move(row));
    row.clear();
    rowHasData = false;
  };
  for (std::size_t i = 0; i < text.size(); ++i) {
    char c = text[i];
    if (quoted) {
      if (c == '"') {
        // A doubled quote stands for one: "a""b" gives a"b.
        if (i + 1 < text.size() && text[i + 1] == '"') {
          field += '"';
          ++i;
        } else {
          quoted = false;
          afterQuote = true;
        }
      } else {
        if (c == '\n') ++line;
        field += c;
      }
      continue;
    }
    if (c == ',') {
      endField();
    } else if (c == '\n' || c == '\r') {
      if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
      endRow();
      ++line;
    } else if (afterQuote) {
      throw std::runtime_error("line " + std::to_string(line) + ": text after a closing quote");
    } else if (c == '"' && field.empty()) {
      quoted = true;
      rowHasData = true;
    } else {
      field += c;
    }
  }
  if (quoted) throw std::runtime_error("line " + std::to_string(line) + ": a quoted field is not closed");
  // Handles a last line without a line break. After "a," the field is empty but the row holds one
  // entry, so the second, empty field is still added.
  if (!field.empty() || !row.empty() || rowHasData) endRow();
  return rows;
}

}  // namespace engine::csv
