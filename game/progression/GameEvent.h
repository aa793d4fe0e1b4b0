/*
 * Ties each event key to a printable name and to the types it carries. SendGameEvent takes the key
 * as a template argument, looks up its tuple in GameEventArgs, compares that with the call's
 * arguments through ArgsMatch, and then hands key and arguments to the shared event center. A new
 * key needs an enumerator, a line in the member table, an entry at the same position in EnumName's
 * array, and an argument row if it carries data.
 */
#pragma once
// The game-level event keys. Every key travels with one fixed argument list; the trait
// below states it so that SendGameEvent checks a broadcast at compile time, on top of the
// event center's own check at run time.
#include <string>
#include <string_view>
#include <tuple>

#include "engine/Math.h"
#include "framework/EnumNames.h"
#include "framework/EventCenter.h"

// A forward declaration is enough, because OnChooseFood carries only a pointer to the dish.
class CanteenFoodItem;

// The values are written out and run from 0 to 36 without a gap. EnumName indexes by them, so a
// new key goes at the end.
enum class GameEvent {
  OnCreateChooseItem = 0,  // int item id, int position in its list
  OnBobaStartDrag = 1,     // int item id, Vector3 pointer position
  OnTeaShakeEnd = 2,
  OnTeaCreateComplete = 3,
  OnTeaDrinkEnd = 4,  // int desk index
  OnHamEatEnd = 5,    // int desk index
  // AnnounceExp sends it after OnGetExp, but not when the level rose or when its caller asked for
  // no end event.
  OnGameEndPanelClose = 6,
  // Carries no amount; a listener reads the balance, which GameMainManager has already changed
  // when it sends this.
  OnMoneyChange = 7,
  OnPlayerPlayAnim = 8,  // string animation name, bool loop
  OnPlayerPlayEat = 9,   // int Foodrestaurant row id
  OnGetExp = 10,
  // AnnounceExp sends this in place of OnGetExp, not in addition to it.
  OnLvUp = 11,
  // ChangeDress sends it for dress types 0 and 1 alike, so a listener can't tell from the event
  // which of the two changed.
  OnChangeRole = 12,
  OnChangeDesk = 13,
  OnChangeBg = 14,
  // ChangeDress sends it for each dress type above 3.
  OnChangeDeskIcon = 15,
  // Follows the specific dress event on each change, so a listener that needs to know of any dress
  // change can listen to this one alone.
  OnUpdateDressItem = 16,
  OnGetGiftReward = 17,
  OnGetDraw = 18,
  Reserved19 = 19,  // never broadcast or listened to
  OnChangeName = 20,
  OnShowMainBtns = 21,
  OnLanguageChange = 22,
  OnScaleBakeryBtn = 23,
  OnFoodSponsorClose = 24,  // int food id, 0 when declined
  OnGetAdDrink = 25,
  OnFootEatEnd = 26,
  OnPizzaMiantuanEnd = 27,
  OnChooseFood = 28,  // CanteenFoodItem* chosen dish
  OnCanteenClose = 29,
  OnCheckTHLFull = 30,
  OnTHLStepOneEnd = 31,
  OnCreateTHLComplete = 32,
  OnPkEat = 33,  // int food id, bool eaten by the player's side
  OnGetKiroma = 34,
  // Asks for the next stream. The end panel sends it after the payout is settled, and after the
  // career ladder when that is shown.
  OnContinueBtnClick = 35,
  InitBubble = 36,
};

