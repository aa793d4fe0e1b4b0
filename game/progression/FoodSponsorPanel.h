#pragma once
// The food-sponsor offer after the first finished desk item: a rewarded ad brings a
// sponsored food to the desk, the backdrop declines. Either answer is given once.
#include "game/progression/PopupPanel.h"

class FoodSponsorPanel : public PopupPanel {
 public:
  static constexpr const char* kLayoutPath = "Assets/Quobel/Prefabs/Main/FoodSponsorPanel.prefab";

  FoodSponsorPanel() : PopupPanel(kLayoutPath) {}

  int foodId = 0;

  void Accept();
  void Decline();

 protected:
  void Inited() override;

 private:
  void Answer(int id);
};
