#include "game/making/FoodComponents.h"

#include "game/making/WaterShapeController.h"
#include "game/making/WaterSpring.h"

void RegisterFoodComponents() {
  WaterSpring::RegisterComponent();
  WaterShapeController::RegisterComponent();
}
