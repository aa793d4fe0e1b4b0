/*
 * Looks up a dish's table row and builds its picture paths for the whole dish family.
 */
#include "game/modes/FoodType.h"

#include "config/GameTableManager.h"
#include "engine/Log.h"

std::string FoodType::StagePicture(int dishId, int stage) {
  return "Assets/Quobel/UI/Food/food" + std::to_string(dishId) + "_" + std::to_string(stage) + ".png";
}

std::shared_ptr<const FoodrestaurantExcelItem> FoodType::RowOf(int dishId) {
  auto& tables = GameTableManager::Instance();
  return tables.foodRestConfig ? tables.foodRestConfig->GetFoodrestaurantExcelItem(dishId) : nullptr;
}

std::shared_ptr<const FoodrestaurantExcelItem> FoodType::Row() const { return RowOf(id); }

bool FoodType::HasRow() const {
  if (!checked_) {
    // The first answer is kept, found or not, so id must be set and the table loaded before the
    // first call; a later change of id is not looked up again.
    checked_ = true;
    hasRow_ = Row() != nullptr;
    if (!hasRow_)
      engine::Log::Error("FoodType: dish " + std::to_string(id) + " has no Foodrestaurant row; it cannot be eaten");
  }
  return hasRow_;
}

int FoodType::EatTimes() const {
  auto row = Row();
  return row ? row->eatTimes : 0;
}
