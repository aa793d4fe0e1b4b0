// Feeds arbitrary text to the layout reader (an object template, as a bundle's layouts are
// read); what it accepts is built under a canvas, woken and run for a few frames, copied as
// a live object, and drawn off-screen. Any tree of objects, placements and engine
// components with any field values must build, run, copy and draw safely or be refused
// with a LayoutError.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "FuzzSupport.h"
#include "engine/GameObject.h"
#include "engine/Instantiate.h"
#include "engine/LayoutFields.h"
#include "engine/Transform.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Canvas.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  auto engine = fuzzing::NewEngine();
  std::unique_ptr<engine::ObjectTemplate> layout;
  try {
    layout = engine::ObjectTemplate::Parse("Assets/Fuzz/Layout.prefab", fuzzing::Text(data, size));
  } catch (const engine::LayoutError&) {
    return 0;
  }
  // A small screen keeps the drawing cheap; the canvas scales the reference size down.
  engine->SetScreenSize({108, 192});
  auto* canvas = engine::GameObject::Create("Canvas", nullptr, true);
  canvas->AddComponent<engine::Canvas>();
  canvas->AddComponent<engine::CanvasScaler>()->referenceResolution = {1080, 1920};
  engine::GameObject* built = nullptr;
  try {
    built = engine::Instantiate(*layout, canvas);
  } catch (const engine::LayoutError&) {
    return 0;
  }
  engine->RunFrames(3);
  if (built && !built->IsDestroyed()) {
    try {
      engine::Instantiate(*built, canvas);
    } catch (const engine::LayoutError&) {}
  }
  engine->RunFrames(2);
  auto renderer = engine::Renderer::CreateOffscreen();
  renderer->Render();
  return 0;
}
