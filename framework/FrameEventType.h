#pragma once
#include <string_view>

namespace KorvoSDK {

// Framework events, broadcast by the launch object.
enum class FrameEventType {
  OnMouseClickDown = 1,
  FrameWorkInit = 2,
  FrameWorkLanuch = 3,
  CustomInit = 4,
  Update = 5,
  OnAppHome = 6,
  OnAppBack = 7,  // float: seconds the app was away
  Restore = 8,
};

// Panel events.
enum class PanelEventType {
  PanelClose = 0,  // string: the closed panel's type name
};

std::string_view EnumName(FrameEventType e);
std::string_view EnumName(PanelEventType e);

}  // namespace KorvoSDK
