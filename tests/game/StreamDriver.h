#pragma once
// Plays streams through the real screens the way a player's finger would: taps and drags
// on named objects, one injected event per frame, the engine clock stepped at 60 frames a
// second. The end-to-end tests and the stream benchmark share it. Each step answers
// whether it got where it was going; `failure` says what was missing when it did not.
#include <functional>
#include <string>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Math.h"

class MainPanel;
namespace engine {
class CircleCollider2D;
}

namespace testing_support {

class StreamDriver {
 public:
  enum class Payout { Single, FiveTimesByAd };

  explicit StreamDriver(engine::Engine& engine);

  // From a started stream's intro to the settlement's payout and back to the hub: the tea
  // made in the workshop, gone live, both drinks drunk at the mouth, the sponsor declined.
  bool PlayStream(Payout payout);
  // The steps of PlayStream.
  bool WaitForRequest();
  bool MakeTea();
  bool GoLive();
  bool DrinkTheDesk();
  bool DeclineSponsor();
  bool Collect(Payout payout);
  // Closes what a settlement may leave over the hub (the level-up notice), once the career
  // ladder a counting stream shows has closed.
  bool ReturnToHub();
  bool WaitForCareerLadder();
  // The start button of the hub.
  bool StartNextStream();

  // A stream whose second food (its live type) is made too: from the next-food popup's
  // make button through that workshop, live from the completion screen, the cup drunk,
  // the sponsor declined and the food eaten at the mouth.
  bool PlayFoodStream(Payout payout);
  // The hub's start button, then the stream a player plays: the tea alone in the first
  // stream, the tea and the live type's second food in every later one.
  bool PlayNextStream(Payout payout = Payout::Single);
  // Its steps beyond PlayStream's.
  bool MakeSecondFood();
  bool GoLiveFromCompletion();
  bool EatTheDesk();
  bool EatFood();
  // One stroke across the screen and back, `strokes` times: the skewer stirred in the pot.
  void Stir(int strokes, float width = 300);

  const std::string& failure() const { return failure_; }
  // Called on every frame a cup or food is held towards the mouth, with the frames held so far.
  std::function<void(int)> whileDrinking;
  // Called right after each tap on a workshop's next button, while its list moves.
  std::function<void()> whileListMoves;
  // The workshops take the entry of the item the order asks for (its mark) where one is listed.
  bool takeOrderedItem = false;
  // Frames stepped by this driver so far.
  long frames() const { return frames_; }

  // --- building blocks ------------------------------------------------------------------
  void Frame();
  void RunFor(double seconds);
  // Steps frames until `done` or `seconds` pass; answers `done`'s last value.
  bool WaitFor(const std::function<bool()>& done, double seconds);
  void Tap(const std::string& path);
  // Steps frames while the transition overlay stands.
  void WaitForOverlay();
  void TapAt(engine::Vector2 screen);
  // A tap on a popup's backdrop near the top left, away from its window and from the banner.
  void TapBackdrop();
  // Presses `from`, moves to `to` in `steps` frames, releases there.
  void Drag(engine::Vector2 from, engine::Vector2 to, int steps);
  // Holds a desk cup at the streamer's mouth until it is drunk up.
  bool DrinkCup(engine::GameObject* cup);
  // Presses at `from` and steps the finger so that what `part` answers (the piece of food
  // that bites) reaches the mouth, holding it there until `done` or `frames` frames have
  // passed; then lets go.
  void Feed(engine::Vector2 from, const std::function<engine::CircleCollider2D*()>& part, const std::function<bool()>& done, int frames = 120);

  static engine::Vector2 CentreOf(const engine::GameObject* object);
  static engine::GameObject* Find(const std::string& path) { return engine::GameObject::FindGlobal(path); }
  static MainPanel* Main();

 private:
  bool Fail(std::string why);
  // The workshop's next button and list.
  bool NextTakesTaps() const;
  void TapNext();
  bool TapNextAndWaitForStep(int step);
  // The entry after `skip` free ones (no lock, price or ad badge), else the last free one;
  // without any, the same among those an ad unlocks.
  int FreeEntry(int skip = 0) const;
  int EntryId(int index) const;
  engine::GameObject* Entry(int index) const;
  void ShowEntry(int index);
  void TapEntry(int index);
  void DragEntryIntoCup(int index);
  bool DropIntoCup(const char* what);
  int Step() const;
  // The food workshops, on the open one's layout.
  bool MakeBurger();
  bool MakePizza();
  bool MakeSkewer();
  bool TapNextWhenLive(const std::string& when);
  bool ChooseFreeEntry(const std::string& what);
  bool NextToStep(int step);
  bool TapWhenLive(const std::string& path, double seconds);

  engine::Engine& engine_;
  // The workshop whose list and next button the steps use (the tea's until a food's opens).
  std::string panel_;
  std::string workshop_;
  std::string next_;
  std::string failure_;
  long frames_ = 0;
};

}  // namespace testing_support
