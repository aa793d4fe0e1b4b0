#pragma once
// The gift button's wait after its reward: five minutes counted down in the place of the
// button's name, the button closed and its red dot off until the count ends. The count is
// not saved. A part of MainPanel: it works on the panel's `giftBtn`, `giftRed` and
// `giftTimeTxt`.
#include "engine/tween/Tween.h"

class MainPanel;

class GiftCountdown {
 public:
  explicit GiftCountdown(MainPanel& panel) : panel(panel) {}

  // Starts the count afresh.
  void Start(int seconds);

 private:
  void Tick();
  void End();
  void ShowTimeLeft();
  // The countdown takes the place of the button's name while it runs.
  void ShowLabel(bool shown);

  MainPanel& panel;
  int secondsLeft = 0;
  engine::Handle<engine::Tween> timer;
};
