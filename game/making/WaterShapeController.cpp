/*
 * Builds the surface's outline and drives its springs. Start launches Rebuild, which marks the old
 * spring objects for destruction, waits a frame and calls CreateWaves; that fills `springs`, the
 * list the physics step and Splash work on. Each physics step first swings the springs and moves
 * their outline points, then spreads the height differences, so the speed passed on shows in the
 * next step's movement.
 */
#include "game/making/WaterShapeController.h"

#include <algorithm>
#include <cmath>

#include "engine/ComponentRegistry.h"
#include "engine/Engine.h"
#include "engine/Instantiate.h"

namespace {

constexpr float kInnerPointHeight = 0.1f;
constexpr float kTangentScale = 0.33f;
constexpr float kTinyDistance = 0.00001f;
// The outline lies in the plane of the canvas.
constexpr engine::Vector3 kForward{0, 0, 1};

engine::Routine DestroyAfterFrame(engine::Handle<engine::GameObject> object) {
  co_await engine::WaitFrames{1};
  if (auto* gone = object.Get()) engine::Destroy(gone);
}

engine::Vector3 Towards(engine::Vector3 from, engine::Vector3 to, float length) {
  float d = engine::Distance(from, to);
  // Points that nearly coincide have no direction; the zero vector avoids dividing by a tiny
  // distance.
  if (d <= kTinyDistance) return {};
  return {(to.x - from.x) / d * length, (to.y - from.y) / d * length, (to.z - from.z) / d * length};
}

}  // namespace

void WaterShapeController::Start() { StartRoutine(Rebuild()); }

engine::Routine WaterShapeController::Rebuild() {
  if (auto* parent = wavePoints.Get()) {
    for (const auto& child : parent->children())
      if (!child->IsDestroyed()) StartRoutine(DestroyAfterFrame(child.get()));
  }
  // A new spring takes its point index from its sibling index, so old children still under the
  // parent would shift it.
  co_await engine::WaitFrames{1};
  CreateWaves();
}

void WaterShapeController::CreateWaves() {
  auto* shape = spriteShapeController.Get();
  if (!shape) return;
  engine::Spline& spline = shape->spline();
  // Both ends keep their corner points; everything between them goes.
  while (spline.GetPointCount() > 2 * cornerCount) spline.RemovePointAt(cornerCount);
  // Points 1 and 2 are read next as the upper corners.
  if (spline.GetPointCount() < 3) return;

  const engine::Vector3 corner = spline.GetPosition(1);
  const float endX = spline.GetPosition(2).x;
  // Inserting at 2 pushes the earlier inserts right, so going from the last point to the first
  // leaves them in order. With corners at x 0 and 8 and WavesCount 3, the inserts are 6, 4, 2 and
  // the outline reads 0, 2, 4, 6, 8.
  for (int n = WavesCount; n >= 1; --n) {
    float x = corner.x + (endX - corner.x) / static_cast<float>(WavesCount + 1) * static_cast<float>(n);
    spline.InsertPointAt(2, {x, corner.y, corner.z});
    spline.SetHeight(2, kInnerPointHeight);
    spline.SetCorner(2, false);
    spline.SetTangentMode(2, engine::ShapeTangentMode::Continuous);
  }

  springs.clear();
  auto* parent = wavePoints.Get();
  auto* prefab = wavePointPref.Get();
  // With WavesCount 3 and two points kept at each end, k runs from 1 to 5: the upper left corner,
  // three inner points, the upper right corner.
  for (int k = 1; k <= WavesCount + 2; ++k) {
    SmoothenPoint(spline, k);
    if (!parent || !prefab) continue;
    engine::GameObject* point = engine::Instantiate(*prefab, parent, false);
    // Has to come before Init, which takes the spring's rest height from this position.
    point->transform()->SetLocalPosition(spline.GetPosition(k));
    if (auto* spring = point->GetComponent<WaterSpring>()) {
      spring->Init(shape);
      springs.emplace_back(spring);
    }
  }
}

void WaterShapeController::SmoothenPoint(engine::Spline& spline, int index) const {
  engine::Vector3 p = spline.GetPosition(index);
  // An upper corner stands in for its own missing neighbour. One distance is then 0, and so is the
  // scale below.
  engine::Vector3 prev = index < 2 ? p : spline.GetPosition(index - 1);
  engine::Vector3 next = index - 1 > WavesCount ? p : spline.GetPosition(index + 1);
  // A third of the shorter side keeps the handles from reaching past a close neighbour: distances
  // 2 and 4 give 0.66.
  float scale = kTangentScale * std::min(engine::Distance(p, prev), engine::Distance(next, p));
  engine::Vector3 right = Towards(p, next, scale);
  engine::Vector3 left = Towards(p, prev, scale);
  engine::Spline::CalculateTangents(p, prev, next, kForward, scale, right, left);
  spline.SetRightTangent(index, right);
  spline.SetLeftTangent(index, left);
}

void WaterShapeController::Splash(int index, float speed) {
  if (index < 0 || index >= static_cast<int>(springs.size())) return;
  if (auto* spring = springs[static_cast<std::size_t>(index)].Get()) spring->velocity += speed;
}

void WaterShapeController::FixedUpdate() {
  for (auto& handle : springs) {
    if (auto* spring = handle.Get()) {
      spring->WaveSpringUpdate(springStiffness, dampening);
      spring->WavePointUpdate();
    }
  }
  UpdateSpread();
}

void WaterShapeController::UpdateSpread() {
  const int count = static_cast<int>(springs.size());
  for (int i = 0; i < count; ++i) {
    WaterSpring* here = springs[static_cast<std::size_t>(i)].Get();
    if (!here) continue;
    if (i > 0)
      if (auto* left = springs[static_cast<std::size_t>(i - 1)].Get())
        left->velocity += spread * (here->height - left->height);
    if (i < count - 1)
      if (auto* right = springs[static_cast<std::size_t>(i + 1)].Get())
        right->velocity += spread * (here->height - right->height);
  }
}

void WaterShapeController::RegisterComponent() {
  engine::ComponentRegistry::Instance()
      .Register<WaterShapeController>("WaterShapeController")
      .Field("cornerCount", &WaterShapeController::cornerCount)
      .Field("spriteShapeController", &WaterShapeController::spriteShapeController)
      .Field("wavePointPref", &WaterShapeController::wavePointPref)
      .Field("wavePoints", &WaterShapeController::wavePoints)
      .Field("WavesCount", &WaterShapeController::WavesCount)
      .Field("springStiffness", &WaterShapeController::springStiffness)
      .Field("dampening", &WaterShapeController::dampening)
      .Field("spread", &WaterShapeController::spread);
}
