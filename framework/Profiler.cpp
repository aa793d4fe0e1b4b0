/*
 * Times named sections and prints them as a tree. Start notes a tick, Stop adds the span to the
 * total, and ToString walks the timers.
 */
#include "framework/Profiler.h"

#include <chrono>
#include <cstdio>
#include <stdexcept>

namespace ResourceFramework {

Profiler::Profiler(std::string name, int depth) : name_(std::move(name)), depth_(depth) {}

std::int64_t Profiler::NowTicks() {
  using namespace std::chrono;
  // Ticks count from the first call, so they are never negative and -1 can mean "not running".
  static const auto origin = steady_clock::now();
  return duration_cast<nanoseconds>(steady_clock::now() - origin).count() / 100;
}

Profiler& Profiler::CreateChild(std::string name) {
  // Each child is allocated on its own, so returned references survive growth of the vector.
  children_.push_back(std::make_unique<Profiler>(std::move(name), depth_ + 1));
  return *children_.back();
}

void Profiler::Start() { startTick_ = NowTicks(); }

void Profiler::Stop() {
  if (startTick_ == -1) throw std::logic_error("Profiler Stop error, repeat stop, name: " + name_);
  count_ += 1;
  elapsed_ += NowTicks() - startTick_;
  startTick_ = -1;
}

void Profiler::Reset() {
  count_ = 0;
  elapsed_ = 0;
  startTick_ = -1;
  for (auto& child : children_) child->Reset();
}

void Profiler::Restart() {
  Reset();
  Start();
}

void Profiler::AppendLine(std::string& out) const {
  out += '\n';
  // At depth 2 this gives "|  |--".
  for (int level = 1; level <= depth_; ++level) out += level == depth_ ? "|--" : "|  ";
  out += name_;
  if (count_ > 0) {
    char buffer[160];
    float ticks = static_cast<float>(elapsed_);
    // 25,000,000 ticks print as 2500.00, 2.50 and 0.0417.
    std::snprintf(buffer, sizeof buffer, " [Count: %d, Time: %.2f毫秒    %.2f秒    %.4f分]", count_, ticks / 10000.0f,
                  ticks / 10000000.0f, ticks / 600000000.0f);
    out += buffer;
  }
}

std::string Profiler::ToString() const {
  // Depth first, children in creation order right after their parent.
  std::string out;
  std::vector<const Profiler*> stack{this};
  while (!stack.empty()) {
    const Profiler* p = stack.back();
    stack.pop_back();
    p->AppendLine(out);
    // Pushed in reverse so that the first child is popped first.
    for (auto it = p->children_.rbegin(); it != p->children_.rend(); ++it) stack.push_back(it->get());
  }
  return out;
}

}  // namespace ResourceFramework
