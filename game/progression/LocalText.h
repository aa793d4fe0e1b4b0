#pragma once
// Texts as the screens show them: a term of the localization sheet by key, and a term or
// pattern with its "{0}" filled in.
#include <string>

class LocalText {
 public:
  static std::string Get(int key);
  static std::string Get(const std::string& key);
  // Every "{0}" of `pattern` replaced by `value`.
  static std::string Format(std::string pattern, const std::string& value);
  static std::string Format(int key, const std::string& value) { return Format(Get(key), value); }
  static std::string Format(int key, int value) { return Format(Get(key), std::to_string(value)); }
};
