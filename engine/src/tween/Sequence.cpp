/*
 * Plays tweens and callbacks placed at times on one shared timeline. While it is being built, Add
 * keeps the elements sorted by start and stretches the loop length; additions are refused once the
 * sequence has started. When it plays, Render turns loop time into a playhead and moves the nested
 * tweens to their own times. rendered_ holds the last playhead and decides which callbacks are
 * due.
 */
#include "engine/tween/Sequence.h"

#include <algorithm>

#include "TweenManager.h"
#include "engine/Log.h"

namespace engine {

Sequence::Sequence() { ease_ = Ease::Linear; }

Sequence::~Sequence() = default;

bool Sequence::CanAdd(const Tween* tween) const {
  if (started()) {
    Log::Warning("Sequence: cannot add to a sequence that has started");
    return false;
  }
  if (tween && (tween == this || tween->IsDestroyed() || tween->IsNested())) {
    Log::Warning("Sequence: a tween that is killed, nested already or the sequence itself cannot be added");
    return false;
  }
  return !IsDestroyed();
}

void Sequence::Add(double start, std::unique_ptr<Tween> tween, Action callback) {
  double end = start;
  if (tween) {
    tween->nested_ = true;
    if (tween->loops_ < 0) tween->loops_ = 1;  // an endless loop would never let the sequence end
    end = start + tween->TotalLength();
  }
  // The loop never shrinks here: a 1 s tween inserted at 0.5 ends at 1.5 and leaves a 2 s loop as
  // it is.
  SetOneLoop(std::max(oneLoop(), end));
  // Equal starts go in after those already there, so they run in the order added.
  auto at = std::upper_bound(elements_.begin(), elements_.end(), start,
                             [](double s, const Element& e) { return s < e.start; });
  elements_.insert(at, Element{start, std::move(tween), std::move(callback)});
}

Sequence* Sequence::Insert(float seconds, Tween* tween) {
  if (!tween || !CanAdd(tween)) return this;
  auto owned = TweenManager::Get().Release(tween);
  if (!owned) return this;
  // Join reuses this start. After appending A (1 s) and B (2 s), a joined C starts at 1, beside B.
  // Callbacks and intervals leave it unchanged.
  lastStart_ = std::max(0.0, static_cast<double>(seconds));
  Add(lastStart_, std::move(owned), {});
  return this;
}

Sequence* Sequence::Append(Tween* tween) { return Insert(static_cast<float>(oneLoop()), tween); }

Sequence* Sequence::Join(Tween* tween) { return Insert(static_cast<float>(lastStart_), tween); }

Sequence* Sequence::AppendInterval(float seconds) {
  if (CanAdd(nullptr) && seconds > 0) SetOneLoop(oneLoop() + seconds);
  return this;
}

Sequence* Sequence::AppendCallback(Action callback) {
  return InsertCallback(static_cast<float>(oneLoop()), std::move(callback));
}

Sequence* Sequence::InsertCallback(float seconds, Action callback) {
  if (CanAdd(nullptr)) Add(std::max(0.0, static_cast<double>(seconds)), nullptr, std::move(callback));
  return this;
}

void Sequence::Render(double loopTime, bool backwards) {
  double length = oneLoop();
  double f = length > 0 ? loopTime / length : 1.0;
  if (backwards) f = 1 - f;
  double t = Evaluate(ease_, static_cast<float>(f)) * length;
  // A playhead that falls back in a forward loop means a fresh start, so the nested tweens are
  // rewound first; in a backwards loop they are stepped back instead.
  if (t >= rendered_) {
    RenderForward(t);
  } else if (!backwards) {
    LoopRestarted();
    RenderForward(t);
  } else {
    RenderBackward(t);
  }
}

void Sequence::RenderForward(double t) {
  double from = rendered_;
  rendered_ = t;
  for (std::size_t i = 0; i < elements_.size(); ++i) {
    Element& e = elements_[i];
    if (e.start > t) break;
    if (!e.tween) {
      // Callbacks are due after `from`, up to and including `t`: moving from 1 to 2 fires one at 2
      // but not one at 1.
      if (e.start > from) {
        if (e.callback.IsSet()) Engine::Guard("sequence callback", [&] { e.callback(); });
      }
    } else {
      e.tween->MoveTo(t - e.start);
    }
    if (IsDestroyed()) return;
  }
}

void Sequence::RenderBackward(double t) {
  rendered_ = t;
  // Walks from the latest start to the earliest, so when two tweens share a property the earlier
  // one writes last and its state shows.
  for (std::size_t i = elements_.size(); i-- > 0;) {
    Element& e = elements_[i];
    if (e.tween && e.tween->started()) e.tween->MoveTo(std::max(0.0, t - e.start));
    if (IsDestroyed()) return;
  }
}

void Sequence::LoopRestarted() {
  for (std::size_t i = elements_.size(); i-- > 0;)
    if (elements_[i].tween) elements_[i].tween->Rewind();
  // Starts are never negative, so -1 lets a callback at 0 fire again in the new loop.
  rendered_ = -1;
}

void Sequence::KillNested() {
  for (auto& e : elements_)
    if (e.tween) e.tween->Die();
}

}  // namespace engine
