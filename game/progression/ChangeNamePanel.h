#pragma once
// The streamer's name: editable from level 5; below that the confirm button is gray and a
// hint says when it opens.
#include "game/progression/PopupPanel.h"

class ChangeNamePanel : public PopupPanel {
 public:
  static constexpr const char* kLayoutPath = "Assets/Quobel/Prefabs/Windows/ChangeNamePanel.prefab";
  static constexpr int kNameLevel = 5;

  ChangeNamePanel() : PopupPanel(kLayoutPath) {}

  void OnClickOk();

 protected:
  void Inited() override;
};
