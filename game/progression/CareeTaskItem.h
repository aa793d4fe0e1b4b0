#pragma once
// One step of the career ladder: a prize bubble on the left (odd steps) or the right (even
// steps), unlocked once the step is done, and the ladder's bar segment under it.
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

class TasksLifeExcelItem;

class CareeTaskItem : public engine::Component {
 public:
  static constexpr const char* kIconPath = "Assets/Quobel/UI/CareerTask/{0}.png";
  static constexpr const char* kFarIconPath = "Assets/Quobel/UI/CareerTask/{0}_1.png";
  static constexpr const char* kFarName = "x?";

  engine::Handle<engine::GameObject> progressDi1, progressDi2;
  engine::Handle<engine::Image> progress1Bar, progress2Bar;
  engine::Handle<engine::GameObject> leftLockNode, leftUnlockNode;
  engine::Handle<engine::Image> leftLockIcon, leftUnlockIcon;
  engine::Handle<engine::Text> leftLockName, leftLockLv, leftUnlockName, leftUnlockLv;
  engine::Handle<engine::GameObject> rightLockNode, rightUnlockNode;
  engine::Handle<engine::Image> rightLockIcon, rightUnlockIcon;
  engine::Handle<engine::Text> rightLockName, rightLockLv, rightUnlockName, rightUnlockLv;
  int taskId = 0;

  void Init(const TasksLifeExcelItem& row);
  // "x{0}" with the coins of a coin prize, else the prize's name.
  static std::string PrizeName(const TasksLifeExcelItem& row);

  static void RegisterComponent();
};
