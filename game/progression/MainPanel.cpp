// The main screen as a hub: its nodes, buttons and level gates, the displays that follow
// the profile, the gift countdown, the wandering prize-wheel button, the wall TV ad and the
// play-time clocks.
#include "game/progression/MainPanel.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/Random.h"
#include "engine/Time.h"
#include "engine/anim/Animator.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/WidgetTweens.h"
#include "framework/EventCenter.h"
#include "framework/SingleTon.h"
#include "framework/audio/AudioManager.h"
#include "framework/panel/PanelController.h"
#include "framework/ui/Tools.h"
#include "game/progression/CareeTaskPanel.h"
#include "game/progression/CatVoice.h"
#include "game/progression/ChangeNamePanel.h"
#include "game/progression/DailyTaskPanel.h"
#include "game/progression/DrawPanel.h"
#include "game/progression/DressLook.h"
#include "game/progression/DressPanel.h"
#include "game/progression/GameEvent.h"
#include "game/progression/GameLanuch.h"
#include "game/progression/GameMainManager.h"
#include "game/progression/GiftPanel.h"
#include "game/progression/GlobalValues.h"
#include "game/progression/KiromaPanel.h"
#include "game/progression/LevelUpPanel.h"
#include "game/progression/LocalText.h"
#include "game/progression/SceneLookup.h"
#include "game/progression/SettingPanel.h"
#include "game/progression/TaskManager.h"
#include "services/ads/AdsController.h"
#include "services/analytics/AnalyticsController.h"

using KorvoSDK::AudioManager;
using KorvoSDK::AudioName;
using KorvoSDK::EventCenter;

namespace {

// Offset of the side columns while hidden; ShowSideButtons slides them back to 0.
constexpr float kSideSlide = 400;
constexpr float kExpFillTime = 0.3f;
// In local units of the wheel's parent per second: a leg of 300 takes ten seconds.
constexpr float kWanderSpeed = 30;
// A waypoint this close is where the wheel button already is: not a place to wander to.
constexpr float kWanderMinDistance = 1;
constexpr int kAllShowCoins = 100000;
constexpr int kGameStartDress = 6;
constexpr int kGameStartPk = 7;
constexpr int kRequestTitleKey = 8000;

KorvoSDK::Tools& Toolbox() { return KorvoSDK::SingleTon<KorvoSDK::Tools>::Instance(); }

// False as well while no GameLanuch instance exists.
bool AllShow() {
  auto* launch = GameLanuch::_instance.Get();
  return launch && launch->isAllShow;
}

// A screen of the hub's own: it opens, the button sounds and the screen's opening is
// reported under its name.
template <class Screen>
void OpenHubScreen() {
  KorvoSDK::PanelController::Instance().Open<Screen>();
  AudioManager::Instance().Play(AudioName::putong);
  AnalyticsController::OpenUIEvent(KorvoSDK::PanelClass::Of<Screen>().name);
}

template <class C>
void SetInteractable(const engine::Handle<C>& widget, bool on) {
  // A widget missing from the layout is passed over.
  if (auto* w = widget.Get()) w->interactable = on;
}

}  // namespace

// --- set-up -----------------------------------------------------------------------------

void MainPanel::OnInit() {
  PanelPath = kLayoutPath;
  panelOrder = KorvoSDK::PanelOrder::CanvasUI;
}

// Awake and OnDestroy run the same list, so each handler added here is also removed.
void MainPanel::Awake() { ListenToGameEvents(true); }

void MainPanel::OnDestroy() { ListenToGameEvents(false); }

void MainPanel::Inited() {
  KorvoSDK::PanelBase::Inited();
  engine::Transform* layout = panelTransform.Get();
  // Without a layout nothing is bound, wired or shown.
  if (!layout) return;
  // The lookups come first: WireButtons uses the foodGm handle, and SetupMainScreen draws into the
  // widgets found here.
  FindHubNodes(layout->gameObject());
  FindStreamNodes(layout->gameObject());
  FindLiveNodes(layout->gameObject());
  WireButtons(layout->gameObject());
  SetupMainScreen();
}

