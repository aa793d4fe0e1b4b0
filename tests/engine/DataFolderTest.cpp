// The data folder at start: a folder that cannot be written is reported once, by name, and
// the session's save files that then fail are listed for the app's exit; what a killed
// save left behind is cleared when the folder is next opened.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>

#include "EngineTest.h"
#include "engine/AtomicFile.h"
#include "engine/PlayerPrefs.h"
#include "engine/SaveFile.h"

namespace {

using testing_support::LogCapture;
using testing_support::TempDir;

// A process id that is certainly not running: a child that has exited and been reaped.
int DeadPid() {
  // The child leaves with _exit, so it neither runs the test program's exit handlers nor flushes
  // buffers copied by fork. waitpid then reaps it; without that the id would still belong to a
  // zombie and could look alive.
  pid_t child = fork();
  if (child == 0) _exit(0);
  int status = 0;
  waitpid(child, &status, 0);
  return child;
}

// Lists one level only, by bare name and including dot files. Directory iteration has no fixed
// order, so the names are sorted before they are compared.
std::vector<std::string> Names(const std::filesystem::path& folder) {
  std::vector<std::string> out;
  for (auto& e : std::filesystem::directory_iterator(folder)) out.push_back(e.path().filename().string());
  std::sort(out.begin(), out.end());
  return out;
}

TEST(DataFolderTest, AFolderThatCannotBeWrittenIsReportedOnceByName) {
  TempDir dir;
  LogCapture log;
  // A regular file stands where a parent folder is needed, so creating the data folder fails even
  // for a user whom permission bits would not stop.
  std::ofstream(dir.path() / "blocked") << "a file where the folder should be";
  engine::EngineOptions options;
  options.dataDir = dir.path() / "blocked" / "quobel";
  {
    engine::Engine engine(options);
    EXPECT_FALSE(engine.dataFolderWritable());
    engine::SaveFile save = engine::SaveFile::Open(options.dataDir / "GlobleData" / "GlobleData.sav");
    save.Save("SavePlayerMoney", 30);
    EXPECT_FALSE(save.Sync());
    engine::PlayerPrefs::SetInt("k", 1);
    engine::PlayerPrefs::Save();
    engine.Quit();
    // By now the folder check, the Sync and the PlayerPrefs save have all met the same obstacle,
    // yet the log may hold a single error. The two files are told through unsavedFiles instead.
    ASSERT_EQ(log.Count(engine::LogLevel::Error), 1) << "one report, not one per file";
    EXPECT_TRUE(
        log.Contains(engine::LogLevel::Error, "data folder " + options.dataDir.string() + " cannot be written"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "nothing will be saved this session"));
    // Copied into a set so that the checks do not depend on the order in which the failures were
    // noted.
    std::set<std::filesystem::path> unsaved(engine.unsavedFiles().begin(), engine.unsavedFiles().end());
    EXPECT_TRUE(unsaved.count(options.dataDir / "GlobleData" / "GlobleData.sav"));
    EXPECT_TRUE(unsaved.count(options.dataDir / "PlayerPrefs.sav"));
  }
}

TEST(DataFolderTest, AWriteThatFailsAndLaterSucceedsIsNotLost) {
  TempDir dir;
  LogCapture log;
  engine::EngineOptions options;
  options.dataDir = dir.path();
  engine::Engine engine(options);
  EXPECT_TRUE(engine.dataFolderWritable());
  const auto path = dir.path() / "Slot" / "slot.sav";
  std::filesystem::create_directories(path);  // a folder in the way of the file
  engine::SaveFile save;
  save.Save("a", 1);
  EXPECT_FALSE(save.Sync(path));
  EXPECT_EQ(engine.unsavedFiles().count(path), 1u);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "save file not written"))
      << "in a writable folder each failure is told";
  // The obstacle is an empty folder, which std::filesystem::remove can delete; it would throw if
  // anything had been left inside.
  std::filesystem::remove(path);
  // No path is given here: the save keeps the one from the failed Sync and still has its value to
  // write. Success also takes the path off the unsaved list, which the next check relies on.
  EXPECT_TRUE(save.Sync());
  EXPECT_TRUE(engine.unsavedFiles().empty());
}

TEST(DataFolderTest, TempFilesOfAKilledSaveAreRemovedWhenTheFolderIsNextOpened) {
  TempDir dir;
  LogCapture log;
  const int dead = DeadPid();
  const auto saves = dir.path() / "GlobleData";
  std::filesystem::create_directories(saves);
  // A temp name is a dot, the target's file name, ".tmp-", the writer's process id and a number.
  // The process id decides whether the file is stale; the endings 0 and 17 show that the last
  // number does not.
  const std::string stale[] = {".GlobleData.sav.tmp-" + std::to_string(dead) + "-0",
                               ".GlobleData.sav.tmp-" + std::to_string(dead) + "-17"};
  const std::string kept[] = {
      ".GlobleData.sav.tmp-" + std::to_string(getpid()) + "-3",  // this process may be writing it
      ".GlobleData.sav.tmp-1-0",                                 // a process that runs (init)
      ".notes.tmp-x-1",                                          // not ours
      "notes.txt",
  };
  for (auto& name : stale) std::ofstream(saves / name) << "half a save";
  for (auto& name : kept) std::ofstream(saves / name) << "x";
  // This one lies in the data folder itself, so the engine's start has to clear it, while those in
  // the subfolder are checked after a save there is opened.
  std::ofstream(dir.path() / (".PlayerPrefs.sav.tmp-" + std::to_string(dead) + "-2")) << "half";

  engine::EngineOptions options;
  options.dataDir = dir.path();
  engine::Engine engine(options);
  EXPECT_EQ(Names(dir.path()), (std::vector<std::string>{"GlobleData"})) << "the data folder is cleared at start";
  // The returned save is not needed; opening it is what clears the folder. GlobleData.sav does not
  // exist and is absent from the expected names, so opening must not create it either.
  engine::SaveFile::Open(saves / "GlobleData.sav");
  std::vector<std::string> expected(std::begin(kept), std::end(kept));
  // Names returns sorted names and the kept array is not in that order, so both sides need the
  // same sorting.
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(Names(saves), expected) << "a save folder when a file in it is first opened";
}

TEST(DataFolderTest, CheckWritableCreatesTheFolderAndLeavesNothingBehind) {
  TempDir dir;
  const auto folder = dir.path() / "a" / "b";
  // Neither "a" nor "b" exists yet, so both levels have to be created. The folder must then be
  // empty, with no trace of how writing was tried.
  engine::AtomicFile::CheckWritable(folder);
  EXPECT_TRUE(std::filesystem::is_directory(folder));
  EXPECT_TRUE(Names(folder).empty());
  std::ofstream(dir.path() / "file") << "x";
  try {
    engine::AtomicFile::CheckWritable(dir.path() / "file" / "c");
    // FAIL returns from the test and throws nothing, so the handler below cannot swallow it.
    FAIL();
  } catch (const std::system_error& e) {
    // Looks for the path of the blocking file. As that is also the start of the full folder path,
    // a message that names either one passes.
    EXPECT_NE(std::string(e.what()).find((dir.path() / "file").string()), std::string::npos) << e.what();
  }
}

}  // namespace
