#pragma once
// Routines: functions that wait across frames (C++20 coroutines), hosted by a component.
//
//   Routine Blink(Image* img) { for (int i = 0; i < 3; ++i) { ...; co_await WaitForSeconds{0.5f}; } }
//   StartRoutine(Blink(image));
//
// A routine runs synchronously up to its first wait inside StartRoutine, then resumes in the
// routine phase of the frame (after Update) once its wait is over. It is dropped, without
// being resumed again, when its host component is destroyed or the host object deactivates.
// Write routines as member or free functions taking arguments by value: a lambda coroutine's
// captures die with the lambda.
#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>

namespace engine {

// A custom wait: the routine waits while KeepWaiting answers true (checked once a frame).
class YieldInstruction {
 public:
  virtual ~YieldInstruction() = default;
  virtual bool KeepWaiting() const = 0;
};

// Waits are built with either brace or parenthesis syntax (hence the constructors).
struct WaitForSeconds {  // game time (scaled)
  explicit WaitForSeconds(float s) : seconds(s) {}
  float seconds;
};
struct WaitForSecondsRealtime {  // real time
  explicit WaitForSecondsRealtime(float s) : seconds(s) {}
  float seconds;
};
struct WaitFrames {  // 1: the next frame
  explicit WaitFrames(int n = 1) : frames(n) {}
  int frames;
};
struct WaitUntil {
  explicit WaitUntil(std::function<bool()> c) : condition(std::move(c)) {}
  std::function<bool()> condition;
};
struct WaitWhile {
  explicit WaitWhile(std::function<bool()> c) : condition(std::move(c)) {}
  std::function<bool()> condition;
};

namespace detail {
struct RoutineWait {
  enum class Kind { Frames, GameTime, RealTime, Condition, Instruction } kind = Kind::Frames;
  std::int64_t frame = 0;  // resume at or after this frame count
  double deadline = 0;     // resume at or after this time
  std::function<bool()> ready;
  const YieldInstruction* instruction = nullptr;
  std::shared_ptr<const YieldInstruction> keep;
};
RoutineWait MakeWait(WaitForSeconds w);
RoutineWait MakeWait(WaitForSecondsRealtime w);
RoutineWait MakeWait(WaitFrames w);
RoutineWait MakeWait(WaitUntil w);
RoutineWait MakeWait(WaitWhile w);
RoutineWait MakeWait(const YieldInstruction& w);
RoutineWait MakeWait(std::shared_ptr<const YieldInstruction> w);
}  // namespace detail

class Routine {
 public:
  struct promise_type {
    detail::RoutineWait wait;
    std::exception_ptr error;

    Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { error = std::current_exception(); }

    struct Awaiter {
      promise_type* promise;
      detail::RoutineWait wait;
      bool await_ready() const noexcept { return false; }
      void await_suspend(std::coroutine_handle<>) noexcept { promise->wait = std::move(wait); }
      void await_resume() const noexcept {}
    };
    template <class W>
    Awaiter await_transform(W&& w) {
      return Awaiter{this, detail::MakeWait(std::forward<W>(w))};
    }
  };

  Routine(Routine&& o) noexcept : handle_(o.handle_) { o.handle_ = {}; }
  Routine& operator=(Routine&& o) noexcept;
  Routine(const Routine&) = delete;
  ~Routine();

  // Hands the coroutine over to whoever runs it.
  std::coroutine_handle<promise_type> Release() {
    auto h = handle_;
    handle_ = {};
    return h;
  }

 private:
  explicit Routine(std::coroutine_handle<promise_type> h) : handle_(h) {}
  std::coroutine_handle<promise_type> handle_;
};

struct RoutineHandle {
  std::uint64_t id = 0;
  explicit operator bool() const { return id != 0; }
  bool operator==(const RoutineHandle&) const = default;
};

}  // namespace engine
