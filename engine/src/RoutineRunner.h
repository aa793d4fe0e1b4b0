#pragma once
// Runs the routines of all components: resumes each once its wait is over, drops those
// whose host died or deactivated. Frames are destroyed only while suspended.
#include <vector>

#include "engine/Component.h"
#include "engine/Routine.h"

namespace engine {

class RoutineRunner {
 public:
  ~RoutineRunner();
  RoutineHandle Start(Component* host, Routine routine);
  void Stop(RoutineHandle handle);
  // The routine phase of a frame.
  void Tick();
  std::size_t Count() const { return entries_.size(); }
  void Clear();

 private:
  struct Entry {
    std::coroutine_handle<Routine::promise_type> frame;
    Handle<Component> host;
    std::uint64_t id = 0;
    bool stopped = false;
    bool running = false;
  };
  bool Ready(const Entry& e) const;
  // Resumes once; answers false when the routine ended (finished, threw or stopped).
  bool Resume(std::size_t index);
  void Compact();

  std::vector<Entry> entries_;
  std::uint64_t nextId_ = 1;
  int depth_ = 0;  // > 0 while resuming; compaction waits for the outermost
};

}  // namespace engine
