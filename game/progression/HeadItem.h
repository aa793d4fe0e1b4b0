#pragma once
// One viewer avatar in the row under the live header: a random face when it starts, a fade
// out when the row pushes it away.
#include "engine/Component.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"

class HeadItem : public engine::Component {
 public:
  static constexpr const char* kLayoutPath = "Assets/Quobel/Prefabs/Main/HeadItem.prefab";

  engine::Handle<engine::Image> icon;
  engine::Handle<engine::CanvasGroup> group;

  // Fades out over 0.5 s, then removes the avatar; later calls change nothing.
  void OnHide();
  bool IsHiding() const { return hiding; }

  static void RegisterComponent();

 protected:
  void Start() override;

 private:
  bool hiding = false;
};
