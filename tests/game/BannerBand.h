#pragma once
// The strip at the bottom of the screen the ad banner stands in, and the game's controls
// that reach into it: the ones the banner hides from a player's finger.
#include <optional>
#include <string>
#include <vector>

#include "engine/GameObject.h"

namespace testing_support {

// Screen pixels, origin at the lower left.
struct ScreenBand {
  float bottom = 0, top = 0;
};

// The shown banner strip, or null.
engine::GameObject* ShownBanner();
// From the bottom of the screen to the top edge of the shown banner, across the whole width
// (banners come in widths up to the screen's); nothing when no banner shows.
std::optional<ScreenBand> BannerBand();

// Every control now taking touches (what takes a press, a tap or a drag) whose visible
// rectangle (inside the screen and its masks) reaches into `band`, as
// "path [left,bottom - right,top]" in screen pixels. Controls as tall as the screen (a
// popup's backdrop) take touches elsewhere too and are left out, and so are buttons that
// take no taps now.
std::vector<std::string> ControlsIn(ScreenBand band);
// The same for the band of the shown banner; a banner that does not show is reported.
std::vector<std::string> ControlsUnderBanner();

}  // namespace testing_support
