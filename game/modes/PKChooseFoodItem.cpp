/*
 * Fills a dish card for the picker: Init puts a live dish template into the holder, turns its
 * eating off, names it and starts it unpicked; UpdateView then shows the pick order.
 */
#include "game/modes/PKChooseFoodItem.h"

#include "config/GameTableManager.h"
#include "engine/ComponentRegistry.h"
#include "game/modes/CanteenFoodItem.h"
#include "game/modes/FoodType.h"
#include "game/progression/LocalText.h"
#include "game/progression/SceneLookup.h"

bool PKChooseFoodItem::Init(int foodId) {
  id = foodId;
  engine::GameObject* holder = foodNode.Get();
  engine::GameObject* dish =
      holder ? SceneLookup::TryInstantiate(CanteenFoodItem::DishTemplate(foodId), holder->transform()) : nullptr;
  // A missing holder or template ends here with id already set but name and frame untouched, so
  // the caller must heed the false.
  if (!dish) return false;
  dish->transform()->SetLocalPosition({0, 0, 0});
  // A picture of the dish: it is eaten in the match, not here.
  if (auto* eat = dish->GetComponent<FoodType>()) eat->SetEnabled(false);
  auto row = FoodType::RowOf(foodId);
  // A dish without a table row still gets its card, with an empty name.
  if (auto* label = nameText.Get()) label->SetText(row ? LocalText::Get(row->name) : "");
  UpdateView(0);
  return true;
}

void PKChooseFoodItem::UpdateView(int order) {
  SceneLookup::Show(chooseNode, order > 0);
  if (auto* label = orderText.Get()) label->SetText(std::to_string(order));
}

void PKChooseFoodItem::RegisterComponent() {
  engine::ComponentRegistry::Instance()
      .Register<PKChooseFoodItem>("PKChooseFoodItem")
      .Field("id", &PKChooseFoodItem::id)
      .Field("foodNode", &PKChooseFoodItem::foodNode)
      .Field("nameText", &PKChooseFoodItem::nameText)
      .Field("chooseNode", &PKChooseFoodItem::chooseNode)
      .Field("orderText", &PKChooseFoodItem::orderText);
}
