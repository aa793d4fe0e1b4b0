/*
 * Runs callbacks after a delay or at intervals, driven by one SDKTimer component that it creates
 * on demand. Scheduling takes a task from the pool into the active list, Tick walks that list each
 * update, and finished or cleared tasks go back to the pool. All of this lives in one static
 * State, shared by the static calls and the runner. Callbacks may schedule and clear timers while
 * the walk is going on.
 */
#include "framework/SDKTimer.h"

#include <algorithm>

#include "engine/Time.h"

namespace KorvoSDK {

struct SDKTimer::State {
  std::vector<std::unique_ptr<TimerTask>> m_activeTaskCls;
  std::deque<std::unique_ptr<TimerTask>> m_freeTaskCls;
  std::vector<engine::Action> lateChannel;
  int m_tagCount = 1000;
  bool m_inited = false;
  engine::Handle<SDKTimer> runner;
  std::uint64_t tickSerial = 0;
  // The task whose callback is running. Cleared from inside its own call, it is parked here
  // rather than pooled, so its callback is not destroyed (or reused) while it runs.
  TimerTask* executing = nullptr;
  std::unique_ptr<TimerTask> parked;
};

SDKTimer::State& SDKTimer::S() {
  static State state;
  return state;
}

namespace {
double Now() { return engine::Time::realtimeSinceStartup(); }
}  // namespace

// The copy is not in the active list, so calling Destory on it finds no match and changes nothing.
std::unique_ptr<SDKTimer::TimerTask> SDKTimer::TimerTask::Clone() const {
  auto copy = std::make_unique<TimerTask>();
  copy->tag = tag;
  copy->life = life;
  copy->expirationTime = expirationTime;
  copy->count = count;
  copy->func = func;
  return copy;
}

void SDKTimer::TimerTask::Reset() { expirationTime = Now() + life; }

void SDKTimer::TimerTask::Destory() { SDKTimer::Recycle(this); }

// A pooled task keeps its old field values, so the caller must set them anew. The pointer stays
// valid as the list grows, because the list holds owning pointers.
SDKTimer::TimerTask* SDKTimer::Acquire() {
  auto& s = S();
  std::unique_ptr<TimerTask> task;
  if (!s.m_freeTaskCls.empty()) {
    task = std::move(s.m_freeTaskCls.front());
    s.m_freeTaskCls.pop_front();
  } else {
    task = std::make_unique<TimerTask>();
  }
  s.m_activeTaskCls.push_back(std::move(task));
  return s.m_activeTaskCls.back().get();
}

void SDKTimer::Recycle(std::size_t index) {
  auto& s = S();
  auto task = std::move(s.m_activeTaskCls[index]);
  s.m_activeTaskCls.erase(s.m_activeTaskCls.begin() + static_cast<std::ptrdiff_t>(index));
  if (task.get() == s.executing) {
    s.parked = std::move(task);
    return;
  }
  task->func = {};  // the pool keeps no owner's callback alive
  s.m_freeTaskCls.push_back(std::move(task));
}

// Looks the task up by address and does nothing when it is not active, so a second call has no
// effect.
void SDKTimer::Recycle(TimerTask* task) {
  auto& list = S().m_activeTaskCls;
  for (std::size_t i = 0; i < list.size(); ++i)
    if (list[i].get() == task) return Recycle(i);
}

// Forgets a pending CallerLate mark, so that the same callback can be queued again.
void SDKTimer::RemoveLate(const engine::Action& func) {
  auto& late = S().lateChannel;
  std::erase_if(late, [&](const engine::Action& a) { return a == func; });
}

void SDKTimer::EnsureRunner() {
  auto& s = S();
  // A runner that died with its engine (tests build several) is made again.
  if (s.m_inited && s.runner) return;
  s.m_inited = true;
  auto* go = engine::GameObject::Create("SDKTimerNode");
  auto* runner = go->AddComponent<SDKTimer>();
  runner->running = true;
  s.runner = runner;
}

void SDKTimer::Awake() { gameObject()->DontDestroyOnLoad(); }

void SDKTimer::Update() {
  // Only the current runner drives the shared list; another instance would stay idle.
  if (S().runner.Get() == this) Tick();
}

// A count of zero or less repeats until cleared. With immediately set, the first call is made here
// and counted: 3 gives one call now and two from Tick.
int SDKTimer::SetInterval(float interval, engine::Action func, bool immediately, std::int64_t count) {
  auto& s = S();
  TimerTask* task = Acquire();
  task->life = interval;
  task->count = count;
  task->func = std::move(func);
  task->tag = ++s.m_tagCount;
  task->scheduledAt = Now();
  task->expirationTime = task->scheduledAt + interval;
  task->seenInTick = s.tickSerial;  // a task made during a walk waits for the next tick
  int tag = task->tag;
  EnsureRunner();
  if (immediately) {
    task->count -= 1;
    // Call a copy, since Recycle empties task->func and the callback may itself clear the task.
    // The tag was saved above for the same reason.
    engine::Action call = task->func;
    bool once = task->count == 0;
    if (once) Recycle(task);  // never scheduled
    call();
  }
  return tag;
}

int SDKTimer::SetTimeout(float delay, engine::Action func) { return SetInterval(delay, std::move(func), false, 1); }

void SDKTimer::CallerLate(engine::Action func) {
  auto& late = S().lateChannel;
  // A callback already waiting is not queued twice. Tick removes the mark just before the call, so
  // the callback may queue itself again.
  if (std::find(late.begin(), late.end(), func) != late.end()) return;
  late.push_back(func);
  SetTimeout(0, std::move(func));
}

void SDKTimer::Tick() {
  auto& s = S();
  if (!running || s.m_activeTaskCls.empty()) return;
  // Tasks made during this walk carry this serial and are skipped: one made in walk 7 first
  // qualifies in walk 8.
  std::uint64_t serial = ++s.tickSerial;
  double now = Now();
  auto& list = s.m_activeTaskCls;
  // Newest first. Callbacks may add and clear tasks: the index is clamped to the list, and
  // each task is looked at once per walk (tasks added during the walk carry an older mark
  // only if they existed before it).
  for (std::ptrdiff_t i = static_cast<std::ptrdiff_t>(list.size()) - 1; i >= 0; --i) {
    // If a callback at index 5 leaves only two tasks, i is 4 here, is set to 2, and the loop's
    // decrement brings it to 1.
    if (i >= static_cast<std::ptrdiff_t>(list.size())) {
      i = static_cast<std::ptrdiff_t>(list.size());
      continue;
    }
    TimerTask* task = list[static_cast<std::size_t>(i)].get();
    if (task->seenInTick >= serial) continue;
    task->seenInTick = serial;
    if (!task->func.Alive()) {  // its owner died: the timer goes with it
      RemoveLate(task->func);
      Recycle(static_cast<std::size_t>(i));
      continue;
    }
    if (now < task->expirationTime) continue;
    if (task->count == 1) {
      // On the last run the callback is moved out and the task recycled before the call, so the
      // callback can reuse that task without destroying itself.
      engine::Action call = std::move(task->func);
      RemoveLate(call);
      Recycle(static_cast<std::size_t>(i));
      call();
      continue;
    }
    // Counted from the present, so late runs are not made up: a 1 s timer due at 10.0 but run at
    // 10.3 is next due at 11.3.
    task->expirationTime = Now() + task->life;
    if (task->count > 0) task->count -= 1;
    s.executing = task;
    task->func();
    s.executing = nullptr;
    if (s.parked) {
      s.parked->func = {};
      s.m_freeTaskCls.push_back(std::move(s.parked));
    }
  }
}

void SDKTimer::SetFocused(bool focused) {
  // A repeated call with the same state must not overwrite pausedAt or shift the tasks twice.
  if (focused == running) return;
  running = focused;
  double now = Now();
  if (!focused) {
    pausedAt = now;
    return;
  }
  // A task scheduled during the pause was not paused for the part before it existed.
  for (auto& task : S().m_activeTaskCls) task->expirationTime += now - std::max(pausedAt, task->scheduledAt);
}

void SDKTimer::ClearTimer(int tag) {
  auto& list = S().m_activeTaskCls;
  for (std::size_t i = 0; i < list.size(); ++i)
    if (list[i]->tag == tag) {
      // Must come before Recycle, which may empty the func being compared.
      RemoveLate(list[i]->func);
      Recycle(i);
      return;
    }
}

void SDKTimer::ClearTimer(const engine::Action& func) {
  RemoveLate(func);
  auto& list = S().m_activeTaskCls;
  // Backwards, because each removal shifts the later entries down.
  for (std::size_t i = list.size(); i-- > 0;)
    if (list[i]->func == func) Recycle(i);
}

void SDKTimer::ClearTimersOfClass(std::type_index type) {
  auto& list = S().m_activeTaskCls;
  for (std::size_t i = list.size(); i-- > 0;) {
    const auto& owner = list[i]->func.Owner();
    // Callbacks without an owner are left running.
    if (owner.HasTarget() && owner.Type() == type) {
      RemoveLate(list[i]->func);
      Recycle(i);
    }
  }
}

void SDKTimer::ClearTimers() {
  auto& s = S();
  s.lateChannel.clear();
  while (!s.m_activeTaskCls.empty()) Recycle(s.m_activeTaskCls.size() - 1);
}

// Returns a copy, so changing it does not affect the running timer.
std::optional<SDKTimer::TimerTask> SDKTimer::GetTimer(int tag) {
  for (auto& task : S().m_activeTaskCls)
    if (task->tag == tag) return *task->Clone();
  return std::nullopt;
}

std::optional<SDKTimer::TimerTask> SDKTimer::GetTimer(const engine::Action& func) {
  for (auto& task : S().m_activeTaskCls)
    if (task->func == func) return *task->Clone();
  return std::nullopt;
}

std::size_t SDKTimer::ActiveCount() { return S().m_activeTaskCls.size(); }
std::size_t SDKTimer::PooledCount() { return S().m_freeTaskCls.size(); }

void SDKTimer::ResetForTests() {
  auto& s = S();
  s.m_activeTaskCls.clear();
  s.m_freeTaskCls.clear();
  s.lateChannel.clear();
  s.m_tagCount = 1000;
  // Makes the next SetInterval build a new runner.
  s.m_inited = false;
  if (auto* runner = s.runner.Get()) engine::Destroy(runner->gameObject());
  s.runner = nullptr;
}

}  // namespace KorvoSDK
