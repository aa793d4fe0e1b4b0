#pragma once
// One step of the bubble-task ladder: its prize (coins, or a dress mark), a done stamp and
// the current-step mark.
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/anim/Animator.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Text.h"

class NewTaskItem : public engine::Component {
 public:
  static constexpr float kStampDelay = 0.5f;
  static constexpr float kMarkTime = 0.3f;

  engine::Handle<engine::Text> numTxt;
  engine::Handle<engine::GameObject> dressNode;
  engine::Handle<engine::GameObject> nowNode;
  engine::Handle<engine::Animator> completeNode;
  int taskId = 0;

  void Init(int id);
  // The new current step's mark grows in.
  void UpdateNew();

  static void RegisterComponent();

 protected:
  void OnDestroy() override;

 private:
  void Stamp();
  engine::Handle<engine::Tween> stampDelay;
};
