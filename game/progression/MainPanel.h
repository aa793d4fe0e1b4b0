#pragma once
// The main screen. For now only its place: the layout on the base layer.
#include "framework/panel/PanelBase.h"

class MainPanel : public KorvoSDK::PanelBase {
 public:
  static constexpr const char* kLayoutPath = "Assets/Quobel/Prefabs/Main/MainPanel.prefab";

 protected:
  void OnInit() override {
    PanelPath = kLayoutPath;
    panelOrder = KorvoSDK::PanelOrder::CanvasUI;
  }
};
