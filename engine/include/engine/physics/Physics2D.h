#pragma once
// 2-D physics settings and units (docs/engine.md, "2D physics").
//
// Units: bodies live in canvas space. One metre of the physics world is 100 canvas
// reference units (kUnitsPerMetre), so on the default 1080 x 1920 screen a metre is 100
// pixels. Velocities are metres per second, forces newtons, masses kilograms (a body
// weighs 1 kg unless told otherwise), gravity (0, -9.81) m/s^2. The world steps at the
// engine's fixed step, 0.02 s, after the components' FixedUpdate.
#include "engine/Math.h"

namespace engine {

class Physics2D {
 public:
  static constexpr float kUnitsPerMetre = 100.0f;
  static constexpr int kLayerCount = 32;

  static void SetGravity(Vector2 metresPerSecondSquared);

  // The layer collision matrix: every pair of layers collides and triggers unless ignored.
  static void IgnoreLayerCollision(int layerA, int layerB, bool ignore = true);
  static bool GetIgnoreLayerCollision(int layerA, int layerB);
};

}  // namespace engine
