#pragma once
// Trigger callbacks. Once per fixed step the world finds every pair of overlapping
// colliders of which at least one is a trigger and whose layers collide, whatever their
// bodies (dynamic, kinematic, static or none). Enabled components implementing this
// interface on either collider's object, and on the object of its attached body, hear:
//   OnTriggerEnter2D  the first step of an overlap
//   OnTriggerStay2D   every following step while it lasts
//   OnTriggerExit2D   the step it ends, or at once when either collider is disabled or
//                     destroyed (then the pair is never reported again)
// `other` is the collider of the other side. A callback may destroy anything, its own
// object included.
namespace engine {

class Collider2D;

class ITriggerHandler2D {
 public:
  virtual ~ITriggerHandler2D() = default;
  virtual void OnTriggerEnter2D(Collider2D& /*other*/) {}
  virtual void OnTriggerStay2D(Collider2D& /*other*/) {}
  virtual void OnTriggerExit2D(Collider2D& /*other*/) {}
};

}  // namespace engine
