#pragma once
// The collab set: two rewarded ads unlock its three clothes, then the player picks one to
// wear. The count survives restarts.
#include "game/progression/PopupPanel.h"

class KiromaPanel : public PopupPanel {
 public:
  static constexpr const char* kLayoutPath = "Assets/Quobel/Prefabs/Windows/KiromaPanel.prefab";
  static constexpr const char* kCloseState = "KiromaPanelClose";
  static constexpr float kCloseSeconds = 0.5f;
  static constexpr int kAdsNeeded = 2;
  static constexpr int kCollabItems[] = {12015, 12016, 12017};

  KiromaPanel() : PopupPanel(kLayoutPath) {}

  void OnClickAd();
  void OnAdWatched();

 protected:
  void Inited() override;

 private:
  void RefreshCount();
};
