// A frame with 200 running tweens: moves, scales and a value tween each, on their own objects.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"

namespace {

// Every tween loops without end, so the load stays the same however many iterations the library
// chooses to run.
void BM_FrameWith200Tweens(benchmark::State& state) {
  engine::Log::SetConsole(false);
  engine::EngineOptions options;
  options.dataDir = std::filesystem::temp_directory_path() / "quobel-bench";
  engine::Engine engine(options);
  for (int i = 0; i < 200; ++i) {
    engine::Transform* t = engine::GameObject::Create("t" + std::to_string(i))->transform();
    // One tween per object, by remainder: 67 moves (0, 3, ... 198), 67 scales and 66 rotations.
    switch (i % 3) {
      case 0: engine::DOLocalMove(t, {100, 50, 0}, 1.0f)->SetLoops(-1, engine::LoopType::Yoyo); break;
      case 1: engine::DOScale(t, 2.0f, 0.7f)->SetLoops(-1)->SetEase(engine::Ease::OutBack); break;
      default: engine::DORotate(t, 180, 0.5f)->SetLoops(-1, engine::LoopType::Yoyo)->SetRelative(); break;
    }
  }
  // The first frame after the tweens are created stays outside the timed loop.
  engine.Step(1.0 / 60);
  for (auto _ : state) engine.Step(1.0 / 60);
  // A tween that ended early would make the frames cheaper, so the run is reported as an error
  // instead.
  if (engine::Tweens::ActiveCount() != 200) state.SkipWithError("tweens died");
}
BENCHMARK(BM_FrameWith200Tweens);

}  // namespace

BENCHMARK_MAIN();
