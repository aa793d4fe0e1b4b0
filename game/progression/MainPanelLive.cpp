// The live look of the main screen while a stream's eating show runs: the live header with
// its blinking dot and climbing viewer count, the row of viewer avatars, and the chat list
// of viewer and streamer bubbles.
#include "config/GameTableManager.h"
#include "engine/Engine.h"
#include "engine/Instantiate.h"
#include "engine/Random.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/WidgetTweens.h"
#include "engine/ui/Layout.h"
#include "framework/SingleTon.h"
#include "framework/resource/Loader.h"
#include "framework/ui/Tools.h"
#include "game/progression/BubbleItem.h"
#include "game/progression/DressLook.h"
#include "game/progression/GameMainManager.h"
#include "game/progression/HeadItem.h"
#include "game/progression/LocalText.h"
#include "game/progression/MainPanel.h"
#include "game/progression/SceneLookup.h"

namespace {

constexpr float kBlinkTime = 1;
constexpr float kCountUpTime = 10;
constexpr int kViewersLow = 4000;
constexpr int kViewersHigh = 4200;  // excluded
constexpr float kJitterInterval = 3;
constexpr int kJitterLow = -100;
constexpr int kJitterHigh = 100;  // excluded
constexpr int kFirstAvatars = 4;
constexpr int kAvatarSpawns = 100;
constexpr int kAvatarRow = 4;
constexpr int kShownBubbles = 3;
constexpr float kTipChatGap = 0.3f;
constexpr int kFoodBurger = 2;
constexpr int kFoodPizza = 3;

}  // namespace

void MainPanel::FindLiveNodes(const engine::GameObject* root) {
  using L = SceneLookup;
  bubbleContent = L::Get<engine::Transform>(root, "bg/bubbleView/Viewport/Content");
  liveNode = L::Object(root, "bg/topNode/liveNode");
  liveHead = L::Object(root, "bg/topNode/liveHead");
  liveHeadContent = L::Get<engine::Transform>(root, "bg/topNode/liveHead/liveHeadView/Viewport/Content");
  liveHeadIcon = L::Get<engine::Image>(root, "bg/topNode/liveNode/headDi/iconMask/icon");
  liveLvTxt = L::Get<engine::Text>(root, "bg/topNode/liveNode/headDi/lv");
  peopleNumTxt = L::Get<engine::Text>(root, "bg/topNode/liveNode/Image (1)/peopleNum");
  hongdian = L::Get<engine::Image>(root, "bg/topNode/liveNode/Image (1)/hongdian");
  liveEffect1 = L::Get<engine::ParticleSystem>(root, "bg/liveEffect1");
  liveEffect2 = L::Get<engine::ParticleSystem>(root, "bg/liveEffect2");
}

// --- live header and viewers ------------------------------------------------------------

void MainPanel::ShowLiveLook() {
  if (auto* idle = headNode.Get()) idle->SetActive(false);
  for (auto* part : {liveNode.Get(), liveHead.Get()})
    if (part) part->SetActive(true);
  PlayEffect(false);
  SceneLookup::SetPicture(liveHeadIcon.Get(), DressLook::CatIconPath());
  if (auto* level = liveLvTxt.Get()) level->SetText(LocalText::Format(kLevelTextKey, GameMainManager::Instance().LiveLevel()));

  viewerNum = 0;
  ShowViewers();
  if (auto* dot = hongdian.Get()) {
    if (auto* running = hongdianBlink.Get()) running->Kill();
    auto* blink = engine::Tweens::NewSequence()->SetLink(this);
    blink->Append(engine::DOFade(dot, 0.0f, kBlinkTime));
    blink->Append(engine::DOFade(dot, 1.0f, kBlinkTime));
    blink->SetLoops(-1);
    hongdianBlink = blink;
  }
  if (auto* running = viewerCountUp.Get()) running->Kill();
  viewerCountUp = engine::Tweens::To<int>(
                      this, [this] { return viewerNum; },
                      [this](const int& viewers) {
                        viewerNum = viewers;
                        ShowViewers();
                      },
                      engine::Random::Range(kViewersLow, kViewersHigh), kCountUpTime)
                      ->SetEase(engine::Ease::Linear)
                      ->OnComplete(engine::Action::Bind(this, &MainPanel::StartViewerJitter));

  for (int i = 0; i < kFirstAvatars; ++i) AddHead(-1);
  // One spawner at a time: a new show replaces the old one's.
  if (spawnRoutine) StopRoutine(spawnRoutine);
  spawnRoutine = StartRoutine(SpawnHeads());
}

void MainPanel::ShowViewers() {
  if (auto* text = peopleNumTxt.Get()) text->SetText(std::to_string(viewerNum));
}

void MainPanel::StartViewerJitter() {
  viewerCountUp = nullptr;
  if (auto* running = viewerTween.Get()) running->Kill();
  viewerTween = KorvoSDK::SingleTon<KorvoSDK::Tools>::Instance().RepeatInterval(
      false, -1, kJitterInterval, engine::Action::Lambda(this, [this] {
        viewerNum += engine::Random::Range(kJitterLow, kJitterHigh);
        ShowViewers();
      }),
      {});
}

