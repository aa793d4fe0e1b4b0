#pragma once
// The main-thread queue: any thread posts, the frame drains it first thing.
#include <functional>
#include <mutex>
#include <vector>

namespace engine {

class MainThreadQueue {
 public:
  void Post(std::function<void()> fn);
  // Runs everything posted before the call; work posted meanwhile waits for the next drain.
  void Drain();

 private:
  mutable std::mutex mutex_;
  std::vector<std::function<void()>> queue_;
};

// Facade over the running engine's queue. Safe from any thread while the engine lives.
class MainThread {
 public:
  static void Post(std::function<void()> fn);
};

}  // namespace engine
