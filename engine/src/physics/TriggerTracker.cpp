/*
 * Turns the overlaps of one physics step into Enter, Stay and Exit calls. Each step builds a
 * sorted list of overlapping pairs, merges it with the last step's list into events, swaps the
 * lists and then dispatches. A handler may disable a collider midway and so lead back into
 * ColliderGone; for that reason events are marked done and pairs gone before a send, and ended
 * pairs are erased only when the outermost call finishes.
 */
#include "TriggerTracker.h"

#include <algorithm>
#include <array>
#include <exception>

#include "ColliderShapes.h"
#include "PhysicsWorld.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/physics/TriggerHandler2D.h"

namespace engine {
namespace {

Collider2D* ColliderOf(b2Fixture* f) { return reinterpret_cast<Collider2D*>(f->GetUserData().pointer); }

bool IdLess(ObjectId x, ObjectId y) { return x.slot != y.slot ? x.slot < y.slot : x.generation < y.generation; }

// The order must match Kind's Enter, Stay, Exit, since the enum value is the index.
const char* NameOf(int kind) {
  static constexpr const char* kNames[] = {"OnTriggerEnter2D", "OnTriggerStay2D", "OnTriggerExit2D"};
  return kNames[kind];
}

}  // namespace

class TriggerTracker::Query final : public b2QueryCallback {
 public:
  explicit Query(std::vector<b2Fixture*>& out) : out_(out) {}
  bool ReportFixture(b2Fixture* fixture) override {
    out_.push_back(fixture);
    return true;
  }

