/*
 * Takes the version text from the engine and packs its digits into one integer.
 */
#include "services/ids/CurrentBundleVersion.h"

#include <charconv>

#include "engine/Application.h"

std::string CurrentBundleVersion::version() { return engine::Application::version(); }

int CurrentBundleVersion::bunldeVersionCode() { return CodeOf(version()); }

int CurrentBundleVersion::CodeOf(const std::string& version) {
  std::string digits;
  for (char c : version) {
    if (c == '.') continue;
    if (c < '0' || c > '9') return 0;
    digits += c;
  }
  int code = 0;
  auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), code);
  if (digits.empty() || error != std::errc() || end != digits.data() + digits.size()) return 0;
  return code;
}
