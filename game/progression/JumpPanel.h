#pragma once
// The transition overlay: covers the screen while one screen replaces another. Its
// animation calls, in order, OnOpenAnimEnd (covered: the caller's callback opens the next
// screen behind it), OnCloseAnimStart (the overlay starts to leave) and OnCloseAnim (gone).
#include "engine/Component.h"
#include "engine/Delegate.h"
#include "engine/Transform.h"
#include "engine/anim/Animator.h"
#include "engine/ui/Mask.h"

class JumpPanel : public engine::Component {
 public:
  static constexpr const char* kLayoutPath = "Assets/Quobel/Prefabs/Main/JumpPanel.prefab";
  static constexpr const char* kCloseState = "LoadingPanelClose";

  engine::Handle<engine::Mask> icon;
  engine::Handle<engine::Animator> panelAnim;
  engine::Action onOpened;
  engine::Handle<engine::Transform> showImg;

  // Keeps the callback and picks one of the pictures "img1" to "img3" for this transition.
  void Init(engine::Action callback);

  void OnOpenAnimEnd();
  void OnCloseAnimStart();
  void OnCloseAnim();

  static void RegisterComponent();
};
