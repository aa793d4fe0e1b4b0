#pragma once
// A timeline of tweens, intervals and callbacks. Build it in one go (adding to a sequence
// that has started is refused with a warning); a tween put into a sequence is played by
// the sequence only (its own clock, pause and id no longer count; endless loops play once).
// Elements at the same time run in the order they were added. A sequence's ease is linear
// unless set.
#include <memory>
#include <vector>

#include "engine/tween/Tween.h"

namespace engine {

class Sequence final : public TweenOptions<Sequence> {
 public:
  Sequence();
  ~Sequence() override;

  // After everything added so far.
  Sequence* Append(Tween* tween);
  // At the same time as the element added last.
  Sequence* Join(Tween* tween);
  // At `seconds` from the start of the sequence.
  Sequence* Insert(float seconds, Tween* tween);
  Sequence* AppendInterval(float seconds);
  Sequence* AppendCallback(Action callback);
  Sequence* InsertCallback(float seconds, Action callback);

 protected:
  void Render(double loopTime, bool backwards) override;
  void LoopRestarted() override;
  void KillNested() override;

 private:
  struct Element {
    double start = 0;
    std::unique_ptr<Tween> tween;  // null for a callback
    Action callback;
  };
  bool CanAdd(const Tween* tween) const;
  void Add(double start, std::unique_ptr<Tween> tween, Action callback);
  void RenderForward(double t);
  void RenderBackward(double t);

  std::vector<Element> elements_;  // by start time, then by order of adding
  double lastStart_ = 0;
  double rendered_ = -1;  // the sequence time shown last; -1 before the first showing
};

}  // namespace engine
