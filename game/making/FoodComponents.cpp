/*
 * Makes the food pieces and the three workshop screens known to the engine by calling each class's
 * registration once, in one place.
 */
#include "game/making/FoodComponents.h"

#include "framework/panel/PanelTypes.h"
#include "game/making/CreateHamburgerPanel.h"
#include "game/making/CreatePizzaItem.h"
#include "game/making/CreatePizzaPanel.h"
#include "game/making/CreateTangHuItem.h"
#include "game/making/CreateTangHuLuPanel.h"
#include "game/making/HamShowItem.h"
#include "game/making/Hamburger.h"
#include "game/making/PizzaDragItem.h"
#include "game/making/PizzaShowItem.h"
#include "game/making/TangHuLuItem.h"
#include "game/making/TipsBubble.h"
#include "game/making/WaterShapeController.h"
#include "game/making/WaterSpring.h"

// Must run before a layout or another screen asks for one of these by name. A new food component
// needs its own call here, while a screen goes through PanelClass instead.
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
  TipsBubble::RegisterComponent();
  KorvoSDK::PanelClass::Register<CreateHamburgerPanel>();
  KorvoSDK::PanelClass::Register<CreatePizzaPanel>();
  KorvoSDK::PanelClass::Register<CreateTangHuLuPanel>();
}
