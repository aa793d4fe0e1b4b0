// Real runs of the game binary, as a player or a script starts it.
#include <gtest/gtest.h>

#include <signal.h>

#include <fstream>

#include <nlohmann/json.hpp>

#include "AppProcess.h"
#include "EngineTest.h"
#include "engine/assets/BundleFormat.h"
#include "engine/assets/Texture2D.h"

using namespace std::chrono_literals;
using testing_support::AppExit;
using testing_support::AppProcess;
using testing_support::JoinLines;
using testing_support::ReadFileText;
using testing_support::RunApp;
using testing_support::TempDir;

namespace {

// Collects the parameters of each event with that name, in file order. A missing file gives an
// empty list, and a line that is not JSON throws and fails the test.
std::vector<nlohmann::json> Events(const std::filesystem::path& dataDir, const std::string& name) {
  std::vector<nlohmann::json> out;
  std::ifstream in(dataDir / "analytics.jsonl");
  for (std::string line; std::getline(in, line);) {
    auto j = nlohmann::json::parse(line);
    if (j["type"] == "event" && j["event"] == name) out.push_back(j["params"]);
  }
  return out;
}

TEST(AppRunTest, AHeadlessRunReportsTheStartUpFocusAndQuitsThroughFocusLoss) {
  TempDir data;
  AppExit run = RunApp({"--headless", "--fast", "--seconds", "6", "--data-dir", data.path().string()});
  ASSERT_EQ(run.code, 0) << run.output;
  EXPECT_TRUE(run.Lines("error").empty()) << JoinLines(run.Lines("error"));
  auto foreground = Events(data.path(), "app_foreground");
  ASSERT_EQ(foreground.size(), 1u) << "the first focus report, right after start";
  EXPECT_LT(foreground[0]["background_duration"].get<int>(), 1000);
  EXPECT_EQ(Events(data.path(), "app_background").size(), 1u);
  // Finding this key in the save file shows that real game data was written, not just that a file
  // was created.
  EXPECT_NE(ReadFileText(data.path() / "GlobleData/GlobleData.sav").find("SaveDressList"), std::string::npos)
      << "saved on the way out";
}

TEST(AppRunTest, APlayersRunIsAReleaseRunAndDebugIsAsked) {
  struct Case {
    std::vector<std::string> extra;
    bool debug;
    bool info;
  } cases[] = {
      {{}, false, false},
      {{"--run-mode", "release", "--log-level", "info"}, false, true},  // the level asked for holds
      {{"--run-mode", "debug"}, true, true},
  };
  for (const auto& c : cases) {
    TempDir data;
    std::vector<std::string> args = {"--headless",  "--fast",     "--seconds",         "2",
                                     "--dump-tree", "--data-dir", data.path().string()};
    // The extra arguments go last, so the trace below shows the last of them, or the data folder's
    // path when there are none.
    args.insert(args.end(), c.extra.begin(), c.extra.end());
    SCOPED_TRACE(args.back());
    AppExit run = RunApp(args);
    ASSERT_EQ(run.code, 0) << run.output;
    // The newline in front makes the name match at the start of a line of the tree dump, not in
    // the middle of some other text.
    EXPECT_EQ(run.output.find("\nDebugLogConsole [") != std::string::npos, c.debug) << "the log console";
    EXPECT_EQ(run.output.find("\nSDKDebugManager [") != std::string::npos, c.debug) << "the SDK test panel";
    // Before the first scene (the start-up's steps) and after it (the first focus report).
    EXPECT_EQ(run.output.find("初始化SDKID") != std::string::npos, c.info);
    EXPECT_EQ(run.output.find("eventId=[app_foreground]") != std::string::npos, c.info);
  }
}

TEST(AppRunTest, BadFrameAndSecondCountsAreUsageErrors) {
  const std::pair<const char*, const char*> cases[] = {
      {"--frames", "1e20"}, {"--seconds", "inf"}, {"--seconds", "nan"}, {"--frames", "-3"}};
  for (auto [flag, value] : cases) {
    AppExit run = RunApp({"--headless", flag, value}, 10s);
    EXPECT_EQ(run.code, 2) << flag << " " << value << "\n" << run.output;
    EXPECT_NE(run.output.find("usage: quobel"), std::string::npos) << run.output;
    // The run has to stop at its arguments, so output that mentions the save store means start-up
    // had already begun.
    EXPECT_EQ(run.output.find("save store"), std::string::npos) << "nothing started";
  }
}

TEST(AppRunTest, AScreenshotIntervalShorterThanAFrameIsAUsageError) {
  TempDir shots;
  // The time limit turns an endless loop into a failed check instead of a test that hangs.
  AppExit run =
      RunApp({"--headless", "--fast", "--seconds", "2", "--screenshot-every", "1e-20", shots.path().string()}, 20s);
  EXPECT_FALSE(run.timedOut) << "it looped for ever";
  EXPECT_EQ(run.code, 2) << run.output;
  EXPECT_NE(run.output.find("usage: quobel"), std::string::npos) << run.output;
}

TEST(AppRunTest, StopSignalsQuitThroughFocusLossAndSave) {
  for (int stop : {SIGTERM, SIGINT, SIGHUP, SIGQUIT}) {
    SCOPED_TRACE(strsignal(stop));
    TempDir data;
    // The run is given 120 seconds, far more than the test needs, so that it is the signal that
    // ends it and not its own clock.
    AppProcess app({"--headless", "--seconds", "120", "--data-dir", data.path().string(), "--log-level", "info"});
    // Waits for the first focus report, because a signal sent earlier could arrive before the game
    // is ready to handle it.
    ASSERT_TRUE(app.WaitForOutput("eventId=[app_foreground]", 30s)) << app.Output();
    app.Signal(stop);
    AppExit run = app.Wait(20s);
    ASSERT_FALSE(run.timedOut);
    // A signal left to its default action would show up here as the cause of the exit. Zero, with
    // exit code 0 below, means the game caught it and left in the normal way.
    EXPECT_EQ(run.signal, 0) << "the signal did not end it unsaved";
    EXPECT_EQ(run.code, 0) << run.output;
    EXPECT_EQ(Events(data.path(), "app_background").size(), 1u);
    EXPECT_NE(ReadFileText(data.path() / "GlobleData/GlobleData.sav").find("SaveDressList"), std::string::npos);
  }
}

// Damages one bundle of an installed copy the way a bad download or disk would.
struct Damage {
  const char* what;
  std::function<void(const std::filesystem::path& bundle)> apply;
  // Text that the run's error lines must contain for this damage.
  const char* says;
};

// Flips one bit in the middle of the named entry. The file's length and directory stay as they
// were, so the damage can be noticed by the entry's checksum. Entry offsets count from the end of
// the file's first 8 bytes: an entry at offset 100 with size 40 is changed at byte 8 + 100 + 20 =
// 128. If no entry has that name, the file is written back unchanged.
void FlipInEntry(const std::filesystem::path& bundle, const std::string& entry) {
  std::vector<std::uint8_t> bytes;
  {
    std::ifstream in(bundle, std::ios::binary);
    bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  auto dir = engine::bundle_format::ReadDirectory({bytes.data() + 8, bytes.size() - 8}, bundle.string());
  for (auto& e : dir.entries)
    if (e.name == entry) bytes[8 + e.offset + e.size / 2] ^= 0x01;
  std::ofstream(bundle, std::ios::binary | std::ios::trunc)
      .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

TEST(AppRunTest, ADamagedRequiredBundleIsAClearErrorAndANonZeroExit) {
  const Damage cases[] = {
      {"missing", [](const auto& b) { std::filesystem::remove(b); }, "bundle file not found"},
      {"truncated", [](const auto& b) { std::filesystem::resize_file(b, std::filesystem::file_size(b) / 2); },
       "corrupt bundle"},
      {"a bit flipped", [](const auto& b) { FlipInEntry(b, "Assets/Quobel/Prefabs/Main/LoadingPanel.prefab"); },
       "entry \"Assets/Quobel/Prefabs/Main/LoadingPanel.prefab\" fails its checksum"},
      {"the old format",
       [](const auto& b) {
         // Opened for both reading and writing, since opening for output alone would empty the
         // file. One byte is then replaced in place, at offset 12.
         std::fstream io(b, std::ios::binary | std::ios::in | std::ios::out);
         io.seekp(8 + 4);
         io.put('\x01');
       },
       "format version 1 has no checksums"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    TempDir install, data;
    // Each case gets a fresh install, so one kind of damage does not carry over into the next.
    auto exe = testing_support::InstallCopy(install.path());
    const auto bundle = install.path() / "StreamingAssets/AssetBundle/Android/quobel_prefabs_main.ab";
    c.apply(bundle);
    AppExit run = RunApp({"--headless", "--fast", "--seconds", "8", "--data-dir", data.path().string()}, 60s, exe);
    // Exit code 1 is a failure of the run itself, unlike the 2 that the usage errors above give.
    EXPECT_EQ(run.code, 1) << run.output;
    std::string errors = JoinLines(run.Lines("error"));
    EXPECT_NE(errors.find("fatal: required game data cannot be loaded"), std::string::npos) << errors;
    EXPECT_NE(errors.find(bundle.string()), std::string::npos) << "names the file\n" << errors;
    EXPECT_NE(errors.find(c.says), std::string::npos) << errors;
    // Even a fatal error has to leave by the usual way out, with its single app_background event.
    EXPECT_EQ(Events(data.path(), "app_background").size(), 1u) << "still quits through focus loss";
  }
}

TEST(AppRunTest, TheScreenShowsTheFatalError) {
  TempDir install, data;
  auto exe = testing_support::InstallCopy(install.path());
  std::filesystem::remove(install.path() / "StreamingAssets/AssetBundle/Android/quobel_ui_main.ab");
  const auto shot = data.path() / "shot.png";
  AppExit run = RunApp(
      {"--headless", "--fast", "--seconds", "5", "--data-dir", data.path().string(), "--screenshot", shot.string()},
      60s, exe);
  EXPECT_EQ(run.code, 1) << run.output;
  std::string bytes = ReadFileText(shot);
  // Stops here when no picture was written, since decoding empty bytes would hide the real cause.
  ASSERT_FALSE(bytes.empty()) << run.output;
  auto picture =
      engine::Texture2D::Decode("shot.png", reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
  const auto& rgba = picture->pixels();
  std::size_t backdrop = 0, pixels = rgba.size() / 4;
  // Steps through the pixels four bytes at a time, red, green, blue and alpha, and counts those
  // dark in all three colours. A pixel of 40, 30, 20 counts, while 40, 40, 20 does not because its
  // green is not below 35.
  for (std::size_t i = 0; i + 3 < rgba.size(); i += 4) backdrop += rgba[i] < 50 && rgba[i + 1] < 35 && rgba[i + 2] < 30;
  // More than three quarters must be dark, which leaves room for the message: of 1000 pixels at
  // least 751.
  EXPECT_GT(backdrop, pixels * 3 / 4) << "the error screen covers the game";
}

TEST(AppRunTest, ADataFolderThatCannotBeWrittenIsOneClearErrorAndANonZeroExit) {
  TempDir parent;
  // The data folder's parent is a plain file, so the folder cannot be created whoever runs the
  // test. Removing write permission would not stop a test run as root.
  std::ofstream(parent.path() / "file") << "not a folder";
  const auto data = parent.path() / "file" / "quobel";
  AppExit run = RunApp({"--headless", "--fast", "--seconds", "4", "--data-dir", data.string()});
  EXPECT_EQ(run.code, 1) << run.output;
  auto errors = run.Lines("error");
  // Exactly two lines are expected, one about the folder and one about the save that was lost, so
  // an error repeated at each write would fail here.
  ASSERT_EQ(errors.size(), 2u) << JoinLines(errors);
  // Comparing the result with 0 checks that the line begins with this text, not merely that it
  // contains it.
  EXPECT_EQ(errors[0].rfind("data folder " + data.string() + " cannot be written", 0), 0u) << errors[0];
  EXPECT_NE(errors[1].find("the session's save could not be written"), std::string::npos) << errors[1];
}

}  // namespace
