/*
 * Turns the different wait requests into one RoutineWait record and drives coroutine frames by it.
 * Start resumes a routine at once, Tick resumes those whose wait is over, and Compact removes
 * stopped entries and destroys their frames. A frame released from its Routine belongs to an entry
 * from then on. A routine may start another, so resumes can nest; depth_ counts the nesting and
 * puts compaction off until it is back at zero.
 */
#include "engine/Routine.h"

#include <exception>

#include "RoutineRunner.h"
#include "engine/Engine.h"
#include "engine/Log.h"

namespace engine {

namespace detail {
RoutineWait MakeWait(WaitForSeconds w) {
  RoutineWait r;
  r.kind = RoutineWait::Kind::GameTime;
  // The wait is stored as an absolute time: 0.5 seconds asked for at time 10 gives 10.5, which
  // Ready compares with the clock.
  r.deadline = Engine::Get().time() + static_cast<double>(w.seconds);
  return r;
}
RoutineWait MakeWait(WaitForSecondsRealtime w) {
  RoutineWait r;
  r.kind = RoutineWait::Kind::RealTime;
  r.deadline = Engine::Get().realtimeSinceStartup() + static_cast<double>(w.seconds);
  return r;
}
RoutineWait MakeWait(WaitFrames w) {
  RoutineWait r;
  r.kind = RoutineWait::Kind::Frames;
  // Counts below 1 are raised to 1, so a wait of 0 asked for in frame 100 still ends in frame 101.
  r.frame = Engine::Get().frameCount() + (w.frames < 1 ? 1 : w.frames);
  return r;
}
RoutineWait MakeWait(WaitUntil w) {
  RoutineWait r;
  r.kind = RoutineWait::Kind::Condition;
  r.ready = std::move(w.condition);
  return r;
}
RoutineWait MakeWait(WaitWhile w) {
  RoutineWait r;
  r.kind = RoutineWait::Kind::Condition;
  r.ready = [c = std::move(w.condition)] { return !c(); };
  return r;
}
RoutineWait MakeWait(const YieldInstruction& w) {
  RoutineWait r;
  r.kind = RoutineWait::Kind::Instruction;
  // Only the address is kept, so the instruction must outlive the wait. The shared_ptr overload
  // below stores ownership in keep instead.
  r.instruction = &w;
  return r;
}
RoutineWait MakeWait(std::shared_ptr<const YieldInstruction> w) {
  RoutineWait r;
  r.kind = RoutineWait::Kind::Instruction;
  r.instruction = w.get();
  r.keep = std::move(w);
  return r;
}
}  // namespace detail

Routine& Routine::operator=(Routine&& o) noexcept {
  if (this != &o) {
    if (handle_) handle_.destroy();
    handle_ = o.handle_;
    // Without this both objects would hold the same frame and destroy it twice.
    o.handle_ = {};
  }
  return *this;
}

Routine::~Routine() {
  if (handle_) handle_.destroy();
}

RoutineRunner::~RoutineRunner() { Clear(); }

void RoutineRunner::Clear() {
  for (auto& e : entries_)
    if (e.frame && !e.running) e.frame.destroy();
  entries_.clear();
}

RoutineHandle RoutineRunner::Start(Component* host, Routine routine) {
  auto frame = routine.Release();
  // An empty routine adds no entry and gives a default handle.
  if (!frame) return {};
  Entry e;
  e.frame = frame;
  e.host = Handle<Component>(host);
  e.id = nextId_++;
  entries_.push_back(std::move(e));
  // The handle carries the id, not an index, because entries move when the vector grows or is
  // compacted.
  RoutineHandle handle{entries_.back().id};
  // Runs at once up to its first wait.
  Resume(entries_.size() - 1);
  if (depth_ == 0) Compact();
  return handle;
}

void RoutineRunner::Stop(RoutineHandle handle) {
  // Stopping only marks the entry, so a routine can stop itself while it runs; an unknown id
  // changes nothing.
  for (auto& e : entries_)
    if (e.id == handle.id) e.stopped = true;
  if (depth_ == 0) Compact();
}

bool RoutineRunner::Ready(const Entry& e) const {
  const auto& w = e.frame.promise().wait;
  Engine& engine = Engine::Get();
  switch (w.kind) {
    case detail::RoutineWait::Kind::Frames: return engine.frameCount() >= w.frame;
    case detail::RoutineWait::Kind::GameTime: return engine.time() >= w.deadline;
    case detail::RoutineWait::Kind::RealTime: return engine.realtimeSinceStartup() >= w.deadline;
    // An empty condition counts as ready, as does a null instruction below, so neither can block
    // its routine for good.
    case detail::RoutineWait::Kind::Condition: return !w.ready || w.ready();
    case detail::RoutineWait::Kind::Instruction: return !w.instruction || !w.instruction->KeepWaiting();
  }
  return true;
}

bool RoutineRunner::Resume(std::size_t index) {
  Entry* e = &entries_[index];
  Component* host = e->host.Get();
  // Checked here as well as in Tick, because Start comes straight to this method.
  if (e->stopped || !host || !host->gameObject() || !host->gameObject()->activeInHierarchy()) {
    e->stopped = true;
    return false;
  }
  // Frame and id are copied because resuming can grow the vector and leave the entry pointer
  // dangling.
  auto frame = e->frame;
  std::uint64_t id = e->id;
  e->running = true;
  ++depth_;
  frame.resume();
  --depth_;
  // The routine may have started others: the vector may have moved.
  for (auto& x : entries_)
    if (x.id == id) e = &x;
  e->running = false;
  // An exception kept in the promise is logged and ends only this routine; the others go on in the
  // same tick.
  if (auto error = frame.promise().error) {
    frame.promise().error = nullptr;
    try {
      std::rethrow_exception(error);
    } catch (const std::exception& ex) {
      Log::Exception(std::string("Routine: ") + ex.what());
    } catch (...) {
      Log::Exception("Routine: unknown exception");
    }
    e->stopped = true;
  }
  if (frame.done()) e->stopped = true;
  return !e->stopped;
}

void RoutineRunner::Tick() {
  std::size_t count = entries_.size();  // routines started during the tick wait for the next
  // The second bound is needed because a resumed routine may shrink the list.
  for (std::size_t i = 0; i < count && i < entries_.size(); ++i) {
    Entry& e = entries_[i];
    if (e.stopped || e.running) continue;
    Component* host = e.host.Get();
    if (!host || !host->gameObject() || !host->gameObject()->activeInHierarchy()) {
      e.stopped = true;
      continue;
    }
    if (Ready(e)) Resume(i);
  }
  Compact();
}

void RoutineRunner::Compact() {
  if (depth_ > 0) return;
  std::vector<std::coroutine_handle<Routine::promise_type>> dead;
  std::erase_if(entries_, [&dead](const Entry& e) {
    // An entry stopped while its frame still runs stays for a later pass.
    if (!e.stopped || e.running) return false;
    if (e.frame) dead.push_back(e.frame);
    return true;
  });
  // Destroying a frame runs its locals' destructors, which may touch the runner again.
  for (auto frame : dead) frame.destroy();
}

}  // namespace engine
