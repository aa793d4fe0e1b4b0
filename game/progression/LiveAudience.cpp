/*
 * Drives the live room's audience on widgets that belong to MainPanel. Arrive resets the count,
 * starts a climb that passes into a repeating jitter when it completes, and starts the routine
 * that adds avatars. Leave ends the climb and the avatars; EndStream ends the jitter and the
 * blink, hides the chat and clears the show-chat count. The kept tween and routine handles let a
 * restart end the previous run first, because two runs would write the same count or row.
 */
#include "game/progression/LiveAudience.h"

#include "engine/Engine.h"
#include "engine/Instantiate.h"
#include "engine/Random.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/WidgetTweens.h"
#include "engine/ui/Layout.h"
#include "framework/SingleTon.h"
#include "framework/resource/Loader.h"
#include "framework/ui/Tools.h"
#include "game/progression/BubbleItem.h"
#include "game/progression/HeadItem.h"
#include "game/progression/MainPanel.h"
#include "game/progression/SceneLookup.h"

namespace {

constexpr float kClimbTime = 10;
constexpr int kViewersLow = 4000;
constexpr int kViewersHigh = 4200;  // excluded
constexpr float kJitterInterval = 3;
constexpr int kJitterLow = -100;
constexpr int kJitterHigh = 100;  // excluded
constexpr float kBlinkTime = 1;
constexpr int kFirstAvatars = 4;
constexpr int kAvatarRow = 4;
constexpr int kAvatarSpawns = 100;
constexpr int kShownBubbles = 3;
constexpr float kTipChatGap = 0.3f;

void Rebuild(const engine::Handle<engine::Transform>& list) {
  if (engine::Transform* node = list.Get())
    if (auto* rect = node->gameObject()->rectTransform()) engine::LayoutRebuilder::ForceRebuildLayoutImmediate(rect);
}

}  // namespace

// --- the show's start and end -----------------------------------------------------------

void LiveAudience::Arrive() {
  // Zero before ClimbViewers, whose tween starts from the current viewerNum.
  viewerNum = 0;
  ShowViewers();
  BlinkDot();
  ClimbViewers();
  for (int i = 0; i < kFirstAvatars; ++i) AddHead(-1);
  // One spawner at a time: a new show replaces the old one's.
  if (spawnRoutine) panel.StopRoutine(spawnRoutine);
  spawnRoutine = panel.StartRoutine(SpawnHeads());
}

void LiveAudience::Leave() {
  if (spawnRoutine) panel.StopRoutine(spawnRoutine);
  spawnRoutine = {};
  engine::Tweens::KillKept(climb);
  ClearHeads();
}

void LiveAudience::EndStream() {
  tipChatCount = 0;
  HideAllBubbles();
  engine::Tweens::KillKept(viewerTween);
  engine::Tweens::KillKept(hongdianBlink);
  // Also ends tweens that target the dot itself, beside the kept sequence.
  if (auto* dot = panel.hongdian.Get()) engine::Tweens::Kill(dot);
}

// --- viewers ----------------------------------------------------------------------------

void LiveAudience::ShowViewers() {
  if (auto* text = panel.peopleNumTxt.Get()) text->SetText(std::to_string(viewerNum));
}

void LiveAudience::ClimbViewers() {
  engine::Tweens::KillKept(climb);
  // The getter supplies the start and the setter stores every step, so ViewerNum() follows the
  // climb. A target of 4100 from 0 means about 410 viewers a second.
  climb = engine::Tweens::To<int>(
              &panel, [this] { return viewerNum; },
              [this](const int& viewers) {
                viewerNum = viewers;
                ShowViewers();
              },
              engine::Random::Range(kViewersLow, kViewersHigh), kClimbTime)
              ->SetEase(engine::Ease::Linear)
              ->OnComplete(engine::Action::Lambda(&panel, [this] {
                // The finished tween is forgotten before the jitter takes over the count.
                climb = nullptr;
                StartViewerJitter();
              }));
}

void LiveAudience::StartViewerJitter() {
  engine::Tweens::KillKept(viewerTween);
  viewerTween = KorvoSDK::SingleTon<KorvoSDK::Tools>::Instance().RepeatInterval(
      false, -1, kJitterInterval,
      engine::Action::Lambda(&panel,
                             [this] {
                               // Each step adds -100 to 99 to the last value: 4100 can become
                               // anything from 4000 to 4199.
                               viewerNum += engine::Random::Range(kJitterLow, kJitterHigh);
                               ShowViewers();
                             }),
      {});
}

