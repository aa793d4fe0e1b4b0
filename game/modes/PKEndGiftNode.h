#pragma once
// The PK gift box: every match fills it by a third; full, it opens and the next PK scene
// is unlocked. Its button goes on with the match's experience.
#include "engine/anim/Skeleton.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/panel/PanelBase.h"

class PKEndGiftNode : public KorvoSDK::PanelBase {
 public:
  static constexpr const char* kLayoutPath = "Assets/Quobel/Prefabs/PK/PKEndGiftNode.prefab";
  static constexpr int kMatchesPerGift = 3;

  engine::Handle<engine::Skeleton> boxAnim;
  engine::Handle<engine::Image> bar, sceneIcon;
  engine::Handle<engine::Text> txt;
  engine::Handle<engine::Button> startBtn;

  void OnClickStart();

 protected:
  void OnInit() override;
  void Inited() override;

 private:
  void OnBoxComplete(engine::SkeletonTrackEntry entry);
};
