/*
 * Gives each test its own surroundings: a temporary folder, a capture of the log, and an engine
 * that keeps its data in that folder. The fixture declares the folder and the capture ahead of the
 * engine, so both exist before the engine starts and are still there while it shuts down.
 */
#include "EngineTest.h"

#include <unistd.h>
#include <atomic>
#include <random>

#include "engine/PublisherSdk.h"

namespace testing_support {

TempDir::TempDir() {
  static std::atomic<int> counter{0};
  std::random_device rd;
  // The counter separates folders within one process; the random number covers a process id that
  // is used again while an old folder remains.
  path_ = std::filesystem::temp_directory_path() /
          ("quobel-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter++) + "-" + std::to_string(rd()));
  std::filesystem::create_directories(path_);
}

TempDir::~TempDir() {
  std::error_code ec;
  // The error_code form reports failure without throwing, which a destructor must not do.
  std::filesystem::remove_all(path_, ec);
}

LogCapture::LogCapture() {
  engine::Log::SetConsole(false);
  id_ = engine::Log::AddCapture([this](const engine::LogRecord& r) {
    std::lock_guard<std::mutex> lock(mutex_);
    records_.push_back(r);
  });
}

LogCapture::~LogCapture() {
  // The callback holds `this`, so it has to go before the records and mutex do.
  engine::Log::RemoveCapture(id_);
  engine::Log::SetConsole(true);
}

bool LogCapture::Contains(engine::LogLevel level, const std::string& text) const {
  std::lock_guard<std::mutex> lock(mutex_);
  for (auto& r : records_)
    if (r.level == level && r.text.find(text) != std::string::npos) return true;
  return false;
}

int LogCapture::Count(engine::LogLevel level) const {
  std::lock_guard<std::mutex> lock(mutex_);
  int n = 0;
  for (auto& r : records_)
    if (r.level == level) ++n;
  return n;
}

EngineTest::EngineTest() {
  // Every record, whatever a run configuration of an earlier test let through.
  engine::Log::SetFilter(engine::LogLevel::Info);
  engine::EngineOptions options;
  options.dataDir = dataDir_.path();
  engine_ = std::make_unique<engine::Engine>(options);
}

EngineTest::~EngineTest() { engine_.reset(); }

std::vector<nlohmann::ordered_json> EngineTest::Events(const std::string& name) {
  std::vector<nlohmann::ordered_json> out;
  // Matches come out in the order the SDK recorded them; no match gives an empty list.
  for (auto& r : engine::PublisherSdk::Records())
    if (r["type"] == "event" && r["event"] == name) out.push_back(r["params"]);
  return out;
}

}  // namespace testing_support
