#pragma once
// The standard Penner easing set. Tweens take OutQuad unless told otherwise; sequences
// run their timeline linearly.
#include <string_view>

namespace engine {

enum class Ease {
  Linear,
  InSine,
  OutSine,
  InOutSine,
  InQuad,
  OutQuad,
  InOutQuad,
  InCubic,
  OutCubic,
  InOutCubic,
  InQuart,
  OutQuart,
  InOutQuart,
  InQuint,
  OutQuint,
  InOutQuint,
  InExpo,
  OutExpo,
  InOutExpo,
  InCirc,
  OutCirc,
  InOutCirc,
  InElastic,
  OutElastic,
  InOutElastic,
  InBack,
  OutBack,
  InOutBack,
  InBounce,
  OutBounce,
  InOutBounce,
};

inline constexpr Ease kDefaultEase = Ease::OutQuad;

// The eased fraction of `t` in [0, 1]: 0 maps to 0 and 1 to 1 for every ease; back and
// elastic overshoot in between.
float Evaluate(Ease ease, float t);

// "OutQuad", "InOutBack"...; answers false for an unknown name.
bool ParseEase(std::string_view name, Ease& out);

}  // namespace engine