void MainPanel::FindHubNodes(const engine::GameObject* root) {
  using L = SceneLookup;
  // The paths must match the layout's node names; later code tests the handles before it uses the
  // widgets.
  startBtn = L::Get<engine::Button>(root, "bg/bottomNode/startBtn");
  bubbleTask = L::Get<BubbleTask>(root, "bg/BubbleTask");
  startNewNode = L::Object(root, "bg/bottomNode/startBtn/newNode");
  bottomNode = L::Object(root, "bg/bottomNode");
  pkBtn = L::Get<engine::Button>(root, "bg/bottomNode/pkBtn");
  canteenBtn = L::Get<engine::Button>(root, "bg/bottomNode/canteenBtn");
  createBtnNode = L::Get<engine::Transform>(root, "bg/createBtnNode");
  startCreateBtn = L::Get<engine::Button>(root, "bg/createBtnNode/startCreateBtn");
  createTeaBtn = L::Get<engine::Button>(root, "bg/createBtnNode/createTeaBtn");
  startCreateHamBtn = L::Get<engine::Button>(root, "bg/createBtnNode/startCreateHamBtn");
  startCreateThlBtn = L::Get<engine::Button>(root, "bg/createBtnNode/startCreateThlBtn");
  startCreatePizzaBtn = L::Get<engine::Button>(root, "bg/createBtnNode/startCreatePizzaBtn");
  headNode = L::Object(root, "bg/topNode/headNode");
  changeBtn = L::Get<engine::Button>(root, "bg/topNode/headNode/changeBtn");
  nameBtn = L::Get<engine::Button>(root, "bg/topNode/headNode/name");
  // The same node as nameBtn: the name is both a label and a button.
  nameTxt = L::Get<engine::Text>(root, "bg/topNode/headNode/name");
  lvTxt = L::Get<engine::Text>(root, "bg/topNode/headNode/headDi/lv");
  headDi = L::Get<engine::Transform>(root, "bg/topNode/headNode/headDi");
  headIcon = L::Get<engine::Image>(root, "bg/topNode/headNode/headDi/iconMask/icon");
  expBar = L::Get<engine::Image>(root, "bg/topNode/headNode/expDi/bar");
  moneyTxt = L::Get<engine::Text>(root, "bg/topNode/moneyNode/num");
  leftNode = L::Get<engine::CanvasGroup>(root, "bg/topNode/leftNode");
  rightNode = L::Get<engine::CanvasGroup>(root, "bg/topNode/rightNode");
  // After both column lookups and before SetupMainScreen, which can hide the columns.
  sideColumns.KeepHomes();
  giftBtn = L::Get<engine::Button>(root, "bg/topNode/leftNode/giftBtn");
  giftRed = L::Object(root, "bg/topNode/leftNode/giftBtn/red");
  giftTimeTxt = L::Get<engine::Text>(root, "bg/topNode/leftNode/giftBtn/timeTxt");
  dressRed = L::Object(root, "bg/topNode/leftNode/dressBtn/red");
  dailyTaskBtn = L::Get<engine::Button>(root, "bg/topNode/leftNode/dailyTaskBtn");
  dailyTaskRed = L::Object(root, "bg/topNode/leftNode/dailyTaskBtn/red");
  bakeryBtn = L::Get<engine::Button>(root, "bg/topNode/rightNode/bakeryBtn");
  foodGm = L::Get<engine::InputField>(root, "bg/topNode/rightNode/foodGm");
  kiromaBtn = L::Get<engine::Button>(root, "bg/kiromaBtn");
  drawNode = L::Get<engine::Transform>(root, "bg/drawNode");
  movePos = L::Get<engine::Transform>(root, "bg/movePos");
  pkGuide = L::Object(root, "bg/pkGuide");
  canteenGuide = L::Object(root, "bg/canteenGuide");
  tv1 = L::Object(root, "bg/deskNode/Tv1");
  gameAd = L::Object(root, "bg/Tv2/GameAd");
  bgImg = L::Get<engine::Image>(root, "bg");
  deskImg = L::Get<engine::Image>(root, "bg/deskNode/desk");
  mao = L::Get<engine::Skeleton>(root, "bg/deskNode/role/mao");
  yifu = L::Get<engine::Skeleton>(root, "bg/deskNode/role/yifu");
  // After the cat and clothes lookups and before RefreshRoleSkin, which restarts the streamer.
  streamer.Bind();
  roleCollider = L::Get<engine::CircleCollider2D>(root, "bg/deskNode/role");
  mouseCollider = L::Get<engine::CircleCollider2D>(root, "bg/deskNode/role/mouse");
}

