#pragma once
// The canteen: every dish of the canteen rides one of two endless conveyor belts running in
// opposite directions; tapping dishes plates up to three of them, tapping a plated dish puts
// it back, and the buy button pays the plate's total and opens the eating scene with the
// chosen dishes. Without the money a popup offers a shift in the bakery.
#include <vector>

#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/panel/PanelBase.h"

class CanteenFoodItem;

class CanteenPanel : public KorvoSDK::PanelBase {
 public:
  static constexpr const char* kLayoutPath = "Assets/Quobel/Prefabs/Canteen/CanteenPanel.prefab";
  static constexpr const char* kItemPath = "Assets/Quobel/Prefabs/Canteen/CanteenFoodItem.prefab";
  static constexpr int kPlateSize = 3;
  static constexpr int kAllShowPlateSize = 6;
  // A belt item this far from the belt's middle goes round to the other end.
  static constexpr float kItemWrap = 600;

  engine::Handle<engine::GameObject> belt1Strips, belt2Strips, belt1Foods, belt2Foods, plate, needMoneyNode;
  engine::Handle<engine::Button> buyBtn, closeNeedMoneyBtn;
  engine::Handle<engine::Image> buyImage;
  engine::Handle<engine::Text> priceText, countText, moneyText;
  float beltSpeed = 200;
  float stripWidth = 1003;
  std::vector<int> chosenIds;
  std::vector<engine::Handle<CanteenFoodItem>> chosenItems;
  // A purchase was accepted: the plate is paid and the eating scene is on its way.
  bool bought = false;

  void AddToPlate(CanteenFoodItem* item);
  void RemoveFromPlate(engine::Handle<CanteenFoodItem> item, engine::Handle<engine::GameObject> copy);
  void OnClickBuy();
  void CloseNeedMoney();
  void OnClickGoWork();
  void OnClickReturn();
  // The sum of the prices of the plated dishes.
  int PlateTotal() const;

 protected:
  void OnInit() override;
  void Awake() override;
  void OnDestroy() override;
  void Inited() override;
  void Update() override;

 private:
  void FindNodes();
  void BuildBelts();
  void MoveBelts();
  void RefreshPlate();
  void RefreshMoney();
  int PlateLimit() const;
};
