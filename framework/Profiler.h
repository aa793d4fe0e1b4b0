#pragma once
// A hand-placed hierarchical stopwatch: a tree of named timers, each counting its runs and
// their total time, printed as an indented report.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace ResourceFramework {

class Profiler {
 public:
  explicit Profiler(std::string name, int depth = 0);
  static std::unique_ptr<Profiler> Create(std::string name) { return std::make_unique<Profiler>(std::move(name)); }

  // The child is owned by this timer and lives as long as it.
  Profiler& CreateChild(std::string name);
  void Start();
  void Stop();  // throws when not running
  void Reset();
  void Restart();
  std::string ToString() const;

  int count() const { return count_; }
  std::int64_t elapsedTicks() const { return elapsed_; }  // ticks of 100 ns
  bool running() const { return startTick_ != -1; }

 private:
  static std::int64_t NowTicks();
  void AppendLine(std::string& out) const;

  std::vector<std::unique_ptr<Profiler>> children_;
  std::string name_;
  int depth_ = 0;
  std::int64_t startTick_ = -1;
  std::int64_t elapsed_ = 0;
  int count_ = 0;
};

}  // namespace ResourceFramework
