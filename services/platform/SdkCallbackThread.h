#pragma once
// The thread an outside SDK stand-in answers on, as a real SDK calls back on its own
// threads. Work is queued for a time on the SDK's clock, which is the engine's real time as
// the main thread last published it (once a frame), so delays follow the manual clock in
// tests and the real one in the game; due work runs on the worker thread in time order.
//
// The owner's per-frame step (`SetFrameStep`) runs on the main thread right after the
// publish. Destroying the thread drops what is still queued and joins it.
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <queue>
#include <string>
#include <thread>
#include <vector>

class SdkCallbackThread {
 public:
  explicit SdkCallbackThread(std::string name);
  ~SdkCallbackThread();
  SdkCallbackThread(const SdkCallbackThread&) = delete;
  SdkCallbackThread& operator=(const SdkCallbackThread&) = delete;

  // Runs `work` on the worker `delay` seconds of the SDK's clock from now. Any thread.
  void Post(double delay, std::function<void()> work);
  // The SDK's clock: real time at the last publish. Any thread.
  double Now() const;
  // Main thread: runs once a frame, after the clock moved.
  void SetFrameStep(std::function<void(double now)> step);

  // Main thread: until every due item ran (the engine's frame does not wait on its own).
  void WaitUntilIdle();
  // While set, every frame waits for the worker to finish what fell due, so tests see each
  // answer on the frame after it fell due. Tests only.
  static void SetSettleEachFrameForTests(bool settle);

 private:
  struct Item {
    double due;
    std::uint64_t serial;
    std::function<void()> work;
    bool operator>(const Item& o) const { return due != o.due ? due > o.due : serial > o.serial; }
  };
  class ClockSystem;
  void Publish(double now);
  void Run();
  bool DueLocked() const;

  std::string name_;
  mutable std::mutex mutex_;
  std::condition_variable wake_, idle_;
  std::priority_queue<Item, std::vector<Item>, std::greater<Item>> queue_;
  std::uint64_t serial_ = 0;
  double now_ = 0;
  bool running_ = false;  // the worker is inside an item
  bool stop_ = false;
  std::shared_ptr<std::function<void()>> frame_;  // what the engine's clock system calls
  std::function<void(double)> frameStep_;
  std::thread worker_;
};
