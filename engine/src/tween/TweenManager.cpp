/*
 * Owns the top-level tweens, advances them once a frame and kills them by id or target; the Tweens
 * functions at the end forward to it. Callbacks may add or kill tweens while a loop walks the
 * list, so dead tweens are only marked and released ones leave an empty slot. Compact erases both
 * once depth_ is back to zero.
 */
#include "TweenManager.h"

#include <algorithm>

#include "engine/tween/Tweens.h"

namespace engine {

void TweenManager::Adopt(std::unique_ptr<Tween> tween) {
  tween->createdFrame_ = Engine::Get().frameCount();
  tweens_.push_back(std::move(tween));
}

std::unique_ptr<Tween> TweenManager::Release(Tween* tween) {
  for (auto& slot : tweens_)
    if (slot.get() == tween) return std::move(slot);  // the empty slot is dropped at the next compaction
  return nullptr;
}

bool TweenManager::Matches(const Tween& tween, const TweenId& idOrTarget) {
  // An unset key matches nothing, so it cannot sweep up the tweens that have no id.
  if (!idOrTarget.IsSet()) return false;
  if (tween.id() == idOrTarget) return true;
  const ObjectId* object = idOrTarget.object();
  return object && tween.TargetId() && tween.TargetId() == *object;
}

int TweenManager::Kill(const TweenId& idOrTarget, bool complete) {
  // A counter rather than a flag, because a callback run by OnPostUpdate or by another kill may
  // call this again; the inner call must not allow freeing while the outer loop still holds a
  // pointer.
  ++depth_;
  int killed = 0;
  // The count is taken up front, so tweens added by callbacks are left alone, and an index stays
  // valid when the vector grows.
  for (std::size_t i = 0, n = tweens_.size(); i < n; ++i) {
    Tween* t = tweens_[i].get();
    if (!t || t->IsDestroyed() || !Matches(*t, idOrTarget)) continue;
    t->Kill(complete);
    ++killed;
  }
  --depth_;
  return killed;
}

int TweenManager::KillAll(bool complete) {
  ++depth_;
  int killed = 0;
  for (std::size_t i = 0, n = tweens_.size(); i < n; ++i) {
    Tween* t = tweens_[i].get();
    if (!t || t->IsDestroyed()) continue;
    t->Kill(complete);
    ++killed;
  }
  --depth_;
  return killed;
}

bool TweenManager::IsTweening(const TweenId& idOrTarget) const {
  // Paused tweens do not count here, though ActiveCount includes them.
  return std::any_of(tweens_.begin(), tweens_.end(),
                     [&](const auto& t) { return t && !t->IsDestroyed() && t->playing_ && Matches(*t, idOrTarget); });
}

int TweenManager::ActiveCount() const {
  return static_cast<int>(
      std::count_if(tweens_.begin(), tweens_.end(), [](const auto& t) { return t && !t->IsDestroyed(); }));
}

void TweenManager::OnPostUpdate() {
  Engine& engine = Engine::Get();
  const std::int64_t frame = engine.frameCount();
  const double gameDelta = engine.deltaTime();
  const double unscaledDelta = engine.unscaledDeltaTime();
  ++depth_;
  // Tweens made during this update wait for the next frame, like those made earlier in it.
  for (std::size_t i = 0, n = tweens_.size(); i < n; ++i) {
    Tween* t = tweens_[i].get();
    if (!t || t->IsDestroyed() || t->createdFrame_ == frame) continue;
    // Alive is asked first, so a paused tween whose target is gone is still killed.
    if (!t->Alive() || !t->playing_) continue;
    double dt = t->clock_ == TweenClock::Unscaled ? unscaledDelta : gameDelta;
    t->MoveTo(t->position_ + dt);
    // Only top-level tweens die on completion here. Nested ones stay, so that their sequence can
    // rewind them for another loop.
    if (!t->IsDestroyed() && t->completed_) t->Die();
  }
  --depth_;
  Compact();
}

void TweenManager::Compact() {
  if (depth_ > 0) return;
  std::erase_if(tweens_, [](const auto& t) { return !t || t->IsDestroyed(); });
}

// --- the facade -----------------------------------------------------------------------

void Tweens::AdoptTween(std::unique_ptr<Tween> tween) { TweenManager::Get().Adopt(std::move(tween)); }
Sequence* Tweens::NewSequence() { return Adopt(std::make_unique<Sequence>()); }
int Tweens::Kill(const TweenId& idOrTarget, bool complete) { return TweenManager::Get().Kill(idOrTarget, complete); }
int Tweens::KillAll(bool complete) { return TweenManager::Get().KillAll(complete); }
bool Tweens::IsTweening(const TweenId& idOrTarget) { return TweenManager::Get().IsTweening(idOrTarget); }
int Tweens::ActiveCount() { return TweenManager::Get().ActiveCount(); }

}  // namespace engine
