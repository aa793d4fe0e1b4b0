// The physics world's fixed step with a full cup of pearls and the mouth triggers, and a
// frame with ten streamer skeletons playing, each against the 16.67 ms frame.
#include <benchmark/benchmark.h>

#include <chrono>
#include <vector>

#include "engine/Engine.h"
#include "engine/Instantiate.h"
#include "engine/Log.h"
#include "engine/Paths.h"
#include "engine/Transform.h"
#include "engine/anim/Skeleton.h"
#include "engine/assets/AssetBundle.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/physics/BuoyancyEffector2D.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/physics/TriggerHandler2D.h"
#include "engine/ui/Canvas.h"
#include "support/CountingAllocator.h"

namespace {

constexpr double kFrame = 1.0 / 60.0;

engine::EngineOptions Options() {
  engine::EngineOptions o;
  o.dataDir = std::filesystem::temp_directory_path() / "quobel-bench";
  return o;
}

// The callbacks do nothing but add one, so the step's time is that of the physics and the
// dispatch, not of the handler.
class Counter : public engine::Component, public engine::ITriggerHandler2D {
 public:
  long long calls = 0;
  void OnTriggerEnter2D(engine::Collider2D&) override { ++calls; }
  void OnTriggerStay2D(engine::Collider2D&) override { ++calls; }
  void OnTriggerExit2D(engine::Collider2D&) override { ++calls; }
};

// Reports the mean time of one iteration as a share of the frame, and the allocations.
template <class F>
void Measure(benchmark::State& state, F&& step) {
  // Keeps its own clock beside the library's, since the share needs the seconds as a number: a
  // mean of 0.001 s against 1/60 s reports 6 %. Both counters are means over all iterations, so a
  // single allocation in a long run shows as a small fraction, not as 0.
  long long before = AllocationCount();
  auto start = std::chrono::steady_clock::now();
  for (auto _ : state) step();
  double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  double each = seconds / static_cast<double>(state.iterations());
  state.counters["frame_share_%"] = each / kFrame * 100;
  state.counters["allocations_per_iteration"] =
      static_cast<double>(AllocationCount() - before) / static_cast<double>(state.iterations());
}

void BM_FixedStep200BuoyantCircles20Triggers(benchmark::State& state) {
  engine::Log::SetConsole(false);
  engine::Engine engine(Options());
  using namespace engine;
  // A wide tank under one parent: walls, liquid, 200 pearls; 20 triggers over its surface.
  GameObject* tank = GameObject::Create("tank");
  // Positions are relative to the tank. With boxes centred on their objects, the side walls' inner
  // faces lie at x = -490 and 490 and the floor's top at y = -290, which the 980 x 580 water fills
  // exactly.
  auto wall = [&](Vector3 at, Vector2 size) {
    GameObject* w = GameObject::Create("wall", tank);
    w->transform()->SetLocalPosition(at);
    w->AddComponent<BoxCollider2D>()->size = size;
  };
  wall({0, -300, 0}, {1020, 20});
  wall({-500, 0, 0}, {20, 620});
  wall({500, 0, 0}, {20, 620});
  GameObject* water = GameObject::Create("water", tank);
  auto* area = water->AddComponent<BoxCollider2D>();
  area->size = {980, 580};
  // As a trigger the water does not block the pearls, which can sink into it instead of resting on
  // its top.
  area->isTrigger = area->usedByEffector = true;
  auto* liquid = water->AddComponent<BuoyancyEffector2D>();
  // The same height as the centres of the mouths below, so those triggers sit across the surface.
  liquid->surfaceLevel = 150;
  liquid->density = 28;
  liquid->linearDrag = 4;
  // A grid of 25 columns and 8 rows, x from -460 to 428 and y from -260 to -22. The steps of 37
  // and 34 exceed a pearl's diameter of 30, so no two start out overlapping.
  for (int i = 0; i < 200; ++i) {
    GameObject* pearl = GameObject::Create("pearl", tank);
    pearl->transform()->SetLocalPosition(
        {-460.0f + 37.0f * static_cast<float>(i % 25), -260.0f + 34.0f * static_cast<float>(i / 25), 0});
    pearl->AddComponent<CircleCollider2D>()->radius = 15;
    pearl->AddComponent<Rigidbody2D>();
  }
  for (int i = 0; i < 20; ++i) {
    GameObject* mouth = GameObject::Create("mouth", tank);
    mouth->SetLayer(8);
    // The centres run from x = -475 to 475, 50 apart. With a radius of 30, neighbours overlap by
    // 10 and leave no gap along the surface.
    mouth->transform()->SetLocalPosition({-475.0f + 50.0f * static_cast<float>(i), 150, 0});
    auto* c = mouth->AddComponent<CircleCollider2D>();
    c->radius = 30;
    c->isTrigger = true;
    mouth->AddComponent<Counter>();
  }
  // Left out of the measurement, which would otherwise mix the pearls' first movements with the
  // steady state.
  for (int i = 0; i < 150; ++i) engine.Step(Engine::kFixedDeltaTime);  // 3 s to settle
  // One frame of 0.02 s is exactly one fixed step.
  Measure(state, [&] { engine.Step(Engine::kFixedDeltaTime); });
}
BENCHMARK(BM_FixedStep200BuoyantCircles20Triggers);

void BM_FrameWith10Skeletons(benchmark::State& state) {
  engine::Log::SetConsole(false);
  engine::Engine engine(Options());
  using namespace engine;
  auto bundle =
      AssetBundle::LoadFromFile(Paths::streamingAssetsPath() / "AssetBundle/Android/quobel_skeletons_cat.ab", 8);
  GameObject* canvas = GameObject::Create("Canvas", nullptr, true);
  canvas->AddComponent<Canvas>();
  canvas->AddComponent<CanvasScaler>();
  const char* clips[] = {"idle", "drink", "eat_happy", "open_mouth", "happy"};
  std::vector<Skeleton*> skeletons;
  // Five pairs make the ten skeletons. Each pair plays one clip with matching skins: i = 2 gives
  // 11003 and 12003, both on "eat_happy". The layout is parsed anew for each, as the skin name is
  // part of its text.
  for (int i = 0; i < 5; ++i) {
    for (auto [name, skin] :
         {std::pair<const char*, std::string>{"mao", std::to_string(11001 + i)}, {"yifu", std::to_string(12001 + i)}}) {
      auto layout = ObjectTemplate::Parse(
          "Assets/Bench/Role.prefab",
          std::string(R"({"name": ")") + name +
              R"(", "ui": true, "components": [{"type": "Skeleton", "skeletonData": {"asset": "Assets/Quobel/Skeletons/Cat/Cat.skel"}, "initialSkinName": ")" +
              skin + R"("}]})");
      auto* s = Instantiate(*layout, canvas)->GetComponent<Skeleton>();
      // Looped, so the clip keeps playing however many iterations the library runs.
      s->SetAnimation(0, clips[i], true);
      skeletons.push_back(s);
    }
  }
  for (int i = 0; i < 60; ++i) engine.Step(kFrame);
  // The 60 frames above add up to 1 s, and 0.9 leaves room for rounding. A skeleton that stands
  // still would make the frame look cheaper than it is, so it is reported as an error.
  for (Skeleton* s : skeletons)
    if (s->GetCurrent(0).time < 0.9f) state.SkipWithError("a skeleton does not play");
  // One iteration is one 1/60 s frame here, while the physics benchmark above steps 0.02 s; both
  // shares are taken of 1/60 s.
  Measure(state, [&] { engine.Step(kFrame); });
}
BENCHMARK(BM_FrameWith10Skeletons);

}  // namespace

BENCHMARK_MAIN();
