#pragma once
// The PK match: the player's cat on the left and the opponent's on the right drink their
// teas; while the player's cup goes down, three reveals show the points of the chosen
// ingredients against the opponent's and move a tug-of-war bar; when both cups are empty
// each cat eats its three dishes (the eat phase), then the winner's half takes the screen
// and the result opens. The outcome is fixed at the start.
#include <vector>

#include "engine/GameObject.h"
#include "engine/anim/Skeleton.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/panel/PanelBase.h"
#include "game/modes/PKEatPhase.h"
#include "game/progression/StreamerRole.h"

class Cup;

class PKPanel : public KorvoSDK::PanelBase {
 public:
  static constexpr const char* kLayoutPath = "Assets/Quobel/Prefabs/PK/PKPanel.prefab";
  // The strip travels this far either side of the bar's middle.
  static constexpr float kStripReach = 433;

  StreamerRole mySide, otherSide;
  engine::Handle<engine::Image> myBg, myDesk, otherBg, otherDesk, myBar, otherBar, myHeadIcon, otherHeadIcon;
  engine::Handle<engine::GameObject> strip, myScoreNode, otherScoreNode, myRole, otherRole, progressNode, likeTemplate;
  engine::Handle<engine::RectTransform> myNode, otherNode;
  engine::Handle<engine::Button> likeBtn;
  engine::Handle<engine::Text> myNameText, otherNameText, myTotalText, otherTotalText, myRoundText, otherRoundText;
  engine::Handle<Cup> myCup, otherCup;
  int myScore = 0;
  int otherLeft = 0;
  int myShown = 0;
  int otherShown = 0;
  int revealIndex = 0;
  int myBarValue = 50;
  int otherBarValue = 50;
  int isWin = 0;
  bool isFinished = false;
  bool myCupDrunk = false;
  bool otherCupDrunk = false;
  // The player's dishes (pkChooseFoodArr) and the opponent's, eaten once both cups are drunk.
  PKEatPhase eatPhase;

  void OnClickLike();
  void RevealRound();
  void OnMyCupFinished();
  void OnOtherCupFinished();
  void OnPkEat(int foodId, bool isMine);
  // The points of one chosen ingredient in the current PK scene; 0 (and logged) for an id
  // without a row.
  static int PointsOf(int itemId, int pkLevel);

 protected:
  void OnInit() override;
  void Awake() override;
  void Inited() override;
  void Update() override;
  void OnDestroy() override;

 private:
  void FindNodes();
  void ShowSides();
  void RollScores();
  void PlayIntro();
  void StartDrinking();
  void SetTheTable();
  void StartEatingOnceDrunk();
  void FinishMatch();
  void OpenResult();
  void OnAppHome();
  engine::Vector2 CanvasSize() const;
  int PkLevel() const;
  void OnMyCatStart(engine::SkeletonTrackEntry entry);

  bool resultOpened_ = false;
};
