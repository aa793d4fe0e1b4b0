#pragma once
// The five-minute welfare gift: a rewarded ad pays the configured coins; the main screen
// then counts 300 s down before the gift can be taken again.
#include "game/progression/PopupPanel.h"

class GiftPanel : public PopupPanel {
 public:
  static constexpr const char* kLayoutPath = "Assets/Quobel/Prefabs/Windows/GiftPanel.prefab";

  GiftPanel() : PopupPanel(kLayoutPath) {}

  void OnAdWatched();

 protected:
  void Inited() override;

 private:
  bool paid = false;
};
