#pragma once
// Command-line options of the quobel executable.
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/Log.h"

struct AppOptions {
  bool headless = true;
  std::optional<double> seconds;
  std::optional<long long> frames;
  std::filesystem::path dataDir;  // empty: the default data folder
  engine::LogLevel logLevel = engine::LogLevel::Info;
  bool logLevelGiven = false;  // an explicit --log-level outranks the run configuration
  bool debugRun = false;       // --run-mode debug: the log console, the SDK panel, the test server
  bool dumpTree = false;
  bool fast = false;  // step the clock without waiting for real time
  bool help = false;
  std::filesystem::path screenshot;       // --screenshot FILE: the last frame, at exit
  std::optional<double> screenshotEvery;  // --screenshot-every S DIR: one every S s of game time
  std::filesystem::path screenshotDir;
};

// Parses argv; throws std::invalid_argument with a message for the user on bad input
// (a screenshot folder that is missing or cannot be written included).
AppOptions ParseAppOptions(const std::vector<std::string>& args);
std::string AppUsage();
