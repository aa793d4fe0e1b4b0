#pragma once
// The eat phase of a PK match, once both cups are drunk: each side's dishes stand on its
// desk and its cat eats them bite by bite, the first dish not yet eaten first. A landed
// bite plays the dish's eating on that side's cat (with its sound on the player's side);
// the side's next bite comes 2 or 3 s later. A side with nothing left is done.
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "game/modes/FoodType.h"
#include "game/progression/StreamerRole.h"

class PKEatPhase {
 public:
  // A dish still biting is asked again this much later.
  static constexpr float kBusyRetry = 0.5f;
  // From the start of the phase to the first bites: the dishes pop onto the desks meanwhile.
  static constexpr float kFirstBite = 1.5f;
  static constexpr float kPopIn = 0.3f;
  static constexpr float kPopStagger = 0.12f;

  // One side of the match.
  struct Side {
    StreamerRole* role = nullptr;
    // Where the bites fly to.
    engine::Handle<engine::GameObject> mouth;
    // The desk's row of dish places "dish1" ...
    engine::Handle<engine::GameObject> row;
  };

  std::vector<engine::Handle<FoodType>> myFoods, otherFoods;
  bool myEatDone = false;
  bool otherEatDone = false;
  bool started = false;

  // The delays of the phase are `owner`'s tweens: they die with it and with its tweens.
  void Init(engine::Component* owner, Side mine, Side other);
  // The dishes `ids` in the places of a side's row, hidden until the phase starts.
  void PlaceFoods(bool isMine, const std::vector<int>& ids);
  // The dishes show and the first bites are on their way.
  void Start();
  // A bite of `foodId` arrived at the mouth of that side's cat.
  void OnPkEat(int foodId, bool isMine);
  bool IsDone() const { return started && myEatDone && otherEatDone; }

  // The opponent's dishes: the Eatfood column of its PKgame row, ids separated by "|".
  static std::vector<int> OpponentFoods(int otherConfigId);

 private:
  std::vector<engine::Handle<FoodType>>& Foods(bool isMine) { return isMine ? myFoods : otherFoods; }
  bool& Done(bool isMine) { return isMine ? myEatDone : otherEatDone; }
  Side& SideOf(bool isMine) { return isMine ? mine_ : other_; }
  // The side bites its first dish not yet eaten, or is done.
  void Bite(bool isMine);
  // The side's next bite `seconds` from now, in place of one it was waiting for.
  void ScheduleBite(bool isMine, float seconds);

  engine::Component* owner_ = nullptr;
  Side mine_, other_;
  int myTicket_ = 0;
  int otherTicket_ = 0;
};
