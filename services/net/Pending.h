#pragma once
// A result that arrives in a later frame: routines wait on it (co_await), other code
// registers a continuation. Main thread only.
#include <memory>
#include <utility>
#include <vector>

#include "engine/Delegate.h"
#include "engine/Engine.h"
#include "engine/Routine.h"

template <class T>
class Pending : public engine::YieldInstruction {
 public:
  bool IsCompleted() const { return completed_; }
  const T& GetResult() const { return result_; }
  bool KeepWaiting() const override { return !completed_; }

  // Runs at once when the result is already there.
  void OnCompleted(engine::Action continuation) {
    if (completed_) engine::Engine::Guard("pending result", [&] { continuation(); });
    else continuations_.push_back(std::move(continuation));
  }

  void Complete(T result) {
    if (completed_) return;
    result_ = std::move(result);
    completed_ = true;
    auto continuations = std::move(continuations_);
    continuations_.clear();
    for (auto& c : continuations) engine::Engine::Guard("pending result", [&] { c(); });
  }

 private:
  bool completed_ = false;
  T result_{};
  std::vector<engine::Action> continuations_;
};

template <class T>
using PendingPtr = std::shared_ptr<Pending<T>>;
