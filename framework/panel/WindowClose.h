#pragma once
// How a screen closes itself: its layout plays the close state, stops taking input at once
// (so a second tap cannot pay or submit twice), and the panel closes a moment later.
#include <string>

namespace KorvoSDK {

class PanelBase;

class WindowClose {
 public:
  static constexpr const char* kCommonState = "CommonWindowClose";
  static constexpr float kCommonSeconds = 0.4f;

  // Plays `state` on the animator of the panel's layout root, makes the layout refuse
  // input and closes the panel's class after `seconds` of game time.
  static void Play(PanelBase* panel, const std::string& state = kCommonState, float seconds = kCommonSeconds);
};

}  // namespace KorvoSDK
