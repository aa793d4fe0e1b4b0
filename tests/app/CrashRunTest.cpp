// The game binary killed with SIGSEGV while it runs: one crash report, and the save file
// of the earlier launch is still whole.
#include <gtest/gtest.h>

#include <signal.h>

#include <chrono>
#include <fstream>

#include <nlohmann/json.hpp>

#include "AppProcess.h"
#include "EngineTest.h"

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using testing_support::AppExit;
using testing_support::AppProcess;
using testing_support::RunApp;

std::vector<fs::path> Files(const fs::path& folder) {
  std::vector<fs::path> files;
  if (fs::is_directory(folder))
    for (auto& e : fs::directory_iterator(folder)) files.push_back(e.path());
  return files;
}

TEST(CrashRunTest, KillWithSegvLeavesOneReportAndAWholeSaveFile) {
  testing_support::TempDir dir;
  const std::string data = dir.path().string();
  AppExit first = RunApp({"--headless", "--fast", "--seconds", "2", "--data-dir", data, "--log-level", "error"});
  ASSERT_EQ(first.code, 0) << first.output;
  fs::path save = dir.path() / "GlobleData" / "GlobleData.sav";
  ASSERT_TRUE(fs::exists(save));
  EXPECT_TRUE(Files(dir.path() / "crash").empty());

  AppProcess app({"--headless", "--seconds", "120", "--data-dir", data, "--log-level", "info"});
  // Until the game is in its frames (the crash agent is in place by then); a fixed wait
  // ran out on a loaded machine.
  ASSERT_TRUE(app.WaitForOutput("eventId=[app_foreground]", 60s)) << app.Output();
  app.Signal(SIGSEGV);
  AppExit crashed = app.Wait(60s);
  ASSERT_FALSE(crashed.timedOut);
  ASSERT_NE(crashed.signal, 0) << crashed.output;  // by the signal, or by a sanitizer's abort after its report

  auto reports = Files(dir.path() / "crash");
  ASSERT_EQ(reports.size(), 1u);
  std::ifstream report(reports[0]);
  auto parsed = nlohmann::json::parse(report);
  EXPECT_EQ(parsed["name"], "SIGSEGV");
  EXPECT_TRUE(parsed["extras"].contains("ScreenSolution"));
  std::ifstream saved(save);
  auto savedJson = nlohmann::json::parse(saved, nullptr, false);
  EXPECT_FALSE(savedJson.is_discarded());
  EXPECT_TRUE(savedJson.is_object());
}

}  // namespace
