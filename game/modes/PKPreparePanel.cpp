/*
 * The stages run as a chain of callbacks, each arming the next. Inited fills the handles and
 * starts a delay, the opponent roll follows, its final callback sets isRolling, and Update then
 * drives the roulette until StepRoulette clears that flag and unlocks the start button. After the
 * click, OnVsAnimComplete leads, choosing the next stage by the name of the banner animation that
 * ended and by isEnding. Opening the panel swaps GameMainManager from the main clock to the PK
 * clock; the return and work buttons swap it back, while the start path leaves the PK clock
 * running.
 */
#include "game/modes/PKPreparePanel.h"

#include "config/GameTableManager.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "framework/EventCenter.h"
#include "framework/audio/AudioManager.h"
#include "framework/panel/PanelController.h"
#include "game/modes/ChooseSceneItem.h"
#include "game/modes/ModeScreens.h"
#include "game/progression/DressLook.h"
#include "game/progression/GameEvent.h"
#include "game/progression/GameMainManager.h"
#include "game/progression/SceneLookup.h"
#include "services/analytics/AnalyticsController.h"

namespace {

using KorvoSDK::AudioName;

constexpr float kRollDelay = 2;
constexpr float kRollInterval = 0.2f;
constexpr int kRolls = 5;
constexpr int kAvatars = 6;
// The distance rollTimer covers between two tile steps: at speed 20 a step takes 3 / 20 = 0.15 s,
// at speed 50 it takes 0.06 s, rounded up to whole frames.
constexpr float kStepLength = 3;
constexpr float kTopSpeed = 50;
constexpr float kLowSpeed = 20;
constexpr float kCrashDelay = 0.6f;
constexpr float kVersusHold = 2;
constexpr float kCloseDelay = 0.6f;
constexpr float kPopupTime = 0.3f;

void Sound(AudioName name) { KorvoSDK::AudioManager::Instance().Play(name); }

}  // namespace

void PKPreparePanel::OnInit() {
  PanelPath = kLayoutPath;
  panelOrder = KorvoSDK::PanelOrder::CanvasWindows;
}

// The target tile's pulse loops without end under this id, so it is stopped together with the
// panel.
void PKPreparePanel::OnDestroy() { engine::Tweens::Kill(engine::TweenId(this)); }

// A repeat with zero rounds and an empty round action serves as a plain delay: the action passed
// last runs once the seconds are over.
void PKPreparePanel::After(float seconds, engine::Action action) {
  ModeScreens::TieToOwner(ModeScreens::Toolbox().RepeatInterval(false, 0, seconds, {}, std::move(action)), this);
}

void PKPreparePanel::Inited() {
  PanelBase::Inited();
  // The handles must be filled first, because ShowPlayers uses them to show the head, hook the
  // banner and lock the start button.
  FindNodes();
  engine::GameObject* root = panelTransform->gameObject();
  SceneLookup::OnClick(root, "bg/startBtn", this, [this] { OnClickStart(); });
  SceneLookup::OnClick(root, "bg/closeNeedMoneyBtn", this, [this] { CloseNeedMoney(); });
  SceneLookup::OnClick(root, "bg/returnBtn", this, [this] { OnClickReturn(); });
  SceneLookup::OnClick(root, "bg/needMoneyNode/goWorkBtn", this, [this] { OnClickGoWork(); });
  ShowPlayers();
}

void PKPreparePanel::FindNodes() {
  using L = SceneLookup;
  engine::GameObject* root = panelTransform->gameObject();
  myNameText = L::Get<engine::Text>(root, "bg/myHead/nameDi/name");
  otherNameText = L::Get<engine::Text>(root, "bg/otherHead/nameDi/name");
  myIcon = L::Get<engine::Image>(root, "bg/myHead/mask/icon");
  otherIcon = L::Get<engine::Image>(root, "bg/otherHead/mask/icon");
  questionMark = L::Object(root, "bg/otherHead/wenhao");
  startBtn = L::Get<engine::Button>(root, "bg/startBtn");
  returnBtn = L::Get<engine::Button>(root, "bg/returnBtn");
  closeNeedMoneyBtn = L::Get<engine::Button>(root, "bg/closeNeedMoneyBtn");
  needMoneyNode = L::Object(root, "bg/needMoneyNode");
  sceneNode = L::Object(root, "bg/chooseSceneNode");
  vsAnim = L::Get<engine::Skeleton>(root, "bg/vsAnim");
  panelAnimator = L::Get<engine::Animator>(root, "");
}

