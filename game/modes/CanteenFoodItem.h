#pragma once
// One dish riding a canteen conveyor belt: the dish's template (eat behaviour off) with its
// price. A tap on the dish offers it for the plate.
#include "engine/GameObject.h"
#include "engine/ui/Text.h"

class CanteenFoodItem : public engine::Component {
 public:
  static constexpr float kGap = 50;

  engine::Handle<engine::Text> price;
  engine::Handle<engine::GameObject> dish;
  int id = 0;

  // The dish `dishId` for belt 1 (growing to the left) or belt 2 (to the right), placed
  // beside the item before it.
  void Init(int dishId, int belt);
  // The width of the dish's rectangle.
  float GetSizeX() const;

  static std::string DishTemplate(int dishId);
  static void RegisterComponent();
};