// Gives framework code the type's name and a table of name and value pairs for this enum.
template <>
struct KorvoSDK::EnumNames<GameEvent> {
  static constexpr std::string_view typeName = "GameEvent";
// The name is made from the enumerator itself, so text and value can't drift apart, and a misspelt
// key does not compile.
#define QUOBEL_MEMBER(name) \
  { #name, GameEvent::name }
  static constexpr std::pair<std::string_view, GameEvent> members[] = {QUOBEL_MEMBER(OnCreateChooseItem),
                                                                       QUOBEL_MEMBER(OnBobaStartDrag),
                                                                       QUOBEL_MEMBER(OnTeaShakeEnd),
                                                                       QUOBEL_MEMBER(OnTeaCreateComplete),
                                                                       QUOBEL_MEMBER(OnTeaDrinkEnd),
                                                                       QUOBEL_MEMBER(OnHamEatEnd),
                                                                       QUOBEL_MEMBER(OnGameEndPanelClose),
                                                                       QUOBEL_MEMBER(OnMoneyChange),
                                                                       QUOBEL_MEMBER(OnPlayerPlayAnim),
                                                                       QUOBEL_MEMBER(OnPlayerPlayEat),
                                                                       QUOBEL_MEMBER(OnGetExp),
                                                                       QUOBEL_MEMBER(OnLvUp),
                                                                       QUOBEL_MEMBER(OnChangeRole),
                                                                       QUOBEL_MEMBER(OnChangeDesk),
                                                                       QUOBEL_MEMBER(OnChangeBg),
                                                                       QUOBEL_MEMBER(OnChangeDeskIcon),
                                                                       QUOBEL_MEMBER(OnUpdateDressItem),
                                                                       QUOBEL_MEMBER(OnGetGiftReward),
                                                                       QUOBEL_MEMBER(OnGetDraw),
                                                                       QUOBEL_MEMBER(Reserved19),
                                                                       QUOBEL_MEMBER(OnChangeName),
                                                                       QUOBEL_MEMBER(OnShowMainBtns),
                                                                       QUOBEL_MEMBER(OnLanguageChange),
                                                                       QUOBEL_MEMBER(OnScaleBakeryBtn),
                                                                       QUOBEL_MEMBER(OnFoodSponsorClose),
                                                                       QUOBEL_MEMBER(OnGetAdDrink),
                                                                       QUOBEL_MEMBER(OnFootEatEnd),
                                                                       QUOBEL_MEMBER(OnPizzaMiantuanEnd),
                                                                       QUOBEL_MEMBER(OnChooseFood),
                                                                       QUOBEL_MEMBER(OnCanteenClose),
                                                                       QUOBEL_MEMBER(OnCheckTHLFull),
                                                                       QUOBEL_MEMBER(OnTHLStepOneEnd),
                                                                       QUOBEL_MEMBER(OnCreateTHLComplete),
                                                                       QUOBEL_MEMBER(OnPkEat),
                                                                       QUOBEL_MEMBER(OnGetKiroma),
                                                                       QUOBEL_MEMBER(OnContinueBtnClick),
                                                                       QUOBEL_MEMBER(InitBubble)};
#undef QUOBEL_MEMBER
};

// Argument list of each key; keys not listed take none.
template <GameEvent E>
struct GameEventArgs {
  using type = std::tuple<>;
};
// Writes one specialization of GameEventArgs. The argument list is variadic so that types
// separated by commas pass through whole. A row must stand before the first SendGameEvent of its
// key, because a template can't be specialized once it has been used.
#define QUOBEL_EVENT_ARGS(key, ...)       \
  template <>                             \
  struct GameEventArgs<GameEvent::key> {  \
    using type = std::tuple<__VA_ARGS__>; \
  }
QUOBEL_EVENT_ARGS(OnCreateChooseItem, int, int);
// A row fixes order as well as types: the item id comes first, then the position.
QUOBEL_EVENT_ARGS(OnBobaStartDrag, int, engine::Vector3);
QUOBEL_EVENT_ARGS(OnTeaDrinkEnd, int);
QUOBEL_EVENT_ARGS(OnHamEatEnd, int);
QUOBEL_EVENT_ARGS(OnPlayerPlayAnim, std::string, bool);
QUOBEL_EVENT_ARGS(OnPlayerPlayEat, int);
QUOBEL_EVENT_ARGS(OnFoodSponsorClose, int);
QUOBEL_EVENT_ARGS(OnChooseFood, CanteenFoodItem*);
QUOBEL_EVENT_ARGS(OnPkEat, int, bool);
#undef QUOBEL_EVENT_ARGS

namespace detail {
// Fallback for a first parameter that is not a tuple; it never matches.
template <class Tuple, class... A>
struct ArgsMatch : std::false_type {};
// Unpacks the row's tuple next to the call's argument types. Each argument type goes through
// EventArg and must then be the very type in the row, with no implicit conversion. For OnPkEat the
// row is int, bool, so an id followed by a bool matches, while the same two in reverse order do
// not.
template <class... T, class... A>
struct ArgsMatch<std::tuple<T...>, A...>
    : std::bool_constant<sizeof...(T) == sizeof...(A) && (std::is_same_v<T, KorvoSDK::detail::EventArg<A>> && ...)> {};
}  // namespace detail

// Broadcasts a game event whose arguments are checked against its row at compile time.
template <GameEvent E, class... A>
void SendGameEvent(A&&... args) {
  // Stops a wrong call while compiling, before it could reach listeners that expect the row's
  // types.
  static_assert(detail::ArgsMatch<typename GameEventArgs<E>::type, A...>::value,
                "arguments differ from the event's signature");
  // The key travels as an ordinary run-time value from here on, and the arguments keep their value
  // category.
  KorvoSDK::EventCenter::Broadcast(E, std::forward<A>(args)...);
}
