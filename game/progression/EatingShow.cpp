/*
 * Drives the eating phase from laying the desk to the delayed call of EndLiveStream. Start places
 * the items and starts the timers; each finished item raises finishedCount, which together with
 * the sponsor and bonus cup flags decides when ScheduleEnd runs. The condition is checked again
 * when the sponsored food is eaten, since that food may have been the last thing waited for. Reset
 * clears the flags before a stream, and End clears the desk, the count and the kept timers after
 * it.
 */
#include "game/progression/EatingShow.h"

#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "framework/SingleTon.h"
#include "framework/audio/AudioManager.h"
#include "framework/panel/PanelController.h"
#include "framework/ui/Tools.h"
#include "game/progression/DeskStreamer.h"
#include "game/progression/FoodSponsorPanel.h"
#include "game/progression/GameMainManager.h"
#include "game/progression/GlobalValues.h"
#include "game/progression/LiveAudience.h"
#include "game/progression/MainPanel.h"
#include "game/progression/NewDressGetPanel.h"
#include "game/progression/RequestCard.h"
#include "game/progression/TaskManager.h"
#include "services/ads/AdsController.h"
#include "services/analytics/AnalyticsController.h"

namespace {

constexpr float kEndDelay = 4;
constexpr float kTaskCheckDelay = 1;
constexpr float kChatInterval = 5;
// Show chats posted for every finished item, at the least.
constexpr int kTipChatsPerItem = 3;

KorvoSDK::Tools& Toolbox() { return KorvoSDK::SingleTon<KorvoSDK::Tools>::Instance(); }

}  // namespace

// Only the sponsor and cup state is cleared here; the finished count goes back to 0 in End.
void EatingShow::Reset() {
  sponsorFoodEaten = adDrinkTaken = sponsorFoodPlaced = false;
  sponsorFoodId = 0;
}

void EatingShow::Start() {
  AdsController::ShowBanner();
  panel.ShowLiveLook();
  auto& profile = GameMainManager::Instance();
  profile.calCreateTime = false;
  profile.calDrinkTime = true;
  Toolbox().RepeatInterval(false, 1, kTaskCheckDelay, {},
                           engine::Action::Lambda(&panel, [this] { CheckTaskComplete(); }));
  if (auto* view = panel.bubbleView.Get()) {
    engine::Vector3 p = view->localPosition();
    // The shift is relative: each call lowers the view by kBubbleViewLift from wherever it stands.
    view->SetLocalPosition({p.x, p.y - MainPanel::kBubbleViewLift, p.z});
  }
  streamer.SetColliders(true);
  KorvoSDK::AudioManager::Instance().PlayMusic(KorvoSDK::AudioName::BGMquobel);
  audience.HideAllBubbles();
  deskItemCount = MainPanel::kDeskItemCount;
  items.PlaceItems();
  items.PlaceBonusCup();
  // The handle holds one timer, so the former one is killed first; otherwise two chats would run
  // side by side.
  engine::Tweens::KillKept(chatTween);
  chatTween = Toolbox().RepeatInterval(false, -1, kChatInterval,
                                       engine::Action::Lambda(&panel, [this] { panel.ChatTick(); }), {});
  if (profile.CreateTeaNum() == 1) items.LoopDragHand();
}

void EatingShow::CheckTaskComplete() {
  auto& profile = GameMainManager::Instance();
  // The stream may have ended during the one-second delay, and then nothing is shown or paid.
  if (!panel.streamActive || !profile.IsTaskComplete()) return;
  engine::Transform* card = panel.taskCompleteNode.Get();
  if (card) {
    // The card grows to 1.2, settles at 1, stays 3 s and shrinks away, 4.2 s in all. The reward
    // below does not wait for it.
    auto* pop = engine::Tweens::NewSequence()->SetLink(&panel);
    pop->Append(engine::DOScale(card, 1.2f, 0.5f));
    pop->Append(engine::DOScale(card, 1.0f, 0.2f));
    pop->AppendInterval(3);
    pop->Append(engine::DOScale(card, 1.2f, 0.2f));
    pop->Append(engine::DOScale(card, 0.0f, 0.3f));
  }
  auto row = RequestCard::Current();
  if (row && card) RequestCard::Show(card->gameObject(), *row);
  TaskManager::Instance().UpdateDailyTaskData(DailyTaskType::CompleteTask, 1);
  // The daily task has counted by now even without a request row; only the reward needs one.
  if (!row) return;
  // `award` is an amount of coins for this type and an item id for the others.
  if (row->awardtype == RequestCard::kAwardCoins) {
    profile.ChangeMoney(row->award);
    AnalyticsController::GetMoneyEvent("直播订单奖励", row->award);
    return;
  }
  profile.UnlockItem(row->award);
  KorvoSDK::PanelController::Instance().Open<NewDressGetPanel>(row->award, row->awardtype);
}

