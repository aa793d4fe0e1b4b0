#include <gtest/gtest.h>

#include <thread>

#include "EngineTest.h"
#include "engine/DebugLogConsole.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/Transform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"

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

TEST_F(DebugLogConsoleTest, TemplateScrollsToTheNewestLine) {
  auto text = engine::BuiltinResources::LoadText("Debug/DebugLogConsole");
  ASSERT_TRUE(text);
  auto* root = engine::Scene::Instantiate(nlohmann::json::parse(*text), nullptr, "Debug/DebugLogConsole");
  ASSERT_EQ(root->name(), "DebugLogConsole");
  auto* console = root->GetComponent<DebugLogConsole>();
  auto* scroll = root->GetComponentInChildren<engine::ScrollRect>();
  ASSERT_TRUE(console && scroll);
  for (int i = 0; i < 100; ++i) Log::Warning("w" + std::to_string(i));
  Frame();
  auto lines = console->Lines();
  ASSERT_EQ(lines.size(), 100u);
  EXPECT_EQ(lines[0]->gameObject()->parent(), scroll->content.Get()->gameObject());
  EXPECT_EQ(lines[0]->GetComponent<engine::Text>()->text, "[warning] w0");
  EXPECT_GT(scroll->content.Get()->rect().height, root->Find("Scroll View")->rectTransform()->rect().height);
  EXPECT_NEAR(scroll->verticalNormalizedPosition(), 0.0f, 1e-5);
}
