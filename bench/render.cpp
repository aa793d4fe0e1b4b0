// Software-rendered frames at the 1080 x 1920 reference: the real main screen as the game
// boots into it, and a busy 2,000-object UI tree (images, some pictures and labels, nested
// groups and masks). Each iteration draws one whole frame off-screen.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "engine/assets/Texture2D.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/FontMetrics.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/Text.h"
#include "game/GameComponents.h"

namespace {

engine::EngineOptions Options(const char* folder) {
  engine::EngineOptions o;
  o.dataDir = std::filesystem::temp_directory_path() / folder;
  std::filesystem::remove_all(o.dataDir);
  return o;
}

void DrawFrames(benchmark::State& state, engine::Renderer& renderer) {
  for (auto _ : state) renderer.Render();
  engine::Picture p = renderer.Capture();
  state.counters["pixels"] = static_cast<double>(p.width) * p.height;
}

void BM_RenderMainScreen(benchmark::State& state) {
  engine::Log::SetFilter(engine::LogLevel::Error);
  engine::Engine engine(Options("quobel-bench-render-main"));
  engine::FontMetrics::SetCurrent(engine::FontMetrics::FromFontFiles(engine::FontMetrics::DefaultFontFiles()));
  RegisterGameComponents();
  RegisterGameStartup(engine);
  engine.Boot("Launch");
  engine.RunFor(6);  // past the loading screen
  auto renderer = engine::Renderer::CreateOffscreen();
  DrawFrames(state, *renderer);
  engine.Quit();
}
BENCHMARK(BM_RenderMainScreen)->Unit(benchmark::kMillisecond);

void BM_RenderUiTree2000(benchmark::State& state) {
  engine::Log::SetFilter(engine::LogLevel::Error);
  engine::Engine engine(Options("quobel-bench-render-tree"));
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
  engine.Step(1.0 / 60);
  auto renderer = engine::Renderer::CreateOffscreen();
  DrawFrames(state, *renderer);
}
BENCHMARK(BM_RenderUiTree2000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
