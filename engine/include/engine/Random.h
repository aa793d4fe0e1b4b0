#pragma once
// The engine's uniform random generator, shared by every caller on the main thread.
// Seedable so that tests can replay a draw.
#include <cstdint>

namespace engine {

class Random {
 public:
  // An integer in [minInclusive, maxExclusive); minInclusive when the range is empty.
  static int Range(int minInclusive, int maxExclusive);
  // A float in [minInclusive, maxInclusive].
  static float Range(float minInclusive, float maxInclusive);
  // A float in [0, 1].
  static float Value();
  static void InitState(std::uint32_t seed);
};

}  // namespace engine
