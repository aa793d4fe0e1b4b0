/*
 * Moves a tween along a timeline made of a delay followed by its loops. MoveTo takes an absolute
 * position, works out how many loops should be finished there, renders, and fires the callbacks;
 * Kill can jump straight to the end, and Rewind goes back to the beginning. position_ counts the
 * delay, while the time passed to Render is local to one loop. Callbacks may kill the tween, so
 * its state is checked again before work continues after one.
 */
#include "engine/tween/Tween.h"

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"

namespace engine {

Tween::~Tween() = default;

void Tween::SetLoopsValue(int loops, LoopType type) {
  // Any negative count becomes -1, which means endless, and 0 becomes 1.
  loops_ = loops < 0 ? -1 : std::max(loops, 1);
  loopType_ = type;
}

float Tween::Duration(bool includeLoops) const {
  if (!includeLoops) return static_cast<float>(duration_);
  if (loops_ < 0) return std::numeric_limits<float>::infinity();
  return static_cast<float>(duration_ * loops_);
}

double Tween::TotalLength() const {
  if (loops_ < 0) return std::numeric_limits<double>::infinity();
  return delay_ + duration_ * loops_;
}

// More than a query: it kills the tween when its target or owner is gone, so callers must stop
// when it returns false. A tween with no target skips that test.
bool Tween::Alive() {
  if (IsDestroyed()) return false;
  bool targetGone = target_ && !Object::Resolve(target_);
  if (targetGone || !owner_.Alive()) {
    Die();
    return false;
  }
  return true;
}

void Tween::Fire(const Action& callback, const char* what) {
  if (!callback.IsSet()) return;
  Engine::Guard(what, [&] { callback(); });
}

void Tween::Die() {
  if (IsDestroyed()) return;
  KillNested();
  MarkDestroyed();
}

void Tween::MoveTo(double position) {
  if (IsDestroyed()) return;
  position = std::min(position, TotalLength());
  if (position < position_) {
    // Only sequences play backwards (yoyo): show the earlier state, fire nothing but update.
    position_ = position;
    if (!started_ || !Alive()) return;
    double t = std::max(0.0, position - delay_);
    // With a duration of 2 and t at 5, this is loop 2 (counted from 0) and the local time is 1.
    int loop = duration_ > 0 ? static_cast<int>(std::floor(t / duration_)) : 0;
    if (loops_ > 0) loop = std::min(loop, loops_ - 1);
    completedLoops_ = loop;
    completed_ = false;
    Render(t - loop * duration_, Backwards(loop));
    Fire(onUpdate_, "tween update");
    return;
  }
  if (completed_) return;
  position_ = position;
  if (position < delay_) return;
  // Startup waits until the delay is over and runs once; Rewind leaves started_ set, so a replay
  // does not repeat it.
  if (!started_) {
    if (!Alive()) return;
    started_ = true;
    Startup();
    Fire(onStart_, "tween start");
    if (IsDestroyed()) return;
  }
  if (!Alive()) return;

  double t = position - delay_;
  int done;
  if (duration_ <= 0) {
    // A zero-length loop ends as soon as it starts; an endless one ends once per update.
    done = loops_ < 0 ? completedLoops_ + 1 : loops_;
  } else {
    double whole = std::floor(t / duration_);
    // The cap keeps the conversion to int in range when an endless tween has run through a huge
    // number of loops.
    done = loops_ < 0 ? static_cast<int>(std::min(whole, 1e9)) : std::min(static_cast<int>(whole), loops_);
  }
  bool finishes = loops_ > 0 && done >= loops_;

  if (done <= completedLoops_) {
    Render(t - completedLoops_ * duration_, Backwards(completedLoops_));
    Fire(onUpdate_, "tween update");
    return;
  }
  // Catches up loop by loop, so a long frame skips no step. With a duration of 1 and t going from
  // 0 to 2.5, two loops render their ends and fire step complete, then the remaining 0.5 is
  // rendered with one update.
  while (completedLoops_ < done) {
    int loop = completedLoops_;
    Render(duration_, Backwards(loop));
    ++completedLoops_;
    bool last = completedLoops_ == done;
    // The finishing path returns before the update at the bottom, so the last update is fired
    // here, ahead of step complete and complete.
    if (last && finishes) Fire(onUpdate_, "tween update");
    if (IsDestroyed()) return;
    inStepComplete_ = true;
    Fire(onStepComplete_, "tween step complete");
    inStepComplete_ = false;
    if (IsDestroyed() || !Alive()) return;
    // Only a loop with another one after it is restarted; doing so after the last would undo the
    // end state.
    if (!last || !finishes) {
      if (loopType_ == LoopType::Restart) LoopRestarted();
      if (IsDestroyed()) return;
    }
  }
  if (finishes) {
    completed_ = true;
    Fire(onComplete_, "tween complete");
    return;
  }
  Render(t - completedLoops_ * duration_, Backwards(completedLoops_));
  Fire(onUpdate_, "tween update");
}

void Tween::Rewind() {
  if (IsDestroyed()) return;
  if (started_ && Alive()) {
    // Restart the timeline showing the start values; the start values stay as first read.
    completedLoops_ = 0;
    Render(0, false);
  }
  position_ = 0;
  completedLoops_ = 0;
  completed_ = false;
}

void Tween::Kill(bool complete) {
  if (IsDestroyed()) return;
  if (complete && !completed_ && Alive()) {
    if (!started_) {
      started_ = true;
      Startup();
      Fire(onStart_, "tween start");
    }
    if (!IsDestroyed()) {
      // Set before any of the callbacks below, so a completing Kill made from one of them does not
      // complete the tween twice.
      completed_ = true;
      if (Alive()) {
        if (loops_ > 0) {
          // Jump to the end of the timeline (a sequence passes its remaining callbacks).
          position_ = std::max(position_, delay_);
          int last = loops_ - 1;
          completedLoops_ = last;
          Render(duration_, Backwards(last));
          completedLoops_ = loops_;
          position_ = TotalLength();
        } else {
          Render(duration_, Backwards(completedLoops_));
        }
        // Loops that were skipped share one step complete. When Kill comes from that very
        // callback, it is not fired again.
        if (!inStepComplete_) Fire(onStepComplete_, "tween step complete");
        Fire(onComplete_, "tween complete");
      }
    }
  }
  Die();
}

}  // namespace engine