 private:
  std::vector<b2Fixture*>& out_;
};

bool TriggerTracker::Before(const Pair& x, const Pair& y) {
  if (!(x.a.Id() == y.a.Id())) return IdLess(x.a.Id(), y.a.Id());
  return IdLess(x.b.Id(), y.b.Id());
}

bool TriggerTracker::Involves(const Pair& p, const Collider2D& c) const {
  return p.a.Id() == c.Id() || p.b.Id() == c.Id();
}

void TriggerTracker::Step(b2World& world, const std::vector<Handle<Collider2D>>& colliders, const LayerMatrix& layers) {
  FindPairs(world, colliders, layers);
  // Merge the sorted lists: both → Stay, new → Enter, ended → Exit.
  events_.clear();
  // With ids, current_ (1,2) (3,4) and found_ (1,2) (2,5) give Stay for (1,2), Enter for (2,5),
  // then Exit for (3,4) once found_ has run out. Both lists must be sorted by Before for this to
  // work.
  std::size_t i = 0, j = 0;
  while (i < current_.size() || j < found_.size()) {
    if (j == found_.size() || (i < current_.size() && Before(current_[i], found_[j]))) {
      events_.push_back({Kind::Exit, 0, current_[i].a, current_[i].b});
      ++i;
    } else if (i == current_.size() || Before(found_[j], current_[i])) {
      // The index is into found_, which becomes current_ at the swap below, so the swap has to
      // come before Dispatch.
      events_.push_back({Kind::Enter, j, {}, {}});
      ++j;
    } else {
      found_[j].announced = current_[i].announced;
      events_.push_back({Kind::Stay, j, {}, {}});
      ++i, ++j;
    }
  }
  current_.swap(found_);
  Dispatch();
}

void TriggerTracker::FindPairs(b2World& world, const std::vector<Handle<Collider2D>>& colliders,
                               const LayerMatrix& layers) {
  found_.clear();
  Query query(candidates_);
  for (const auto& handle : colliders) {
    Collider2D* self = handle.Get();
    if (!self || !self->isTrigger) continue;
    int selfLayer = self->gameObject()->layer();
    for (b2Fixture* fixture : ColliderShapes::Fixtures(*self)) {
      candidates_.clear();
      world.QueryAABB(&query, fixture->GetAABB(0));
      for (b2Fixture* candidate : candidates_) {
        Collider2D* other = ColliderOf(candidate);
        if (other == self || candidate->GetBody() == fixture->GetBody()) continue;
        if (!layers.Collide(selfLayer, other->gameObject()->layer())) continue;
        // The broad phase compares boxes only, so the shapes themselves decide here.
        if (!b2TestOverlap(fixture->GetShape(), 0, candidate->GetShape(), 0, fixture->GetBody()->GetTransform(),
                           candidate->GetBody()->GetTransform()))
          continue;
        Pair p;
        // Lower id first, so two triggers that find each other from both sides give equal pairs,
        // and the unique pass leaves one. Colliders with several fixtures are reduced the same
        // way.
        p.a = IdLess(self->Id(), other->Id()) ? self : other;
        p.b = IdLess(self->Id(), other->Id()) ? other : self;
        found_.push_back(p);
      }
    }
  }
  std::sort(found_.begin(), found_.end(), Before);
  found_.erase(std::unique(found_.begin(), found_.end(),
                           [](const Pair& x, const Pair& y) { return x.a.Id() == y.a.Id() && x.b.Id() == y.b.Id(); }),
               found_.end());
}

void TriggerTracker::Dispatch() {
  ++depth_;
  for (std::size_t k = 0; k < events_.size(); ++k) {
    Event& e = events_[k];
    if (e.done) continue;
    e.done = true;
    if (e.kind == Kind::Exit) {
      Collider2D* a = e.a.Get();
      Collider2D* b = e.b.Get();
      if (a && b) Send(Kind::Exit, *a, *b);
      continue;
    }
    Pair& p = current_[e.pair];
    if (p.gone) continue;
    Collider2D* a = p.a.Get();
    Collider2D* b = p.b.Get();
    if (!a || !b || !a->isActiveAndEnabled() || !b->isActiveAndEnabled()) continue;
    if (e.kind == Kind::Enter) {
      // Set before the send: if the handler disables a collider, ColliderGone sees the Enter as
      // sent and gives the Exit.
      p.announced = true;
      Send(Kind::Enter, *a, *b);
    } else if (p.announced) {
      // A pair whose Enter was skipped for an inactive collider gets no Stay.
      Send(Kind::Stay, *a, *b);
    }
  }
  events_.clear();
  // When a handler leads into ColliderGone, depth_ goes 1, 2, 1, 0. The erase waits for 0 because
  // pending events hold indexes into current_ that it would shift.
  if (--depth_ == 0) std::erase_if(current_, [](const Pair& p) { return p.gone; });
}

void TriggerTracker::ColliderGone(Collider2D& collider) {
  ++depth_;
  // Exits of this step not yet sent: the collider is still readable now, not later.
  for (Event& e : events_) {
    // These pairs have already left current_, so the second loop can't find them.
    if (e.done || e.kind != Kind::Exit || !(e.a.Id() == collider.Id() || e.b.Id() == collider.Id())) continue;
    e.done = true;
    Collider2D* other = (e.a.Id() == collider.Id() ? e.b : e.a).Get();
    if (other) Send(Kind::Exit, collider, *other);
  }
  for (std::size_t k = 0; k < current_.size(); ++k) {
    Pair& p = current_[k];
    if (p.gone || !Involves(p, collider)) continue;
    // Marked first, so a handler that disables the other collider doesn't end this pair twice.
    p.gone = true;
    Collider2D* other = (p.a.Id() == collider.Id() ? p.b : p.a).Get();
    if (p.announced && other) Send(Kind::Exit, collider, *other);
  }
  if (--depth_ == 0) std::erase_if(current_, [](const Pair& p) { return p.gone; });
}

void TriggerTracker::Send(Kind kind, Collider2D& a, Collider2D& b) {
  if (quiet_) return;
  SendTo(kind, a, b);
  SendTo(kind, b, a);
}

void TriggerTracker::SendTo(Kind kind, Collider2D& self, Collider2D& other) {
  // Gathered first: a callback may add or destroy components on these objects.
  constexpr std::size_t kMax = 16;
  std::array<Handle<Component>, kMax> receivers;
  std::size_t count = 0;
  GameObject* objects[2] = {self.gameObject(), nullptr};
  // Handlers on the attached body's object are told too. If that is the collider's own object, the
  // second entry stays null and nobody is told twice.
  if (Rigidbody2D* body = self.attached_.Get(); body && body->gameObject() != objects[0])
    objects[1] = body->gameObject();
  for (GameObject* go : objects) {
    if (!go) continue;
    for (const auto& c : go->components()) {
      // The limit covers both objects together; handlers past the sixteenth are not told.
      if (count == kMax) break;
      if (dynamic_cast<ITriggerHandler2D*>(c.get()) && c->isActiveAndEnabled())
        receivers[count++] = Handle<Component>(c.get());
    }
  }
  for (std::size_t k = 0; k < count; ++k) {
    Component* c = receivers[k].Get();
    if (!c || !c->isActiveAndEnabled()) continue;
    auto* handler = dynamic_cast<ITriggerHandler2D*>(c);
    try {
      switch (kind) {
        case Kind::Enter: handler->OnTriggerEnter2D(other); break;
        case Kind::Stay: handler->OnTriggerStay2D(other); break;
        case Kind::Exit: handler->OnTriggerExit2D(other); break;
      }
    } catch (const std::exception& ex) {
      // Caught per receiver, so one that throws doesn't keep the rest from being told.
      Log::Exception(std::string(NameOf(static_cast<int>(kind))) + ": " + ex.what());
    } catch (...) {
      Log::Exception(std::string(NameOf(static_cast<int>(kind))) + ": unknown exception");
    }
  }
}

}  // namespace engine
