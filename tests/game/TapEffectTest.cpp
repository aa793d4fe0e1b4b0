// The tap effect switched on over the main screen: a press puts a short burst of stars and
// sparkles where the finger is, drawn over the game, gone again within a second.
#include <gtest/gtest.h>

#include <cstdlib>

#include "BootedGame.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "framework/ui/ClickEffect.h"

namespace {

class TapEffectTest : public testing_support::BootedGameTest {
 protected:
  ~TapEffectTest() override {
    if (KorvoSDK::SingleTon<KorvoSDK::ClickEffect>::HasInstance()) KorvoSDK::ClickEffect::Instance().OnRelease();
  }
  // Pixels the effect changes within `radius` of a screen point: the frame drawn with it
  // against the same frame without it.
  int EffectPixels(engine::Renderer& renderer, engine::Vector2 at, int radius) {
    auto& effect = KorvoSDK::ClickEffect::Instance();
    renderer.Render();
    engine::Picture with = renderer.Capture();
    effect.SetActive(false);
    renderer.Render();
    engine::Picture without = renderer.Capture();
    effect.SetActive(true);
    int n = 0;
    for (int y = static_cast<int>(at.y) - radius; y < static_cast<int>(at.y) + radius; ++y)
      for (int x = static_cast<int>(at.x) - radius; x < static_cast<int>(at.x) + radius; ++x) {
        engine::Color32 a = with.At(x, y), b = without.At(x, y);
        n += std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) > 30;
      }
    return n;
  }
};

TEST_F(TapEffectTest, APressBurstsIntoStarsAtTheFingerAndTheyGoAgain) {
  Boot();
  RunFor(4.0);  // the main screen is up
  KorvoSDK::ClickEffect::Instance().Init();
  auto renderer = engine::Renderer::CreateOffscreen();
  ASSERT_NE(renderer, nullptr);
  const engine::Vector2 finger{300, 1500};
  EXPECT_EQ(EffectPixels(*renderer, finger, 220), 0) << "nothing before the first press";

  engine().input().InjectPointerDown(0, finger);
  Frame();
  engine().input().InjectPointerUp(0, finger);
  Frames(6);
  auto* stars = KorvoSDK::ClickEffect::Instance().effect.Get()->GetComponent<engine::ParticleSystem>();
  EXPECT_EQ(stars->particles().size(), 6u);
  EXPECT_GT(EffectPixels(*renderer, finger, 220), 3000) << "stars and sparkles round the finger";
  EXPECT_EQ(EffectPixels(*renderer, {finger.x + 520, finger.y}, 150), 0) << "not elsewhere";
  if (const char* dir = std::getenv("QUOBEL_SHOTS")) {
    renderer->Render();
    renderer->SaveScreenshot(std::filesystem::path(dir) / "tap_effect.png");
  }

  RunFor(1.0);
  EXPECT_TRUE(stars->particles().empty());
  EXPECT_EQ(EffectPixels(*renderer, finger, 220), 0) << "gone within a second";
}

}  // namespace
