// The live look of the main screen while a stream's eating show runs: the live header in
// place of the idle one, with the streamer's picture and level and her effects, over the
// audience (LiveAudience); and the chat lines, the viewers' and her own.
#include "game/progression/MainPanel.h"

#include <vector>

#include "config/GameTableManager.h"
#include "engine/Random.h"
#include "game/progression/BubbleItem.h"
#include "game/progression/DressLook.h"
#include "game/progression/GameMainManager.h"
#include "game/progression/LocalText.h"
#include "game/progression/SceneLookup.h"

namespace {

// Values of the Makefood column that tie a chat line to a food; PickPlayerChat holds such lines
// back until enough has been made.
constexpr int kFoodBurger = 2;
constexpr int kFoodPizza = 3;

}  // namespace

// Paths are spelled from the layout root, so renaming or moving a node in the prefab means
// changing its path here too.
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

// --- live header ------------------------------------------------------------------------

void MainPanel::ShowLiveLook() {
  // The idle header and the live one take turns: EndLiveLook must undo each of these three
  // switches, or both headers would show at once or neither.
  SceneLookup::Show(headNode, false);
  SceneLookup::Show(liveNode, true);
  SceneLookup::Show(liveHead, true);
  streamer.PlayEffect(false);
  SceneLookup::SetPicture(liveHeadIcon.Get(), DressLook::CatIconPath());
  if (auto* level = liveLvTxt.Get())
    level->SetText(LocalText::Format(kLevelTextKey, GameMainManager::Instance().LiveLevel()));
  audience.Arrive();
}

void MainPanel::EndLiveLook() {
  SceneLookup::Show(headNode, true);
  SceneLookup::Show(liveNode, false);
  SceneLookup::Show(liveHead, false);
  audience.Leave();
  streamer.StopEffects();
}

// --- chat -------------------------------------------------------------------------------

void MainPanel::AddChat(int occasion) {
  // The occasion is used twice, to draw the text and as the bubble's kind; AddPlayerChat passes
  // kKindQuiet in that second place.
  audience.AddBubble(GameMainManager::Instance().GetRandomChat(occasion), occasion, true);
}

// The picked line serves as a format string and the player's name fills it, so a line in the table
// may hold a placeholder for the name.
void MainPanel::AddPlayerChat() {
  audience.AddBubble(LocalText::Format(PickPlayerChat(), GameMainManager::Instance().PlayerName()),
                     BubbleItem::kKindQuiet, false);
}

// Picks a random line among those that fit the foods made so far. With CreateTeaNum() at 1, burger
// and pizza rows are both skipped; at 2 burger rows join in; from 3 on every row is eligible. Rows
// with another Makefood value are open from the start.
std::string MainPanel::PickPlayerChat() const {
  auto& tables = GameTableManager::Instance();
  if (!tables.playerChatConfig) return "";
  const int made = GameMainManager::Instance().CreateTeaNum();
  std::vector<const PlayerChatExcelItem*> eligible;
  for (const auto& row : tables.playerChatConfig->items) {
    if (row->Makefood == kFoodBurger && made <= 1) continue;
    if (row->Makefood == kFoodPizza && made <= 2) continue;
    // Borrowed pointers: the table keeps owning its rows, and the list lives no longer than this
    // call.
    eligible.push_back(row.get());
  }
  // Must come before the draw, which needs at least one row to index.
  if (eligible.empty()) return "";
  // The upper bound has to be exclusive for the index to stay inside the list: three rows give 0
  // to 2.
  return LocalText::Get(
      eligible[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(eligible.size())))]->text);
}

void MainPanel::ChatTick() { audience.ChatTick(); }

void MainPanel::AddTipChats(int n) { audience.AddTipChats(n); }