void PKPreparePanel::ShowPlayers() {
  auto& profile = GameMainManager::Instance();
  SceneLookup::SetPicture(myIcon.Get(), DressLook::CatIconPath());
  SceneLookup::SetTypedText(myNameText.Get(), profile.PlayerName());
  if (auto* versus = vsAnim.Get()) versus->onAnimationComplete.AddListener(this, &PKPreparePanel::OnVsAnimComplete);
  profile.calPKTime = true;
  profile.calMainTime = false;
  // The match scores the PK tea alone, never what a stream before it chose.
  profile.RefreshPlayerChooseList();
  // Locked until the roulette stops; StepRoulette then turns both the button and its pulse back
  // on.
  ModeScreens::SetButtonLive(startBtn.Get(), false);
  if (auto* button = startBtn.Get())
    if (auto* pulse = button->gameObject()->GetComponent<engine::Animator>()) pulse->SetEnabled(false);
  profile.PKNum(0);
  AnalyticsController::PKProgressEvent(1, 0);
  After(kRollDelay, engine::Action::Bind(this, &PKPreparePanel::StartOpponentRoll));
}

void PKPreparePanel::StartOpponentRoll() {
  if (auto* mark = questionMark.Get()) mark->SetActive(false);
  if (auto* icon = otherIcon.Get()) icon->gameObject()->SetActive(true);
  ModeScreens::TieToOwner(ModeScreens::Toolbox().RepeatInterval(
                              true, kRolls, kRollInterval, engine::Action::Bind(this, &PKPreparePanel::RollOpponent),
                              engine::Action::Bind(this, &PKPreparePanel::OnOpponentReady)),
                          this);
  // The roulette's goal is worked out here, before OnOpponentReady lets Update run it. Without a
  // level row, or without a tile of that scene, the goal stays tile 0.
  targetIndex = 0;
  auto level = GameMainManager::Instance().GetPkConfig();
  for (int i = 0; level && i < kTiles; ++i) {
    if (ChooseSceneItem* tile = Tile(i); tile && tile->sceneId == level->PKLevel) {
      targetIndex = i;
      break;
    }
  }
  // Eleven is two rounds of six tiles less one, so the counted steps end one tile before the
  // target. For target 2 there are 13 steps from tile 0, ending on 13 % 6 = 1, and the closing
  // call of StepRoulette moves on to 2. Another kTiles needs another offset, or the highlight
  // jumps at the stop.
  totalSteps = targetIndex + 11;
}

void PKPreparePanel::RollOpponent() {
  Sound(AudioName::choose_bg);
  // The upper bound is exclusive, so the picture is one of p1 to p6.
  SceneLookup::SetPicture(otherIcon.Get(),
                          DressLook::ItemIconPath("p" + std::to_string(engine::Random::Range(1, kAvatars + 1))));
  auto& names = GameTableManager::Instance().randomNameConfig;
  if (!names || names->items.empty()) return;
  auto& row = names->items[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(names->items.size())))];
  auto& profile = GameMainManager::Instance();
  // Each roll overwrites the stored name, and OnOpponentReady leaves it alone, so the last name
  // drawn is the opponent's. A null row gives an empty name.
  profile.otherName = row ? row->Name : "";
  if (auto* text = otherNameText.Get()) text->SetText(profile.otherName);
}

// Replaces the last random avatar with the cat of the configured opponent. If a table or row is
// absent the random avatar stays, and the roulette starts all the same, so the start button can
// still unlock.
void PKPreparePanel::OnOpponentReady() {
  auto& tables = GameTableManager::Instance();
  auto opponent = tables.pkgameConfig
                      ? tables.pkgameConfig->GetPKgameExcelItem(GameMainManager::Instance().OtherConfigId())
                      : nullptr;
  auto cat =
      opponent && tables.skin1CatConfig ? tables.skin1CatConfig->GetSkinChangeExcelItem(opponent->Catskin) : nullptr;
  if (cat) SceneLookup::SetPicture(otherIcon.Get(), DressLook::ItemIconPath(cat->img));
  isRolling = true;
}

// Gives null for an index outside the node's children or a child without the component, so callers
// test the result.
ChooseSceneItem* PKPreparePanel::Tile(int index) const {
  engine::GameObject* tiles = sceneNode.Get();
  if (!tiles || index < 0 || index >= tiles->ChildCount()) return nullptr;
  return tiles->GetChild(index)->GetComponent<ChooseSceneItem>();
}

// --- the roulette ----------------------------------------------------------------------

void PKPreparePanel::Update() {
  if (!isRolling) return;
  rollTimer -= rollSpeed * engine::Time::deltaTime();
  if (rollTimer > 0) return;
  // The timer restarts at the full length and drops any overshoot, so a long frame yields one step
  // and not several.
  rollTimer = kStepLength;
  // From 10 the first step gives 15, which the floor lifts to 20; then come 25, 30 and on to 50 at
  // the seventh step, where speedStep turns to -5. The speed then falls by 5 a step to 20 and the
  // floor holds it there. A full run takes 12 to 17 steps, depending on the target.
  rollSpeed += speedStep;
  if (rollSpeed >= kTopSpeed) speedStep = -speedStep;
  if (rollSpeed <= kLowSpeed) rollSpeed = kLowSpeed;
  StepRoulette();
}

