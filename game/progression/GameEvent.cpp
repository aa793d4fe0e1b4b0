/*
 * Turns an event key into its name by using the key's number as an index into a fixed array.
 */
#include "game/progression/GameEvent.h"

#include <array>

std::string_view EnumName(GameEvent e) {
  // Position is the link: entry 33 must be the name of the key numbered 33. Reserved19 therefore
  // keeps its place, or later names would shift by one.
  static constexpr std::array<std::string_view, 37> kNames = {
      "OnCreateChooseItem", "OnBobaStartDrag", "OnTeaShakeEnd", "OnTeaCreateComplete", "OnTeaDrinkEnd",
      "OnHamEatEnd", "OnGameEndPanelClose", "OnMoneyChange", "OnPlayerPlayAnim", "OnPlayerPlayEat",
      "OnGetExp", "OnLvUp", "OnChangeRole", "OnChangeDesk", "OnChangeBg",
      "OnChangeDeskIcon", "OnUpdateDressItem", "OnGetGiftReward", "OnGetDraw", "Reserved19",
      "OnChangeName", "OnShowMainBtns", "OnLanguageChange", "OnScaleBakeryBtn", "OnFoodSponsorClose",
      "OnGetAdDrink", "OnFootEatEnd", "OnPizzaMiantuanEnd", "OnChooseFood", "OnCanteenClose",
      "OnCheckTHLFull", "OnTHLStepOneEnd", "OnCreateTHLComplete", "OnPkEat", "OnGetKiroma",
      "OnContinueBtnClick", "InitBubble"};
  auto i = static_cast<std::size_t>(e);
  // A value outside the table gives an empty view; a negative one becomes a huge index and ends
  // there too.
  return i < kNames.size() ? kNames[i] : std::string_view{};
}
