#pragma once
// The customer-request reminder the workshops open: what the customer asked for, the
// reward and who asked.
#include "game/progression/PopupPanel.h"

class TaskTipsNode : public PopupPanel {
 public:
  static constexpr const char* kLayoutPath = "Assets/Quobel/Prefabs/Main/TaskTipsNode.prefab";

  TaskTipsNode() : PopupPanel(kLayoutPath, KorvoSDK::PanelOrder::CanvasTips) {}

 protected:
  void Inited() override;
};
