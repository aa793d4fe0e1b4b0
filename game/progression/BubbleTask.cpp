#include "game/progression/BubbleTask.h"

#include "config/GameTableManager.h"
#include "engine/ComponentRegistry.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "framework/EventCenter.h"
#include "framework/panel/PanelController.h"
#include "game/progression/BubbleAward.h"
#include "game/progression/GameEvent.h"
#include "game/progression/GameMainManager.h"
#include "game/progression/LocalText.h"
#include "game/progression/NewTaskGetDress.h"
#include "game/progression/NewTaskGetMoney.h"
#include "game/progression/SceneLookup.h"
#include "game/progression/TaskManager.h"
#include "services/analytics/AnalyticsController.h"

namespace {
constexpr float kPopTime = 0.3f;
}  // namespace

void BubbleTask::Awake() {
  transform()->SetLocalScale({0, 0, 0});
  if (auto* button = monoBtn.Get()) button->onClick.AddListener(this, &BubbleTask::OnClickBubble);
  KorvoSDK::EventCenter::AddListener(GameEvent::OnGameEndPanelClose, this, &BubbleTask::OnStreamSettled);
}

void BubbleTask::OnDestroy() {
  KorvoSDK::EventCenter::RemoveListener(GameEvent::OnGameEndPanelClose, this, &BubbleTask::OnStreamSettled);
}

void BubbleTask::OnStreamSettled() {
  auto& tasks = TaskManager::Instance();
  const BubbleTaskData* current = tasks.GetBubbleTaskData();
  if (current && !current->isComplete) tasks.OnBubbleTaskComplete(kCompleteByStream);
  // Back at the hub the bubble shows the prize now; while the next stream runs it stays
  // hidden until the hub sets it up again.
  if (shown) InitBubble();
}

void BubbleTask::InitBubble() {
  const BubbleTaskData* current = TaskManager::Instance().GetBubbleTaskData();
  if (!current) {
    taskData.reset();
    HideBubble();
    return;
  }
  taskData = *current;
  if (taskData->isComplete) {
    UpdateBubble();
    return;
  }
  if (auto* done = completeNode.Get()) done->SetActive(false);
  const int liveNum = GameMainManager::Instance().LiveNum();
  // The food of the next stream; the very first one has its own picture.
  const int food = liveNum != 0 ? liveNum % 3 : 10;
  SceneLookup::SetPicture(icon.Get(), LocalText::Format(kFoodIconPath, std::to_string(food)));
  ShowBubble();
}

void BubbleTask::UpdateBubble() {
  const bool complete = taskData && taskData->isComplete;
  if (auto* done = completeNode.Get()) done->SetActive(complete);
  if (complete) {
    // The picture is the prize the step's own row pays, coins or dress.
    const auto row = BubbleAward::Row(taskData->id);
    SceneLookup::SetPicture(icon.Get(), row && !BubbleAward::IsCoins(*row) ? kDressIconPath : kGiftIconPath);
  }
  ShowBubble();
}

void BubbleTask::StopIdle() {
  engine::Tweens::KillKept(idleLoop);
  engine::Tweens::KillKept(scaleTween);
  transform()->SetLocalScale({1, 1, 1});
  transform()->SetLocalEulerZ(0);
}

void BubbleTask::SetTaps(bool on) {
  if (auto* button = monoBtn.Get()) button->interactable = on;
}

void BubbleTask::ShowBubble() {
  // Stopping the idle loop stands the bubble at full size; the scale tween then only
  // settles it before the idle loop starts.
  StopIdle();
  shown = true;
  SetTaps(true);
  const bool complete = taskData && taskData->isComplete;
  scaleTween = engine::DOScale(transform(), 1.0f, kPopTime)->OnComplete(engine::Action::Lambda(this, [this, complete] {
    auto* loop = engine::Tweens::NewSequence()->SetLink(this);
    engine::Transform* self = transform();
    if (complete) {
      loop->Append(engine::DOScale(self, 1.0f, 0.5f)->SetEase(engine::Ease::Linear));
      loop->Append(engine::DOScale(self, 0.8f, 1.0f)->SetEase(engine::Ease::Linear));
      loop->Append(engine::DOScale(self, 0.9f, 0.5f)->SetEase(engine::Ease::Linear));
    } else {
      loop->Append(engine::DOLocalRotate(self, 10.0f, 2.0f)->SetEase(engine::Ease::Linear));
      loop->Append(engine::DOLocalRotate(self, -20.0f, 4.0f)->SetEase(engine::Ease::Linear));
      loop->Append(engine::DOLocalRotate(self, 0.0f, 2.0f)->SetEase(engine::Ease::Linear));
    }
    loop->SetLoops(-1);
    idleLoop = loop;
  }));
}

void BubbleTask::HideBubble() {
  StopIdle();
  shown = false;
  SetTaps(false);
  scaleTween = engine::DOScale(transform(), 0.0f, kPopTime);
}

void BubbleTask::OnClickBubble() {
  auto* button = monoBtn.Get();
  if (button && !button->interactable) return;
  auto& tasks = TaskManager::Instance();
  const auto* done = completeNode.Get();
  if (done && done->activeSelf()) {
    // A reward is claimed once: the bubble takes no more taps until it is set up again, and a
    // task already rewarded (or not finished) pays nothing.
    SetTaps(false);
    const BubbleTaskData* current = tasks.GetBubbleTaskData();
    if (!current || !current->isComplete || current->isGetReward) return;
    const int id = tasks.BubbleTaskId();
    AnalyticsController::BubbleTaskComplete(id);
    tasks.OnBubbleTaskGetReward();
    const auto row = BubbleAward::Row(id);
    auto& panels = KorvoSDK::PanelController::Instance();
    if (row && BubbleAward::IsCoins(*row)) {
      panels.Open<NewTaskGetMoney>();
    } else {
      panels.Open<NewTaskGetDress>();
    }
    return;
  }
  AnalyticsController::BubbleClickEvent();
  HideBubble();
  SendGameEvent<GameEvent::OnContinueBtnClick>();
}

void BubbleTask::RegisterComponent() {
  engine::ComponentRegistry::Instance()
      .Register<BubbleTask>("BubbleTask")
      .Field("icon", &BubbleTask::icon)
      .Field("completeNode", &BubbleTask::completeNode)
      .Field("monoBtn", &BubbleTask::monoBtn);
}
