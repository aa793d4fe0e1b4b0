#pragma once
// Plays streams through the real screens the way a player's finger would: taps and drags
// on named objects, one injected event per frame, the engine clock stepped at 60 frames a
// second. The end-to-end tests and the stream benchmark share it. Each step answers
// whether it got where it was going; `failure` says what was missing when it did not.
#include <functional>
#include <string>
#include <vector>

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
  // The open workshop (UseWorkshop) played on from the step it is at until it hands its
  // food over; one step of it.
  bool FinishWorkshop();
  void WorkshopStep(int tries = 0);
  // The workshop whose list and next button the steps use, by its panel class.
  void UseWorkshop(const std::string& panel);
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

  // From whatever state a player left the game in: finishes what is under way (an ad, a
  // popup, a workshop, the show, the settlement, a mode) the way a player would, until the
  // main screen stands idle between streams; within `seconds` of game time.
  bool ReturnToMainScreen(double seconds = 300);
  // One step further along whatever is under way, as this player takes it; `choice` picks
  // between the ways on (an offer taken or left, a payout, again or back, the wheel spun or
  // the gift taken; from the main screen the next stream, a mode or a hub screen).
  bool Nudge(int choice);
  // The main screen idle between streams, nothing over it.
  static bool AtMainScreen();
  // What is open now, for a report.
  static std::string OpenScreens();
  // The screens over the main screen open now, by class; the topmost of them ("" when the
  // main screen shows in the middle).
  static std::vector<std::string> OpenScreenNames();
  static std::string TopScreen();
  // Feeds a dish with an eatable-food behaviour to `mouth` until it is used up.
  bool EatDish(engine::GameObject* dish, engine::GameObject* mouth);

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
  void Feed(engine::Vector2 from, const std::function<engine::CircleCollider2D*()>& part,
            const std::function<bool()>& done, int frames = 120);

  static engine::Vector2 CentreOf(const engine::GameObject* object);
  // The layout of the open panel `panel`, the object at `path` below it; or null.
  static engine::GameObject* Root(const std::string& panel);
  static engine::GameObject* In(const std::string& panel, const std::string& path);
  // A button that is shown and takes taps.
  static bool Live(const engine::GameObject* button);
  static bool Live(const std::string& path) { return Live(Find(path)); }
  static engine::GameObject* Find(const std::string& path) { return engine::GameObject::FindGlobal(path); }
  static MainPanel* Main();

 private:
  static constexpr int kStepTries = 8;
  static constexpr int kSkewerTries = 12;
  bool Fail(std::string why);

  // What a workshop step asks for (its `tries`th attempt), and whether next may leave it.
  void TeaStep(int step, int tries);
  void FoodStep(int step, int tries);
  void SkewerStep(int tries);
  bool StepDone(int step) const;
  // A number that changes whenever the open workshop moves on.
  int Progress() const;
  bool NextTakesTaps() const;
  void TapNext();
  // The open workshop's next button and list, for a report.
  std::string WorkshopState() const;
  // The entry after `skip` free ones (no lock, price or ad badge), else the last free one;
  // without any, the same among those an ad unlocks.
  int FreeEntry(int skip = 0) const;
  int EntryId(int index) const;
  engine::GameObject* Entry(int index) const;
  // Pages the list until the entry stands in sight; the point of it to press.
  engine::Vector2 ShowEntry(int index);
  void TapEntry(int index);
  void DragEntryIntoCup(int index);
  int Step() const;
  bool TapWhenLive(const std::string& path, double seconds);
  // A burger, pizza or skewer stands on the desk.
  static bool FoodOnDesk();
  // The ways back to the main screen, one step each; false when the step did not apply.
  bool CloseTopPopup();
  bool LeaveMode();
  bool FinishStream();
  bool FinishTheShow();
  // Ends a stand-in full-screen ad as a player does: it is waited for, then closed.
  void DismissAd();
  // Taps the backdrop of the open panel `panel` where it shows.
  bool TapBackdrop(const std::string& panel);
  // Taps the button at `path` of the open panel `panel` when it takes taps.
  bool TapIfLive(const std::string& panel, const std::string& path);
  // The bakery's waiting customer served; a canteen dish plated, or the plate bought.
  void ServeOrder();
  void PlateOrBuy();
  // The PK food picker: a dish picked, or the match started once three are.
  void PickPkDishes();

  engine::Engine& engine_;
  // The workshop whose list and next button the steps use (the tea's until a food's opens).
  std::string panel_;
  std::string workshop_;
  std::string next_;
  std::string failure_;
  long frames_ = 0;
};

}  // namespace testing_support
