#pragma once
// A sponsor's offer to the streamer, paid by a rewarded ad. Nothing in the game opens it
// yet; the settlement closes it when it is open.
#include "game/progression/PopupPanel.h"

class SponsorNode : public PopupPanel {
 public:
  static constexpr const char* kLayoutPath = "Assets/Quobel/Prefabs/Main/SponsorNode.prefab";

  SponsorNode() : PopupPanel(kLayoutPath) {}

  int offerId = 0;
  int amount = 0;

  void Collect();

 protected:
  void Inited() override;

 private:
  bool paid = false;
};
