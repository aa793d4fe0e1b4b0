#pragma once
// The level-up notice: the new level, the experience bar, a burst around the head icon and
// the tea ingredients the new level makes available. A tap anywhere closes it and lets the
// main screen go back to its hub.
#include "engine/Routine.h"
#include "game/progression/PopupPanel.h"

class LevelUpPanel : public PopupPanel {
 public:
  static constexpr const char* kLayoutPath = "Assets/Quobel/Prefabs/Main/LevelUpPanel.prefab";
  static constexpr const char* kItemLayoutPath = "Assets/Quobel/Prefabs/Main/LvUpItem.prefab";

  LevelUpPanel() : PopupPanel(kLayoutPath) {}

  void OnTap();

 protected:
  void Inited() override;

 private:
  engine::Routine Present();
  bool tapped = false;
};
