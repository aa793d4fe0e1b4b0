#pragma once
// The main screen, which is also the live-stream room: the streamer cat at the desk, the
// top bar (name, level, experience, coins), the side columns of feature buttons and the
// bottom bar. As a hub it follows the profile and gates the modes by level; during a stream
// it runs the intro chat and the customer request, sends the player to the workshops,
// stages the eating show on the desk with the live header, viewers and chat, and hands over
// to the settlement.
//
// The panel keeps every node and every piece of state the screens around it name; the
// parts that hold state of their own are helpers it owns: the side columns (SideColumns),
// the gift countdown (GiftCountdown), the streamer at the desk (DeskStreamer), the desk's
// items (StreamDesk) and the live audience, viewers and chat (LiveAudience). The panel's
// own steps are split by concern: MainPanel.cpp (the hub), MainPanelStream.cpp (the stream
// loop), MainPanelLive.cpp (live header, viewers, chat).
#include <string>

#include "engine/GameObject.h"
#include "engine/Routine.h"
#include "engine/Transform.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/anim/Skeleton.h"
#include "engine/physics/Collider2D.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "framework/panel/PanelBase.h"
#include "game/progression/BubbleTask.h"
#include "game/progression/DeskStreamer.h"
#include "game/progression/GiftCountdown.h"
#include "game/progression/LiveAudience.h"
#include "game/progression/SideColumns.h"
#include "game/progression/StreamDesk.h"

class MainPanel : public KorvoSDK::PanelBase {
 public:
  static constexpr const char* kLayoutPath = "Assets/Quobel/Prefabs/Main/MainPanel.prefab";
  // Levels at which the modes open.
  static constexpr int kPkLevel = 2;
  static constexpr int kBakeryLevel = 3;
  static constexpr int kCanteenLevel = 4;
  static constexpr int kLockedTipKey = 723;
  static constexpr int kLevelTextKey = 601;
  static constexpr int kGiftCountdownSeconds = 300;
  // How far the chat list rises while the player makes food, and the task card slides.
  static constexpr float kBubbleViewLift = 423;
  static constexpr float kTaskSlide = 1200;
  // Counted desk items of every stream, and the desk slot of the bonus cup.
  static constexpr int kDeskItemCount = 2;
  static constexpr int kBonusCupIndex = 3;
  // The desk's own children before the stream's items.
  static constexpr int kDeskFixedChildren = 5;

  // --- hub nodes ------------------------------------------------------------------------
  engine::Handle<engine::Button> startBtn;
  engine::Handle<engine::GameObject> startNewNode;
  engine::Handle<engine::GameObject> bottomNode;
  engine::Handle<engine::Button> pkBtn;
  engine::Handle<engine::Button> canteenBtn;
  engine::Handle<engine::Transform> createBtnNode;
  engine::Handle<engine::Button> startCreateBtn, createTeaBtn, startCreateHamBtn, startCreateThlBtn, startCreatePizzaBtn;
  engine::Handle<engine::GameObject> headNode;
  engine::Handle<engine::Button> changeBtn, nameBtn;
  engine::Handle<engine::Text> nameTxt, lvTxt;
  engine::Handle<engine::Transform> headDi;
  engine::Handle<engine::Image> headIcon;
  engine::Handle<engine::Image> expBar;
  engine::Handle<engine::Text> moneyTxt;
  engine::Handle<engine::CanvasGroup> leftNode, rightNode;
  engine::Handle<engine::Button> giftBtn;
  engine::Handle<engine::GameObject> giftRed;
  engine::Handle<engine::Text> giftTimeTxt;
  engine::Handle<engine::GameObject> dressRed;
  engine::Handle<engine::Button> dailyTaskBtn;
  engine::Handle<engine::GameObject> dailyTaskRed;
  engine::Handle<engine::Button> bakeryBtn;
  engine::Handle<engine::InputField> foodGm;
  engine::Handle<engine::Button> kiromaBtn;
  engine::Handle<engine::Transform> drawNode;
  engine::Handle<engine::Transform> movePos;
  engine::Handle<engine::GameObject> pkGuide, canteenGuide;
  engine::Handle<engine::GameObject> tv1, gameAd;
  engine::Handle<engine::Image> bgImg, deskImg;
  engine::Handle<BubbleTask> bubbleTask;
  // The streamer and her clothes: one skeleton data, two skins, the same clips.
  engine::Handle<engine::Skeleton> mao, yifu;
  // The zone near the mouth (layer 7) and the mouth (layer 8) that desk foods meet.
  engine::Handle<engine::CircleCollider2D> roleCollider, mouseCollider;

  // --- stream nodes ---------------------------------------------------------------------
  engine::Handle<engine::Transform> desk;
  engine::Handle<engine::Transform> dragHand, dragTarget;
  engine::Handle<engine::Transform> bubbleView;
  engine::Handle<engine::CanvasGroup> taskNode;
  engine::Handle<engine::Text> taskDesTxt, taskMoneyTxt, taskNameTxt;
  engine::Handle<engine::Transform> taskCompleteNode;
  engine::Handle<engine::Text> taskCompleteDesTxt, taskCompleteMoneyTxt, taskCompleteNameTxt, taskCompleteTitle;

