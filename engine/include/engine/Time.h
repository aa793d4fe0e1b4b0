#pragma once
// Clocks of the running engine. Game time follows the time scale and caps a frame's delta
// at maximumDeltaTime; real time counts from start-up and ignores scale and focus.
#include <cstdint>

namespace engine {

class Time {
 public:
  static float deltaTime();
  static float unscaledDeltaTime();
  static float time();  // game time since start-up
  static double realtimeSinceStartup();
  static std::int64_t frameCount();
  static int targetFrameRate();
  static void SetTargetFrameRate(int fps);
};

}  // namespace engine
