#pragma once
// Running the engine's frames until a server call has come back.
#include <chrono>
#include <functional>
#include <thread>

#include "engine/Engine.h"

namespace services_testing {

// Frames of 1/60 s, with the real time they take, until `done` or `seconds` of real time.
inline bool PumpUntil(engine::Engine& engine, const std::function<bool()>& done, double seconds = 10) {
  auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  while (!done()) {
    if (std::chrono::steady_clock::now() > end) return false;
    engine.Step(1.0 / 60.0);
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  return true;
}

}  // namespace services_testing
