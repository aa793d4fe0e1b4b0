#pragma once
// One dish card of the PK food picker: the dish as it looks (its eat behaviour off) with its
// name, and, once picked, a gold frame and the order it was picked in.
#include "engine/GameObject.h"
#include "engine/ui/Text.h"

class PKChooseFoodItem : public engine::Component {
 public:
  int id = 0;
  engine::Handle<engine::GameObject> foodNode;
  engine::Handle<engine::Text> nameText;
  engine::Handle<engine::GameObject> chooseNode;
  engine::Handle<engine::Text> orderText;

  // The card of the Foodrestaurant dish `foodId`; false when the game has no template of it.
  bool Init(int foodId);
  // Picked as the `order`-th dish (from 1), or not picked (0).
  void UpdateView(int order);

  static void RegisterComponent();
};
