#pragma once
// The dress-up sheet over the lower screen, the streamer visible above it: five tabs (cat,
// clothing, desk, wallpaper, props) and a grid of the chosen type's items. Wearing shows at
// once on the main screen; closing reports what is worn and brings the side buttons back.
#include <vector>

#include "engine/ui/Toggle.h"
#include "game/progression/PopupPanel.h"

class DressPanel : public PopupPanel {
 public:
  static constexpr const char* kLayoutPath = "Assets/Quobel/Prefabs/Dress/DressPanel.prefab";
  static constexpr const char* kContentPath = "bg/dressView/Viewport/Content";
  static constexpr const char* kCloseState = "DressPanelClose";
  static constexpr float kCloseSeconds = 0.4f;

  DressPanel() : PopupPanel(kLayoutPath) {}

  std::vector<engine::Handle<engine::Toggle>> tabs;

  void ShowType(int dressType);
  void RefreshTabMarks();
  void UpdateItems();
  void OnClickClose();

 protected:
  void Awake() override;
  void OnDestroy() override;
  void Inited() override;

 private:
  void OnMoneyChange();
};
