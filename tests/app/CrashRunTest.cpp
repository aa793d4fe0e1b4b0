// The game binary killed with SIGSEGV while it runs: one crash report, and the save file
// of the earlier launch is still whole.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <thread>

#include <nlohmann/json.hpp>

#include "EngineTest.h"

namespace {

namespace fs = std::filesystem;

// Starts the game from the test's folder (where the binaries are); answers its pid.
pid_t StartGame(const fs::path& dataDir, const char* seconds, bool fast) {
  pid_t pid = ::fork();
  if (pid == 0) {
    std::string data = dataDir.string();
    std::vector<const char*> args = {"./quobel", "--headless", "--seconds", seconds, "--data-dir", data.c_str(), "--log-level", "error"};
    if (fast) args.push_back("--fast");
    args.push_back(nullptr);
    int null = ::open("/dev/null", O_WRONLY);
    ::dup2(null, 2);
    ::execv("./quobel", const_cast<char* const*>(args.data()));
    ::_exit(127);
  }
  return pid;
}

int Wait(pid_t pid) {
  int status = 0;
  ::waitpid(pid, &status, 0);
  return status;
}

std::vector<fs::path> Files(const fs::path& folder) {
  std::vector<fs::path> files;
  if (fs::is_directory(folder))
    for (auto& e : fs::directory_iterator(folder)) files.push_back(e.path());
  return files;
}

TEST(CrashRunTest, KillWithSegvLeavesOneReportAndAWholeSaveFile) {
  testing_support::TempDir dir;
  int first = Wait(StartGame(dir.path(), "2", true));
  ASSERT_TRUE(WIFEXITED(first) && WEXITSTATUS(first) == 0);
  fs::path save = dir.path() / "GlobleData" / "GlobleData.sav";
  ASSERT_TRUE(fs::exists(save));
  EXPECT_TRUE(Files(dir.path() / "crash").empty());

  pid_t pid = StartGame(dir.path(), "30", false);
  // Until the game is in its frames: the start-up made the crash folder afresh.
  std::this_thread::sleep_for(std::chrono::milliseconds(1500));
  ASSERT_EQ(::kill(pid, SIGSEGV), 0);
  int status = Wait(pid);
  ASSERT_TRUE(WIFSIGNALED(status));  // by the signal, or by a sanitizer's abort after its report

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
