#pragma once
// A tween of one value through a getter and a setter. The start value is read when the
// tween starts (after its delay), so tweens queued in a sequence start from where the
// earlier steps left the value.
#include <cmath>
#include <functional>

#include "engine/Math.h"
#include "engine/tween/Tween.h"

namespace engine {

namespace tween_detail {
inline float Lerp(float a, float b, float t) { return a + (b - a) * t; }
inline int Lerp(int a, int b, float t) { return static_cast<int>(std::lround(a + (b - a) * static_cast<double>(t))); }
inline Vector2 Lerp(Vector2 a, Vector2 b, float t) { return a + (b - a) * t; }
inline Vector3 Lerp(Vector3 a, Vector3 b, float t) { return a + (b - a) * t; }
inline Color Lerp(Color a, Color b, float t) {
  return {Lerp(a.r, b.r, t), Lerp(a.g, b.g, t), Lerp(a.b, b.b, t), Lerp(a.a, b.a, t)};
}
inline float Add(float a, float b) { return a + b; }
inline int Add(int a, int b) { return a + b; }
inline Vector2 Add(Vector2 a, Vector2 b) { return a + b; }
inline Vector3 Add(Vector3 a, Vector3 b) { return a + b; }
inline Color Add(Color a, Color b) { return {a.r + b.r, a.g + b.g, a.b + b.b, a.a + b.a}; }
}  // namespace tween_detail

template <class T>
class ValueTween final : public Tweener {
 public:
  using Getter = std::function<T()>;
  using Setter = std::function<void(const T&)>;
  // Turns (start, end) into the end actually played (rotations take the short way round).
  using EndResolver = std::function<T(const T& start, const T& end)>;

  ValueTween(Getter getter, Setter setter, T end, float duration)
      : getter_(std::move(getter)), setter_(std::move(setter)), end_(end) {
    SetOneLoop(duration);
  }
  void SetEndResolver(EndResolver resolver) { resolver_ = std::move(resolver); }
  const T& endValue() const { return to_; }

 protected:
  void Startup() override {
    start_ = getter_();
    to_ = relative_ ? tween_detail::Add(start_, end_) : end_;
    if (resolver_ && !relative_) to_ = resolver_(start_, to_);
  }
  void Render(double loopTime, bool backwards) override {
    double length = oneLoop();
    float f = length > 0 ? static_cast<float>(loopTime / length) : 1.0f;
    if (backwards) f = 1 - f;
    setter_(tween_detail::Lerp(start_, to_, Evaluate(ease_, f)));
  }

 private:
  Getter getter_;
  Setter setter_;
  EndResolver resolver_;
  T end_;
  T start_{};
  T to_{};
};

}  // namespace engine
