#pragma once
// The main screen's floating bubble of the bubble-task ladder. While the current task is
// open it shows the next stream's food and starts that stream when tapped; once the task is
// done it shows a gift (a dress for the dress prize) and a tap claims the reward. A settled
// stream completes the current task; the hub sets the bubble up whenever it is idle.
#include <optional>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/progression/TaskData.h"

class BubbleTask : public engine::Component {
 public:
  static constexpr const char* kFoodIconPath = "Assets/Quobel/UI/NewTask/hp_bottom_btnLv{0}.png";
  static constexpr const char* kDressIconPath = "Assets/Quobel/UI/NewTask/zhuangban1.png";
  static constexpr const char* kGiftIconPath = "Assets/Quobel/UI/NewTask/lihe1.png";
  // What completes a bubble task: a settled stream.
  static constexpr int kCompleteByStream = 1;

  engine::Handle<engine::Image> icon;
  engine::Handle<engine::GameObject> completeNode;
  engine::Handle<engine::Button> monoBtn;
  std::optional<BubbleTaskData> taskData;
  engine::Handle<engine::Tween> idleLoop;

  // Reads the current bubble task afresh and shows the bubble (hidden when there is none).
  void InitBubble();
  void UpdateBubble();
  void ShowBubble();
  void HideBubble();
  void OnClickBubble();
  bool IsShown() const { return shown; }

  static void RegisterComponent();

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void OnStreamSettled();
  void StopIdle();
  void SetTaps(bool on);

  engine::Handle<engine::Tween> scaleTween;
  bool shown = false;
};
