// The stream loop of the main screen: start, intro chat and the customer request, the way
// to the workshops, the eating show on the desk, counting finished items, the food sponsor
// and the bonus cup, the streamer's animations and the hand-over to the settlement.
#include "game/progression/MainPanel.h"

#include "config/GameTableManager.h"
#include "engine/Random.h"
#include "engine/anim/Animator.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/WidgetTweens.h"
#include "framework/SingleTon.h"
#include "framework/audio/AudioManager.h"
#include "framework/panel/PanelController.h"
#include "framework/ui/Tools.h"
#include "game/progression/BubbleItem.h"
#include "game/progression/CatVoice.h"
#include "game/progression/FoodSponsorPanel.h"
#include "game/progression/GameEndPanel.h"
#include "game/progression/GameMainManager.h"
#include "game/progression/GlobalValues.h"
#include "game/progression/NewDressGetPanel.h"
#include "game/progression/RequestCard.h"
#include "game/progression/SceneLookup.h"
#include "game/progression/TaskManager.h"
#include "services/ads/AdsController.h"
#include "services/analytics/AnalyticsController.h"

using KorvoSDK::AudioManager;
using KorvoSDK::AudioName;

namespace {

constexpr float kTaskCardTime = 1;
constexpr float kEndDelay = 4;
constexpr float kTaskCheckDelay = 1;
constexpr float kChatInterval = 5;
constexpr float kEatColliderPause = 0.5f;
constexpr int kIntroChats = 6;

KorvoSDK::Tools& Toolbox() { return KorvoSDK::SingleTon<KorvoSDK::Tools>::Instance(); }

}  // namespace

// --- nodes ------------------------------------------------------------------------------

void MainPanel::FindStreamNodes(const engine::GameObject* root) {
  using L = SceneLookup;
  desk = L::Get<engine::Transform>(root, "bg/deskNode/desk");
  dragHand = L::Get<engine::Transform>(root, "bg/deskNode/dragHand");
  dragTarget = L::Get<engine::Transform>(root, "bg/deskNode/pos");
  bubbleView = L::Get<engine::Transform>(root, "bg/bubbleView");
  taskNode = L::Get<engine::CanvasGroup>(root, "bg/taskNode");
  taskDesTxt = L::Get<engine::Text>(root, "bg/taskNode/des");
  taskMoneyTxt = L::Get<engine::Text>(root, "bg/taskNode/moneyDi/num");
  taskNameTxt = L::Get<engine::Text>(root, "bg/taskNode/Image (1)/name");
  taskCompleteNode = L::Get<engine::Transform>(root, "bg/taskCompleteNode");
  taskCompleteDesTxt = L::Get<engine::Text>(root, "bg/taskCompleteNode/des");
  taskCompleteMoneyTxt = L::Get<engine::Text>(root, "bg/taskCompleteNode/moneyDi/num");
  taskCompleteNameTxt = L::Get<engine::Text>(root, "bg/taskCompleteNode/Image (1)/name");
  taskCompleteTitle = L::Get<engine::Text>(root, "bg/taskCompleteNode/taskCompleteTitle");
  hintBubble = L::Object(root, "bg/BubbleItem");
}

// --- start ------------------------------------------------------------------------------

void MainPanel::StartLiveStream() {
  if (streamActive) return;
  BeginStream(true);
}

