#pragma once
// The tuning values of the `Globals` table as the screens read them. A missing row or a
// cell that is not what the reader expects gives the reader's default, never an error.
#include <optional>
#include <string>
#include <string_view>

class GlobalValues {
 public:
  // The cell's text, "" when the row is missing. `param` is 1, 2 or 3.
  static std::string Text(const std::string& id, int param);
  // The cell as a whole number; none when the row is missing or the text is not one.
  static std::optional<int> Number(const std::string& id, int param);
  // The cell as a whole number, 0 when it is not one.
  static int Int(const std::string& id, int param) { return Number(id, param).value_or(0); }

  struct Bounds {
    int low = 0;
    int high = 0;  // excluded
  };
  // Two whole numbers separated by ",": 0,0 when the cell does not hold them.
  static Bounds Range(const std::string& id, int param);
  // A random integer from low to below high; reversed bounds give the lower number.
  static int Draw(Bounds bounds);

  // A whole number, optionally signed, with nothing else around it but spaces.
  static std::optional<int> ParseWholeNumber(std::string_view text);
};
