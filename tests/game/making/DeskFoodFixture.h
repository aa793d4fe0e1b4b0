#pragma once
// The streamer's mouth and a desk (FoodStageTest) with the made foods the desk items copy:
// a burger, a pizza and a skewer made from their shipped templates and kept in the profile
// as the workshops leave them. Desk endings and drag analytics are recorded.
#include <string>
#include <vector>

#include "../modes/FoodStage.h"
#include "engine/GameObject.h"

namespace testing_support {

class DeskFoodTest : public FoodStageTest {
 protected:
  DeskFoodTest();

  // Made foods, hidden under the stage as the hand-over keeps them.
  engine::GameObject* MakeBurger();
  engine::GameObject* MakePizza();
  // A skewer with `fruits` fruits stacked on its stick, their bodies gone (as after the pot).
  engine::GameObject* MakeSkewer(int fruits = 5);
  // A template on the desk at `scale`, started.
  engine::GameObject* PlaceOnDesk(const std::string& layout, float scale);
  // The EatLiveEvent phases sent, in order.
  static std::vector<int> DragPhases();

  engine::GameObject* kept_ = nullptr;
  std::vector<int> deskEnds_;
};

}  // namespace testing_support
