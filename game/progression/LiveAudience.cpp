#include "game/progression/LiveAudience.h"

#include "engine/Engine.h"
#include "engine/Instantiate.h"
#include "engine/Random.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Layout.h"
#include "game/progression/BubbleItem.h"
#include "game/progression/HeadItem.h"
#include "game/progression/MainPanel.h"
#include "game/progression/SceneLookup.h"

namespace {

constexpr float kClimbTime = 10;
constexpr int kViewersLow = 4000;
constexpr int kViewersHigh = 4200;  // excluded
constexpr int kAvatarRow = 4;
constexpr int kShownBubbles = 3;

void Rebuild(const engine::Handle<engine::Transform>& list) {
  if (engine::Transform* node = list.Get())
    if (auto* rect = node->gameObject()->rectTransform()) engine::LayoutRebuilder::ForceRebuildLayoutImmediate(rect);
}

}  // namespace

// --- viewers ----------------------------------------------------------------------------

void LiveAudience::ShowViewers() {
  if (auto* text = panel.peopleNumTxt.Get()) text->SetText(std::to_string(panel.viewerNum));
}

void LiveAudience::ClimbViewers(engine::Action climbed) {
  StopClimb();
  climb = engine::Tweens::To<int>(
              &panel, [this] { return panel.viewerNum; },
              [this](const int& viewers) {
                panel.viewerNum = viewers;
                ShowViewers();
              },
              engine::Random::Range(kViewersLow, kViewersHigh), kClimbTime)
              ->SetEase(engine::Ease::Linear)
              ->OnComplete(engine::Action::Lambda(&panel, [this, climbed] {
                climb = nullptr;
                climbed();
              }));
}

void LiveAudience::StopClimb() {
  if (auto* running = climb.Get()) running->Kill();
  climb = nullptr;
}

// --- avatars ----------------------------------------------------------------------------

void LiveAudience::AddHead(int siblingIndex) {
  engine::Transform* row = panel.liveHeadContent.Get();
  if (!row) return;
  engine::GameObject* avatar = SceneLookup::TryInstantiate(HeadItem::kLayoutPath, row);
  if (avatar && siblingIndex >= 0) avatar->SetSiblingIndex(siblingIndex);
  RebuildHeadRow();
}

bool LiveAudience::SpawnHead(const engine::ObjectTemplate& head) {
  engine::Transform* row = panel.liveHeadContent.Get();
  if (!row) return false;
  engine::GameObject* avatar = engine::Instantiate(head, row->gameObject());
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
  for (int i = avatars->ChildCount() - 1; i >= 0; --i) engine::Destroy(avatars->GetChild(i));
}

void LiveAudience::RebuildHeadRow() { Rebuild(panel.liveHeadContent); }

// --- chat -------------------------------------------------------------------------------

void LiveAudience::AddBubble(const std::string& text, int kind) {
  engine::Transform* list = panel.bubbleContent.Get();
  if (!list) return;
  engine::GameObject* bubble = SceneLookup::TryInstantiate(BubbleItem::kLayoutPath, list);
  if (!bubble) return;
  bubble->SetAsLastSibling();
  if (auto* item = bubble->GetComponent<BubbleItem>()) item->Init(text, kind);
}

void LiveAudience::TrimBubbles() {
  engine::Transform* list = panel.bubbleContent.Get();
  if (!list) return;
  engine::GameObject* bubbles = list->gameObject();
  const int extra = bubbles->ChildCount() - kShownBubbles;
  for (int i = 0; i < extra; ++i)
    if (auto* item = bubbles->GetChild(i)->GetComponent<BubbleItem>()) item->HideBubble();
}

void LiveAudience::RebuildBubbleList() { Rebuild(panel.bubbleContent); }

void LiveAudience::HideAllBubbles() {
  engine::Transform* list = panel.bubbleContent.Get();
  if (!list) return;
  for (const auto& child : list->gameObject()->children())
    if (!child->IsDestroyed())
      if (auto* item = child->GetComponent<BubbleItem>()) item->HideBubble();
}
