#include "game/modes/ModesComponents.h"

#include "game/modes/FoodDragType1.h"
#include "game/modes/FoodDragType2.h"
#include "game/modes/FoodType1.h"
#include "game/modes/FoodType2.h"
#include "game/modes/FoodType3.h"
#include "game/modes/FoodType4.h"
#include "game/modes/FoodType5.h"

void RegisterModesComponents() {
  FoodType1::RegisterComponent();
  FoodType2::RegisterComponent();
  FoodType3::RegisterComponent();
  FoodType4::RegisterComponent();
  FoodType5::RegisterComponent();
  FoodDragType1::RegisterComponent();
  FoodDragType2::RegisterComponent();
}
