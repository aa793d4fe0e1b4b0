#pragma once
// The PK scene a full gift box unlocks, shown big; opening it grants the gift.
#include "framework/panel/PanelBase.h"

class PKUnlockScenePanel : public KorvoSDK::PanelBase {
 public:
  static constexpr const char* kLayoutPath = "Assets/Quobel/Prefabs/PK/PKUnlockScenePanel.prefab";

 protected:
  void OnInit() override;
  void Inited() override;
};
