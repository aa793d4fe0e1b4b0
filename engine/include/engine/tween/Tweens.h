#pragma once
// The tween library's entry points: value tweens through a getter and a setter, new
// sequences, and kills by id or target. Shortcuts on transforms are in
// engine/tween/TransformTweens.h, on widgets in engine/tween/WidgetTweens.h.
#include <functional>
#include <memory>
#include <type_traits>

#include "engine/tween/Sequence.h"
#include "engine/tween/ValueTween.h"

namespace engine {

class Tweens {
 public:
  // Tweens a value from what `getter` answers when the tween starts to `end` over
  // `duration` seconds. `owner` is whose value it is: the tween dies silently with it.
  template <class T>
  static ValueTween<T>* To(DelegateOwner owner, std::type_identity_t<std::function<T()>> getter,
                           std::type_identity_t<std::function<void(const T&)>> setter, T end, float duration) {
    auto* tween = Adopt(std::make_unique<ValueTween<T>>(std::move(getter), std::move(setter), end, duration));
    tween->SetLink(std::move(owner));
    return tween;
  }
  template <class T, class Owner>
  static ValueTween<T>* To(Owner* owner, std::type_identity_t<std::function<T()>> getter,
                           std::type_identity_t<std::function<void(const T&)>> setter, T end, float duration) {
    auto* tween = To<T>(DelegateOwner::Of(owner), std::move(getter), std::move(setter), end, duration);
    if constexpr (std::is_base_of_v<Object, Owner>) tween->SetTarget(owner);
    return tween;
  }
  // A tween of `target`: it dies silently when the target is destroyed (or is null).
  template <class T>
  static ValueTween<T>* On(const Object* target, std::function<T()> getter, std::function<void(const T&)> setter, T end,
                           float duration) {
    auto* tween = Adopt(std::make_unique<ValueTween<T>>(std::move(getter), std::move(setter), end, duration));
    tween->SetTarget(target);
    if (!target) tween->Kill();  // nothing to tween: chaining still works, nothing runs
    return tween;
  }

  static Sequence* NewSequence();

  // Kills the tweens with this id, or whose target is this object; answers how many.
  static int Kill(const TweenId& idOrTarget, bool complete = false);
  static int KillAll(bool complete = false);
  // Kills the tween a handle keeps, if it still runs, and empties the handle.
  static void KillKept(Handle<Tween>& kept) {
    if (auto* tween = kept.Get()) tween->Kill();
    kept = nullptr;
  }
  static bool IsTweening(const TweenId& idOrTarget);
  // Live tweens and sequences at the top level (not counting those inside sequences).
  static int ActiveCount();

 private:
  template <class T>
  static T* Adopt(std::unique_ptr<T> tween) {
    T* raw = tween.get();
    AdoptTween(std::move(tween));
    return raw;
  }
  static void AdoptTween(std::unique_ptr<Tween> tween);
};

}  // namespace engine
