/*
 * Holds continuations until a resource is ready and runs them in the order they were registered;
 * one registered after that runs at once, inside OnCompleted.
 */
#include "framework/resource/ResourceAwaiter.h"

namespace ResourceFramework {

void ResourceAwaiter::OnCompleted(engine::Action continuation) {
  if (completed_) {
    continuation();
    return;
  }
  continuation_.push_back(std::move(continuation));
}

void ResourceAwaiter::Complete(IResource* result) {
  completed_ = true;
  result_ = engine::Handle<IResource>(result);
  // The flag and result are already set and the list is moved out, so a continuation may register
  // another, which runs immediately without disturbing this loop.
  auto pending = std::move(continuation_);
  continuation_.clear();
  for (auto& c : pending) c();
}

void ResourceAwaiter::await_suspend(std::coroutine_handle<> handle) {
  OnCompleted(engine::Action::Lambda<ResourceAwaiter>(nullptr, [handle] { handle.resume(); }));
}

}  // namespace ResourceFramework