void MainPanel::WireButtons(const engine::GameObject* root) {
  // Looks each button up by path, so buttons without a handle of their own can be wired too; a
  // path that finds no button is skipped.
  auto wire = [&](const char* path, void (MainPanel::*handler)()) {
    if (auto* button = SceneLookup::Get<engine::Button>(root, path)) button->onClick.AddListener(this, handler);
  };
  wire("bg/bottomNode/startBtn", &MainPanel::StartLiveStream);
  wire("bg/createBtnNode/startCreateBtn", &MainPanel::OnClickMakeTea);
  // Both tea buttons start the same action.
  wire("bg/createBtnNode/createTeaBtn", &MainPanel::OnClickMakeTea);
  wire("bg/createBtnNode/startCreateHamBtn", &MainPanel::OnClickMakeHam);
  wire("bg/createBtnNode/startCreateThlBtn", &MainPanel::OnClickMakeThl);
  wire("bg/createBtnNode/startCreatePizzaBtn", &MainPanel::OnClickMakePizza);
  wire("bg/bottomNode/pkBtn", &MainPanel::OnClickPk);
  wire("bg/bottomNode/canteenBtn", &MainPanel::OnClickCanteen);
  wire("bg/deskNode/role", &MainPanel::OnClickRole);
  wire("bg/topNode/headNode/changeBtn", &MainPanel::OnClickName);
  wire("bg/topNode/headNode/name", &MainPanel::OnClickName);
  wire("bg/topNode/leftNode/giftBtn", &MainPanel::OnClickGift);
  wire("bg/topNode/leftNode/dressBtn", &MainPanel::OnClickDress);
  wire("bg/drawNode/drawBtn", &MainPanel::OnClickDraw);
  wire("bg/topNode/rightNode/bakeryBtn", &MainPanel::OnClickBakery);
  wire("bg/kiromaBtn", &MainPanel::OnClickKiroma);
  wire("bg/topNode/setBtn", &MainPanel::OnClickSetting);
  wire("bg/careerTaskNode/careerBtn", &MainPanel::OnClickCareer);
  wire("bg/topNode/leftNode/dailyTaskBtn", &MainPanel::OnClickDailyTask);
  if (auto* field = foodGm.Get()) field->onValueChanged.AddListener(this, &MainPanel::OnFoodGmChanged);
}

// Opening by name keeps the modes' classes out of this file; the result lets a caller stop when
// the screen did not open.
bool MainPanel::OpenScreen(const std::string& name) { return KorvoSDK::PanelController::Instance().OpenByName(name); }

// --- the hub's own screens --------------------------------------------------------------

void MainPanel::OnClickName() { OpenHubScreen<ChangeNamePanel>(); }

void MainPanel::OnClickGift() { OpenHubScreen<GiftPanel>(); }

void MainPanel::OnClickDress() {
  OpenHubScreen<DressPanel>();
  // The columns come back on OnShowMainBtns.
  HideSideButtons();
  AnalyticsController::GameStartEvent(kGameStartDress);
}

void MainPanel::OnClickDraw() { OpenHubScreen<DrawPanel>(); }

