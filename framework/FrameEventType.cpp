/*
 * Gives the member names of the two framework event enums as text.
 */
#include "framework/FrameEventType.h"

namespace KorvoSDK {

std::string_view EnumName(FrameEventType e) {
  // With no default case, compilers can warn when a new enumerator lacks a name here.
  switch (e) {
    case FrameEventType::OnMouseClickDown: return "OnMouseClickDown";
    case FrameEventType::FrameWorkInit: return "FrameWorkInit";
    case FrameEventType::FrameWorkLanuch: return "FrameWorkLanuch";
    case FrameEventType::CustomInit: return "CustomInit";
    case FrameEventType::Update: return "Update";
    case FrameEventType::OnAppHome: return "OnAppHome";
    case FrameEventType::OnAppBack: return "OnAppBack";
    case FrameEventType::Restore: return "Restore";
  }
  // Reached by a value that matches no enumerator; the empty view says so.
  return {};
}

std::string_view EnumName(PanelEventType e) {
  switch (e) {
    case PanelEventType::PanelClose: return "PanelClose";
  }
  return {};
}

}  // namespace KorvoSDK
