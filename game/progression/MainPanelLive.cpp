// The live look of the main screen while a stream's eating show runs: the live header with
// its blinking dot and climbing viewer count, the row of viewer avatars, and the chat list
// of viewer and streamer bubbles.
#include "game/progression/MainPanel.h"

#include "config/GameTableManager.h"
#include "engine/Random.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/WidgetTweens.h"
#include "framework/SingleTon.h"
#include "framework/resource/Loader.h"
#include "framework/ui/Tools.h"
#include "game/progression/BubbleItem.h"
#include "game/progression/DressLook.h"
#include "game/progression/GameMainManager.h"
#include "game/progression/HeadItem.h"
#include "game/progression/LocalText.h"
#include "game/progression/SceneLookup.h"

namespace {

constexpr float kBlinkTime = 1;
constexpr float kJitterInterval = 3;
constexpr int kJitterLow = -100;
constexpr int kJitterHigh = 100;  // excluded
constexpr int kFirstAvatars = 4;
constexpr int kAvatarSpawns = 100;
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
  streamer.PlayEffect(false);
  SceneLookup::SetPicture(liveHeadIcon.Get(), DressLook::CatIconPath());
  if (auto* level = liveLvTxt.Get()) level->SetText(LocalText::Format(kLevelTextKey, GameMainManager::Instance().LiveLevel()));

  viewerNum = 0;
  audience.ShowViewers();
  if (auto* dot = hongdian.Get()) {
    if (auto* running = hongdianBlink.Get()) running->Kill();
    auto* blink = engine::Tweens::NewSequence()->SetLink(this);
    blink->Append(engine::DOFade(dot, 0.0f, kBlinkTime));
    blink->Append(engine::DOFade(dot, 1.0f, kBlinkTime));
    blink->SetLoops(-1);
    hongdianBlink = blink;
  }
  audience.ClimbViewers(engine::Action::Bind(this, &MainPanel::StartViewerJitter));

  for (int i = 0; i < kFirstAvatars; ++i) audience.AddHead(-1);
  // One spawner at a time: a new show replaces the old one's.
  if (spawnRoutine) StopRoutine(spawnRoutine);
  spawnRoutine = StartRoutine(SpawnHeads());
}

void MainPanel::StartViewerJitter() {
  if (auto* running = viewerTween.Get()) running->Kill();
  viewerTween = KorvoSDK::SingleTon<KorvoSDK::Tools>::Instance().RepeatInterval(
      false, -1, kJitterInterval, engine::Action::Lambda(this, [this] {
        viewerNum += engine::Random::Range(kJitterLow, kJitterHigh);
        audience.ShowViewers();
      }),
      {});
}

engine::Routine MainPanel::SpawnHeads() {
  auto* layout = ResourceFramework::Loader::LoadAsset<engine::ObjectTemplate>(HeadItem::kLayoutPath);
  for (int i = 0; i < kAvatarSpawns && layout; ++i) {
    if (!audience.SpawnHead(*layout)) break;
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
  audience.StopClimb();
  audience.ClearHeads();
  streamer.StopEffects();
}

// --- chat -------------------------------------------------------------------------------

void MainPanel::AddChat(int occasion) {
  audience.AddBubble(GameMainManager::Instance().GetRandomChat(occasion), occasion);
  audience.TrimBubbles();
  audience.RebuildBubbleList();
}

void MainPanel::AddPlayerChat() {
  audience.AddBubble(LocalText::Format(PickPlayerChat(), GameMainManager::Instance().PlayerName()), BubbleItem::kKindQuiet);
  audience.RebuildBubbleList();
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
