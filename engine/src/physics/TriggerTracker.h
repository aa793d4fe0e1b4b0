#pragma once
// Finds the trigger overlaps of a fixed step and tells both sides: Enter, Stay, Exit. Box2D
// makes no contact unless one body is dynamic, so overlaps are found here for every pair,
// through the world's broad phase and its shape overlap test.
#include <box2d/box2d.h>

#include <vector>

#include "engine/Object.h"
#include "engine/physics/Collider2D.h"

namespace engine {

class LayerMatrix;

class TriggerTracker {
 public:
  // One step: finds the overlapping pairs among `colliders`, then reports the changes.
  void Step(b2World& world, const std::vector<Handle<Collider2D>>& colliders, const LayerMatrix& layers);
  // A collider that stops being live (disabled, deactivated, destroyed): the pairs it was
  // in end at once, with Exit to whoever is still there.
  void ColliderGone(Collider2D& collider);
  // During engine teardown nothing is told.
  void SetQuiet(bool quiet) { quiet_ = quiet; }

 private:
  enum class Kind { Enter, Stay, Exit };
  struct Pair {
    Handle<Collider2D> a, b;  // a's id below b's
    bool announced = false;   // its Enter went out
    bool gone = false;        // ended by ColliderGone during a dispatch
  };
  struct Event {
    Kind kind;
    std::size_t pair = 0;     // Enter and Stay: index into current_
    Handle<Collider2D> a, b;  // Exit: the ended pair
    bool done = false;
  };
  class Query;

  void FindPairs(b2World& world, const std::vector<Handle<Collider2D>>& colliders, const LayerMatrix& layers);
  void Dispatch();
  void Send(Kind kind, Collider2D& a, Collider2D& b);
  void SendTo(Kind kind, Collider2D& self, Collider2D& other);
  static bool Before(const Pair& x, const Pair& y);
  bool Involves(const Pair& p, const Collider2D& c) const;

  std::vector<Pair> current_, found_;
  std::vector<Event> events_;
  std::vector<b2Fixture*> candidates_;
  int depth_ = 0;  // dispatches and collider endings under way
  bool quiet_ = false;
};

}  // namespace engine