// Opened without the sound and the report that OpenHubScreen adds.
void MainPanel::OnClickKiroma() { KorvoSDK::PanelController::Instance().Open<KiromaPanel>(); }

void MainPanel::OnClickSetting() { OpenHubScreen<SettingPanel>(); }

void MainPanel::OnClickCareer() { OpenHubScreen<CareeTaskPanel>(); }

void MainPanel::OnClickDailyTask() {
  KorvoSDK::PanelController::Instance().Open<DailyTaskPanel>();
  // The dot goes on the tap itself; RefreshDailyTaskRed brings it back on the next refresh if a
  // task still counts as complete.
  SceneLookup::Show(dailyTaskRed.Get(), false);
  AnalyticsController::OpenUIEvent(KorvoSDK::PanelClass::Of<DailyTaskPanel>().name);
}

void MainPanel::OnClickBakery() {
  if (GameMainManager::Instance().LiveLevel() < kBakeryLevel) {
    Toolbox().ShowGameTips(kLockedTipKey, kBakeryLevel);
    return;
  }
  // Music, TV ad and report change only after the screen has opened; otherwise the hub stays as it
  // was.
  if (!OpenScreen("BakeryPanel")) return;
  AudioManager::Instance().Play(AudioName::putong);
  AudioManager::Instance().PlayMusic(AudioName::BGMdagong);
  HideTvAd();
  AnalyticsController::OpenUIEvent("BakeryPanel");
}

void MainPanel::ListenToGameEvents(bool add) {
  // One list serves both directions, so adding a line here covers its removal. The handler has to
  // be the same member function in both calls.
  auto listen = [add, this](GameEvent key, auto handler) {
    if (add) EventCenter::AddListener(key, this, handler);
    else EventCenter::RemoveListener(key, this, handler);
  };
  // LevelUpPanel sends this when its notice is tapped away.
  listen(GameEvent::OnGameEndPanelClose, &MainPanel::BackToHub);
  listen(GameEvent::OnMoneyChange, &MainPanel::RefreshMoney);
  listen(GameEvent::OnGetExp, &MainPanel::OnExpGained);
  listen(GameEvent::OnLvUp, &MainPanel::OnLevelUp);
  listen(GameEvent::OnChangeRole, &MainPanel::RefreshRoleSkin);
  listen(GameEvent::OnChangeDesk, &MainPanel::RefreshDesk);
  listen(GameEvent::OnChangeBg, &MainPanel::RefreshBackground);
  listen(GameEvent::OnGetGiftReward, &MainPanel::StartGiftCountdown);
  listen(GameEvent::OnGetDraw, &MainPanel::HideDrawNode);
  listen(GameEvent::OnChangeName, &MainPanel::RefreshName);
  listen(GameEvent::OnShowMainBtns, &MainPanel::ShowSideButtons);
  listen(GameEvent::OnLanguageChange, &MainPanel::RefreshTexts);
  listen(GameEvent::OnCanteenClose, &MainPanel::OnModeClose);
  listen(GameEvent::OnGetKiroma, &MainPanel::HideKiromaButton);
  listen(GameEvent::OnTeaCreateComplete, &MainPanel::StartEatShow);
  listen(GameEvent::OnTeaDrinkEnd, &MainPanel::OnDeskItemEnd);
  listen(GameEvent::OnHamEatEnd, &MainPanel::OnDeskItemEnd);
  listen(GameEvent::OnPlayerPlayAnim, &MainPanel::PlayRoleAnim);
  listen(GameEvent::OnPlayerPlayEat, &MainPanel::PlayRoleEat);
  listen(GameEvent::OnFoodSponsorClose, &MainPanel::PlaceSponsorFood);
  listen(GameEvent::OnGetAdDrink, &MainPanel::OnAdDrinkTaken);
  listen(GameEvent::OnFootEatEnd, &MainPanel::OnSponsorFoodEaten);
  // The continue button starts a stream just as startBtn does.
  listen(GameEvent::OnContinueBtnClick, &MainPanel::StartLiveStream);
  listen(GameEvent::InitBubble, &MainPanel::InitBubbleTask);
}

