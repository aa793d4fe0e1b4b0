#pragma once
// The PK match's preparation: the player's head, an opponent found by a quick roll of
// avatars and names, and a roulette over six scene tiles that slows into the scene of the
// current PK level; the start button plays the versus banner and opens the tea workshop in
// its PK form. Every delay and repeat is the panel's own and ends with it.
#include <vector>

#include "engine/GameObject.h"
#include "engine/anim/Animator.h"
#include "engine/anim/Skeleton.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/panel/PanelBase.h"

class ChooseSceneItem;

class PKPreparePanel : public KorvoSDK::PanelBase {
 public:
  static constexpr const char* kLayoutPath = "Assets/Quobel/Prefabs/PK/PKPreparePanel.prefab";
  static constexpr int kTiles = 6;

  engine::Handle<engine::Text> myNameText, otherNameText;
  engine::Handle<engine::Image> myIcon, otherIcon;
  engine::Handle<engine::GameObject> questionMark, needMoneyNode, sceneNode;
  engine::Handle<engine::Button> startBtn, returnBtn, closeNeedMoneyBtn;
  engine::Handle<engine::Skeleton> vsAnim;
  engine::Handle<engine::Animator> panelAnimator;
  bool isRolling = false;
  bool isEnding = false;
  float rollSpeed = 10;
  float speedStep = 5;
  float rollTimer = 0;
  int stepCount = 0;
  int currentIndex = 0;
  int targetIndex = 0;
  int totalSteps = 0;

  void OnClickStart();
  void OnClickReturn();
  void CloseNeedMoney();
  void OnClickGoWork();
  void StepRoulette();

 protected:
  void OnInit() override;
  void Inited() override;
  void Update() override;
  void OnDestroy() override;

 private:
  void FindNodes();
  void ShowPlayers();
  void StartOpponentRoll();
  void RollOpponent();
  void OnOpponentReady();
  void OnVsAnimComplete(engine::SkeletonTrackEntry entry);
  ChooseSceneItem* Tile(int index) const;
  // A one-shot delay that dies with the panel.
  void After(float seconds, engine::Action action);
  void BackToTheMainClocks();
};
