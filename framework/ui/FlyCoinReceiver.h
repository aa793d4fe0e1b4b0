#pragma once
// The component of the flying-coin layout that the toolbox starts: it flies `coins` coins
// from `start` (the screen centre when none) and lands `amount` in the balance.
#include <optional>

#include "engine/Math.h"

namespace KorvoSDK {

class FlyCoinReceiver {
 public:
  virtual ~FlyCoinReceiver() = default;
  virtual void StartFlyCoin(int amount, int coins, std::optional<engine::Vector3> start) = 0;
};

}  // namespace KorvoSDK
