#include "game/making/FoodComponents.h"

#include "game/making/CreatePizzaItem.h"
#include "game/making/CreateTangHuItem.h"
#include "game/making/HamShowItem.h"
#include "game/making/Hamburger.h"
#include "game/making/PizzaDragItem.h"
#include "game/making/PizzaShowItem.h"
#include "game/making/TangHuLuItem.h"
#include "game/making/WaterShapeController.h"
#include "game/making/WaterSpring.h"

void RegisterFoodComponents() {
  WaterSpring::RegisterComponent();
  WaterShapeController::RegisterComponent();
  Hamburger::RegisterComponent();
  CreatePizzaItem::RegisterComponent();
  TangHuLuItem::RegisterComponent();
  CreateTangHuItem::RegisterComponent();
  HamShowItem::RegisterComponent();
  PizzaShowItem::RegisterComponent();
  PizzaDragItem::RegisterComponent();
  PizzaDragEat::RegisterComponent();
}