  // --- live nodes -----------------------------------------------------------------------
  engine::Handle<engine::Transform> bubbleContent;
  engine::Handle<engine::GameObject> liveNode, liveHead;
  engine::Handle<engine::Transform> liveHeadContent;
  engine::Handle<engine::Image> liveHeadIcon;
  engine::Handle<engine::Text> liveLvTxt;
  engine::Handle<engine::Text> peopleNumTxt;
  engine::Handle<engine::Image> hongdian;
  engine::Handle<engine::ParticleSystem> liveEffect1, liveEffect2;

  // --- hub state ------------------------------------------------------------------------
  bool inMode = false;
  engine::Handle<engine::Button> activeCreateBtn;
  // Between a stream's start and its end.
  bool StreamActive() const { return streamActive; }

  // --- stream state ---------------------------------------------------------------------
  int finishedCount = 0;
  int deskItemCount = 0;
  int lastDeskIndex = 2;
  int sponsorFoodId = 0;
  bool sponsorFoodPlaced = false;
  bool sponsorFoodEaten = false;
  bool adDrinkTaken = false;
  bool isEating = false;
  engine::Handle<engine::Tween> chatTween;
  engine::Handle<engine::Tween> endTween;

  // --- live state -----------------------------------------------------------------------
  int viewerNum = 0;
  int tipChatCount = 0;
  engine::Handle<engine::Tween> viewerTween;
  engine::Handle<engine::Tween> hongdianBlink;

  // --- hub ------------------------------------------------------------------------------
  void SetupMainScreen();
  void BackToHub();
  void ApplyLevelGates(bool withGuides);
  void RefreshMoney();
  void RefreshLevel();
  void RefreshName();
  void RefreshRoleSkin();
  void RefreshDesk();
  void RefreshBackground();
  void RefreshStartButton();
  void ShowTvAd();
  void HideTvAd();
  void ShowSideButtons();
  void HideSideButtons();
  void StartGiftCountdown();
  // The prize-wheel button drifts from waypoint to waypoint of `movePos`, forever. It flies
  // straight between any two, so the layout keeps every waypoint on the wall above the
  // streamer's head: no trip can then cross her face.
  void WanderDrawNode();
  void OnFoodGmChanged(std::string text);
  void OnClickName();
  void OnClickGift();
  void OnClickDress();
  void OnClickDraw();
  void OnClickBakery();
  void OnClickKiroma();
  void OnClickSetting();
  void OnClickCareer();
  void OnClickDailyTask();
  void OnClickPk();
  void OnClickCanteen();
  void OnClickRole();

  // --- stream ---------------------------------------------------------------------------
  void StartLiveStream();
  void OnClickMakeTea();
  void OnClickMakeHam();
  void OnClickMakeThl();
  void OnClickMakePizza();
  void StartEatShow();
  void OnDeskItemEnd(int index);
  void PlaceSponsorFood(int id);
  void OnSponsorFoodEaten();
  void OnAdDrinkTaken();
  void EndLiveStream();
  void PlayRoleAnim(std::string name, bool loop);
  void PlayRoleEat(int foodId);

  // --- live look and chat ---------------------------------------------------------------
  void ShowLiveLook();
  void EndLiveLook();
  void AddChat(int occasion);
  void AddPlayerChat();
  void ChatTick();
  void AddTipChats(int n);
  std::string PickPlayerChat() const;

 protected:
  void OnInit() override;
  void Inited() override;
  void Awake() override;
  void Update() override;
  void OnDestroy() override;

 private:
  void FindHubNodes(const engine::GameObject* root);
  void FindStreamNodes(const engine::GameObject* root);
  void FindLiveNodes(const engine::GameObject* root);
  void WireButtons(const engine::GameObject* root);
  void ListenToGameEvents(bool add);
  void OnExpGained();
  void OnLevelUp();
  void OnModeClose();
  void HideDrawNode();
  void HideKiromaButton();
  void RefreshTexts();
  void RefreshDailyTaskRed();
  void InitBubbleTask();
  void ShowPendingGuides();
  void OpenCanteen();
  // A screen of a layer above this one (a workshop or a game mode), known here only by the
  // name that layer registers it under; false, and nothing opens, while it is not there.
  bool OpenScreen(const std::string& name);

  // Stream steps.
  void BeginStream(bool withTransition);
  void PrepareStream(bool hideTvAd);
  void ShowStartCreateButton();
  void EnableCreateButton();
  engine::Routine IntroChat();
  void ShowTaskIntro();
  void LeaveForWorkshop(const std::string& workshop, bool hideTeaButton);
  void CheckTaskComplete();
  void ScheduleEnd(bool keep);
  void OnDeskItemFinished();

  // Live steps.
  void StartViewerJitter();
  engine::Routine SpawnHeads();
  engine::Routine TipChats(int n);

  // A level gate's guide waits for the hub between streams: a level reached at a
  // settlement that goes straight on, in a mode, or a guide a stream start put away.
  bool guidesPending = false;
  // Set at stream start, cleared at its end: a return to the hub cannot happen mid-stream.
  bool streamActive = false;
  engine::Handle<engine::GameObject> hintBubble;
  engine::RoutineHandle introRoutine;
  engine::RoutineHandle spawnRoutine;

  SideColumns sideColumns{*this};
  GiftCountdown giftCountdown{*this};
  DeskStreamer streamer{*this};
  StreamDesk streamDesk{*this, streamer};
  LiveAudience audience{*this};
};
