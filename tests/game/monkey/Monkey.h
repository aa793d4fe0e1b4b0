#pragma once
// A seeded random player (the monkey). Each action is a tap or a drag on something the
// screen offers a finger (a visible, enabled control or drag handle that the pointer
// really hits there), a tap or a drag at a random point, or a wait; a random pause comes
// before each, so it also acts while lists slide, overlays cover and coins fly. Drags end
// on a random point, on another target or on a place a player drags things to (the cup,
// the skewer, the mouth), sometimes held there.
//
// Its own generator makes a seed replay the same run, given the game's random source
// seeded and the engine clock stepped. It keeps its last actions for the failure report.
#include <cstdint>
#include <deque>
#include <random>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Math.h"

namespace testing_support {

class Monkey {
 public:
  Monkey(engine::Engine& engine, std::uint32_t seed);

  // A random pause, then one action; answers what it did.
  std::string Act();
  int actions() const { return actions_; }
  // The last actions, oldest first, one a line.
  std::string History() const;
  // Notes something done to the game from outside the monkey in its history.
  void Note(const std::string& line);
  // A digest of every line of the history since the start: two runs that did the same
  // things have the same one.
  std::uint64_t digest() const { return digest_; }

  // Draws from the monkey's generator, for the run's other choices.
  int Uniform(int n);
  double Real(double from, double to);
  bool Chance(double p) { return Real(0, 1) < p; }

 private:
  struct Target {
    engine::Handle<engine::GameObject> handler;
    engine::Vector2 at;
  };
  // What a finger can operate now, each once, in scene order.
  std::vector<Target> Targets();
  // Where a player drags things to, wherever the screen shows one.
  std::vector<engine::Vector2> DropPlaces() const;
  engine::Vector2 RandomPoint();
  engine::Vector2 DragEnd(const std::vector<Target>& targets);

  void Frames(int n);
  void Tap(engine::Vector2 at, int heldFrames);
  void Drag(engine::Vector2 from, engine::Vector2 to, int steps, int heldFrames);
  std::string Record(std::string what);

  engine::Engine& engine_;
  std::mt19937 random_;
  std::deque<std::string> history_;
  int actions_ = 0;
  std::uint64_t digest_ = 1469598103934665603ull;
};

}  // namespace testing_support
