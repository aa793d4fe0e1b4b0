#pragma once
// What LoadWithAwaiter hands out: completed with the resource once it has loaded.
//   IResource* r = co_await *ResourceManager::instance.LoadWithAwaiter(path);
#include <coroutine>
#include <vector>

#include "engine/Object.h"
#include "engine/Routine.h"
#include "framework/resource/Awaiter.h"
#include "framework/resource/IResource.h"

namespace ResourceFramework {

class ResourceAwaiter final : public engine::Object,
                              public engine::YieldInstruction,
                              public IAwaiterOf<IResource*>,
                              public ICriticalAwaiter,
                              public IAwaitable<ResourceAwaiter> {
 public:
  bool IsCompleted() const override { return completed_; }
  IResource* GetResult() const override { return result_.Get(); }
  void OnCompleted(engine::Action continuation) override;
  void UnsafeOnCompleted(engine::Action continuation) override { OnCompleted(std::move(continuation)); }
  ResourceAwaiter& GetAwaiter() override { return *this; }
  // Sets the result and runs the registered continuations once.
  void Complete(IResource* result);

  // Engine routines wait on it.
  bool KeepWaiting() const override { return !completed_; }

  // C++ coroutines await it.
  bool await_ready() const noexcept { return completed_; }
  void await_suspend(std::coroutine_handle<> handle);
  IResource* await_resume() const { return GetResult(); }

 private:
  bool completed_ = false;
  engine::Handle<IResource> result_;
  std::vector<engine::Action> continuation_;
};

}  // namespace ResourceFramework
