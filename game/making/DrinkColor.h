#pragma once
// The colours of a tea or of a mix of two teas, from the DrinkColor table: the RGB colour
// and the opacities of the front (translucent) and back layers of the liquid.
#include <optional>
#include <string_view>

#include "engine/Math.h"

struct DrinkColor {
  engine::Color rgb;  // alpha 1
  float front = 1;    // transparency1 / 100
  float back = 1;     // transparency2 / 100

  engine::Color Front() const { return {rgb.r, rgb.g, rgb.b, front}; }
  engine::Color Back() const { return {rgb.r, rgb.g, rgb.b, back}; }

  // The row of `id`; none (and the content error logged) when the table lacks it or its
  // colour is not six hexadecimal digits.
  static std::optional<DrinkColor> Of(int id);
  // "RRGGBB" (an optional leading "#") as a colour of alpha 1.
  static std::optional<engine::Color> ParseHex(std::string_view text);
  // A tea, or two teas poured one after the other: the same tea keeps its id, two teas
  // make smaller id x 10000 + larger id.
  static int MixId(int first, int second);
};
