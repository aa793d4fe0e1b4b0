#pragma once
// The no-network notice, over everything while the device is offline.
#include "framework/panel/PanelBase.h"

namespace KorvoSDK {

class NetWorkPanel : public PanelBase {
 public:
  static constexpr const char* kLayoutPath = "Assets/GameMain/Prefabs/NetWorkPanel.prefab";

 protected:
  void OnInit() override {
    PanelPath = kLayoutPath;
    panelOrder = PanelOrder::CanvasTips;
    cacheType = CacheType::RealTime;
  }
};

}  // namespace KorvoSDK
