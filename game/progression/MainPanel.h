#pragma once
// The main screen, which is also the live-stream room: the streamer cat at the desk, the
// top bar (name, level, experience, coins), the side columns of feature buttons and the
// bottom bar. As a hub it follows the profile and gates the modes by level; during a stream
// it runs the intro chat and the customer request, sends the player to the workshops,
// stages the eating show on the desk with the live header, viewers and chat, and hands over
// to the settlement.
//
// The panel keeps its nodes, looked up once its layout is ready, and answers the buttons
// and game events; what holds state of its own is a helper it owns: the side columns
// (SideColumns), the gift countdown (GiftCountdown), the streamer at the desk
// (DeskStreamer), a stream's first phase up to the workshop (StreamMaking), its eating show
// on the desk (EatingShow, with the desk's items in StreamDesk) and the live audience,
// viewers and chat (LiveAudience). Public are its handlers, the mode flag and the few
// nodes a played session is steered by (the bottom bar, the create button, the desk, the
// mouth, the live header). The panel's own steps are split by concern: MainPanel.cpp (the hub),
// MainPanelStream.cpp (the stream and its hand-over to the settlement), MainPanelLive.cpp
// (live header and chat).
#include <string>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/anim/Skeleton.h"
#include "engine/physics/Collider2D.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "framework/panel/PanelBase.h"
#include "game/progression/BubbleTask.h"
#include "game/progression/DeskStreamer.h"
#include "game/progression/EatingShow.h"
#include "game/progression/GiftCountdown.h"
#include "game/progression/LiveAudience.h"
#include "game/progression/SideColumns.h"
#include "game/progression/StreamMaking.h"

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

  // --- nodes a played session is steered by --------------------------------------------
  engine::Handle<engine::GameObject> bottomNode;
  engine::Handle<engine::Button> startCreateBtn;
  // The mouth (layer 8) that desk foods meet.
  engine::Handle<engine::CircleCollider2D> mouseCollider;
  engine::Handle<engine::Transform> desk;
  engine::Handle<engine::GameObject> liveNode;

  // A mode (PK or canteen) was started from this screen; the streamer's clip events wait.
  bool inMode = false;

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

  // --- what the stream's helpers hold ---------------------------------------------------
  bool IsEating() const { return streamer.IsEating(); }
  int DeskItemCount() const { return eatingShow.DeskItemCount(); }
  int SponsorFoodId() const { return eatingShow.SponsorFoodId(); }
  bool SponsorFoodPlaced() const { return eatingShow.SponsorFoodPlaced(); }
  bool SponsorFoodEaten() const { return eatingShow.SponsorFoodEaten(); }
  // The bonus cup's ad was watched: the stream waits for that cup too.
  bool AdDrinkTaken() const { return eatingShow.AdDrinkTaken(); }
  // Between a stream's start and its end.
  bool StreamActive() const { return streamActive; }
  // The show's five-second chat runs.
  bool ShowChatting() const { return eatingShow.Chatting(); }
  int ViewerNum() const { return audience.ViewerNum(); }

 protected:
  void OnInit() override;
  void Inited() override;
  void Awake() override;
  void Update() override;
  void OnDestroy() override;

 private:
  // The panel's parts, each with state of its own, work on its nodes.
  friend class SideColumns;
  friend class GiftCountdown;
  friend class DeskStreamer;
  friend class StreamDesk;
  friend class LiveAudience;
  friend class StreamMaking;
  friend class EatingShow;

  // --- hub nodes ------------------------------------------------------------------------
  engine::Handle<engine::Button> startBtn;
  engine::Handle<engine::GameObject> startNewNode;
  engine::Handle<engine::Button> pkBtn, canteenBtn, bakeryBtn;
  engine::Handle<engine::Transform> createBtnNode;
  engine::Handle<engine::Button> createTeaBtn, startCreateHamBtn, startCreateThlBtn, startCreatePizzaBtn;
  engine::Handle<engine::Button> changeBtn, nameBtn;
  engine::Handle<engine::Text> nameTxt, lvTxt;
  engine::Handle<engine::Transform> headDi;
  engine::Handle<engine::Image> headIcon;
  engine::Handle<engine::Image> expBar;
  engine::Handle<engine::GameObject> headNode;
  engine::Handle<engine::Text> moneyTxt;
  engine::Handle<engine::CanvasGroup> leftNode, rightNode;
  engine::Handle<engine::Button> giftBtn;
  engine::Handle<engine::GameObject> giftRed;
  engine::Handle<engine::Text> giftTimeTxt;
  engine::Handle<engine::GameObject> dressRed;
  engine::Handle<engine::Button> dailyTaskBtn;
  engine::Handle<engine::GameObject> dailyTaskRed;
  engine::Handle<engine::InputField> foodGm;
  engine::Handle<engine::Button> kiromaBtn;
  engine::Handle<engine::GameObject> pkGuide, canteenGuide;
  engine::Handle<engine::GameObject> tv1, gameAd;
  engine::Handle<engine::Image> bgImg, deskImg;
  engine::Handle<engine::Transform> drawNode;
  engine::Handle<engine::Transform> movePos;
  engine::Handle<BubbleTask> bubbleTask;
  // The streamer and her clothes: one skeleton data, two skins, the same clips.
  engine::Handle<engine::Skeleton> mao, yifu;
  // The zone near the mouth (layer 7).
  engine::Handle<engine::CircleCollider2D> roleCollider;

  // --- stream nodes ---------------------------------------------------------------------
  engine::Handle<engine::Transform> dragHand, dragTarget;
  engine::Handle<engine::Transform> bubbleView;
  engine::Handle<engine::CanvasGroup> taskNode;
  engine::Handle<engine::Text> taskDesTxt, taskMoneyTxt, taskNameTxt;
  engine::Handle<engine::Transform> taskCompleteNode;
  engine::Handle<engine::Text> taskCompleteDesTxt, taskCompleteMoneyTxt, taskCompleteNameTxt, taskCompleteTitle;
  engine::Handle<engine::GameObject> hintBubble;

  // --- live nodes -----------------------------------------------------------------------
  engine::Handle<engine::Transform> bubbleContent;
  engine::Handle<engine::GameObject> liveHead;
  engine::Handle<engine::Transform> liveHeadContent;
  engine::Handle<engine::Image> liveHeadIcon;
  engine::Handle<engine::Text> liveLvTxt;
  engine::Handle<engine::Text> peopleNumTxt;
  engine::Handle<engine::Image> hongdian;
  engine::Handle<engine::ParticleSystem> liveEffect1, liveEffect2;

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
  void BeginStream(bool withTransition);

  // A level gate's guide waits for the hub between streams: a level reached at a
  // settlement that goes straight on, in a mode, or a guide a stream start put away.
  bool guidesPending = false;
  // Set at stream start, cleared at its end: a return to the hub cannot happen mid-stream.
  bool streamActive = false;

  SideColumns sideColumns{*this};
  GiftCountdown giftCountdown{*this};
  DeskStreamer streamer{*this};
  LiveAudience audience{*this};
  StreamMaking making{*this, streamer};
  EatingShow eatingShow{*this, streamer, audience};
};
