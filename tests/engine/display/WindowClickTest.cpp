// The game's window on a real display (CI runs it under xvfb-run): it opens, and a mouse
// click scripted through the X server reaches a button's handler.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <thread>

#include "EngineTest.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Transform.h"
#include "engine/render/Window.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"

namespace {

class WindowClickTest : public testing_support::EngineTest {};

TEST_F(WindowClickTest, AClickInTheWindowReachesTheButton) {
  if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display; run under xvfb-run";
  std::string problem;
  auto window = engine::Window::Open("Quobel window test", 540, 960, problem);
  ASSERT_NE(window, nullptr) << problem;
  EXPECT_EQ(engine::Screen::width(), 540) << "the window's size is the screen";

  auto* canvas = engine::GameObject::Create("Canvas", nullptr, true);
  canvas->AddComponent<engine::Canvas>();
  canvas->AddComponent<engine::CanvasScaler>();
  // In the upper right quarter of the 1080 x 1920 reference: (270, 480) units from the centre.
  auto* go = engine::GameObject::Create("button", canvas, true);
  go->rectTransform()->SetSizeDelta({300, 300});
  go->rectTransform()->SetAnchoredPosition({270, 480});
  go->AddComponent<engine::Image>();
  auto* button = go->AddComponent<engine::Button>();
  int clicks = 0;
  button->onClick.AddLambda<engine::Component>(nullptr, [&] { ++clicks; });

  auto frame = [&] {
    EXPECT_TRUE(window->PumpEvents());
    engine().Step(1.0 / 60.0);
    window->Present();
  };
  for (int i = 0; i < 10; ++i) frame();
  // The button's centre in window pixels: half the reference, y down.
  int status = std::system(
      "xdotool search --sync --onlyvisible --name '^Quobel window test$' mousemove --window %1 405 240 sleep 0.1 click 1 > /dev/null 2>&1");
  ASSERT_EQ(status, 0) << "xdotool could not click into the window";
  auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  while (clicks == 0 && std::chrono::steady_clock::now() < until) {
    frame();
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  EXPECT_EQ(clicks, 1);
}

}  // namespace
