#pragma once
// A customer request as its cards show it: the request, who asks and the reward, coins or
// the picture of the item. The stream's two cards and the workshops' reminder share the
// layout under the card: "des", "Image (1)/name", "moneyDi/num" and "newTask/di/icon".
#include <memory>

#include "config/GameTableManager.h"

namespace engine {
class GameObject;
}

class RequestCard {
 public:
  static constexpr int kAwardCoins = 10;

  // The row of the current request; none when the table has no such row.
  static std::shared_ptr<const TaskExcelItem> Current();
  static void Show(const engine::GameObject* card, const TaskExcelItem& row);
};
