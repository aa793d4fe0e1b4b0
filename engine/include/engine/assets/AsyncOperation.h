#pragma once
// Asynchronous bundle opens and asset loads. The engine carries them out between frames:
// a request made during a frame finishes at the start of a later frame (after
// AsyncLoadQueue::latencyFrames frames, 1 by default), or at once when its result is read,
// which forces it.
#include <cstdint>
#include <vector>

#include "engine/Engine.h"
#include "engine/Object.h"

namespace engine {

class AsyncOperation : public Object {
 public:
  ~AsyncOperation() override;
  bool isDone() const { return done_; }
  float progress() const { return done_ ? 1.0f : 0.0f; }

 protected:
  AsyncOperation();
  // Does the work once; called by the queue or by a forcing read.
  void Finish();
  virtual void Run() = 0;

 private:
  friend class AsyncLoadQueue;
  bool done_ = false;
  bool running_ = false;
};

class AsyncLoadQueue final : public EngineSystem {
 public:
  void SetLatencyFrames(int frames) { latencyFrames_ = frames < 1 ? 1 : frames; }
  int latencyFrames() const { return latencyFrames_; }
  std::size_t pending() const { return pending_.size(); }
  void OnInput() override;

 private:
  friend class AsyncOperation;
  void Add(AsyncOperation* op);
  struct Pending {
    ObjectId op;
    int framesLeft;
  };
  std::vector<Pending> pending_;
  int latencyFrames_ = 1;
};

}  // namespace engine
