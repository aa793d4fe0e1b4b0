#include "engine/ui/Camera.h"

#include "engine/Input.h"

namespace engine {
namespace {

// World units per screen pixel for a screen `height` pixels high; one without a size.
float PerPixel(float orthographicSize, float height) {
  return height > 0 && orthographicSize > 0 ? 2 * orthographicSize / height : 1;
}

}  // namespace

float Camera::UnitsPerPixel() const { return PerPixel(orthographicSize, static_cast<float>(Screen::height())); }

// Both ways read the screen size once (the pointer raycast maps every tap).
Vector3 Camera::ScreenToWorldPoint(Vector2 screen) const {
  const ScreenSize& size = Engine::Get().options().screen;
  float w = static_cast<float>(size.width), h = static_cast<float>(size.height);
  float u = PerPixel(orthographicSize, h);
  return {position.x + (screen.x - w / 2) * u, position.y + (screen.y - h / 2) * u, 0};
}

Vector2 Camera::WorldToScreenPoint(Vector3 world) const {
  const ScreenSize& size = Engine::Get().options().screen;
  float w = static_cast<float>(size.width), h = static_cast<float>(size.height);
  float u = PerPixel(orthographicSize, h);
  return {(world.x - position.x) / u + w / 2, (world.y - position.y) / u + h / 2};
}

}  // namespace engine