void MainPanel::BeginStream(bool withTransition) {
  streamActive = true;
  auto& profile = GameMainManager::Instance();
  // A settlement that goes straight on never reached the hub: its show's clock stops here.
  profile.calDrinkTime = false;
  profile.calMainTime = false;
  profile.calCreateTime = true;
  // A guide on the wall would point at the bottom bar the stream hides; it comes back on
  // the hub.
  if (auto* guide = pkGuide.Get(); guide && guide->activeSelf()) {
    guide->SetActive(false);
    guidesPending = true;
  }
  sponsorFoodEaten = adDrinkTaken = sponsorFoodPlaced = false;
  sponsorFoodId = 0;
  profile.CreateTeaNum(1);
  profile.PlayCreateTimes(1);
  profile.LiveNum(1);
  if (auto* button = startBtn.Get()) button->interactable = false;
  profile.RefreshPlayerChooseList();
  if (withTransition)
    profile.ShowJumpPanel(engine::Action::Lambda(this, [this] { PrepareStream(true); }));

  if (auto* hint = hintBubble.Get()) hint->SetActive(false);
  if (auto* bubble = bubbleTask.Get()) bubble->HideBubble();
  if (auto* view = bubbleView.Get()) {
    engine::Vector3 p = view->localPosition();
    view->SetLocalPosition({p.x, p.y + kBubbleViewLift, p.z});
  }
  streamer.SetColliders(false);
  AudioManager::Instance().Play(AudioName::kaishianniu);
  AnalyticsController::CreateProgressEvent(1, 0);
  if (!withTransition) PrepareStream(false);
}

void MainPanel::PrepareStream(bool hideTvAd) {
  sideColumns.Hide();
  if (auto* button = startBtn.Get()) button->interactable = true;
  SceneLookup::Show(drawNode, false);
  for (auto* button : {changeBtn.Get(), nameBtn.Get()})
    if (button) button->interactable = false;
  if (auto* bottom = bottomNode.Get()) bottom->SetActive(false);
  if (hideTvAd) HideTvAd();
  ShowStartCreateButton();
  AddPlayerChat();
  if (introRoutine) StopRoutine(introRoutine);
  introRoutine = StartRoutine(IntroChat());
}

void MainPanel::ShowStartCreateButton() {
  activeCreateBtn = startCreateBtn;
  engine::Button* button = activeCreateBtn.Get();
  if (!button) return;
  button->gameObject()->SetActive(true);
  // Offered, but taken only once the request is on screen.
  button->interactable = false;
  if (auto* image = button->gameObject()->GetComponent<engine::Image>()) image->material = Toolbox().GetUIGray();
  if (auto* animator = button->gameObject()->GetComponent<engine::Animator>()) animator->SetEnabled(false);
}

void MainPanel::EnableCreateButton() {
  engine::Button* button = activeCreateBtn.Get();
  if (!button) return;
  button->interactable = true;
  if (auto* image = button->gameObject()->GetComponent<engine::Image>()) image->material = nullptr;
  if (auto* animator = button->gameObject()->GetComponent<engine::Animator>()) animator->SetEnabled(true);
}

engine::Routine MainPanel::IntroChat() {
  co_await engine::WaitForSeconds(2);
  for (int i = 0; i < kIntroChats; ++i) {
    AddChat(BubbleItem::kKindQuiet);
    co_await engine::WaitForSeconds(engine::Random::Range(0.5f, 1.0f));
  }
  introRoutine = {};
  ShowTaskIntro();
}

void MainPanel::ShowTaskIntro() {
  auto& profile = GameMainManager::Instance();
  profile.GetRandomTask();
  if (auto* card = taskNode.Get()) {
    engine::DOFade(card, 1.0f, kTaskCardTime);
    engine::DOLocalMove(card->transform(), {-kTaskSlide, 0, 0}, kTaskCardTime)
        ->SetRelative()
        ->OnComplete(engine::Action::Bind(this, &MainPanel::EnableCreateButton));
    if (auto row = RequestCard::Current()) RequestCard::Show(card->gameObject(), *row);
  } else {
    EnableCreateButton();
  }
}

// --- to the workshops -------------------------------------------------------------------

void MainPanel::OnClickMakeTea() {
  AnalyticsController::GameStartEvent(1);
  AnalyticsController::CreateProgressEvent(2, 0);
  LeaveForWorkshop("CreateQuobelPanel", true);
}

void MainPanel::OnClickMakeHam() {
  AnalyticsController::GameStartEvent(3);
  AnalyticsController::CreateProgressEvent(21, 0);
  LeaveForWorkshop("CreateHamburgerPanel", false);
}

void MainPanel::OnClickMakeThl() {
  AnalyticsController::GameStartEvent(8);
  AnalyticsController::CreateProgressEvent(51, 0);
  LeaveForWorkshop("CreateTangHuLuPanel", false);
}

