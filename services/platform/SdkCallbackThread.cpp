/*
 * Runs queued work on one worker thread against a clock that moves only when the main thread
 * publishes it. Once a frame the clock system calls the frame function of each live instance,
 * which publishes the time and then runs the owner's step. Post puts work in a queue ordered by
 * due time, and Run sleeps until the earliest item has fallen due.
 */
#include "services/platform/SdkCallbackThread.h"

#include <algorithm>
#include <atomic>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Time.h"

namespace {
std::atomic<bool> g_settleEachFrame{false};
}

// Tells every live SDK thread of the engine the time, once a frame.
class SdkCallbackThread::ClockSystem : public engine::EngineSystem {
 public:
  void Add(std::weak_ptr<std::function<void()>> frame) { frames_.push_back(std::move(frame)); }
  void OnPostUpdate() override {
    frames_.erase(std::remove_if(frames_.begin(), frames_.end(), [](auto& f) { return f.expired(); }), frames_.end());
    // By index, without a copy: a steady frame allocates nothing, and a step that starts
    // another SDK only appends.
    for (std::size_t i = 0; i < frames_.size(); ++i)
      if (auto frame = frames_[i].lock()) (*frame)();
  }

 private:
  std::vector<std::weak_ptr<std::function<void()>>> frames_;
};

SdkCallbackThread::SdkCallbackThread(std::string name) : name_(std::move(name)) {
  if (auto* engine = engine::Engine::Current()) now_ = engine->realtimeSinceStartup();
  frame_ = std::make_shared<std::function<void()>>([this] {
    const double now = engine::Time::realtimeSinceStartup();
    Publish(now);
    if (frameStep_) frameStep_(now);
    if (g_settleEachFrame) WaitUntilIdle();
  });
  if (auto* engine = engine::Engine::Current()) engine->System<ClockSystem>().Add(frame_);
  worker_ = std::thread([this] { Run(); });
}

SdkCallbackThread::~SdkCallbackThread() {
  // The clock system holds this function weakly, so dropping it here ends the frame calls.
  frame_.reset();
  {
    std::lock_guard lock(mutex_);
    stop_ = true;
  }
  wake_.notify_all();
  worker_.join();
}

void SdkCallbackThread::SetSettleEachFrameForTests(bool settle) { g_settleEachFrame = settle; }

void SdkCallbackThread::SetFrameStep(std::function<void(double)> step) { frameStep_ = std::move(step); }

void SdkCallbackThread::Post(double delay, std::function<void()> work) {
  {
    std::lock_guard lock(mutex_);
    // With the clock at 10, a delay of 2 falls due at 12, and a negative delay counts as 0. The
    // serial makes items with equal due times run in posting order.
    queue_.push(Item{now_ + std::max(delay, 0.0), ++serial_, std::move(work)});
  }
  wake_.notify_all();
}

double SdkCallbackThread::Now() const {
  std::lock_guard lock(mutex_);
  return now_;
}

void SdkCallbackThread::Publish(double now) {
  bool due;
  {
    std::lock_guard lock(mutex_);
    // The clock never runs backwards, so an item that has fallen due stays due.
    now_ = std::max(now_, now);
    due = DueLocked();
  }
  // The worker sleeps until something falls due; most frames nothing does.
  if (due) wake_.notify_all();
}

bool SdkCallbackThread::DueLocked() const { return !queue_.empty() && queue_.top().due <= now_; }

void SdkCallbackThread::WaitUntilIdle() {
  std::unique_lock lock(mutex_);
  idle_.wait(lock, [this] { return stop_ || (!running_ && !DueLocked()); });
}

void SdkCallbackThread::Run() {
  std::unique_lock lock(mutex_);
  for (;;) {
    wake_.wait(lock, [this] { return stop_ || DueLocked(); });
    if (stop_) break;
    Item item = queue_.top();
    queue_.pop();
    // Set under the same lock as the pop, so WaitUntilIdle cannot see an empty queue while the
    // item has yet to run.
    running_ = true;
    lock.unlock();
    try {
      // The mutex is released here, so the work may itself call Post or Now. An exception let out
      // of the thread would end the process.
      item.work();
    } catch (const std::exception& e) {
      engine::Log::Exception(name_ + " callback: " + e.what());
    } catch (...) {
      engine::Log::Exception(name_ + " callback: unknown exception");
    }
    lock.lock();
    running_ = false;
    idle_.notify_all();
  }
  running_ = false;
  idle_.notify_all();
}