void MainPanel::AddHead(int siblingIndex) {
  engine::Transform* row = liveHeadContent.Get();
  if (!row) return;
  engine::GameObject* avatar = SceneLookup::TryInstantiate(HeadItem::kLayoutPath, row);
  if (avatar && siblingIndex >= 0) avatar->SetSiblingIndex(siblingIndex);
  RebuildHeadRow();
}

void MainPanel::RebuildHeadRow() {
  if (engine::Transform* row = liveHeadContent.Get())
    if (auto* rect = row->gameObject()->rectTransform()) engine::LayoutRebuilder::ForceRebuildLayoutImmediate(rect);
}

engine::Routine MainPanel::SpawnHeads() {
  auto* layout = ResourceFramework::Loader::LoadAsset<engine::ObjectTemplate>(HeadItem::kLayoutPath);
  for (int i = 0; i < kAvatarSpawns && layout; ++i) {
    engine::Transform* row = liveHeadContent.Get();
    if (!row) break;
    engine::GameObject* avatar = engine::Instantiate(*layout, row->gameObject());
    avatar->SetSiblingIndex(engine::Random::Range(1, 4));
    if (row->gameObject()->ChildCount() > kAvatarRow)
      if (auto* leaving = row->gameObject()->GetChild(kAvatarRow)->GetComponent<HeadItem>()) leaving->OnHide();
    RebuildHeadRow();
    co_await engine::WaitForSeconds(engine::Random::Range(3.0f, 6.0f));
  }
  spawnRoutine = {};
}

void MainPanel::EndLiveLook() {
  if (auto* idle = headNode.Get()) idle->SetActive(true);
  for (auto* part : {liveNode.Get(), liveHead.Get()})
    if (part) part->SetActive(false);
  if (spawnRoutine) StopRoutine(spawnRoutine);
  spawnRoutine = {};
  if (auto* countUp = viewerCountUp.Get()) countUp->Kill();
  viewerCountUp = nullptr;
  if (engine::Transform* row = liveHeadContent.Get()) {
    engine::GameObject* avatars = row->gameObject();
    for (int i = avatars->ChildCount() - 1; i >= 0; --i) engine::Destroy(avatars->GetChild(i));
  }
  StopEffects();
}

// --- chat -------------------------------------------------------------------------------

engine::GameObject* MainPanel::AddBubble(const std::string& text, int kind) {
  engine::Transform* list = bubbleContent.Get();
  if (!list) return nullptr;
  engine::GameObject* bubble = SceneLookup::TryInstantiate(BubbleItem::kLayoutPath, list);
  if (!bubble) return nullptr;
  bubble->SetAsLastSibling();
  if (auto* item = bubble->GetComponent<BubbleItem>()) item->Init(text, kind);
  return bubble;
}

void MainPanel::TrimBubbles() {
  engine::Transform* list = bubbleContent.Get();
  if (!list) return;
  engine::GameObject* bubbles = list->gameObject();
  const int extra = bubbles->ChildCount() - kShownBubbles;
  for (int i = 0; i < extra; ++i)
    if (auto* item = bubbles->GetChild(i)->GetComponent<BubbleItem>()) item->HideBubble();
}

void MainPanel::RebuildBubbleList() {
  if (engine::Transform* list = bubbleContent.Get())
    if (auto* rect = list->gameObject()->rectTransform()) engine::LayoutRebuilder::ForceRebuildLayoutImmediate(rect);
}

void MainPanel::AddChat(int occasion) {
  AddBubble(GameMainManager::Instance().GetRandomChat(occasion), occasion);
  TrimBubbles();
  RebuildBubbleList();
}

void MainPanel::AddPlayerChat() {
  AddBubble(LocalText::Format(PickPlayerChat(), GameMainManager::Instance().PlayerName()), BubbleItem::kKindQuiet);
  RebuildBubbleList();
}

std::string MainPanel::PickPlayerChat() const {
  auto& tables = GameTableManager::Instance();
  if (!tables.playerChatConfig) return "";
  const int made = GameMainManager::Instance().CreateTeaNum();
  std::vector<const PlayerChatExcelItem*> eligible;
  for (const auto& row : tables.playerChatConfig->items) {
    if (row->Makefood == kFoodBurger && made <= 1) continue;
    if (row->Makefood == kFoodPizza && made <= 2) continue;
    eligible.push_back(row.get());
  }
  if (eligible.empty()) return "";
  return LocalText::Get(eligible[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(eligible.size())))]->text);
}

void MainPanel::ChatTick() {
  ++tipChatCount;
  AddChat(BubbleItem::kKindShow);
}

void MainPanel::AddTipChats(int n) { StartRoutine(TipChats(n)); }

engine::Routine MainPanel::TipChats(int n) {
  for (int i = 0; i < n; ++i) {
    AddChat(BubbleItem::kKindShow);
    ++tipChatCount;
    co_await engine::WaitForSeconds(kTipChatGap);
  }
}

void MainPanel::HideAllBubbles() {
  engine::Transform* list = bubbleContent.Get();
  if (!list) return;
  for (const auto& child : list->gameObject()->children())
    if (!child->IsDestroyed())
      if (auto* item = child->GetComponent<BubbleItem>()) item->HideBubble();
}
