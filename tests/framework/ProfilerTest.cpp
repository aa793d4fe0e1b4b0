/*
 * Checks a tree of named timers: the layout of its text report, the error on a repeated stop, the
 * reset of a whole subtree and the effect of starting twice.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <regex>
#include <thread>

#include "framework/Profiler.h"

using ResourceFramework::Profiler;

TEST(ProfilerTest, ReportIsDepthFirstWithMarkersAndBracketsOnlyForMeasuredTimers) {
  Profiler root("root");
  auto& load = root.CreateChild("load");
  auto& parse = load.CreateChild("parse");
  root.CreateChild("draw");
  parse.Start();
  parse.Start();  // a second start replaces the first
  parse.Stop();
  EXPECT_EQ(parse.count(), 1);
  std::string report = root.ToString();
  // Times vary between runs, so only their format is fixed. regex_match must cover the whole
  // report, so brackets on an unmeasured timer would fail.
  std::regex shape(
      "\nroot"
      "\n\\|--load"
      "\n\\|  \\|--parse \\[Count: 1, Time: [0-9]+\\.[0-9]{2}毫秒    [0-9]+\\.[0-9]{2}秒    [0-9]+\\.[0-9]{4}分\\]"
      "\n\\|--draw");
  EXPECT_TRUE(std::regex_match(report, shape)) << report;
}

TEST(ProfilerTest, StoppingTwiceRaisesAndResetClearsTheSubtree) {
  Profiler p("x");
  auto& child = p.CreateChild("y");
  child.Start();
  child.Stop();
  try {
    child.Stop();
    FAIL();
  } catch (const std::logic_error& e) {
    EXPECT_STREQ(e.what(), "Profiler Stop error, repeat stop, name: y");
  }
  p.Reset();
  EXPECT_EQ(child.count(), 0);
  EXPECT_EQ(child.elapsedTicks(), 0);
  EXPECT_FALSE(child.running());
}

TEST(ProfilerTest, ASecondStartMeasuresFromItself) {
  Profiler p("x");
  p.Start();
  std::this_thread::sleep_for(std::chrono::milliseconds(80));
  p.Start();  // the first start is forgotten
  p.Stop();
  EXPECT_EQ(p.count(), 1);
  // 400,000 ticks are 40 ms, so one tick is 100 ns; counting from the first start would give at
  // least 800,000.
  EXPECT_LT(p.elapsedTicks(), 400'000) << "under 40 ms: not measured from the first start, 80 ms earlier";
}
