/*
 * Declares the framework's event keys and the name tables through which the event center puts them
 * in its messages.
 */
#pragma once
#include "framework/EnumNames.h"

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
  // Sharing a number with another enum is no clash, because an EventKey compares the enum type
  // before the value.
  PanelClose = 0,  // string: the closed panel's type name
};

template <>
struct EnumNames<FrameEventType> {
  static constexpr std::string_view typeName = "FrameEventType";
  // Add a row with each new enumerator: without one, KeyName falls back to the number, such as
  // "9".
  static constexpr std::pair<std::string_view, FrameEventType> members[] = {
      {"OnMouseClickDown", FrameEventType::OnMouseClickDown},
      {"FrameWorkInit", FrameEventType::FrameWorkInit},
      {"FrameWorkLanuch", FrameEventType::FrameWorkLanuch},
      {"CustomInit", FrameEventType::CustomInit},
      {"Update", FrameEventType::Update},
      {"OnAppHome", FrameEventType::OnAppHome},
      {"OnAppBack", FrameEventType::OnAppBack},
      {"Restore", FrameEventType::Restore}};
};

template <>
struct EnumNames<PanelEventType> {
  static constexpr std::string_view typeName = "PanelEventType";
  static constexpr std::pair<std::string_view, PanelEventType> members[] = {{"PanelClose", PanelEventType::PanelClose}};
};

}  // namespace KorvoSDK
