#pragma once
// The reward notice of a five-star rating: the cup it gave, named; its button closes it.
#include "game/progression/PopupPanel.h"

class GetRewardPanel : public PopupPanel {
 public:
  static constexpr const char* kLayoutPath = "Assets/Quobel/Prefabs/Main/GetRewardPanel.prefab";

  GetRewardPanel() : PopupPanel(kLayoutPath, KorvoSDK::PanelOrder::CanvasTips) {}

 protected:
  void Inited() override;
};
