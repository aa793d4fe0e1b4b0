#pragma once
// The start-up loading screen. Its layout's animation changes the picture now and then and
// ends by opening the main screen (LoadingPanelAnim).
#include "framework/panel/PanelBase.h"

class LoadingPanel : public KorvoSDK::PanelBase {
 public:
  static constexpr const char* kLayoutPath = "Assets/Quobel/Prefabs/Main/LoadingPanel.prefab";

 protected:
  void OnInit() override;
  void Inited() override;
};
