// The game started on data folders as an attacker, a broken disk or a second game leaves
// them: it starts, plays and saves, says what it set aside in one line, and never waits.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/stat.h>

#include <fstream>
#include <functional>
#include <memory>

#include "AppProcess.h"
#include "EngineTest.h"

using namespace std::chrono_literals;
using testing_support::AppExit;
using testing_support::AppProcess;
using testing_support::JoinLines;
using testing_support::ReadFileText;
using testing_support::RunApp;
using testing_support::TempDir;

namespace {

namespace fs = std::filesystem;

bool HasUnreadableCopy(const fs::path& folder, const std::string& name) {
  for (auto& e : fs::directory_iterator(folder))
    if (e.path().filename().string().starts_with(name + ".unreadable-")) return true;
  return false;
}

std::string Nested(std::size_t depth) { return std::string(depth, '[') + std::string(depth, ']'); }

struct Case {
  const char* what;
  const char* file;  // in the data folder
  std::function<void(const fs::path&)> make;
  const char* errorLine;  // the one error line it is worth, or none
};

TEST(HostileDataFolderTest, TheGameStartsPlaysAndSavesWhateverLiesInItsDataFolder) {
  const std::string deepSave =
      R"({"format":"quobel-save","version":1,"entries":{"SaveLiveLevel":{"type":"int","value":3},)"
      R"("deep":{"type":"List<int>","value":)" +
      Nested(60000) + "}}}";
  const Case cases[] = {
      // Once parsed, it overflowed the stack at every exit save: nothing was saved again.
      {"a save nested 60,000 deep", "GlobleData/GlobleData.sav",
       [&](const fs::path& p) { std::ofstream(p) << deepSave; }, "nested deeper than 256 levels"},
      {"a save that is a named pipe", "GlobleData/GlobleData.sav", [](const fs::path& p) { mkfifo(p.c_str(), 0644); },
       "is a named pipe, not a file"},
      // It read until memory ran out.
      {"a save pointed at an endless file", "GlobleData/GlobleData.sav",
       [](const fs::path& p) { fs::create_symlink("/dev/zero", p); }, "is a device, not a file"},
      {"a save larger than any save", "GlobleData/GlobleData.sav",
       [](const fs::path& p) {
         std::ofstream(p) << "{";
         fs::resize_file(p, (std::size_t{16} << 20) + 1);
       },
       "is larger than 16 MiB"},
      // The value was dumped recursively at start-up.
      {"online parameters nested 100,000 deep", "online_params.json",
       [](const fs::path& p) { std::ofstream(p) << R"({"Insert_time": )" << Nested(100000) << "}"; }, nullptr},
      // "fatal: ... Is a directory", exit 1.
      {"online parameters that are a folder", "online_params.json", [](const fs::path& p) { fs::create_directory(p); },
       nullptr},
      // Start-up waited for ever on each of these.
      {"online parameters that are a named pipe", "online_params.json",
       [](const fs::path& p) { mkfifo(p.c_str(), 0644); }, nullptr},
      {"device settings that are a named pipe", "device.json", [](const fs::path& p) { mkfifo(p.c_str(), 0644); },
       nullptr},
      {"device settings that are a folder", "device.json", [](const fs::path& p) { fs::create_directory(p); }, nullptr},
      {"an ad script that is a named pipe", "ad_script.json", [](const fs::path& p) { mkfifo(p.c_str(), 0644); },
       "is a named pipe, not a file"},
  };
  // Side by side: each is a whole start, play and quit.
  std::vector<std::unique_ptr<TempDir>> folders;
  std::vector<std::unique_ptr<AppProcess>> games;
  for (const Case& c : cases) {
    folders.push_back(std::make_unique<TempDir>());
    const fs::path file = folders.back()->path() / c.file;
    fs::create_directories(file.parent_path());
    c.make(file);
    games.push_back(std::make_unique<AppProcess>(std::vector<std::string>{
        "--headless", "--fast", "--seconds", "4", "--data-dir", folders.back()->path().string()}));
  }
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    const Case& c = cases[i];
    SCOPED_TRACE(c.what);
    AppExit run = games[i]->Wait(90s);
    const fs::path data = folders[i]->path();
    EXPECT_FALSE(run.timedOut) << "it waited";
    EXPECT_EQ(run.code, 0) << run.output.substr(0, 2000);
    auto errors = run.Lines("error");
    if (c.errorLine) {
      EXPECT_EQ(errors.size(), 1u) << JoinLines(errors).substr(0, 2000);
      for (const auto& line : errors) {
        EXPECT_NE(line.find(c.errorLine), std::string::npos) << line.substr(0, 600);
        EXPECT_LT(line.size(), 600u);
      }
    } else {
      EXPECT_TRUE(errors.empty()) << JoinLines(errors).substr(0, 2000);
    }
    const fs::path save = data / "GlobleData/GlobleData.sav";
    EXPECT_NE(ReadFileText(save).find("SaveDressList"), std::string::npos) << "saved on the way out";
    if (std::string(c.file) == "GlobleData/GlobleData.sav") {
      EXPECT_TRUE(HasUnreadableCopy(save.parent_path(), "GlobleData.sav"));
    }
  }
}

// Two games on one data folder: the last writer won, and half the launches were lost.
TEST(HostileDataFolderTest, OneGamePerDataFolderAndAKilledGameNeverBlocksTheNext) {
  TempDir data;
  const std::vector<std::string> run = {"--headless", "--fast", "--seconds", "2", "--data-dir", data.path().string()};
  AppProcess first({"--headless", "--seconds", "120", "--data-dir", data.path().string(), "--log-level", "info"});
  ASSERT_TRUE(first.WaitForOutput("eventId=[app_foreground]", 60s)) << first.Output();

  AppExit second = RunApp(run, 60s);
  EXPECT_EQ(second.code, 1) << second.output;
  auto errors = second.Lines("error");
  ASSERT_EQ(errors.size(), 1u) << JoinLines(errors);
  EXPECT_EQ(errors[0].rfind(
                "quobel: data folder " + data.path().string() + " is in use by another running game (process ", 0),
            0u)
      << errors[0];

  first.Signal(SIGKILL);
  EXPECT_EQ(first.Wait(20s).signal, SIGKILL);
  AppExit third = RunApp(run, 60s);
  EXPECT_EQ(third.code, 0) << third.output;
  EXPECT_TRUE(third.Lines("error").empty()) << JoinLines(third.Lines("error"));
  EXPECT_NE(ReadFileText(data.path() / "GlobleData/GlobleData.sav").find("SaveDressList"), std::string::npos);
}

}  // namespace
