#pragma once
// After the drink is made: make the stream's second food, or go live at once. The first
// stream goes live with the drink alone, streams 2 to 4 must make the second food, and
// from stream 5 the player may choose. One tap decides: both buttons stop taking taps.
#include "game/progression/PopupPanel.h"

class NextFoodPanel : public PopupPanel {
 public:
  static constexpr const char* kLayoutPath = "Assets/Quobel/Prefabs/Main/NextFoodPanel.prefab";
  // The live-stream number from which going live without the second food is allowed.
  static constexpr int kFreeChoiceFrom = 5;

  NextFoodPanel() : PopupPanel(kLayoutPath) {}

  void OnClickCreate();
  void OnClickStart();

 protected:
  void Inited() override;

 private:
  // Locks both buttons, plays the close state and covers the screen; `next` runs under it.
  bool Leave(engine::Action next);
  void OpenSecondWorkshop();
  void GoLive();

  bool left = false;
};
