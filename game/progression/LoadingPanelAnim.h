#pragma once
// Animation events of the loading layout: a new picture now and then, and the end of the
// loading, which swaps the loading screen for the main screen.
#include "engine/Component.h"
#include "engine/ui/Image.h"

class LoadingPanelAnim : public engine::Component {
 public:
  static constexpr const char* kIconPath = "Assets/Quobel/UI/Main/{0}.png";
  static constexpr int kIconCount = 5;

  engine::Handle<engine::Image> icon;
  int lastIconIndex = 1;

  // A picture other than the one shown last.
  void OnChangeIcon();
  void OnCloseLoading();

  static void RegisterComponent();
};
