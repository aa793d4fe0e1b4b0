/*
 * Follows log messages from any thread into the on-screen console. Adding the component hooks it
 * into the log, messages then wait until its next Update, and that Update turns them into line
 * objects under the content object, dropping the oldest beyond the cap. The later tests load the
 * built-in template to check that the view stays at the newest line and that lines placed one at a
 * time agree with a full layout rebuild.
 */
#include <gtest/gtest.h>

#include <thread>

#include "EngineTest.h"
#include "engine/DebugLogConsole.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/Transform.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"

using engine::DebugLogConsole;
using engine::Log;
using engine::LogLevel;
using testing_support::EngineTest;

class DebugLogConsoleTest : public EngineTest {
 protected:
  // The Content child is made before the component is added: on an active object Awake runs inside
  // AddComponent, so the child is already there when the console wakes.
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
  // Joining at once means the error has been logged before the checks below, so the order of the
  // three lines is fixed.
  std::thread([] { Log::Error("from a thread"); }).join();
  EXPECT_TRUE(console->Lines().empty());  // they enter the tree in the next Update
  Frame();
  auto lines = console->Lines();
  // Three and not four: the message logged before the console existed is not picked up.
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
  // Compared with a starting count rather than zero, because other captures may already be hooked
  // into the log.
  const std::size_t hooks = Log::CaptureCount();
  auto* console = MakeConsole();
  EXPECT_EQ(Log::CaptureCount(), hooks + 1);
  engine::Destroy(console->gameObject());
  Log::Info("after");  // must not reach the destroyed console
  Frame();
  Frame();
  EXPECT_EQ(Log::CaptureCount(), hooks) << "the destroyed console still takes the log";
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
  // The visible text carries the level as a prefix, while the line's own text field holds the bare
  // message.
  EXPECT_EQ(lines[0]->GetComponent<engine::Text>()->text, "[warning] w0");
  // The content has to be taller than the view, or there would be nothing to scroll and the
  // position below would prove nothing.
  EXPECT_GT(scroll->content.Get()->rect().height, root->Find("Scroll View")->rectTransform()->rect().height);
  // Position 0 is the bottom end, where the newest line lies.
  EXPECT_NEAR(scroll->verticalNormalizedPosition(), 0.0f, 1e-5);
}

TEST_F(DebugLogConsoleTest, LinesAddedOneByOneLieWhereARebuildWouldPutThem) {
  auto text = engine::BuiltinResources::LoadText("Debug/DebugLogConsole");
  ASSERT_TRUE(text);
  auto* root = engine::Scene::Instantiate(nlohmann::json::parse(*text), nullptr, "Debug/DebugLogConsole");
  auto* console = root->GetComponent<DebugLogConsole>();
  auto* scroll = root->GetComponentInChildren<engine::ScrollRect>();
  auto* content = scroll->content.Get();
  // Short and wrapping lines, a frame at a time and in bursts, past the cap.
  int n = 0;
  for (int frame = 0; frame < 90; ++frame) {
    // Bursts run from 1 to 9 lines, so 90 frames log ten rounds of 45, or 450 lines. The padding n
    // * 53 % 170 gives 0, 53, 106, 159, 42 and so on, which mixes lengths within a burst.
    for (int k = 0; k < 1 + frame % 9; ++k, ++n)
      Log::Info("line " + std::to_string(n) + std::string(static_cast<std::size_t>(n * 53 % 170), 'x'));
    Frame();
  }
  ASSERT_EQ(static_cast<int>(console->Lines().size()), DebugLogConsole::kMaxLines);
  EXPECT_NEAR(scroll->verticalNormalizedPosition(), 0.0f, 1e-5);
  // Copied before the rebuild, which writes the same position and size fields and would otherwise
  // leave nothing to compare with.
  std::vector<engine::Vector2> positions, sizes;
  for (int i = 0; i < content->gameObject()->ChildCount(); ++i) {
    auto* line = content->gameObject()->GetChild(i)->rectTransform();
    positions.push_back(line->anchoredPosition());
    sizes.push_back(line->sizeDelta());
  }
  float height = content->rect().height;
  // Lays out the whole content from scratch; this is the reference that the line-by-line placement
  // has to match within rounding.
  engine::LayoutRebuilder::ForceRebuildLayoutImmediate(content);
  EXPECT_NEAR(content->rect().height, height, 0.05f);
  for (int i = 0; i < content->gameObject()->ChildCount(); ++i) {
    auto* line = content->gameObject()->GetChild(i)->rectTransform();
    EXPECT_NEAR(line->anchoredPosition().y, positions[static_cast<std::size_t>(i)].y, 0.05f) << i;
    EXPECT_EQ(line->sizeDelta(), sizes[static_cast<std::size_t>(i)]) << i;
  }
  // Guards the comparisons above: lines that all had zero height would match before and after
  // without having been laid out.
  EXPECT_GT(sizes.front().y, 0);
}
