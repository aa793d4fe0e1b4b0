#pragma once
// The screens the player-state managers open: the flying coins of a gain (through the
// toolbox), the rating prompt, the reward notice and the PK gift box (by name, so the
// managers need not know the panels). Tests install a recording bridge.
#include <memory>
#include <optional>

#include "engine/Math.h"

class ScreenBridge {
 public:
  virtual ~ScreenBridge() = default;

  // The toolbox's fly-coin call: a FlyCoinPanel under "CanvasRoot/CanvasTips" that lands
  // `amount` after `coins` coins fly.
  virtual void ShowFlyCoin(int amount, std::optional<engine::Vector3> from, int coins);
  virtual void OpenPraisePanel();
  virtual void OpenGetRewardPanel();
  virtual void OpenPKGiftBox();

  static ScreenBridge& Get();
  // Null puts the stand-in back.
  static void Install(std::unique_ptr<ScreenBridge> bridge);
};
