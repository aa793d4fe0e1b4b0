// A fatal error shows on screen over everything, with its message, and keeps taps off the
// game below.
#include <gtest/gtest.h>

#include "EngineTest.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

using namespace engine;

namespace {

class FatalErrorScreenTest : public testing_support::EngineTest {};

TEST_F(FatalErrorScreenTest, TheFirstErrorShowsOverTheGameAndStaysThroughSceneLoads) {
  engine().SetScreenSize({270, 480});
  // The game's screen: bright red over the whole canvas.
  auto* game = GameObject::Create("Game", nullptr, true);
  game->AddComponent<Canvas>()->sortingOrder = 5000;
  game->AddComponent<CanvasScaler>();
  game->rectTransform()->SetAnchorMin({0, 0});
  game->rectTransform()->SetAnchorMax({1, 1});
  auto* red = GameObject::Create("Red", game, true);
  red->rectTransform()->SetAnchorMin({0, 0});
  red->rectTransform()->SetAnchorMax({1, 1});
  red->rectTransform()->SetSizeDelta({0, 0});
  red->AddComponent<Image>()->color = {1, 0, 0, 1};

  engine().ReportFatalError("required game data cannot be loaded: ui.ab: bundle file not found");
  engine().ReportFatalError("a second one is only logged");
  auto* message = GameObject::FindGlobal("FatalError/Message");
  ASSERT_NE(message, nullptr);
  EXPECT_EQ(message->GetComponent<Text>()->text, "required game data cannot be loaded: ui.ab: bundle file not found");
  EXPECT_EQ(engine::FindObjectsOfType<Canvas>().size(), 2u) << "one screen for the first error only";

  auto renderer = Renderer::CreateOffscreen();
  ASSERT_NE(renderer, nullptr);
  Frame();
  renderer->Render();
  Picture picture = renderer->Capture();
  int dark = 0, total = 0;
  for (int y = 0; y < picture.height; y += 7)
    for (int x = 0; x < picture.width; x += 7) {
      Color32 c = picture.At(x, y);
      dark += c.r < 60 && c.g < 40;
      ++total;
    }
  EXPECT_GT(dark, total * 3 / 4) << "the game's red screen is covered";
  int bright = 0;
  for (int y = picture.height * 3 / 10; y < picture.height * 6 / 10; ++y)
    for (int x = 0; x < picture.width; ++x) bright += picture.At(x, y).g > 200;
  EXPECT_GT(bright, 50) << "the message is drawn";

  // A scene load takes the old roots first (this one then stops: the engine's tests know no
  // game components), but not the error screen.
  EXPECT_ANY_THROW(engine().scene().Load("Launch"));
  Frame();
  EXPECT_EQ(GameObject::FindGlobal("Game"), nullptr);
  EXPECT_NE(GameObject::FindGlobal("FatalError/Message"), nullptr);
}

}  // namespace
