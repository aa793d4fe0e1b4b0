#pragma once
// One dress item in the dress-up grid: its icon with the worn, owned, price, affordable and
// ad marks. A tap buys it (coins, or an ad when coins are short), unlocks it with an ad, or
// wears it.
#include <memory>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

class SkinChangeExcelItem;

class DressItem : public engine::Component {
 public:
  static constexpr const char* kLayoutPath = "Assets/Quobel/Prefabs/Dress/DressItem.prefab";
  // How an item is obtained (`obtain`).
  static constexpr int kByCoins = 2;
  static constexpr int kGrantedElsewhere = 3;
  static constexpr int kByAd = 4;

  engine::Handle<engine::Image> icon;
  engine::Handle<engine::GameObject> chooseDi, moneyDi, hasNode, redNode, adNode;
  engine::Handle<engine::Text> moneyTxt;
  std::shared_ptr<const SkinChangeExcelItem> itemData;
  // The dress type the entry was set up for.
  int dressType = 0;

  void Init(std::shared_ptr<const SkinChangeExcelItem> row);
  void UpdateView();
  void OnClickItem();

  static void RegisterComponent();

 protected:
  void Awake() override;

 private:
  void OnAdWatched();
};
