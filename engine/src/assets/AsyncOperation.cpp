#include "engine/assets/AsyncOperation.h"

namespace engine {

AsyncOperation::AsyncOperation() {
  // Without a running engine nothing carries the request out: it waits to be forced.
  if (Engine* e = Engine::Current()) e->System<AsyncLoadQueue>().Add(this);
}

AsyncOperation::~AsyncOperation() = default;

void AsyncOperation::Finish() {
  if (done_ || running_) return;
  running_ = true;
  Run();
  running_ = false;
  done_ = true;
}

void AsyncLoadQueue::Add(AsyncOperation* op) { pending_.push_back({op->Id(), latencyFrames_}); }

void AsyncLoadQueue::OnInput() {
  // Requests made while finishing others wait for a later frame.
  std::vector<Pending> due;
  std::erase_if(pending_, [&](Pending& p) {
    if (!Object::Resolve(p.op)) return true;
    if (--p.framesLeft > 0) return false;
    due.push_back(p);
    return true;
  });
  for (auto& p : due)
    if (auto* op = static_cast<AsyncOperation*>(Object::Resolve(p.op))) op->Finish();
}

}  // namespace engine