// Brings the whole screen in line with the profile. Money is added first, then the displays are
// drawn, then the first-run and level rules hide or lock what is not yet available; last, LiveNum
// decides between the hub and a stream.
void MainPanel::SetupMainScreen() {
  auto& profile = GameMainManager::Instance();
  if (AllShow()) profile.ChangeMoney(kAllShowCoins);
  // A career prize whose show the last run cut short.
  TaskManager::Instance().PayDueLifeAwards();
  RefreshMoney();
  RefreshLevel();
  RefreshRoleSkin();
  RefreshDesk();
  RefreshBackground();
  WanderDrawNode();
  RefreshName();
  RefreshStartButton();
  profile.calMainTime = true;

  // Until the first tea is made, the side columns and the wheel button are hidden and the hint
  // bubble shows.
  if (profile.CreateTeaNum() == 0) {
    sideColumns.Hide();
    SceneLookup::Show(drawNode, false);
    SceneLookup::Show(hintBubble.Get(), true);
  }
  RefreshDailyTaskRed();
  // Locks only. Guides appear after a level-up, through ShowPendingGuides.
  ApplyLevelGates(false);
  // A collab set won in an earlier run is not offered again: more ads would pay nothing.
  if (profile.KiromaSeeAdsNum() >= KiromaPanel::kAdsNeeded) HideKiromaButton();
  SceneLookup::Show(foodGm, AllShow());
  if (auto* red = dressRed.Get())
    if (auto* animator = red->GetComponent<engine::Animator>()) animator->SetEnabled(true);
  AdsController::ShowBanner();

  // A profile with LiveNum 0 skips the TV ad and the task bubble and goes straight into a stream.
  if (profile.LiveNum() != 0) {
    ShowTvAd();
    InitBubbleTask();
    return;
  }
  BeginStream(false);
}

void MainPanel::InitBubbleTask() {
  if (auto* bubble = bubbleTask.Get()) bubble->InitBubble();
}

// --- displays ---------------------------------------------------------------------------

void MainPanel::RefreshMoney() {
  if (auto* text = moneyTxt.Get()) text->SetText(std::to_string(GameMainManager::Instance().PlayerMoney()));
  // The dot is checked again here, so each OnMoneyChange also updates it.
  RefreshDailyTaskRed();
}

void MainPanel::RefreshDailyTaskRed() {
  SceneLookup::Show(dailyTaskRed.Get(), TaskManager::Instance().IsTaskComplete());
}

void MainPanel::RefreshLevel() {
  auto& profile = GameMainManager::Instance();
  if (auto* text = lvTxt.Get()) text->SetText(LocalText::Format(kLevelTextKey, profile.LiveLevel()));
  // Set at once; OnExpGained animates the same bar instead.
  if (auto* bar = expBar.Get()) bar->SetFillAmount(profile.GetExpProgress());
}

void MainPanel::RefreshName() { SceneLookup::SetTypedText(nameTxt.Get(), GameMainManager::Instance().PlayerName()); }

void MainPanel::RefreshTexts() {
  // The level text is built from a translated pattern, so a language change has to build it again.
  RefreshLevel();
  if (auto* title = taskCompleteTitle.Get()) title->SetText(LocalText::Get(kRequestTitleKey));
}

void MainPanel::RefreshRoleSkin() {
  SceneLookup::SetPicture(headIcon.Get(), DressLook::CatIconPath());
  if (auto* cat = mao.Get()) cat->initialSkinName = DressLook::CatSkin();
  if (auto* clothes = yifu.Get()) clothes->initialSkinName = DressLook::ClothingSkin();
  // Last, so the skeletons start over with the skin names just set.
  streamer.Restart();
}

void MainPanel::RefreshDesk() { SceneLookup::ReplacePicture(deskImg.Get(), DressLook::DeskPicturePath()); }

void MainPanel::RefreshBackground() { SceneLookup::ReplacePicture(bgImg.Get(), DressLook::WallpaperPicturePath()); }

