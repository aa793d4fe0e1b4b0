/*
 * Looks up the current request's row and writes it onto a card. The row's award field has two
 * meanings: with awardtype 10 it is an amount of coins, otherwise an item id whose icon is shown.
 */
#include "game/progression/RequestCard.h"

#include <string>

#include "game/progression/DressLook.h"
#include "game/progression/GameMainManager.h"
#include "game/progression/LocalText.h"
#include "game/progression/SceneLookup.h"

namespace {
constexpr int kNameKey = 652;
// Opened here and closed in Show; both halves are needed around the name.
constexpr const char* kNameColour = "<color=#F264B1>";
}  // namespace

std::shared_ptr<const TaskExcelItem> RequestCard::Current() {
  auto& tables = GameTableManager::Instance();
  // Also null when the task table is not loaded, so check the result before passing the row to
  // Show.
  return tables.taskConfig ? tables.taskConfig->GetTaskExcelItem(GameMainManager::Instance().currentTaskId) : nullptr;
}

void RequestCard::Show(const engine::GameObject* card, const TaskExcelItem& row) {
  if (!card) return;
  SceneLookup::SetText(card, "des", LocalText::Get(row.text));
  // Written for item rewards too, where the number is an id; hiding moneyDi below keeps it out of
  // sight.
  SceneLookup::SetText(card, "moneyDi/num", std::to_string(row.award));
  SceneLookup::SetText(card, "Image (1)/name",
                       LocalText::Format(kNameKey, kNameColour + LocalText::Get(row.name) + "</color>"));
  const bool coins = row.awardtype == kAwardCoins;
  SceneLookup::SetActive(card, "moneyDi", coins);
  SceneLookup::SetActive(card, "newTask", !coins);
  if (!coins) SceneLookup::SetPicture(card, "newTask/di/icon", DressLook::ItemIconPath(row.award));
}
