#pragma once
// What the fuzz targets share: the input as text, a silent log, and a fresh engine for each
// input (so that a crash replays from its input alone) over a data folder of the process.
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include <stdlib.h>

#include "engine/Engine.h"
#include "engine/Log.h"

namespace fuzzing {

inline std::string_view Text(const std::uint8_t* data, std::size_t size) {
  return {reinterpret_cast<const char*>(data), size};
}

// Runs `SetUp` once a process, at the first call (a registration, a setting).
template <auto SetUp>
void Once() {
  static const bool done = (SetUp(), true);
  (void)done;
}

// Readers log what they refuse, at every input: nothing reaches the console.
inline void SilenceConsole() { engine::Log::SetConsole(false); }
inline void QuietLog() { Once<&SilenceConsole>(); }

// Made on first use, removed when the process exits. Leaked on purpose: the exit handler
// runs after the statics are gone.
inline const std::filesystem::path& DataFolder() {
  static const auto* folder = [] {
    std::string pattern = (std::filesystem::temp_directory_path() / "quobel-fuzz-XXXXXX").string();
    if (!mkdtemp(pattern.data())) std::abort();
    auto* path = new std::filesystem::path(pattern);
    static const std::filesystem::path* removed = path;
    std::atexit([] {
      std::error_code ec;
      std::filesystem::remove_all(*removed, ec);
    });
    return path;
  }();
  return *folder;
}

// An engine with an empty data folder; what an earlier input left there is gone.
inline std::unique_ptr<engine::Engine> NewEngine() {
  QuietLog();
  std::error_code ec;
  for (const auto& entry : std::filesystem::directory_iterator(DataFolder(), ec))
    std::filesystem::remove_all(entry.path(), ec);
  engine::EngineOptions options;
  options.dataDir = DataFolder();
  return std::make_unique<engine::Engine>(options);
}

}  // namespace fuzzing
