/*
 * Enters the modes' components and panels into two registries: each component class adds its own
 * name and fields through RegisterComponent, while panels are registered by type alone.
 */
#include "game/modes/ModesComponents.h"

#include "framework/panel/PanelTypes.h"
#include "game/modes/BakeryEndPanel.h"
#include "game/modes/BakeryPanel.h"
#include "game/modes/CanteenEatPanel.h"
#include "game/modes/CanteenFoodItem.h"
#include "game/modes/CanteenPanel.h"
#include "game/modes/ChooseSceneItem.h"
#include "game/modes/PKChooseFoodItem.h"
#include "game/modes/PKChooseFoodPanel.h"
#include "game/modes/PKEndGiftNode.h"
#include "game/modes/PKEndPanel.h"
#include "game/modes/PKPanel.h"
#include "game/modes/PKPreparePanel.h"
#include "game/modes/PKUnlockScenePanel.h"
#include "game/modes/Role.h"

#include "game/modes/FoodDragType1.h"
#include "game/modes/FoodDragType2.h"
#include "game/modes/FoodType1.h"
#include "game/modes/FoodType2.h"
#include "game/modes/FoodType3.h"
#include "game/modes/FoodType4.h"
#include "game/modes/FoodType5.h"

void RegisterModesComponents() {
  // The dish types are entered one by one, each listing its inherited fields again, such as id and
  // ismy. The shared base FoodType has no entry, being a parent and not a component of its own. A
  // new dish type needs its own call here, because RegisterComponent is a plain static function
  // that does not run by itself.
  FoodType1::RegisterComponent();
  FoodType2::RegisterComponent();
  FoodType3::RegisterComponent();
  FoodType4::RegisterComponent();
  FoodType5::RegisterComponent();
  FoodDragType1::RegisterComponent();
  FoodDragType2::RegisterComponent();
  CanteenFoodItem::RegisterComponent();
  Role::RegisterComponent();
  ChooseSceneItem::RegisterComponent();
  PKChooseFoodItem::RegisterComponent();
  // By name too: the main screen sits below this layer and opens them by key.
  using KorvoSDK::PanelClass;
  // PanelClass needs the full panel types, which is why their headers are included above.
  PanelClass::Register<CanteenPanel>();
  PanelClass::Register<CanteenEatPanel>();
  PanelClass::Register<BakeryPanel>();
  PanelClass::Register<BakeryEndPanel>();
  PanelClass::Register<PKPreparePanel>();
  PanelClass::Register<PKChooseFoodPanel>();
  PanelClass::Register<PKPanel>();
  PanelClass::Register<PKEndPanel>();
  PanelClass::Register<PKEndGiftNode>();
  PanelClass::Register<PKUnlockScenePanel>();
}
