#pragma once
// The PK food picker, between the PK tea and the match: the player picks three of the
// canteen's dishes (a tap picks, a tap on a picked one puts it back), which the cat eats
// after the tea; the start button stays gray until three are picked, then opens the match.
#include <vector>

#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/panel/PanelBase.h"

class PKChooseFoodItem;

class PKChooseFoodPanel : public KorvoSDK::PanelBase {
 public:
  static constexpr const char* kLayoutPath = "Assets/Quobel/Prefabs/PK/PKChooseFoodPanel.prefab";
  static constexpr const char* kItemPath = "Assets/Quobel/Prefabs/PK/PKChooseFoodItem.prefab";
  static constexpr int kDishes = 3;
  // "Three dishes already! Tap one to put it back."
  static constexpr int kFullTip = 7063;

  engine::Handle<engine::GameObject> foodNode;
  engine::Handle<engine::Text> countText;
  engine::Handle<engine::Button> startBtn;
  std::vector<engine::Handle<PKChooseFoodItem>> items;

  void OnClickFood(int foodId);
  void OnClickStart();
  // The dishes to pick: three, or all there are when fewer can be shown.
  int Needed() const;

 protected:
  void OnInit() override;
  void Inited() override;

 private:
  void ShowFoods();
  void UpdateView();
};
