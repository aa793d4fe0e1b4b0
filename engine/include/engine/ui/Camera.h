#pragma once
// The main camera: an orthographic view centred on `position`, `orthographicSize` world
// units from the centre to the top edge (0: half the screen height, one world unit per
// screen pixel). Screen points are pixels with the origin at the lower left.
#include "engine/Engine.h"
#include "engine/Math.h"

namespace engine {

class Camera : public EngineSystem {
 public:
  static Camera& main() { return Engine::Get().System<Camera>(); }

  Vector3 position{};
  float orthographicSize = 0;

  float UnitsPerPixel() const;
  Vector3 ScreenToWorldPoint(Vector2 screen) const;
  Vector2 WorldToScreenPoint(Vector3 world) const;
};

}  // namespace engine
