#pragma once
// The day's tasks: the finished ones first (each with its claim button), then the rest with
// their progress. Claimed tasks are not listed.
#include "game/progression/PopupPanel.h"

class DailyTaskPanel : public PopupPanel {
 public:
  static constexpr const char* kLayoutPath = "Assets/Quobel/Prefabs/DailyTask/DailyTaskPanel.prefab";
  static constexpr const char* kItemPath = "Assets/Quobel/Prefabs/DailyTask/DailyTaskItem.prefab";
  static constexpr const char* kContentPath = "bg/taskView/Viewport/Content";

  DailyTaskPanel() : PopupPanel(kLayoutPath) {}

 protected:
  void Inited() override;

 private:
  void BuildList();
};