void MainPanel::RefreshStartButton() {
  const int liveNum = GameMainManager::Instance().LiveNum();
  // The mark stays until LiveNum reaches 4.
  SceneLookup::Show(startNewNode.Get(), liveNum < 4);
  if (auto* button = startBtn.Get()) {
    // 0 gets picture 10; from then on the pictures go round by remainder: 1, 2, 3, 4 give Lv1,
    // Lv2, Lv0, Lv1.
    const int picture = liveNum == 0 ? 10 : liveNum % 3;
    SceneLookup::ReplacePicture(button->gameObject()->GetComponent<engine::Image>(),
                                "Assets/Quobel/UI/Main/hp_bottom_btnLv" + std::to_string(picture) + ".png");
  }
}

void MainPanel::ShowTvAd() {
  SceneLookup::Show(tv1.Get(), true);
  if (auto* slot = gameAd.Get()) {
    // The slot's parent is switched on before the ad is placed in the slot; HideTvAd switches the
    // same parent off.
    if (auto* parent = slot->parent()) parent->SetActive(true);
    AdsController::showInGameAd(slot, 0);
  }
}

void MainPanel::HideTvAd() {
  SceneLookup::Show(tv1.Get(), false);
  if (auto* slot = gameAd.Get())
    if (auto* parent = slot->parent()) parent->SetActive(false);
  // Called even when the slot is gone, so the ad itself is still told to hide.
  AdsController::hideInGameAd(0);
}

void MainPanel::ShowSideButtons() { sideColumns.Slide(0); }

void MainPanel::HideSideButtons() { sideColumns.Slide(kSideSlide); }

void MainPanel::HideDrawNode() { SceneLookup::Show(drawNode, false); }

void MainPanel::HideKiromaButton() { SceneLookup::Show(kiromaBtn, false); }

// --- level gates ------------------------------------------------------------------------

void MainPanel::ApplyLevelGates(bool withGuides) {
  const int level = GameMainManager::Instance().LiveLevel();
  // One rule for each gated mode. One level below opensAt the lock shows; at opensAt the lock goes
  // and, with guides asked for, the hand and guide show; one level above, both are off again. A
  // level-up that skips opensAt therefore shows no guide.
  auto gate = [&](engine::Button* button, int opensAt, engine::GameObject* guide) {
    if (!button) return;
    SceneLookup::SetActive(button->gameObject(), "lockNode", level < opensAt);
    // Without guides the hand and the guide keep their state, so such a call refreshes the locks
    // alone.
    if (!withGuides) return;
    SceneLookup::SetActive(button->gameObject(), "dragHand", level == opensAt);
    SceneLookup::Show(guide, level == opensAt);
  };
  gate(pkBtn.Get(), kPkLevel, pkGuide.Get());
  gate(canteenBtn.Get(), kCanteenLevel, nullptr);
  // The bakery answers a tap below its level as the modes do: a lock, and the level tip.
  if (auto* bakery = bakeryBtn.Get()) SceneLookup::SetActive(bakery->gameObject(), "lockNode", level < kBakeryLevel);
}

// The guides point at the bottom bar, which only the hub shows.
void MainPanel::ShowPendingGuides() {
  // The request stays pending while a stream or mode covers the hub; BackToHub and OnModeClose try
  // again.
  if (!guidesPending || streamActive || inMode) return;
  // Used up here, so one level-up shows its guides once.
  guidesPending = false;
  ApplyLevelGates(true);
}

