// The crash agent in a child process: a fatal signal or an uncaught exception leaves one
// whole report with the signal, the extras and the last log lines, and the process still
// ends the way the failure meant.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <stdexcept>
#include <thread>

#include <nlohmann/json.hpp>

#include "EngineTest.h"
#include "engine/Log.h"
#include "services/platform/CrashAgent.h"

namespace {

namespace fs = std::filesystem;

class CrashAgentTest : public ::testing::Test {
 protected:
  ~CrashAgentTest() override { CrashAgent::ResetForTests(); }

  // Runs `crash` in a child with the agent on; answers how the child ended.
  int RunChild(void (*crash)()) {
    ::setenv("QUOBEL_CRASH_DIR", dir_.path().c_str(), 1);
    pid_t pid = ::fork();
    if (pid == 0) {
      engine::Log::SetConsole(false);
      CrashAgent::EnableExceptionHandler(dir_.path());
      CrashAgent::InitWithAppId("a0b1c2d3e4");
      CrashAgent::SetExtrasHandler([] {
        return CrashAgent::Extras{{"deviceModel", "Model \"X\""}, {"ScreenSolution", "1080x1920"}};
      });
      for (int i = 0; i < CrashAgent::kLogLines + 5; ++i) engine::Log::Info("line " + std::to_string(i));
      engine::Log::Warning("the last words \"quoted\" 中文");
      crash();
      ::_exit(0);
    }
    int status = 0;
    ::waitpid(pid, &status, 0);
    return status;
  }

  std::vector<fs::path> Reports() const {
    std::vector<fs::path> files;
    for (auto& entry : fs::directory_iterator(dir_.path() / CrashAgent::kCrashFolder)) files.push_back(entry.path());
    return files;
  }

  static nlohmann::json Read(const fs::path& file) {
    std::ifstream in(file);
    return nlohmann::json::parse(in);
  }

  testing_support::TempDir dir_;
};

TEST_F(CrashAgentTest, AFatalSignalLeavesOneWholeReport) {
  int status = RunChild([] { ::raise(SIGSEGV); });
  ASSERT_TRUE(WIFSIGNALED(status));  // by the signal, or by a sanitizer's abort after its report
  auto reports = Reports();
  ASSERT_EQ(reports.size(), 1u);
  EXPECT_EQ(reports[0].extension(), ".json");
  auto report = Read(reports[0]);
  EXPECT_EQ(report["signal"], SIGSEGV);
  EXPECT_EQ(report["name"], "SIGSEGV");
  EXPECT_EQ(report["extras"]["deviceModel"], "Model \"X\"");
  EXPECT_EQ(report["extras"]["ScreenSolution"], "1080x1920");
  ASSERT_EQ(report["log"].size(), static_cast<std::size_t>(CrashAgent::kLogLines));
  EXPECT_EQ(report["log"].back(), "[warning] the last words \"quoted\" 中文");
  EXPECT_EQ(report["log"].front(), "[info] line 6");
  EXPECT_EQ(report.dump().find("a0b1c2d3e4"), std::string::npos);  // the app id stays out
}

TEST_F(CrashAgentTest, AnUncaughtExceptionIsReportedOnceThoughItEndsInAbort) {
  // Thrown on a thread of its own: nothing (not the test runner) catches it there.
  int status = RunChild([] { std::thread([] { throw std::runtime_error("table \"7\" missing"); }).join(); });
  ASSERT_TRUE(WIFSIGNALED(status));
  EXPECT_EQ(WTERMSIG(status), SIGABRT);
  auto reports = Reports();
  ASSERT_EQ(reports.size(), 1u);
  auto report = Read(reports[0]);
  EXPECT_EQ(report["name"], "terminate");
  EXPECT_EQ(report["message"], "table \"7\" missing");
}

TEST_F(CrashAgentTest, AFaultIsReportedThenReachesTheHandlerThatWasThereBefore) {
  int status = RunChild([] {
    // A handler of the process from before the agent, as a sanitizer's would be.
    static auto previous = [](int) { ::_exit(42); };
    CrashAgent::ResetForTests();
    ::signal(SIGSEGV, +previous);
    CrashAgent::EnableExceptionHandler(std::filesystem::path(::getenv("QUOBEL_CRASH_DIR")));
    // A real fault, not a sent signal: a write to a page that may only be read.
    void* page = ::mmap(nullptr, 4096, PROT_READ, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    *static_cast<volatile int*>(page) = 1;
  });
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 42);
  ASSERT_EQ(Reports().size(), 1u);
  EXPECT_EQ(Read(Reports()[0])["name"], "SIGSEGV");
}

TEST_F(CrashAgentTest, StartedOnceInitialisedWithAnIdAndTheHandlerOn) {
  EXPECT_FALSE(CrashAgent::IsStarted());
  CrashAgent::EnableExceptionHandler(dir_.path());
  EXPECT_FALSE(CrashAgent::IsStarted());
  EXPECT_TRUE(fs::is_directory(dir_.path() / CrashAgent::kCrashFolder));
  CrashAgent::InitWithAppId("a0b1c2d3e4");
  EXPECT_TRUE(CrashAgent::IsStarted());
  EXPECT_TRUE(Reports().empty());
}

}  // namespace
