#pragma once
// The career ladder: every step of the `TasksLife` table, the highest at the top and step 1
// at the bottom, with the current step's node above the list.
#include "game/progression/PopupPanel.h"

class CareeTaskPanel : public PopupPanel {
 public:
  static constexpr const char* kLayoutPath = "Assets/Quobel/Prefabs/Windows/CareeTaskPanel.prefab";
  static constexpr const char* kItemPath = "Assets/Quobel/Prefabs/Windows/CareeTaskItem.prefab";
  static constexpr const char* kContentPath = "bg/lifeNode/lifeView/Viewport/Content";
  static constexpr const char* kNodePath = "bg/lifeTask/careerTaskNode";

  CareeTaskPanel() : PopupPanel(kLayoutPath) {}

 protected:
  void Inited() override;
};
