#pragma once
// The coin prize of a claimed bubble task: paid once when the window opens; its button goes
// on to the ladder.
#include "game/progression/PopupPanel.h"

class NewTaskGetMoney : public PopupPanel {
 public:
  static constexpr const char* kLayoutPath = "Assets/Quobel/Prefabs/NewTask/NewTaskGetMoney.prefab";
  static constexpr int kTextKey = 782;

  NewTaskGetMoney() : PopupPanel(kLayoutPath) {}

  int paidCoins = 0;
  void OnClickContinue();

 protected:
  // Once per window: a re-show neither pays nor moves the ladder again.
  void Inited() override;
};