void MainPanel::OnClickMakePizza() {
  AnalyticsController::GameStartEvent(4);
  LeaveForWorkshop("CreatePizzaPanel", false);
}

void MainPanel::LeaveForWorkshop(const std::string& workshop, bool hideTeaButton) {
  AudioManager::Instance().Play(AudioName::kaishianniu);
  for (auto* button : {startCreateHamBtn.Get(), startCreatePizzaBtn.Get(), startCreateThlBtn.Get(), startCreateBtn.Get()})
    if (button) button->gameObject()->SetActive(false);
  if (hideTeaButton) SceneLookup::Show(createTeaBtn, false);
  audience.HideAllBubbles();
  GameMainManager::Instance().ShowJumpPanel(engine::Action::Lambda(this, [this, workshop] {
    OpenScreen(workshop);
    if (auto* card = taskNode.Get()) {
      engine::Tweens::Kill(card->transform());
      card->alpha = 0;
      engine::Vector3 p = card->transform()->localPosition();
      card->transform()->SetLocalPosition({p.x + kTaskSlide, p.y, p.z});
    }
  }));
}

// --- the eating show --------------------------------------------------------------------

void MainPanel::StartEatShow() {
  if (!streamActive) return;
  AdsController::ShowBanner();
  ShowLiveLook();
  auto& profile = GameMainManager::Instance();
  profile.calCreateTime = false;
  profile.calDrinkTime = true;
  Toolbox().RepeatInterval(false, 1, kTaskCheckDelay, {}, engine::Action::Bind(this, &MainPanel::CheckTaskComplete));
  if (auto* view = bubbleView.Get()) {
    engine::Vector3 p = view->localPosition();
    view->SetLocalPosition({p.x, p.y - kBubbleViewLift, p.z});
  }
  streamer.SetColliders(true);
  AudioManager::Instance().PlayMusic(AudioName::BGMquobel);
  audience.HideAllBubbles();
  deskItemCount = kDeskItemCount;
  streamDesk.PlaceItems();
  streamDesk.PlaceBonusCup();
  if (auto* running = chatTween.Get()) running->Kill();
  chatTween = Toolbox().RepeatInterval(false, -1, kChatInterval, engine::Action::Bind(this, &MainPanel::ChatTick), {});
  if (profile.CreateTeaNum() == 1) streamDesk.LoopDragHand();
}

void MainPanel::CheckTaskComplete() {
  auto& profile = GameMainManager::Instance();
  if (!streamActive || !profile.IsTaskComplete()) return;
  engine::Transform* card = taskCompleteNode.Get();
  if (card) {
    auto* pop = engine::Tweens::NewSequence()->SetLink(this);
    pop->Append(engine::DOScale(card, 1.2f, 0.5f));
    pop->Append(engine::DOScale(card, 1.0f, 0.2f));
    pop->AppendInterval(3);
    pop->Append(engine::DOScale(card, 1.2f, 0.2f));
    pop->Append(engine::DOScale(card, 0.0f, 0.3f));
  }
  auto row = RequestCard::Current();
  if (row && card) RequestCard::Show(card->gameObject(), *row);
  TaskManager::Instance().UpdateDailyTaskData(DailyTaskType::CompleteTask, 1);
  if (!row) return;
  if (row->awardtype == RequestCard::kAwardCoins) {
    profile.ChangeMoney(row->award);
    AnalyticsController::GetMoneyEvent("直播订单奖励", row->award);
    return;
  }
  profile.UnlockItem(row->award);
  KorvoSDK::PanelController::Instance().Open<NewDressGetPanel>(row->award, row->awardtype);
}

// --- finished items, the sponsor and the bonus cup --------------------------------------

void MainPanel::OnDeskItemEnd(int index) {
  if (!streamActive) return;
  lastDeskIndex = index;
  ++finishedCount;
  OnDeskItemFinished();
}

