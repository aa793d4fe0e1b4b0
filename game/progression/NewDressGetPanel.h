#pragma once
// A dress item just won: its icon and a button to put it on at once. Opened with
// [item id (int), dress type (int)].
#include "game/progression/PopupPanel.h"

class NewDressGetPanel : public PopupPanel {
 public:
  static constexpr const char* kLayoutPath = "Assets/Quobel/Prefabs/Windows/NewDressGetPanel.prefab";

  NewDressGetPanel() : PopupPanel(kLayoutPath) {}

  int itemId = 0;
  int dressType = 0;

  void OnClickWear();
  // Whether the id is a row of that dress type's table.
  static bool IsWearable(int dressType, int id);

 protected:
  void Inited() override;
  void OnShow(const KorvoSDK::PanelArgs& args) override;
};