void MainPanel::OnClickPk() {
  if (GameMainManager::Instance().LiveLevel() < kPkLevel) {
    // Below the level the tap still gets an answer: a tip with the level needed.
    Toolbox().ShowGameTips(kLockedTipKey, kPkLevel);
    return;
  }
  // PK is a screen of the modes above this layer; without them the button only shows its gate.
  if (!KorvoSDK::PanelClass::Find("PKPreparePanel")) return;
  AnalyticsController::OpenUIEvent("PK");
  AnalyticsController::GameStartEvent(kGameStartPk);
  // The tap has followed the guide, so the hand, the guide and a pending request all go.
  if (auto* button = pkBtn.Get()) SceneLookup::SetActive(button->gameObject(), "dragHand", false);
  SceneLookup::Show(pkGuide.Get(), false);
  guidesPending = false;
  AudioManager::Instance().Play(AudioName::putong);
  OpenScreen("PKPreparePanel");
  // Keeps taps from the cat while the mode is open.
  streamer.SetColliders(false);
  // ShowPendingGuides waits while this is set.
  inMode = true;
  AudioManager::Instance().PlayMusic(AudioName::PKbgm);
  HideTvAd();
}

void MainPanel::OnClickCanteen() {
  if (GameMainManager::Instance().LiveLevel() < kCanteenLevel) {
    Toolbox().ShowGameTips(kLockedTipKey, kCanteenLevel);
    return;
  }
  // The canteen is a screen of the modes above this layer; without them the button only
  // shows its gate.
  if (!KorvoSDK::PanelClass::Find("CanteenPanel")) return;
  if (auto* button = canteenBtn.Get()) {
    SceneLookup::SetActive(button->gameObject(), "dragHand", false);
    // Blocks a second tap during the transition; OpenCanteen switches it on again.
    button->interactable = false;
  }
  SceneLookup::Show(canteenGuide.Get(), false);
  guidesPending = false;
  // Set before the transition, so guides stay back while the overlay runs as well.
  inMode = true;
  GameMainManager::Instance().RefreshPlayerChooseList();
  AnalyticsController::OpenUIEvent("CanteenPanel");
  // OpenCanteen runs once the overlay covers the screen, so the swap is not seen.
  GameMainManager::Instance().ShowJumpPanel(engine::Action::Bind(this, &MainPanel::OpenCanteen));
}

void MainPanel::OpenCanteen() {
  HideTvAd();
  SetInteractable(canteenBtn, true);
  streamer.SetColliders(false);
  OpenScreen("CanteenPanel");
}

void MainPanel::OnModeClose() {
  streamer.SetColliders(true);
  // Cleared before ShowPendingGuides, which does nothing while it is set.
  inMode = false;
  ShowTvAd();
  ShowPendingGuides();
}

void MainPanel::OnClickRole() {
  // A tap must not replace the eating animation.
  if (streamer.IsEating()) return;
  CatVoice::Meow();
  streamer.Play("happy", false);
}

// --- profile events ---------------------------------------------------------------------

void MainPanel::OnExpGained() {
  EndLiveLook();
  if (auto* bar = expBar.Get()) engine::DOFillAmount(bar, GameMainManager::Instance().GetExpProgress(), kExpFillTime);
}

void MainPanel::OnLevelUp() {
  EndLiveLook();
  KorvoSDK::PanelController::Instance().Open<LevelUpPanel>();
  RefreshLevel();
  // Locks open right away; the guides are only marked as pending, and show now if the hub is free
  // or later on the return to it.
  ApplyLevelGates(false);
  guidesPending = true;
  ShowPendingGuides();
}

void MainPanel::BackToHub() {
  // A level-up notice closed after "continue" must not undo the stream already running.
  if (streamActive) return;
  // Restores the hub after a stream: music, name buttons, side columns and bottom bar, then
  // clocks, TV ad and bubble.
  AudioManager::Instance().PlayMusic(AudioName::BGM);
  SceneLookup::Show(kiromaBtn, false);
  RefreshDailyTaskRed();
  SceneLookup::Show(drawNode, true);
  SetInteractable(changeBtn, true);
  SetInteractable(nameBtn, true);
  sideColumns.FadeIn();
  SceneLookup::Show(bottomNode.Get(), true);
  RefreshStartButton();
  auto& profile = GameMainManager::Instance();
  // Update adds to the clocks whose flags are set, so time moves from drinking to the main screen
  // here.
  profile.calDrinkTime = false;
  profile.calMainTime = true;
  profile.OpenPraisePanel();
  ShowTvAd();
  InitBubbleTask();
  // Last, when the bottom bar that the guides point at is visible again.
  ShowPendingGuides();
}

