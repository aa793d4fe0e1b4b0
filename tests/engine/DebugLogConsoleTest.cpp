#include <gtest/gtest.h>

#include <thread>

#include "EngineTest.h"
#include "engine/DebugLogConsole.h"
#include "engine/GameObject.h"

using engine::DebugLogConsole;
using engine::Log;
using engine::LogLevel;
using testing_support::EngineTest;

class DebugLogConsoleTest : public EngineTest {
 protected:
  DebugLogConsole* MakeConsole() {
    auto* go = engine::GameObject::Create("DebugLogConsole", nullptr, true);
    engine::GameObject::Create("Content", go, true);
    return go->AddComponent<DebugLogConsole>();
  }
};

TEST_F(DebugLogConsoleTest, ListsCapturedLinesWithTheirLevelsInTheTree) {
  Log::Info("before the console");
  auto* console = MakeConsole();
  Log::Info("first");
  Log::Warning("second");
  std::thread([] { Log::Error("from a thread"); }).join();
  EXPECT_TRUE(console->Lines().empty());  // they enter the tree in the next Update
  Frame();
  auto lines = console->Lines();
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0]->level, LogLevel::Info);
  EXPECT_EQ(lines[0]->text, "first");
  EXPECT_EQ(lines[1]->level, LogLevel::Warning);
  EXPECT_EQ(lines[2]->text, "from a thread");
  EXPECT_EQ(console->gameObject()->Find("Content")->ChildCount(), 3);
}

TEST_F(DebugLogConsoleTest, KeepsOnlyTheNewestLines) {
  auto* console = MakeConsole();
  for (int i = 0; i < DebugLogConsole::kMaxLines + 20; ++i) Log::Info("line " + std::to_string(i));
  Frame();
  Log::Info("last");
  Frame();
  auto lines = console->Lines();
  ASSERT_EQ(static_cast<int>(lines.size()), DebugLogConsole::kMaxLines);
  EXPECT_EQ(lines.front()->text, "line 21");
  EXPECT_EQ(lines.back()->text, "last");
}

TEST_F(DebugLogConsoleTest, StopsCapturingWhenDestroyed) {
  auto* console = MakeConsole();
  engine::Destroy(console->gameObject());
  Log::Info("after");  // must not reach the destroyed console
  Frame();
  Frame();
}
