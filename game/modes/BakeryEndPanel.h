#pragma once
// The bakery's pay panel after a shift: the wage, the VIP bonus when the VIP was served, and
// the total, paid by its collect button on the way back to the main screen.
#include "engine/anim/Animator.h"
#include "engine/ui/Button.h"
#include "framework/panel/PanelBase.h"

class BakeryEndPanel : public KorvoSDK::PanelBase {
 public:
  static constexpr const char* kLayoutPath = "Assets/Quobel/Prefabs/Bakery/BakeryEndPanel.prefab";
  static constexpr int kWage = 1200;
  static constexpr int kVipBonus = 250;

  int totalMoney = 0;
  bool collected = false;

  void OnClickCollect();

 protected:
  void OnInit() override;
  void Inited() override;
  void OnShow(const KorvoSDK::PanelArgs& args) override;
};
