#pragma once
// The collab clothes just unlocked: one card per item (named by its id); choosing one puts
// it on.
#include "game/progression/PopupPanel.h"

class KiromaGetPanel : public PopupPanel {
 public:
  static constexpr const char* kLayoutPath = "Assets/Quobel/Prefabs/Windows/KiromaGetPanel.prefab";
  static constexpr int kClothing = 1;

  KiromaGetPanel() : PopupPanel(kLayoutPath) {}

  void OnChoose(int child);

 protected:
  void Inited() override;
};
