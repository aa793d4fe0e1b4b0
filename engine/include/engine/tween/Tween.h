#pragma once
// A tween: something that changes over time on the engine clock, with a delay, an ease,
// loops and callbacks. Tweens are engine objects owned by the tween system (or by the
// sequence they were put into); keep one across frames only as a Handle<Tween>, which
// reads null once the tween is killed or has completed.
//
// Rules (docs/engine.md): tweens advance in the post-update phase, from the frame after
// the one they were created in; a tween whose target or owner died is killed without any
// callback; killing a tween (any tween) from inside a callback is safe.
#include <cstdint>
#include <limits>
#include <string>
#include <variant>

#include "engine/Delegate.h"
#include "engine/Object.h"
#include "engine/tween/Ease.h"

namespace engine {

enum class LoopType { Restart, Yoyo };
// Game time follows the time scale; unscaled time does not (popups over a paused game).
enum class TweenClock { Game, Unscaled };

// What a tween is known by for Tweens::Kill: a number, a text or an engine object. An
// object also matches the tweens whose target it is.
class TweenId {
 public:
  TweenId() = default;
  TweenId(int value) : value_(value) {}
  TweenId(std::string value) : value_(std::move(value)) {}
  TweenId(const char* value) : value_(std::string(value)) {}
  TweenId(const Object* object) : value_(object ? object->Id() : ObjectId{}) {}
  bool IsSet() const { return !std::holds_alternative<std::monostate>(value_); }
  const ObjectId* object() const { return std::get_if<ObjectId>(&value_); }
  bool operator==(const TweenId&) const = default;

 private:
  std::variant<std::monostate, int, std::string, ObjectId> value_;
};

class Tween : public Object {
 public:
  ~Tween() override;

  // --- control --------------------------------------------------------------------------
  // Stops the tween for good. With `complete` it first jumps to its end value and runs
  // its step-complete and complete callbacks (an endless tween ends its current loop).
  void Kill(bool complete = false);
  void Pause() { playing_ = false; }
  void Play() { playing_ = true; }

  // --- state ----------------------------------------------------------------------------
  bool IsPlaying() const { return playing_ && !IsDestroyed() && !completed_; }
  bool IsNested() const { return nested_; }
  // One loop's length (without delay), or all loops' (infinity when endless).
  float Duration(bool includeLoops = true) const;
  const TweenId& id() const { return id_; }
  ObjectId TargetId() const { return target_; }
  TweenClock Clock() const { return clock_; }

 protected:
  Tween() = default;

  // Settings: the chaining forms live in TweenOptions.
  void SetIdValue(TweenId id) { id_ = std::move(id); }
  void SetTargetObject(const Object* target) { target_ = target ? target->Id() : ObjectId{}; }
  void SetOwnerValue(DelegateOwner owner) { owner_ = std::move(owner); }
  void SetDelayValue(float seconds) { delay_ = seconds > 0 ? seconds : 0; }
  void SetEaseValue(Ease ease) { ease_ = ease; }
  void SetLoopsValue(int loops, LoopType type);
  void SetRelativeValue(bool relative) { relative_ = relative; }
  void SetClockValue(TweenClock clock) { clock_ = clock; }

  // Reads the start values; runs once, when the delay is over.
  virtual void Startup() {}
  // Shows the state `loopTime` seconds into a loop (0 to one loop's length); `backwards`
  // on the returning loops of a yoyo.
  virtual void Render(double loopTime, bool backwards) = 0;
  // A restart loop begins again.
  virtual void LoopRestarted() {}
  // Nested tweens die with their sequence.
  virtual void KillNested() {}
  bool started() const { return started_; }
  double oneLoop() const { return duration_; }
  void SetOneLoop(double seconds) { duration_ = seconds > 0 ? seconds : 0; }

  Ease ease_ = kDefaultEase;
  bool relative_ = false;

 private:
  friend class TweenManager;
  friend class Sequence;

  // Moves to `position` seconds on the tween's own timeline (delay, then its loops),
  // running the callbacks it passes. Answers false once the tween is dead.
  void MoveTo(double position);
  // Back to the start of the timeline, showing the start values (restart loops of a sequence).
  void Rewind();
  double TotalLength() const;
  bool Alive();  // target and owner alive; otherwise the tween dies silently
  bool Backwards(int loop) const { return loopType_ == LoopType::Yoyo && loop % 2 == 1; }
  void Fire(const Action& callback, const char* what);
  void Die();

  TweenId id_;
  ObjectId target_;
  DelegateOwner owner_;
  double delay_ = 0;
  double duration_ = 0;
  int loops_ = 1;  // -1 endless
  LoopType loopType_ = LoopType::Restart;
  TweenClock clock_ = TweenClock::Game;
  double position_ = 0;
  int completedLoops_ = 0;
  std::int64_t createdFrame_ = 0;
  bool started_ = false;
  bool completed_ = false;
  bool playing_ = true;
  bool nested_ = false;
  bool inStepComplete_ = false;

 protected:
  Action onStart_, onUpdate_, onStepComplete_, onComplete_;
};

// The chaining setters, answering the tween's own type so that `->SetEase(...)->OnComplete(...)`
// keeps it.
template <class Self>
class TweenOptions : public Tween {
 public:
  Self* SetId(TweenId id) {
    SetIdValue(std::move(id));
    return self();
  }
  Self* SetTarget(const Object* target) {
    SetTargetObject(target);
    return self();
  }
  // Killed silently once `owner` is destroyed (a panel that owns a countdown).
  template <class Owner>
  Self* SetLink(Owner* owner) {
    SetOwnerValue(DelegateOwner::Of(owner));
    return self();
  }
  Self* SetLink(DelegateOwner owner) {
    SetOwnerValue(std::move(owner));
    return self();
  }
  Self* SetDelay(float seconds) {
    SetDelayValue(seconds);
    return self();
  }
  Self* SetEase(Ease ease) {
    SetEaseValue(ease);
    return self();
  }
  // 0 or 1 plays once, n plays n times, a negative count loops forever.
  Self* SetLoops(int loops, LoopType type = LoopType::Restart) {
    SetLoopsValue(loops, type);
    return self();
  }
  // The end value is an offset from the start value.
  Self* SetRelative(bool relative = true) {
    SetRelativeValue(relative);
    return self();
  }
  Self* SetUpdate(TweenClock clock) {
    SetClockValue(clock);
    return self();
  }
  Self* OnStart(Action callback) {
    onStart_ = std::move(callback);
    return self();
  }
  Self* OnUpdate(Action callback) {
    onUpdate_ = std::move(callback);
    return self();
  }
  Self* OnStepComplete(Action callback) {
    onStepComplete_ = std::move(callback);
    return self();
  }
  Self* OnComplete(Action callback) {
    onComplete_ = std::move(callback);
    return self();
  }

 private:
  Self* self() { return static_cast<Self*>(this); }
};

// A tween of one value between a start read when it starts and an end value.
class Tweener : public TweenOptions<Tweener> {
 protected:
  Tweener() = default;
};

}  // namespace engine
