// Feeds arbitrary text to the scene loader as a built-in scene: its roots are built with
// the engine's components and the run configuration, woken and run for a few frames, and
// a second load replaces them. Any scene must load, run and be replaced safely, or be
// refused with a LayoutError.
#include <cstddef>
#include <cstdint>

#include "FuzzSupport.h"
#include "engine/LayoutFields.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "services/config/GameConfig.h"

namespace {
constexpr const char* kEmptyScene = R"({"roots": [{"name": "after"}]})";
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzzing::Once<&GameConfig::RegisterComponent>();
  auto engine = fuzzing::NewEngine();
  try {
    engine->scene().LoadFromText("Fuzz", fuzzing::Text(data, size));
  } catch (const engine::LayoutError&) {}
  engine->RunFrames(3);
  engine->scene().LoadFromText("After", kEmptyScene);
  engine->RunFrames(1);
  // A release run configuration leaves only errors through; the next input starts afresh.
  engine::Log::SetFilter(engine::LogLevel::Info);
  return 0;
}
