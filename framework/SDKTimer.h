#pragma once
// The service layer's timer: intervals and time-outs on real time, ticked once a frame by a
// hidden object, paused while the app is unfocused with every deadline moved by the pause.
// Task records are pooled so that a steady ticker allocates nothing.
#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <typeindex>
#include <vector>

#include "engine/Delegate.h"
#include "engine/Engine.h"

namespace KorvoSDK {

class SDKTimer : public engine::Component {
 public:
  class TimerTask {
   public:
    int tag = 0;
    float life = 0;
    double expirationTime = 0;
    std::int64_t count = 0;  // calls left; 0 or less: forever
    engine::Action func;

    std::unique_ptr<TimerTask> Clone() const;
    void Reset();    // deadline = now + life
    void Destory();  // back to the free pool

   private:
    friend class SDKTimer;
    double scheduledAt = 0;  // real time when scheduled
    std::uint64_t seenInTick = 0;
  };

  static int SetInterval(float interval, engine::Action func, bool immediately, std::int64_t count);
  static int SetTimeout(float delay, engine::Action func);
  static void CallerLate(engine::Action func);
  static void ClearTimer(int tag);
  static void ClearTimer(const engine::Action& func);
  // Clears the timers of every object of the owner's class (lambdas bound to such objects too).
  template <class T>
  static void ClearTimer(const T* owner) {
    if (owner) ClearTimersOfClass(typeid(*owner));
  }
  static void ClearTimers();
  static std::optional<TimerTask> GetTimer(int tag);
  static std::optional<TimerTask> GetTimer(const engine::Action& func);

  // Pool and list sizes, for tests and the benchmark.
  static std::size_t ActiveCount();
  static std::size_t PooledCount();
  // Back to a fresh process: no tasks, no runner, tags from 1001 again. Tests only.
  static void ResetForTests();

  bool running = true;
  double pausedAt = 0;

  // One tick of the task walk (the runner calls it every frame).
  void Tick();
  void SetFocused(bool focused);

 protected:
  void Awake() override;
  void Update() override;
  void OnApplicationFocus(bool focused) override { SetFocused(focused); }

 private:
  struct State;
  static State& S();
  static TimerTask* Acquire();
  static void Recycle(std::size_t index);
  static void Recycle(TimerTask* task);
  static void ClearTimersOfClass(std::type_index type);
  static void EnsureRunner();
  static void RemoveLate(const engine::Action& func);
};

}  // namespace KorvoSDK
