#pragma once
// The purchase popup wherever an item costs coins. With enough coins the player buys it (the
// caller's buy callback takes the coins and unlocks the item); when coins are short at
// opening, a caller that passes an ad callback gets an ad button instead.
//
// Open arguments: [0] icon name (std::string), [1] price (int), [2] on buy (engine::Action,
// may be unset), [3] item id (int: a dress item's id gets the dress description), [4]
// optional on ad (engine::Action).
#include "engine/Delegate.h"
#include "engine/ui/Image.h"
#include "game/progression/PopupPanel.h"

class BuyPanel : public PopupPanel {
 public:
  static constexpr const char* kLayoutPath = "Assets/Quobel/Prefabs/Windows/BuyPanel.prefab";
  // What the description says of an ingredient for the food and of a dress item.
  static constexpr const char* kFoodTerm = "8172";
  static constexpr const char* kDressTerm = "8173";

  BuyPanel() : PopupPanel(kLayoutPath) {}

  int price = 0;
  bool canBuy = false;
  engine::Action onBuy;
  engine::Action onAd;

  void OnClickBuy();
  void OnClickAd();
  void OnAdWatched();

 protected:
  void Awake() override;
  void OnDestroy() override;
  void Inited() override;
  void OnShow(const KorvoSDK::PanelArgs& args) override;

 private:
  void OnMoneyChange();
  engine::Image* BuyImage() const;
  bool done = false;
};
