/*
 * Fills the cards from the item ids in their names and puts the chosen item on before closing.
 */
#include "game/progression/KiromaGetPanel.h"

#include "game/progression/DressLook.h"
#include "game/progression/GameMainManager.h"
#include "game/progression/GlobalValues.h"
#include "game/progression/SceneLookup.h"

void KiromaGetPanel::Inited() {
  PopupPanel::Inited();
  BindBackdrop();
  engine::GameObject* node = SceneLookup::Object(Root(), "bg/dessNode");
  if (!node) return;
  for (int i = 0; i < node->ChildCount(); ++i) {
    engine::GameObject* card = node->GetChild(i);
    if (auto id = GlobalValues::ParseWholeNumber(card->name()))
      SceneLookup::SetPicture(card, "icon", DressLook::ItemIconPath(*id));
    // The lambda keeps the child index, not the card, so OnChoose looks the card up again and
    // checks the range.
    SceneLookup::OnClick(card, "getBtn", this, [this, i] { OnChoose(i); });
  }
}

void KiromaGetPanel::OnChoose(int child) {
  if (IsClosing()) return;
  engine::GameObject* node = SceneLookup::Object(Root(), "bg/dessNode");
  engine::GameObject* card = node && child >= 0 && child < node->ChildCount() ? node->GetChild(child) : nullptr;
  if (!card) return;
  // A card whose name is not a whole number changes nothing, but the window still closes.
  if (auto id = GlobalValues::ParseWholeNumber(card->name()))
    GameMainManager::Instance().OtherChangeDress(kClothing, *id);
  CloseWindow();
}
