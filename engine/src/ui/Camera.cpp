#include "engine/ui/Camera.h"

#include "engine/Input.h"

namespace engine {

float Camera::UnitsPerPixel() const {
  float h = static_cast<float>(Screen::height());
  if (h <= 0) return 1;
  return orthographicSize > 0 ? 2 * orthographicSize / h : 1;
}

Vector3 Camera::ScreenToWorldPoint(Vector2 screen) const {
  const ScreenSize& size = Engine::Get().options().screen;
  float w = static_cast<float>(size.width), h = static_cast<float>(size.height);
  float u = h > 0 && orthographicSize > 0 ? 2 * orthographicSize / h : 1;
  return {position.x + (screen.x - w / 2) * u, position.y + (screen.y - h / 2) * u, 0};
}

Vector2 Camera::WorldToScreenPoint(Vector3 world) const {
  float u = UnitsPerPixel();
  float w = static_cast<float>(Screen::width()), h = static_cast<float>(Screen::height());
  return {(world.x - position.x) / u + w / 2, (world.y - position.y) / u + h / 2};
}

}  // namespace engine
