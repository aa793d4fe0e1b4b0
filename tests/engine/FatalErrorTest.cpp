// The one place that holds what keeps the game from going on: start-up steps and the
// first scene report there; the first report is kept for the screen, every one is logged.
#include <gtest/gtest.h>

#include <stdexcept>

#include "EngineTest.h"

namespace {

class FatalErrorTest : public testing_support::EngineTest {};

TEST_F(FatalErrorTest, AFailedStartUpStepIsFatalAndTheRestStillRuns) {
  bool laterHookRan = false;
  engine().AddStartupHook([] { throw std::runtime_error("table \"Step1Cups\" is missing"); });
  engine().AddStartupHook([&] { laterHookRan = true; });
  engine().Boot("Launch");
  EXPECT_EQ(engine().fatalError(), "start-up failed: table \"Step1Cups\" is missing");
  EXPECT_TRUE(log_.Contains(engine::LogLevel::Error, "fatal: start-up failed: table \"Step1Cups\" is missing"));
  EXPECT_TRUE(laterHookRan);
  EXPECT_NO_THROW(Frames(3)) << "frames go on: a window keeps showing the error";
}

TEST_F(FatalErrorTest, AFirstSceneThatCannotLoadIsFatalAndTheFirstReportIsKept) {
  EXPECT_TRUE(engine().fatalError().empty());
  engine().Boot("NoSuchScene");
  const std::string first = engine().fatalError();
  EXPECT_EQ(first.rfind("the first scene \"NoSuchScene\" cannot load: ", 0), 0u) << first;
  engine().ReportFatalError("a later one");
  EXPECT_EQ(engine().fatalError(), first);
  EXPECT_TRUE(log_.Contains(engine::LogLevel::Error, "fatal: a later one")) << "every report is logged";
}

}  // namespace