void MainPanel::OnDeskItemFinished() {
  AnalyticsController::CreateProgressEvent(finishedCount + 14, 0);
  // At least three show chats for every finished item.
  if (tipChatCount < 3 * finishedCount) AddTipChats(3 * finishedCount - tipChatCount);
  if (finishedCount == 1) {
    KorvoSDK::PanelController::Instance().Open<FoodSponsorPanel>();
    streamer.SetColliders(false);
  }
  const bool sponsorWaiting = sponsorFoodPlaced && !sponsorFoodEaten;
  if (finishedCount == deskItemCount && !sponsorWaiting && !adDrinkTaken) ScheduleEnd(true);
  if (finishedCount > deskItemCount && !sponsorWaiting) ScheduleEnd(false);
}

void MainPanel::ScheduleEnd(bool keep) {
  engine::Tween* timer = Toolbox().RepeatInterval(false, 1, kEndDelay, {}, engine::Action::Bind(this, &MainPanel::EndLiveStream));
  if (keep) endTween = timer;
}

void MainPanel::PlaceSponsorFood(int id) {
  sponsorFoodId = id;
  // Declined, too late, or nothing to bring: the desk takes food again and the stream goes on.
  if (id != 0 && streamActive && streamDesk.BringSponsorFood(id)) {
    sponsorFoodPlaced = true;
    return;
  }
  streamer.SetColliders(true);
}

void MainPanel::OnSponsorFoodEaten() {
  if (inMode || !streamActive || !sponsorFoodPlaced || sponsorFoodEaten) return;
  sponsorFoodEaten = true;
  if ((finishedCount == deskItemCount && !adDrinkTaken) || finishedCount > deskItemCount) ScheduleEnd(true);
  const int amount = GlobalValues::Int("FoodMoney", 1);
  AnalyticsController::GetMoneyEvent("直播赞助食物", amount);
  AnalyticsController::CreateProgressEvent(18, 0);
  GameMainManager::Instance().ChangeMoney(amount);
}

void MainPanel::OnAdDrinkTaken() {
  if (auto* pending = endTween.Get()) pending->Kill();
  endTween = nullptr;
  adDrinkTaken = true;
}

void MainPanel::EndLiveStream() {
  if (!streamActive) return;
  streamActive = false;
  if (auto* pending = endTween.Get()) pending->Kill();
  endTween = nullptr;
  streamDesk.Clear();
  finishedCount = 0;
  tipChatCount = 0;
  audience.HideAllBubbles();
  for (auto* handle : {&chatTween, &viewerTween, &hongdianBlink}) {
    if (auto* tween = handle->Get()) tween->Kill();
    *handle = nullptr;
  }
  streamDesk.StopDragHand();
  if (auto* dot = hongdian.Get()) engine::Tweens::Kill(dot);
  streamer.StopEffects();
  KorvoSDK::PanelController::Instance().Open<GameEndPanel>(sponsorFoodId);
  AnalyticsController::CompleteEvent(GameMainManager::Instance().CreateTeaNum(), 1);
}

// --- the streamer -----------------------------------------------------------------------

void MainPanel::PlayRoleAnim(std::string name, bool loop) {
  if (inMode) return;
  if (isEating) {
    isEating = false;
    streamer.Restart();
  }
  streamer.Play(name, loop);
  if (name == "happy") {
    CatVoice::Meow();
    streamer.SetColliders(false);
  }
  if (name == "drink") {
    streamer.PlayEffect(true);
  } else if (auto* live = liveNode.Get(); live && live->activeSelf()) {
    streamer.PlayEffect(false);
  }
  streamDesk.StopDragHand();
}

void MainPanel::PlayRoleEat(int foodId) {
  if (inMode) return;
  auto& tables = GameTableManager::Instance();
  auto row = tables.foodRestConfig ? tables.foodRestConfig->GetFoodrestaurantExcelItem(foodId) : nullptr;
  if (!row) return;
  streamer.Restart();
  streamer.Play(row->eatAn1, false);
  streamer.Queue(row->eatAn2, false);
  streamer.SetColliders(false);
  Toolbox().RepeatInterval(false, 1, kEatColliderPause, {}, engine::Action::Lambda(this, [this] { streamer.SetColliders(true); }));
  AudioManager::Instance().Play(row->eatVideo);
  isEating = true;
  streamer.PlayEffect(true);
}
