// The game's window on a real display (CI runs it under xvfb-run): it opens, a mouse click
// scripted through the X server reaches a button's handler, and on the virtual display,
// whose only OpenGL draws on the processor, it draws in software what the off-screen
// renderer draws.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <thread>

#include "engine/assets/AssetTypes.h"
#include "engine/assets/Texture2D.h"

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

// Sends a real pointer click through the X server and expects the button's handler to run once.
// The canvas is scaled by half, 540 pixels for 1080 units, so every position below is halved on
// its way to the window.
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
  // 300 units are 150 pixels in this window, so the click at the centre has 75 pixels of margin on
  // each side.
  go->rectTransform()->SetSizeDelta({300, 300});
  go->rectTransform()->SetAnchoredPosition({270, 480});
  go->AddComponent<engine::Image>();
  auto* button = go->AddComponent<engine::Button>();
  int clicks = 0;
  // The handler holds a reference to the local counter, so it may run only while this test body is
  // active.
  button->onClick.AddLambda<engine::Component>(nullptr, [&] { ++clicks; });

  // One frame of the loop: events are pumped before the step so that the step sees them, and the
  // result is presented last.
  auto frame = [&] {
    EXPECT_TRUE(window->PumpEvents());
    engine().Step(1.0 / 60.0);
    window->Present();
  };
  // A few frames run first so that the window has been drawn and the canvas laid out before the
  // pointer moves. For the click, x is 540 / 2 + 270 / 2 = 405 and y is 960 / 2 - 480 / 2 = 240.
  for (int i = 0; i < 10; ++i) frame();
  // The button's centre in window pixels: half the reference, y down.
  int status = std::system(
      "xdotool search --sync --onlyvisible --name '^Quobel window test$' mousemove --window %1 405 240 sleep 0.1 click "
      "1 > /dev/null 2>&1");
  // The status is that of the shell command, so a missing xdotool fails here too, and not as a
  // lost click later.
  ASSERT_EQ(status, 0) << "xdotool could not click into the window";
  // The click arrives asynchronously, so frames go on until it is counted or five seconds have
  // passed.
  auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  while (clicks == 0 && std::chrono::steady_clock::now() < until) {
    frame();
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  // The loop stops at the first frame that counts a click; two calls of the handler within that
  // frame would still fail here.
  EXPECT_EQ(clicks, 1);
}

TEST_F(WindowClickTest, OnTheVirtualDisplayTheWindowDrawsInSoftwareWhatTheOffscreenRendererDraws) {
  if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display; run under xvfb-run";
  // A gradient with three alpha zones: clear in the first 3 columns, 200 in the upper rows, opaque
  // below. Pixel (10, 5) is 40, 30, 90, 200. The largest values, 59 * 4 = 236 and 39 * 6 = 234,
  // still fit a byte.
  std::vector<std::uint8_t> rgba;
  for (int y = 0; y < 40; ++y)
    for (int x = 0; x < 60; ++x)
      rgba.insert(rgba.end(), {static_cast<std::uint8_t>(x * 4), static_cast<std::uint8_t>(y * 6), 90,
                               static_cast<std::uint8_t>(x < 3    ? 0
                                                         : y < 20 ? 200
                                                                  : 255)});
  engine::Texture2D texture("w.png", 60, 40, rgba);
  engine::Sprite sprite("w.png", &texture, {0, 0, 60, 40}, {0.5f, 0.5f}, 100);
  auto* canvas = engine::GameObject::Create("Canvas", nullptr, true);
  canvas->AddComponent<engine::Canvas>();
  canvas->AddComponent<engine::CanvasScaler>();
  auto place = [&](const char* name, engine::Vector2 at, float degrees) {
    auto* go = engine::GameObject::Create(name, canvas, true);
    // The 60 x 40 sprite is enlarged by slightly different factors in x and y, so the comparison
    // covers scaling as well.
    go->rectTransform()->SetSizeDelta({500, 330});
    go->rectTransform()->SetAnchoredPosition(at);
    go->rectTransform()->SetLocalEulerZ(degrees);
    go->AddComponent<engine::Image>()->sprite = &sprite;
  };
  place("upright", {-150, 300}, 0);
  // A turn that is no multiple of 90 degrees brings in slanted edges and turned sampling.
  place("turned", {100, -200}, 23);

  struct Case {
    const char* asked;  // SDL_RENDER_DRIVER, or null
  } cases[] = {{nullptr}, {"software"}};
  // The first case leaves the choice of driver to the window, the second asks for software; both
  // must end up with the same renderer.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.asked ? c.asked : "chosen by the window");
    // Has to be set before the window opens, because SDL reads the variable when it creates a
    // renderer.
    if (c.asked) setenv("SDL_RENDER_DRIVER", c.asked, 1);
    else unsetenv("SDL_RENDER_DRIVER");
    std::string problem;
    auto window = engine::Window::Open("Quobel drawing test", 540, 960, problem);
    ASSERT_NE(window, nullptr) << problem;
    EXPECT_EQ(window->rendererName(), "software");
    for (int i = 0; i < 3; ++i) {
      EXPECT_TRUE(window->PumpEvents());
      engine().Step(1.0 / 60.0);
      window->Present();
    }
    // No step runs between the two captures, so both pictures show the same state of the scene.
    engine::Picture shown = window->renderer().Capture();
    auto offscreen = engine::Renderer::CreateOffscreen();
    offscreen->Render();
    engine::Picture drawn = offscreen->Capture();
    // The loop below indexes both buffers with the size of the first, so unequal sizes must end
    // the test here.
    ASSERT_EQ(shown.rgba.size(), drawn.rgba.size());
    // Largest difference found in any red, green or blue value; the fourth byte of each pixel,
    // alpha, is skipped.
    int worst = 0;
    for (std::size_t i = 0; i < shown.rgba.size(); i += 4)
      for (std::size_t k = 0; k < 3; ++k)
        worst = std::max(worst, std::abs(static_cast<int>(shown.rgba[i + k]) - static_cast<int>(drawn.rgba[i + k])));
    EXPECT_LE(worst, 2) << "the window's colours are the off-screen picture's";
  }
  // The last case left the variable at "software"; clearing it keeps that choice from later tests
  // in the same process.
  unsetenv("SDL_RENDER_DRIVER");
}

}  // namespace
