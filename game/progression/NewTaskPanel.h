#pragma once
// The bubble-task ladder after a claim: the four steps of the batch with the rewarded one
// marked done, then the ladder moves on and, a second later, the new current step lights up.
#include <vector>

#include "engine/tween/Tween.h"
#include "game/progression/PopupPanel.h"

class NewTaskItem;

class NewTaskPanel : public PopupPanel {
 public:
  static constexpr const char* kLayoutPath = "Assets/Quobel/Prefabs/NewTask/NewTaskPanel.prefab";
  static constexpr const char* kItemPath = "Assets/Quobel/Prefabs/NewTask/NewTaskItem.prefab";
  static constexpr float kLightUpDelay = 1.0f;

  NewTaskPanel() : PopupPanel(kLayoutPath) {}

  std::vector<engine::Handle<NewTaskItem>> items;
  void OnClickClose();

 protected:
  // Once per window: a re-show does not move the ladder again.
  void Inited() override;
  void OnDestroy() override;

 private:
  void KillDelays();
  engine::Handle<engine::Tween> lightUp;
};
