// The command line: what runs, and what is refused with a message before anything starts.
#include <gtest/gtest.h>

#include <limits>

#include "AppOptions.h"
#include "EngineTest.h"

namespace {

using testing_support::TempDir;

TEST(AppOptionsTest, FramesAreWholeNumbersAndSecondsFiniteNumbersOfZeroOrMore) {
  auto frames = [](const std::string& text) { return ParseAppOptions({"--frames", text}).frames; };
  auto seconds = [](const std::string& text) { return ParseAppOptions({"--seconds", text}).seconds; };
  EXPECT_EQ(frames("0"), 0);
  EXPECT_EQ(frames("120"), 120);
  // The largest long long has to come back exact. A parse that went through a double would round
  // 9223372036854775807 up to 2^63 and fail here.
  EXPECT_EQ(frames(std::to_string(std::numeric_limits<long long>::max())), std::numeric_limits<long long>::max());
  EXPECT_EQ(seconds("0"), 0.0);
  EXPECT_EQ(seconds("2.5"), 2.5);
  EXPECT_EQ(seconds("1e3"), 1000.0);

  // Each text breaks a different edge of the rule: "1e20" and "2.5" are numbers but not
  // whole-number text, the row of nines is past long long, "12 " and "3x" leave characters after
  // the number, and 1e400 overflows a double. NaN needs its own row because it compares false with
  // everything, so a plain check for less than zero lets it through.
  const std::pair<const char*, const char*> refused[] = {
      {"--frames", "1e20"},   {"--frames", "99999999999999999999"},
      {"--frames", "-1"},     {"--frames", "2.5"},
      {"--frames", ""},       {"--frames", "12 "},
      {"--frames", "+3"},     {"--seconds", "inf"},
      {"--seconds", "-inf"},  {"--seconds", "nan"},
      {"--seconds", "1e400"}, {"--seconds", "-1"},
      {"--seconds", "3x"},    {"--seconds", ""},
  };
  for (auto [flag, text] : refused) {
    try {
      ParseAppOptions({flag, text});
      ADD_FAILURE() << flag << " " << text << " was taken";
    } catch (const std::invalid_argument& e) {
      // The message must name the flag and show the refused text in quotes, so that even an empty
      // value is visible, as "".
      EXPECT_NE(std::string(e.what()).find(flag), std::string::npos) << e.what();
      EXPECT_NE(std::string(e.what()).find("\"" + std::string(text) + "\""), std::string::npos) << e.what();
    }
  }
}

// An interval shorter than a frame made the screenshot loop spin for ever, deaf to SIGTERM.
TEST(AppOptionsTest, AScreenshotIntervalIsAtLeastOneFrame) {
  TempDir dir;
  const std::string folder = dir.path().string();
  // One frame is 1/60 s, or 0.016666..., so 0.0166 falls just short of it and the 0.0167 taken
  // below is just over. These two values pin the limit from both sides.
  for (const char* every : {"1e-20", "0.01", "0", "0.0166"}) {
    try {
      ParseAppOptions({"--screenshot-every", every, folder});
      ADD_FAILURE() << every << " was taken";
    } catch (const std::invalid_argument& e) {
      EXPECT_NE(std::string(e.what()).find("at least one frame (1/60 s)"), std::string::npos) << e.what();
      EXPECT_NE(std::string(e.what()).find(std::string("\"") + every + "\""), std::string::npos) << e.what();
    }
  }
  EXPECT_EQ(ParseAppOptions({"--screenshot-every", "0.0167", folder}).screenshotEvery, 0.0167);
  EXPECT_EQ(ParseAppOptions({"--screenshot-every", "0.5", folder}).screenshotEvery, 0.5);
}

TEST(AppOptionsTest, TheRunModeIsReleaseUnlessDebugIsAsked) {
  EXPECT_FALSE(ParseAppOptions({}).debugRun);
  EXPECT_FALSE(ParseAppOptions({"--run-mode", "release"}).debugRun);
  EXPECT_TRUE(ParseAppOptions({"--run-mode", "debug"}).debugRun);
  // The mode is matched exactly: a capital letter, an unknown word and an empty value are each
  // refused instead of falling back to release.
  for (const char* bad : {"Debug", "test", ""})
    EXPECT_THROW(ParseAppOptions({"--run-mode", bad}), std::invalid_argument) << bad;
  EXPECT_THROW(ParseAppOptions({"--run-mode"}), std::invalid_argument);
}

}  // namespace
