#pragma once
// The PK result: a victory or defeat banner over the player's cup, 2000 coins for a win, the
// next opponent, one more match toward the PK gift, experience when the banner has played
// (through the gift box while gifts remain), and the again and leave buttons, each once.
#include "engine/GameObject.h"
#include "engine/anim/Animator.h"
#include "engine/anim/Skeleton.h"
#include "engine/ui/Button.h"
#include "framework/panel/PanelBase.h"

class PKEndPanel : public KorvoSDK::PanelBase {
 public:
  static constexpr const char* kLayoutPath = "Assets/Quobel/Prefabs/PK/PKEndPanel.prefab";
  static constexpr int kWinCoins = 2000;

  engine::Handle<engine::Button> againBtn, leaveBtn, closeNeedMoneyBtn;
  engine::Handle<engine::GameObject> needMoneyNode, ribbons;
  engine::Handle<engine::Skeleton> endAnim;
  engine::Handle<engine::Animator> panelAnimator;
  int outcome = 0;
  // Again, leave or the bakery was tapped: the screen is on its way out and opens nothing more.
  bool leaving = false;

  void OnClickAgain();
  void OnClickLeave();
  void CloseNeedMoney();
  void OnClickGoWork();

 protected:
  void OnInit() override;
  void Inited() override;
  void OnShow(const KorvoSDK::PanelArgs& args) override;
  void OnDestroy() override;

 private:
  void FindNodes();
  void OnEndAnimComplete(engine::SkeletonTrackEntry entry);
  void PlaceCup();
  bool StartLeaving(engine::Button* button);
};
