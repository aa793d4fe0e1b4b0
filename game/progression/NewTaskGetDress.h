#pragma once
// The dress prize of a claimed bubble task: its items are unlocked when the window opens;
// "wear" puts each on in its dress type. Either way the ladder comes next.
#include "game/progression/PopupPanel.h"

class NewTaskGetDress : public PopupPanel {
 public:
  static constexpr const char* kLayoutPath = "Assets/Quobel/Prefabs/NewTask/NewTaskGetDress.prefab";
  // Slots of the prize pictures: "bg/dressNode/item1/icon", "bg/dressNode/item2/icon".
  static constexpr int kShownItems = 2;

  NewTaskGetDress() : PopupPanel(kLayoutPath) {}

  void OnClickWear();
  void OnClickContinue();

 protected:
  void Inited() override;
};
