#pragma once
// Clocks of the running engine. Game time follows the time scale and caps a frame's delta
// at maximumDeltaTime; real time counts from start-up and ignores scale and focus.
#include <cstdint>

namespace engine {

class Time {
 public:
  static float deltaTime();
  static float unscaledDeltaTime();
  static float time();                  // game time since start-up
  static float unscaledTime();          // sum of capped unscaled deltas
  static double realtimeSinceStartup();
  static float timeScale();
  static void SetTimeScale(float scale);
  static std::int64_t frameCount();
  static float fixedDeltaTime();        // 0.02
  static float maximumDeltaTime();      // 1/3
  static int targetFrameRate();
  static void SetTargetFrameRate(int fps);
  static bool inFixedTimeStep();
};

}  // namespace engine
