#pragma once
// The rating prompt: five stars; four or five go to the store page, fewer to the feedback
// form. A star tap rates at once; the confirm button rates with what was tapped (0 if none).
#include "game/progression/PopupPanel.h"

class PraisePanel : public PopupPanel {
 public:
  static constexpr const char* kLayoutPath = "Assets/Quobel/Prefabs/Windows/PraisePanel.prefab";
  static constexpr const char* kFeedbackPath = "Assets/KorvoFrameWork/FeedBack/Resources/FeedBackPanel.prefab";
  static constexpr const char* kFeedbackParent = "CanvasRoot/CanvasTips";

  PraisePanel() : PopupPanel(kLayoutPath) {}

  int starNum = 0;

  void OnClickStar(int index);
  void Submit();

 protected:
  void Inited() override;

 private:
  bool submitted = false;
};
