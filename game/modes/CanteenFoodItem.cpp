/*
 * Builds one belt item from a dish id: it hangs the dish under itself, makes it tappable, places
 * itself next to its neighbour and shows the price. The tap only sends an event with the item, and
 * CanteenPanel decides whether the dish is plated.
 */
#include "game/modes/CanteenFoodItem.h"

#include "config/GameTableManager.h"
#include "engine/ComponentRegistry.h"
#include "engine/ui/Button.h"
#include "framework/audio/AudioManager.h"
#include "game/modes/FoodType.h"
#include "game/progression/GameEvent.h"
#include "game/progression/SceneLookup.h"

// The belt, the plate and the eating scene all build dishes from this path, so id 12 means
// "Food12.prefab" in each of them.
std::string CanteenFoodItem::DishTemplate(int dishId) {
  return "Assets/Quobel/Prefabs/Food/Food" + std::to_string(dishId) + ".prefab";
}

void CanteenFoodItem::Init(int dishId, int belt) {
  id = dishId;
  engine::GameObject* food = SceneLookup::TryInstantiate(DishTemplate(dishId), transform());
  if (food) {
    food->SetAsFirstSibling();
    // Must be set before the placing below, since GetSizeX measures this handle and gives 0
    // without it.
    dish = food;
    auto* button = food->AddComponent<engine::Button>();
    button->onClick.AddLambda(this, [this] {
      KorvoSDK::AudioManager::Instance().Play(KorvoSDK::AudioName::xuanze);
      SendGameEvent<GameEvent::OnChooseFood>(this);
    });
    if (auto* eat = food->GetComponent<FoodType>()) eat->SetEnabled(false);
  }
  engine::GameObject* self = gameObject();
  // The first item keeps its own position and anchors the row. Init needs the item to be parented
  // to its belt already, and the items before it to be placed.
  if (const int index = self->GetSiblingIndex(); index > 0) {
    if (auto* previous = self->parent()->GetChild(index - 1)->GetComponent<CanteenFoodItem>()) {
      const engine::Vector3 at = previous->transform()->localPosition();
      // Centre to centre: for widths 100 and 120 the step is 50 + 50 + 60 = 160, so after a
      // neighbour at 0 the item stands at -160 on belt 1 and at 160 on belt 2.
      const float step = previous->GetSizeX() / 2 + kGap + GetSizeX() / 2;
      transform()->SetLocalPosition({belt == 1 ? at.x - step : at.x + step, at.y, at.z});
    }
  }
  auto row = FoodType::RowOf(dishId);
  if (auto* text = price.Get()) text->SetText(std::to_string(row ? row->eatMoney : 0));
}

float CanteenFoodItem::GetSizeX() const {
  engine::GameObject* food = dish.Get();
  auto* rect = food ? food->rectTransform() : nullptr;
  return rect ? rect->size().x : 0;
}

void CanteenFoodItem::RegisterComponent() {
  engine::ComponentRegistry::Instance()
      .Register<CanteenFoodItem>("CanteenFoodItem")
      .Field("price", &CanteenFoodItem::price)
      .Field("id", &CanteenFoodItem::id);
}
