// The event system's raycast over a busy UI tree: 2,000 objects on four canvas layers, each
// with an image, under nested groups and a mask, the pointer over a crowded spot.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"

namespace {

engine::EngineOptions Options() {
  engine::EngineOptions o;
  o.dataDir = std::filesystem::temp_directory_path() / "quobel-bench";
  return o;
}

void BuildTree() {
  // 4 layers x 10 panels x 49 widgets + panels and layers = 2,000 objects.
  for (int layer = 0; layer < 4; ++layer) {
    auto* canvas = engine::GameObject::Create("Canvas" + std::to_string(layer), nullptr, true);
    canvas->AddComponent<engine::Canvas>()->sortingOrder = layer * 10;
    canvas->AddComponent<engine::CanvasScaler>();
    for (int p = 0; p < 10; ++p) {
      auto* panel = engine::GameObject::Create("panel" + std::to_string(p), canvas, true);
      panel->rectTransform()->SetSizeDelta({1080, 1920});
      panel->AddComponent<engine::CanvasGroup>();
      if (p % 3 == 0) panel->AddComponent<engine::RectMask2D>();
      for (int w = 0; w < 49; ++w) {
        auto* widget = engine::GameObject::Create("w" + std::to_string(w), panel, true);
        auto* rt = widget->rectTransform();
        rt->SetSizeDelta({200, 120});
        rt->SetAnchoredPosition({static_cast<float>((w % 7) * 120 - 360), static_cast<float>((w / 7) * 200 - 600)});
        widget->AddComponent<engine::Image>()->raycastTarget = w % 4 != 0;
        if (w % 5 == 0) widget->AddComponent<engine::Button>();
      }
    }
  }
}

void BM_EventSystemRaycast2000Objects(benchmark::State& state) {
  engine::Log::SetConsole(false);
  engine::Engine engine(Options());
  BuildTree();
  engine.Step(1.0 / 60.0);
  auto& events = engine::EventSystem::current();
  engine::Vector2 spot{540, 960};
  for (auto _ : state) {
    auto* hit = events.Raycast(spot);
    benchmark::DoNotOptimize(hit);
  }
}
BENCHMARK(BM_EventSystemRaycast2000Objects);

// A whole tap (press frame and release frame) through the event system.
void BM_TapFrame2000Objects(benchmark::State& state) {
  engine::Log::SetConsole(false);
  engine::Engine engine(Options());
  BuildTree();
  engine.Step(1.0 / 60.0);
  for (auto _ : state) {
    engine.input().InjectPointerDown(0, {540, 960});
    engine.Step(1.0 / 60.0);
    engine.input().InjectPointerUp(0, {540, 960});
    engine.Step(1.0 / 60.0);
  }
}
BENCHMARK(BM_TapFrame2000Objects);

}  // namespace

BENCHMARK_MAIN();
