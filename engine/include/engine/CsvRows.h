#pragma once
// Rows of an RFC 4180 CSV text: quoted fields may hold commas, doubled quotes and line
// breaks; CRLF or LF ends a row; a UTF-8 byte order mark is skipped; a blank line is no
// row. The one reader of the project: localization terms and the table sheets.
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace engine::csv {

// Throws std::runtime_error (with the row number) on an unterminated quoted field or on
// text after a closing quote.
std::vector<std::vector<std::string>> ParseRows(std::string_view text);

}  // namespace engine::csv
