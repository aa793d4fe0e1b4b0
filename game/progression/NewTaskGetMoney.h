#pragma once
// The coin prize of a claimed bubble task: paid once when the window opens; its button goes
// on to the ladder.
#include "game/progression/PopupPanel.h"

class NewTaskGetMoney : public PopupPanel {
 public:
  static constexpr const char* kLayoutPath = "Assets/Quobel/Prefabs/NewTask/NewTaskGetMoney.prefab";
  static constexpr int kTextKey = 782;
  // The source the coins are reported under, as every coin reward is.
  static constexpr const char* kMoneySource = "愿望任务获得";

  NewTaskGetMoney() : PopupPanel(kLayoutPath) {}

  int paidCoins = 0;
  void OnClickContinue();

 protected:
  // Once per window: a re-show neither pays nor moves the ladder again.
  void Inited() override;
};