// --- gift countdown, wheel button, debug field ------------------------------------------

void MainPanel::StartGiftCountdown() { giftCountdown.Start(kGiftCountdownSeconds); }

// Moves the wheel button to a random waypoint and calls itself again on arrival, so the wandering
// goes on leg by leg. Waypoints are read afresh for each leg. With a single waypoint the button
// reaches it, finds no other target and stops.
void MainPanel::WanderDrawNode() {
  engine::Transform* wheel = drawNode.Get();
  engine::Transform* waypoints = movePos.Get();
  if (!wheel || !waypoints) return;
  engine::Transform* space = wheel->parent();
  const engine::Vector3 from = wheel->localPosition();
  std::vector<engine::Vector3> targets;
  for (const auto& child : waypoints->gameObject()->children()) {
    if (child->IsDestroyed()) continue;
    engine::Vector3 world = child->transform()->position();
    // localPosition and DOLocalMove work in the parent's space, so the waypoint's world position
    // is converted before it is compared or used as a target.
    engine::Vector3 local = space ? space->InverseTransformPoint(world) : world;
    if (engine::Distance(local, from) >= kWanderMinDistance) targets.push_back(local);
  }
  // Without a place to go the button stays put rather than spinning on the spot.
  if (targets.empty()) return;
  // Range excludes its upper bound, so the index stays inside the list, which is not empty here.
  const engine::Vector3 target =
      targets[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(targets.size())))];
  engine::Vector3 d = target - from;
  const float length = d.Magnitude();
  // A near-zero length gives a zero direction instead of a division; the distance filter already
  // keeps targets at least 1 away.
  d = length < 0.00001f ? engine::Vector3{} : d * (1.0f / length);
  // Angle away from straight up, 0 to 180 degrees: d.y of 1 gives 0, 0 gives 90, -1 gives 180.
  // Rounding can push d.y just past 1, where acos has no value, hence the clamp.
  const float angle = std::acos(std::clamp(d.y, -1.0f, 1.0f)) * 180.0f / 3.14159265f;
  const bool right = d.x > 0;
  // The picture inside is flipped in y for legs to the right.
  if (auto* picture = wheel->gameObject()->Find("node"))
    picture->transform()->SetLocalScale({1, right ? -1.0f : 1.0f, 1});
  // acos does not tell the side, so the sign does: straight right, d = (1, 0), becomes -90, and
  // straight left becomes 90.
  wheel->SetLocalEulerZ(right ? -angle : angle);
  // Time from distance keeps the speed the same on every leg, long or short.
  engine::DOLocalMove(wheel, target, length / kWanderSpeed)
      ->SetEase(engine::Ease::Linear)
      ->OnComplete(engine::Action::Bind(this, &MainPanel::WanderDrawNode));
}

// Text such as "12" sets the food index to 12; negative numbers are dropped too.
void MainPanel::OnFoodGmChanged(std::string text) {
  // A testing aid: anything but a whole number is ignored.
  if (auto index = GlobalValues::ParseWholeNumber(text); index && *index >= 0)
    GameMainManager::Instance().SetFoodIndex(*index);
}

// --- per frame --------------------------------------------------------------------------

void MainPanel::Update() {
  auto& profile = GameMainManager::Instance();
  const float dt = static_cast<float>(engine::Time::deltaTime());
  // The clocks are independent: several flags may be set at once, and each running clock gets the
  // whole frame time.
  if (profile.calCreateTime) profile.createTime += dt;
  if (profile.calDrinkTime) profile.drinkTime += dt;
  if (profile.calMainTime) profile.mainTime += dt;
  if (profile.calWorkTime) profile.workTime += dt;
  if (profile.calPKTime) profile.pkTime += dt;
}
