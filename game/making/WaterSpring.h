#pragma once
// One point of a wobbling liquid surface: a small spring object that carries one spline
// point of its surface's outline. Bodies falling into its trigger push it; it swings back
// to its rest height and passes energy to its neighbours (WaterShapeController).
#include "engine/Component.h"
#include "engine/physics/TriggerHandler2D.h"
#include "engine/ui/SpriteShapeController.h"

class WaterSpring : public engine::Component, public engine::ITriggerHandler2D {
 public:
  // Index of its spline point: its sibling index under the surface's spring parent + 1.
  int waveIndex = 0;
  // The outline whose point it moves: its own surface's, so two surfaces never share one.
  engine::Handle<engine::SpriteShapeController> spriteShapeController;
  // Vertical speed, local units per physics step.
  float velocity = 0;
  float force = 0;
  // Local y before the last step; the rest height taken when it was set up.
  float height = 0;
  float targetHeight = 0;
  // Divisor of the speed of bodies entering the trigger.
  float resistance = 30;

  void Init(engine::SpriteShapeController* controller);
  // One physics step of the spring alone: Hooke's force with damping moves it.
  void WaveSpringUpdate(float springStiffness, float dampening);
  // Its spline point follows it.
  void WavePointUpdate();

  // A body entering pushes the spring by its vertical speed; a collider without a body
  // has none.
  void OnTriggerEnter2D(engine::Collider2D& other) override;

  static void RegisterComponent();
};
