#pragma once
// A fresh engine per test with a private data folder, the console quiet and every log
// record captured, so tests can assert on what was logged.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/Engine.h"
#include "engine/Log.h"

namespace testing_support {

class TempDir {
 public:
  TempDir();
  ~TempDir();
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

// Records may arrive from any thread (code under test may log off the main thread).
class LogCapture {
 public:
  LogCapture();
  ~LogCapture();
  const std::vector<engine::LogRecord>& records() const { return records_; }
  bool Contains(engine::LogLevel level, const std::string& text) const;
  int Count(engine::LogLevel level) const;
  void Clear() {
    std::lock_guard<std::mutex> lock(mutex_);
    records_.clear();
  }

 private:
  mutable std::mutex mutex_;
  engine::Log::CaptureId id_;
  std::vector<engine::LogRecord> records_;
};

class EngineTest : public ::testing::Test {
 protected:
  EngineTest();
  ~EngineTest() override;

  engine::Engine& engine() { return *engine_; }
  // One 60 fps frame / several frames / `seconds` of frames.
  void Frame() { engine_->Step(1.0 / 60.0); }
  void Frames(int n) { engine_->RunFrames(n); }
  void RunFor(double seconds) { engine_->RunFor(seconds); }
  // The events of that name the publisher SDK received, their parameters as sent.
  static std::vector<nlohmann::ordered_json> Events(const std::string& name);

  TempDir dataDir_;
  LogCapture log_;
  std::unique_ptr<engine::Engine> engine_;
};

}  // namespace testing_support
