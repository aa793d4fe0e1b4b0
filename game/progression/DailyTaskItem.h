#pragma once
// One daily task in the list: icon, text, progress and coin reward; finished tasks show the
// claim button, which pays once and removes the entry.
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

class DailyTaskItem : public engine::Component {
 public:
  static constexpr const char* kIconPath = "Assets/Quobel/UI/DailyTask/{0}.png";

  engine::Handle<engine::Image> icon;
  engine::Handle<engine::Image> progressBar;
  engine::Handle<engine::Text> des;
  engine::Handle<engine::Text> rewardTxt;
  engine::Handle<engine::Text> progresTxt;
  engine::Handle<engine::GameObject> unCompleteNode;
  engine::Handle<engine::Button> getBtn;
  int taskId = 0;

  void Init(int id);
  void OnClickGet();

  static void RegisterComponent();

 protected:
  void Awake() override;
};