void PKPreparePanel::StepRoulette() {
  Sound(AudioName::choose_bg);
  // The old tile is unmarked before currentIndex changes; the new one is marked after the branch,
  // so the closing step marks its tile too.
  if (ChooseSceneItem* tile = Tile(currentIndex)) tile->OnChoose(false);
  if (stepCount < totalSteps) {
    currentIndex = (currentIndex + 1) % kTiles;
  } else {
    isRolling = false;
    currentIndex = targetIndex;
    ModeScreens::SetButtonLive(startBtn.Get(), true);
    if (auto* button = startBtn.Get())
      if (auto* pulse = button->gameObject()->GetComponent<engine::Animator>()) pulse->SetEnabled(true);
    if (ChooseSceneItem* target = Tile(targetIndex))
      engine::DOScale(target->transform(), 1.1f, 0.3f)
          ->SetLoops(-1, engine::LoopType::Yoyo)
          ->SetId(engine::TweenId(this))
          ->SetLink(this);
  }
  if (ChooseSceneItem* tile = Tile(currentIndex)) tile->OnChoose(true);
  stepCount += 1;
}

// --- the start --------------------------------------------------------------------------

void PKPreparePanel::OnClickStart() {
  engine::Button* button = startBtn.Get();
  // The button's own state is the guard: it stops a start before the roulette ends and a second
  // start after the first click.
  if (!button || !button->interactable) return;
  Sound(AudioName::putong);
  if (auto* pulse = button->gameObject()->GetComponent<engine::Animator>()) pulse->SetEnabled(false);
  button->interactable = false;
  // Leaving is blocked from here on, as the banner's callbacks will open the next panel.
  if (auto* back = returnBtn.Get()) back->interactable = false;
  if (auto* tiles = sceneNode.Get()) tiles->SetActive(false);
  if (auto* versus = vsAnim.Get()) versus->SetAnimation(0, "end", false);
  AnalyticsController::GamePKStartEvent();
}

// The banner plays "start" and "end" twice. The first "end", after the click, starts the crash and
// brings the banner back; the second, told apart by isEnding, opens the workshop. An "idle"
// completion matches no branch.
void PKPreparePanel::OnVsAnimComplete(engine::SkeletonTrackEntry entry) {
  engine::Skeleton* versus = vsAnim.Get();
  if (!versus) return;
  if (entry.animationName == "start") {
    versus->SetAnimation(0, "idle", true);
  } else if (entry.animationName == "end" && !isEnding) {
    if (auto* anim = panelAnimator.Get()) anim->Play("PKPreparePanelStart");
    After(kCrashDelay, engine::Action::Lambda(this, [this] {
            Sound(AudioName::PKpengzhuang);
            if (auto* banner = vsAnim.Get()) banner->SetAnimation(0, "start", false);
          }));
    isEnding = true;
    // Both delays count from the same moment, so the returning banner has 2 - 0.6 = 1.4 s before
    // its "end" begins.
    After(kVersusHold, engine::Action::Lambda(this, [this] {
            if (auto* banner = vsAnim.Get()) banner->SetAnimation(0, "end", false);
          }));
  } else if (entry.animationName == "end") {
    if (auto* anim = panelAnimator.Get()) anim->Play("PKPreparePanelEnd");
    // Raised before the panel opens, so the flag is already set while that panel starts up.
    GameMainManager::Instance().isStartPk = true;
    KorvoSDK::PanelController::Instance().OpenByName("CreateQuobelPanel");
    // This panel stays for another 0.6 s while its closing animation plays over the change.
    After(kCloseDelay,
          engine::Action::Lambda(this, [] { KorvoSDK::PanelController::Instance().Close("PKPreparePanel"); }));
  }
}

// --- leaving ----------------------------------------------------------------------------

void PKPreparePanel::BackToTheMainClocks() {
  auto& profile = GameMainManager::Instance();
  profile.calPKTime = false;
  profile.calMainTime = true;
}

void PKPreparePanel::OnClickReturn() {
  KorvoSDK::AudioManager::Instance().PlayMusic(AudioName::BGM);
  BackToTheMainClocks();
  SendGameEvent<GameEvent::OnCanteenClose>();
  KorvoSDK::PanelController::Instance().Close("PKPreparePanel");
}

void PKPreparePanel::CloseNeedMoney() {
  if (auto* close = closeNeedMoneyBtn.Get()) close->gameObject()->SetActive(false);
  if (auto* popup = needMoneyNode.Get()) engine::DOScale(popup->transform(), 0.0f, kPopupTime);
}

void PKPreparePanel::OnClickGoWork() {
  if (auto* popup = needMoneyNode.Get()) popup->transform()->SetLocalScale({0, 0, 0});
  AnalyticsController::PKQuitEvent("去打工");
  // Leaving the PK for work stops its clock as leaving for the main screen does.
  BackToTheMainClocks();
  // The change of screens is handed over as an action. It captures nothing, so opening the bakery
  // after the Close call needs no member of this panel.
  GameMainManager::Instance().ShowJumpPanel(engine::Action::Lambda(this, [] {
    KorvoSDK::PanelController::Instance().Close("PKPreparePanel");
    ModeScreens::OpenBakery();
  }));
}