// --- finished items, the sponsor and the bonus cup --------------------------------------

void EatingShow::OnDeskItemEnd(int index) {
  lastDeskIndex = index;
  ++finishedCount;
  OnDeskItemFinished();
}

void EatingShow::OnDeskItemFinished() {
  AnalyticsController::CreateProgressEvent(finishedCount + 14, 0);
  // Tops the chats up to three per finished item: after the second item the target is 6, so with 4
  // posted two are added.
  const int missingChats = kTipChatsPerItem * finishedCount - audience.TipChatCount();
  if (missingChats > 0) panel.AddTipChats(missingChats);
  // The offer is made once, after the first item. The streamer takes nothing while it is open;
  // PlaceSponsorFood turns the colliders back on itself when no food is brought.
  if (finishedCount == 1) {
    KorvoSDK::PanelController::Instance().Open<FoodSponsorPanel>();
    streamer.SetColliders(false);
  }
  // With three desk items, the third starts the end unless the sponsored food stands uneaten or
  // the cup was opened. After an opened cup the count has to reach four, which is the second test.
  const bool sponsorWaiting = sponsorFoodPlaced && !sponsorFoodEaten;
  if (finishedCount == deskItemCount && !sponsorWaiting && !adDrinkTaken) ScheduleEnd(true);
  if (finishedCount > deskItemCount && !sponsorWaiting) ScheduleEnd(false);
}

// A kept timer can still be cancelled by OnAdDrinkTaken or End through endTween; one that is not
// kept is out of their reach.
void EatingShow::ScheduleEnd(bool keep) {
  engine::Tween* timer = Toolbox().RepeatInterval(false, 1, kEndDelay, {},
                                                  engine::Action::Lambda(&panel, [this] { panel.EndLiveStream(); }));
  if (keep) endTween = timer;
}

void EatingShow::PlaceSponsorFood(int id) {
  sponsorFoodId = id;
  // Declined, too late, or nothing to bring: the desk takes food again and the stream goes on.
  if (id != 0 && panel.streamActive && items.BringSponsorFood(id, lastDeskIndex)) {
    sponsorFoodPlaced = true;
    return;
  }
  streamer.SetColliders(true);
}

// The guard pays the food money once, and only for food that was really placed.
void EatingShow::OnSponsorFoodEaten() {
  if (!sponsorFoodPlaced || sponsorFoodEaten) return;
  sponsorFoodEaten = true;
  // Starts the end this food was holding back. At two of three items neither test holds, and the
  // last item schedules the end itself, as nothing sponsored is waiting any more.
  if ((finishedCount == deskItemCount && !adDrinkTaken) || finishedCount > deskItemCount) ScheduleEnd(true);
  const int amount = GlobalValues::Int("FoodMoney", 1);
  AnalyticsController::GetMoneyEvent("直播赞助食物", amount);
  AnalyticsController::CreateProgressEvent(18, 0);
  GameMainManager::Instance().ChangeMoney(amount);
}

// The last desk item may already have started the end timer; it is cancelled so that the cup can
// be drunk first.
void EatingShow::OnAdDrinkTaken() {
  engine::Tweens::KillKept(endTween);
  adDrinkTaken = true;
}

// The sponsor and cup flags are left as they are, so they can still be read for the settlement
// until Reset.
void EatingShow::End() {
  engine::Tweens::KillKept(endTween);
  items.Clear();
  finishedCount = 0;
  engine::Tweens::KillKept(chatTween);
  items.StopDragHand();
}
