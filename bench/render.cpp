// Software-drawn frames (SDL's software target, off-screen) of the real game at the
// 1080 x 1920 reference and at the 540 x 960 window: the main screen as it idles (the
// streamer breathing, the chat, the wandering node) and the eating show of a stream, each
// frame stepped then drawn, so a renderer that keeps what did not change is measured
// fairly; the streamer's skeleton drawn alone where the main screen has it; the main screen
// drawn again unchanged; and a busy 2,000-object UI tree (images, some pictures and labels,
// nested groups and masks). Drawing time is reported per frame and as a share of the
// 16.67 ms of a 60 fps frame, with the allocations a drawn frame makes and the share of the
// picture it redrew; stepping the game is not counted.
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>

#include "StreamDriver.h"
#include "bench/support/BenchGame.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "engine/anim/Skeleton.h"
#include "engine/assets/Texture2D.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/FontMetrics.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/Text.h"
#include "support/CountingAllocator.h"

namespace {

constexpr double kFrame = 1.0 / 60.0;

engine::ScreenSize ScreenOf(const benchmark::State& state) {
  const int width = static_cast<int>(state.range(0));
  return {width, width * 16 / 9};
}

double Seconds(std::chrono::steady_clock::time_point since) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - since).count();
}

void Report(benchmark::State& state, engine::Renderer& renderer, double drawingSeconds, long long allocations) {
  state.counters["allocations_per_frame"] = static_cast<double>(allocations) / static_cast<double>(state.iterations());
  engine::Picture p = renderer.Capture();
  state.counters["pixels"] = static_cast<double>(p.width) * p.height;
  const double each = drawingSeconds / static_cast<double>(state.iterations());
  state.counters["draw_ms"] = each * 1000;
  state.counters["percent_of_60fps_frame"] = each / kFrame * 100;
}

void DrawFrames(benchmark::State& state, engine::Renderer& renderer) {
  renderer.Render();  // the first frame fills the target's caches
  const long long before = ThreadAllocationCount();
  const auto start = std::chrono::steady_clock::now();
  for (auto _ : state) renderer.Render();
  const double seconds = Seconds(start);
  Report(state, renderer, seconds, ThreadAllocationCount() - before);
}

// Each iteration: one game frame stepped (not timed), then drawn.
template <class StepFrame>
void DrawSteppedFrames(benchmark::State& state, engine::Renderer& renderer, StepFrame step) {
  step();
  renderer.Render();  // the first frame fills the target's caches
  double drawing = 0, redrawn = 0;
  long long allocations = 0;
  for (auto _ : state) {
    state.PauseTiming();
    step();
    state.ResumeTiming();
    const long long before = ThreadAllocationCount();
    const auto start = std::chrono::steady_clock::now();
    renderer.Render();
    drawing += Seconds(start);
    allocations += ThreadAllocationCount() - before;
    state.PauseTiming();
    for (const engine::PixelArea& area : renderer.ChangedAreas())
      redrawn += static_cast<double>(area.width) * area.height;
    state.ResumeTiming();
  }
  Report(state, renderer, drawing, allocations);
  const engine::Picture p = renderer.Capture();
  state.counters["redrawn_percent"] =
      redrawn / (static_cast<double>(p.width) * p.height) / static_cast<double>(state.iterations()) * 100;
}

std::unique_ptr<engine::Engine> BootMainScreen(const benchmark::State& state, const char* folder) {
  BenchGameOptions options;
  options.folder = folder;
  options.screen = ScreenOf(state);
  options.realFonts = true;
  auto engine = BootReturningPlayer(options);
  engine->RunFor(2);  // the main screen settled
  return engine;
}

void BM_MainScreenFrame(benchmark::State& state) {
  auto engine = BootMainScreen(state, "quobel-bench-render-main");
  auto renderer = engine::Renderer::CreateOffscreen();
  DrawSteppedFrames(state, *renderer, [&] { engine->Step(kFrame); });
  engine->Quit();
}
BENCHMARK(BM_MainScreenFrame)->Arg(1080)->Arg(540)->Unit(benchmark::kMillisecond)->Iterations(600);

