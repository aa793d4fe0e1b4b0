// A child process syncs a save file over and over and is killed with SIGKILL at random
// moments. Every time, the file that survives must read back whole, as the generation the
// child last finished or the one it was writing, never older than what survived before.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <random>
#include <thread>

#include "EngineTest.h"
#include "engine/AtomicFile.h"
#include "engine/OutsideFile.h"
#include "engine/SaveFile.h"

namespace {

constexpr int kPayload = 3000;  // large enough that a write takes a while

void Fill(engine::SaveFile& file, std::int64_t generation) {
  file.Save("generation", generation);
  file.Save("payload", std::vector<std::int64_t>(kPayload, generation));
  file.Save("tail", generation);
}

// Tells the parent through `ready` once it has read the file, then syncs until killed.
[[noreturn]] void SyncForever(const std::filesystem::path& path, int ready) {
  engine::SaveFile file = engine::SaveFile::Open(path);
  std::int64_t generation = file.Load<std::int64_t>("generation", 0);
  char byte = 1;
  if (write(ready, &byte, 1) != 1) _exit(3);
  for (;;) {
    Fill(file, ++generation);
    if (!file.Sync()) _exit(2);
  }
}

// How long one sync takes here (sanitizer builds are several times slower).
std::chrono::microseconds SyncDuration(const std::filesystem::path& folder) {
  engine::SaveFile file;
  Fill(file, 1);
  auto start = std::chrono::steady_clock::now();
  for (int i = 0; i < 5; ++i) file.Sync(folder / "timing.sav");
  return std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - start) / 5;
}

TEST(SaveCrash, SurvivingFileIsAlwaysWholeAfterSigkill) {
  testing_support::TempDir dir;
  testing_support::LogCapture quiet;
  const auto path = dir.path() / "GlobleData" / "GlobleData.sav";
  std::mt19937 random(12345);
  // Kill anywhere within about three syncs: before, inside and between writes.
  const auto sync = SyncDuration(dir.path());
  std::uniform_int_distribution<long> delayUs(0, std::max<long>(1000, 3 * sync.count()));
  std::int64_t last = 0;
  // A fixed number of rounds, not a time budget: a loaded machine or a sanitizer build only
  // makes the test slower, never weaker.
  constexpr int kRounds = 100;
  int advanced = 0;
  for (int round = 0; round < kRounds; ++round) {
    int pipeFds[2];
    ASSERT_EQ(pipe(pipeFds), 0);
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      close(pipeFds[0]);
      SyncForever(path, pipeFds[1]);
    }
    close(pipeFds[1]);
    char byte = 0;
    ASSERT_EQ(read(pipeFds[0], &byte, 1), 1) << "the child did not start";
    close(pipeFds[0]);
    std::this_thread::sleep_for(std::chrono::microseconds(delayUs(random)));
    kill(child, SIGKILL);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the child stopped by itself: " << status;

    if (!std::filesystem::exists(path)) {
      ASSERT_EQ(last, 0) << "the file vanished after round " << round;
      continue;
    }
    engine::SaveFile survived;
    ASSERT_NO_THROW(survived = engine::SaveFile::Parse(engine::OutsideFile::Read(path, engine::kSaveFileMaxBytes).text))
        << "torn at round " << round;
    auto generation = survived.Load<std::int64_t>("generation", -1);
    ASSERT_GE(generation, last) << "went back at round " << round;
    ASSERT_EQ(survived.Load<std::int64_t>("tail", -1), generation);
    ASSERT_EQ(survived.Load("payload", std::vector<std::int64_t>{}), std::vector<std::int64_t>(kPayload, generation));
    advanced += generation > last;
    last = generation;
  }
  RecordProperty("advanced", advanced);
  EXPECT_GT(advanced, 0);
  // Nothing unreadable was found, so nothing was moved aside.
  for (auto& e : std::filesystem::directory_iterator(path.parent_path()))
    EXPECT_EQ(e.path().string().find("unreadable"), std::string::npos) << e.path();
  // What the killed writes left half-written goes when the folder is next opened.
  engine::SaveFile::Open(path);
  for (auto& e : std::filesystem::directory_iterator(path.parent_path()))
    EXPECT_EQ(e.path().filename().string().find(engine::AtomicFile::TempPrefix(path)), std::string::npos) << e.path();
}

}  // namespace
