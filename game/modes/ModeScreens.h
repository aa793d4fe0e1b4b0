#pragma once
// What the eating modes' screens share: the debug switch that shows everything, the toolbox,
// a button shown gray and inert or normal, and the music and screen-open call of going to
// work in the bakery.
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "framework/ui/Tools.h"

class ModeScreens {
 public:
  // The launch object's isAllShow: a testing switch.
  static bool AllShow();
  static KorvoSDK::Tools& Toolbox();
  // Interactable with its normal look, or inert and drawn with the gray material.
  static void SetButtonLive(engine::Button* button, bool live);
  // The bakery opened from another mode: the click sound, the bakery, its music, and the
  // screen-open event "打工".
  static void OpenBakery();
  // The delay or repeat dies with `owner` and carries it as its id, so that killing the
  // owner's tweens ends it too. Answers the tween.
  static engine::Tween* TieToOwner(engine::Tween* tween, engine::Component* owner);
  // `action` once, `seconds` of game time from now, unless `owner` is gone by then.
  static void After(engine::Component* owner, float seconds, engine::Action action);
};
