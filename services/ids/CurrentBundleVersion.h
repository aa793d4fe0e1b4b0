#pragma once
// The app's version, as text and as a number ("1.10.2" -> 1102).
#include <string>

class CurrentBundleVersion {
 public:
  static std::string version();
  static int bunldeVersionCode();
  // The number of a version text: the dots removed, the rest read as a decimal integer; 0
  // when that is not a plain decimal number that fits.
  static int CodeOf(const std::string& version);
};