void BM_StreamFrame(benchmark::State& state) {
  BenchGameOptions options;
  options.folder = "quobel-bench-render-stream";
  options.screen = ScreenOf(state);
  options.realFonts = true;
  auto engine = BootReturningPlayer(options);
  testing_support::StreamDriver play(*engine);
  if (!play.StartNextStream() || !play.WaitForRequest() || !play.MakeTea() || !play.GoLive()) {
    state.SkipWithError(play.failure().c_str());
    return;
  }
  play.RunFor(12);  // the viewers climbed, the avatars came, the chat runs
  auto renderer = engine::Renderer::CreateOffscreen();
  DrawSteppedFrames(state, *renderer, [&] { play.Frame(); });
  engine->Quit();
}
BENCHMARK(BM_StreamFrame)->Arg(1080)->Arg(540)->Unit(benchmark::kMillisecond)->Iterations(600);

// The main screen with every graphic but the skeletons (the streamer and her clothes) off.
void BM_SkeletonAlone(benchmark::State& state) {
  auto engine = BootMainScreen(state, "quobel-bench-render-skeleton");
  long parts = 0;
  for (engine::Graphic* graphic : engine::FindObjectsOfType<engine::Graphic>()) {
    if (auto* skeleton = dynamic_cast<engine::Skeleton*>(graphic); skeleton && skeleton->isActiveAndEnabled()) {
      std::vector<engine::SkeletonDrawItem> items;
      skeleton->CollectDrawItems(items);
      parts += static_cast<long>(items.size());
    } else {
      graphic->SetEnabled(false);
    }
  }
  auto renderer = engine::Renderer::CreateOffscreen();
  DrawSteppedFrames(state, *renderer, [&] { engine->Step(kFrame); });
  state.counters["parts"] = static_cast<double>(parts);
  engine->Quit();
}
BENCHMARK(BM_SkeletonAlone)->Arg(1080)->Arg(540)->Unit(benchmark::kMillisecond)->Iterations(600);

// The same frame drawn again and again.
void BM_RenderMainScreen(benchmark::State& state) {
  auto engine = BootMainScreen(state, "quobel-bench-render-still");
  auto renderer = engine::Renderer::CreateOffscreen();
  DrawFrames(state, *renderer);
  engine->Quit();
}
BENCHMARK(BM_RenderMainScreen)->Arg(1080)->Unit(benchmark::kMillisecond)->Iterations(300);

void BM_RenderUiTree2000(benchmark::State& state) {
  engine::Log::SetFilter(engine::LogLevel::Error);
  engine::EngineOptions options;
  options.dataDir = std::filesystem::temp_directory_path() / "quobel-bench-render-tree";
  std::filesystem::remove_all(options.dataDir);
  engine::Engine engine(options);
  engine::FontMetrics::SetCurrent(engine::FontMetrics::FromFontFiles(engine::FontMetrics::DefaultFontFiles()));
  std::vector<std::uint8_t> rgba(64 * 64 * 4, 200);
  engine::Texture2D texture("bench.png", 64, 64, rgba);
  engine::Sprite sprite("bench.png", &texture, {0, 0, 64, 64}, {0.5f, 0.5f}, 100, {16, 16, 16, 16});
  // 4 layers x 10 panels x 49 widgets + panels and layers = 2,000 objects.
  for (int layer = 0; layer < 4; ++layer) {
    auto* canvas = engine::GameObject::Create("Canvas" + std::to_string(layer), nullptr, true);
    canvas->AddComponent<engine::Canvas>()->sortingOrder = layer * 10;
    canvas->AddComponent<engine::CanvasScaler>();
    for (int p = 0; p < 10; ++p) {
      auto* panel = engine::GameObject::Create("panel" + std::to_string(p), canvas, true);
      panel->rectTransform()->SetSizeDelta({1080, 1920});
      panel->AddComponent<engine::CanvasGroup>()->alpha = 0.9f;
      if (p % 3 == 0) panel->AddComponent<engine::RectMask2D>();
      for (int w = 0; w < 49; ++w) {
        auto* widget = engine::GameObject::Create("w" + std::to_string(w), panel, true);
        auto* rt = widget->rectTransform();
        rt->SetSizeDelta({200, 120});
        rt->SetAnchoredPosition({static_cast<float>((w % 7) * 120 - 360), static_cast<float>((w / 7) * 200 - 600)});
        if (w % 7 == 3) {
          auto* text = widget->AddComponent<engine::Text>();
          text->text = "Label " + std::to_string(w);
          text->fontSize = 36;
        } else {
          auto* image = widget->AddComponent<engine::Image>();
          if (w % 3 == 0) {
            image->sprite = &sprite;
            image->type = engine::Image::Type::Sliced;
          }
        }
      }
    }
  }
  engine.Step(kFrame);
  auto renderer = engine::Renderer::CreateOffscreen();
  DrawFrames(state, *renderer);
}
BENCHMARK(BM_RenderUiTree2000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
