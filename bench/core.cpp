// Frame tick over a busy scene, an event broadcast, and the service timer's steady tick.
#include <benchmark/benchmark.h>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "framework/EventCenter.h"
#include "framework/SDKTimer.h"
#include "game/progression/GameEvent.h"
#include "support/CountingAllocator.h"

namespace {

class Spinner : public engine::Component {
 public:
  float angle = 0;

 protected:
  void Update() override {
    angle += 1;
    transform()->SetLocalEulerZ(angle);
  }
};

class Listener : public engine::Component {
 public:
  int hits = 0;
  void OnInt(int v) { hits += v; }
};

engine::EngineOptions Options() {
  engine::EngineOptions o;
  o.dataDir = std::filesystem::temp_directory_path() / "quobel-bench";
  return o;
}

void BM_FrameTick2000Objects(benchmark::State& state) {
  engine::Log::SetConsole(false);
  engine::Engine engine(Options());
  // A tree like a busy screen: 40 groups of 50, each object with a transform and a behaviour.
  for (int g = 0; g < 40; ++g) {
    auto* group = engine::GameObject::Create("group" + std::to_string(g), nullptr, true);
    group->AddComponent<Spinner>();
    for (int i = 0; i < 49; ++i)
      engine::GameObject::Create("item" + std::to_string(i), group, true)->AddComponent<Spinner>();
  }
  engine.Step(1.0 / 60);
  for (auto _ : state) engine.Step(1.0 / 60);
  state.SetItemsProcessed(state.iterations() * 2000);
}
BENCHMARK(BM_FrameTick2000Objects);

void BM_BroadcastTo10Listeners(benchmark::State& state) {
  engine::Log::SetConsole(false);
  engine::Engine engine(Options());
  KorvoSDK::EventCenter::Clear();
  std::vector<Listener*> listeners;
  for (int i = 0; i < 10; ++i) {
    auto* l = engine::GameObject::Create("l")->AddComponent<Listener>();
    KorvoSDK::EventCenter::AddListener(GameEvent::OnTeaDrinkEnd, l, &Listener::OnInt);
    listeners.push_back(l);
  }
  for (auto _ : state) KorvoSDK::EventCenter::Broadcast(GameEvent::OnTeaDrinkEnd, 1);
  benchmark::DoNotOptimize(listeners.front()->hits);
  KorvoSDK::EventCenter::Clear();
}
BENCHMARK(BM_BroadcastTo10Listeners);

void BM_TimerTick100Tasks(benchmark::State& state) {
  engine::Log::SetConsole(false);
  engine::Engine engine(Options());
  KorvoSDK::SDKTimer::ResetForTests();
  int fired = 0;
  for (int i = 0; i < 100; ++i)
    KorvoSDK::SDKTimer::SetInterval(0.01f * static_cast<float>(i % 10 + 1),
                                    engine::Action::Lambda<engine::Component>(nullptr, [&fired] { ++fired; }), false,
                                    0);
  engine.Step(1.0 / 60);
  long long before = AllocationCount();
  // The scene holds only the timer's runner, so a frame is the timer tick plus the loop.
  for (auto _ : state) engine.Step(0.005);
  long long allocated = AllocationCount() - before;
  state.counters["allocations"] = static_cast<double>(allocated);
  // The steady-state tick must not allocate: a regression shows up as an error here.
  if (allocated != 0) state.SkipWithError("the timer tick allocated");
  benchmark::DoNotOptimize(fired);
  KorvoSDK::SDKTimer::ResetForTests();
}
BENCHMARK(BM_TimerTick100Tasks);

}  // namespace

BENCHMARK_MAIN();
