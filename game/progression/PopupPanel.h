#pragma once
// A popup of the live-stream room: a layout on the windows layer (or the tips layer) that
// closes through the shared window close, so that a second tap during the close cannot pay
// or submit twice. Its backdrop "black", when bound, closes it without an answer.
#include <string>

#include "engine/GameObject.h"
#include "framework/panel/PanelBase.h"
#include "framework/panel/WindowClose.h"

class PopupPanel : public KorvoSDK::PanelBase {
 public:
  bool IsClosing() const { return closing; }

 protected:
  explicit PopupPanel(const char* layoutPath, KorvoSDK::PanelOrder order = KorvoSDK::PanelOrder::CanvasWindows)
      : layoutPath_(layoutPath), order_(order) {}

  void OnInit() override {
    PanelPath = layoutPath_;
    panelOrder = order_;
  }
  // The root of the placed layout (null before it is placed).
  engine::GameObject* Root() const { return panelTransform ? panelTransform->gameObject() : nullptr; }
  // Closes once, with the layout's close state; later calls do nothing.
  void CloseWindow(const std::string& state = KorvoSDK::WindowClose::kCommonState,
                   float seconds = KorvoSDK::WindowClose::kCommonSeconds);
  // Taps on "black" close the window.
  void BindBackdrop();

 private:
  const char* layoutPath_;
  KorvoSDK::PanelOrder order_;
  bool closing = false;
};
