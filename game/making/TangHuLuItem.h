#pragma once
// One fruit of the candied-fruit skewer. Dropped onto the stick it falls under physics and,
// once it has come to rest, holds still and asks the skewer whether it is full; stirred in
// the syrup it shows its candied picture; on the desk, at the streamer's mouth, it is
// eaten. Its body is held by a handle: once removed (the skewer goes into the pot without
// them) it reads as none and the fruit is no longer falling.
#include "engine/Component.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/physics/TriggerHandler2D.h"

class TangHuLuItem : public engine::Component, public engine::ITriggerHandler2D {
 public:
  // A fruit counts as at rest below this squared speed (m/s), after its first moments.
  static constexpr float kRestSpeedSquared = 0.01f;

  engine::Handle<engine::Rigidbody2D> body;
  float settleDelay = 0.2f;

  // Let go over the stick: it falls and collides.
  void StartDrop();
  // The candied picture instead of the plain one.
  void ShowSuger();
  bool IsFalling() const;
  // Dropped and come to rest (its body kinematic again).
  bool HasSettled() const;

  void OnTriggerEnter2D(engine::Collider2D& other) override;

  static void RegisterComponent();

 protected:
  void Update() override;

 private:
  bool dropped_ = false;
};