void LiveAudience::BlinkDot() {
  engine::Image* dot = panel.hongdian.Get();
  if (!dot) return;
  engine::Tweens::KillKept(hongdianBlink);
  auto* blink = engine::Tweens::NewSequence()->SetLink(&panel);
  blink->Append(engine::DOFade(dot, 0.0f, kBlinkTime));
  blink->Append(engine::DOFade(dot, 1.0f, kBlinkTime));
  // One round lasts two seconds, out and back in; it repeats until the sequence is killed.
  blink->SetLoops(-1);
  hongdianBlink = blink;
}

// --- avatars ----------------------------------------------------------------------------

void LiveAudience::AddHead(int siblingIndex) {
  engine::Transform* row = panel.liveHeadContent.Get();
  if (!row) return;
  engine::GameObject* avatar = SceneLookup::TryInstantiate(HeadItem::kLayoutPath, row);
  if (avatar && siblingIndex >= 0) avatar->SetSiblingIndex(siblingIndex);
  RebuildHeadRow();
}

engine::Routine LiveAudience::SpawnHeads() {
  // Loaded once for all copies; without it the loop is skipped. A full run of 100 avatars takes
  // 300 to 600 seconds.
  auto* layout = ResourceFramework::Loader::LoadAsset<engine::ObjectTemplate>(HeadItem::kLayoutPath);
  for (int i = 0; i < kAvatarSpawns && layout; ++i) {
    if (!SpawnHead(*layout)) break;
    co_await engine::WaitForSeconds(engine::Random::Range(3.0f, 6.0f));
  }
  // A finished routine must not be stopped later by Arrive or Leave.
  spawnRoutine = {};
}

bool LiveAudience::SpawnHead(const engine::ObjectTemplate& head) {
  engine::Transform* row = panel.liveHeadContent.Get();
  if (!row) return false;
  engine::GameObject* avatar = engine::Instantiate(head, row->gameObject());
  // Index 1, 2 or 3, so the avatar at index 0 keeps its place. In a full row of four, a newcomer
  // at 2 pushes the last one to index 4, which is then told to leave.
  avatar->SetSiblingIndex(engine::Random::Range(1, 4));
  if (row->gameObject()->ChildCount() > kAvatarRow)
    if (auto* leaving = row->gameObject()->GetChild(kAvatarRow)->GetComponent<HeadItem>()) leaving->OnHide();
  RebuildHeadRow();
  return true;
}

void LiveAudience::ClearHeads() {
  engine::Transform* row = panel.liveHeadContent.Get();
  if (!row) return;
  engine::GameObject* avatars = row->gameObject();
  // Backwards, so the remaining indices hold even if a child leaves the row at once.
  for (int i = avatars->ChildCount() - 1; i >= 0; --i) engine::Destroy(avatars->GetChild(i));
}

void LiveAudience::RebuildHeadRow() { Rebuild(panel.liveHeadContent); }

// --- chat -------------------------------------------------------------------------------

void LiveAudience::AddBubble(const std::string& text, int kind, bool trim) {
  engine::Transform* list = panel.bubbleContent.Get();
  if (!list) return;
  engine::GameObject* bubbles = list->gameObject();
  if (engine::GameObject* bubble = SceneLookup::TryInstantiate(BubbleItem::kLayoutPath, list)) {
    bubble->SetAsLastSibling();
    if (auto* item = bubble->GetComponent<BubbleItem>()) item->Init(text, kind);
  }
  // The count includes the new bubble: with five children, the two at the front, the oldest, are
  // hidden.
  const int extra = trim ? bubbles->ChildCount() - kShownBubbles : 0;
  for (int i = 0; i < extra; ++i)
    if (auto* item = bubbles->GetChild(i)->GetComponent<BubbleItem>()) item->HideBubble();
  // Placed at once, the new bubble in sight.
  Rebuild(panel.bubbleContent);
}

void LiveAudience::HideAllBubbles() {
  engine::Transform* list = panel.bubbleContent.Get();
  if (!list) return;
  for (const auto& child : list->gameObject()->children())
    if (!child->IsDestroyed())
      if (auto* item = child->GetComponent<BubbleItem>()) item->HideBubble();
}

void LiveAudience::ChatTick() {
  // Counted before AddChat here but after it in TipChats, so code reached from AddChat sees
  // different totals.
  ++tipChatCount;
  panel.AddChat(BubbleItem::kKindShow);
}

void LiveAudience::AddTipChats(int n) { panel.StartRoutine(TipChats(n)); }

engine::Routine LiveAudience::TipChats(int n) {
  // No chat for n of 0 or less; otherwise the pause follows each chat, the last one too.
  for (int i = 0; i < n; ++i) {
    panel.AddChat(BubbleItem::kKindShow);
    ++tipChatCount;
    co_await engine::WaitForSeconds(kTipChatGap);
  }
}
