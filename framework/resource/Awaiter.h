#pragma once
// The framework's awaiter shapes. An awaiter can be awaited from a C++ coroutine
// (co_await) and from an engine routine, which waits while it is not completed.
#include "engine/Delegate.h"

namespace ResourceFramework {

class IAwaiter {
 public:
  virtual ~IAwaiter() = default;
  virtual bool IsCompleted() const = 0;
  // Runs `continuation` once completed (at once when it already is).
  virtual void OnCompleted(engine::Action continuation) = 0;
};

template <class T>
class IAwaiterOf : public IAwaiter {
 public:
  virtual T GetResult() const = 0;
};

// The same registration without the execution-context capture; here the two are one.
class ICriticalAwaiter {
 public:
  virtual ~ICriticalAwaiter() = default;
  virtual void UnsafeOnCompleted(engine::Action continuation) = 0;
};

template <class A>
class IAwaitable {
 public:
  virtual ~IAwaitable() = default;
  virtual A& GetAwaiter() = 0;
};

}  // namespace ResourceFramework
