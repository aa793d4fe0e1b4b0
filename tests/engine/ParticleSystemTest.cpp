// Particle effects on the stepped clock: bursts and rates, flight, lifetime and fading, the
// pool's limit, and the particles drawn where they fly.
#include <gtest/gtest.h>

#include "EngineTest.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/Transform.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/assets/Texture2D.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Canvas.h"

using namespace engine;

namespace {

class ParticleSystemTest : public testing_support::EngineTest {
 protected:
  // Sets the fields while the object is inactive, so that the component wakes up with playOnAwake
  // already off and emits nothing before Play(). The result is a single cycle of 0.1 s whose
  // particles live exactly 0.5 s, as both ends of the range are equal. Pass active as false to
  // change more before it wakes.
  ParticleSystem* Make(Vector2 at, bool active = true) {
    auto* go = GameObject::Create("fx", nullptr, true);
    go->SetActive(false);
    go->transform()->SetPosition({at.x, at.y, 0});
    auto* fx = go->AddComponent<ParticleSystem>();
    fx->playOnAwake = false;
    fx->loop = false;
    fx->duration = 0.1f;
    fx->lifetime = {0.5f, 0.5f};
    if (active) go->SetActive(true);
    return fx;
  }
};

TEST_F(ParticleSystemTest, ABurstFliesOutFadesAndEnds) {
  ParticleSystem* fx = Make({100, 200});
  fx->burst = 5;
  fx->speed = {300, 300};
  fx->direction = 90;
  fx->spread = 0;  // straight up
  fx->gravity = 600;
  fx->fadeFrom = 0.5f;
  fx->Play();
  ASSERT_EQ(fx->particles().size(), 5u) << "the burst is there at once";
  EXPECT_FLOAT_EQ(fx->particles()[0].position.x, 100);
  EXPECT_FLOAT_EQ(fx->particles()[0].position.y, 200);
  RunFor(0.2);
  const auto& p = fx->particles()[0];
  EXPECT_NEAR(p.position.x, 100, 1e-3);
  // Exact motion gives 200 + 300 x 0.2 - 600 x 0.2 x 0.2 / 2 = 248; the bounds leave room for the
  // error of moving in steps.
  EXPECT_GT(p.position.y, 230) << "flown up";
  EXPECT_LT(p.position.y, 260) << "and slowed by gravity (300 x 0.2 = 60 without it)";
  // The age is 0.2 of 0.5 s, or 0.4 of its life, still before fadeFrom.
  EXPECT_FLOAT_EQ(fx->FadeAt(p), 1) << "not fading before half its life";
  RunFor(0.2);
  // At 0.4 s it has used 0.8 of its life and is well into the fade.
  EXPECT_LT(fx->FadeAt(fx->particles()[0]), 0.5f);
  // The cycle of 0.1 s is long past, but the effect counts as playing while its particles live.
  EXPECT_TRUE(fx->isPlaying());
  RunFor(0.2);
  EXPECT_TRUE(fx->particles().empty()) << "half a second each";
  EXPECT_FALSE(fx->isPlaying()) << "a cycle that does not loop is over";
}

TEST_F(ParticleSystemTest, ARateFillsThePoolUpToItsLimitAndStopLetsTheLivingFinish) {
  ParticleSystem* fx = Make({0, 0});
  fx->loop = true;
  fx->duration = 1;
  fx->rate = 20;
  // Longer than the whole test, so no particle dies and the counts show emission alone.
  fx->lifetime = {10, 10};
  fx->Play();
  RunFor(1.0);
  // 20 per second for one second, give or take one at the edge of a step.
  EXPECT_NEAR(static_cast<double>(fx->particles().size()), 20, 1);
  // By the end of the next second 40 would have been born, so the limit is what stops the count.
  fx->maxParticles = 25;
  RunFor(1.0);
  EXPECT_EQ(fx->particles().size(), 25u) << "no more than the pool holds";
  fx->Stop();
  EXPECT_FALSE(fx->isPlaying());
  EXPECT_EQ(fx->particles().size(), 25u) << "stopping ends the emission only";
}

TEST_F(ParticleSystemTest, EffectsDoNotShiftTheGamesRandomDraws) {
  // Draws once from a known seed, then seeds again and plays a burst with random speeds in
  // between. The draw after it must be the same, which it would not be if the effect used the
  // shared generator.
  Random::InitState(7);
  int expected = Random::Range(0, 1000000);
  Random::InitState(7);
  ParticleSystem* fx = Make({0, 0});
  fx->burst = 10;
  fx->speed = {0, 100};
  fx->Play();
  EXPECT_EQ(Random::Range(0, 1000000), expected);
}

TEST_F(ParticleSystemTest, ParticlesAreDrawnWhereTheyFly) {
  // Screen and reference resolution are equal, so one canvas unit is one pixel and positions can
  // be read off the picture directly.
  engine().SetScreenSize({200, 200});
  auto* canvas = GameObject::Create("Canvas", nullptr, true);
  canvas->AddComponent<Canvas>();
  canvas->AddComponent<CanvasScaler>()->referenceResolution = {200, 200};
  std::vector<std::uint8_t> red;
  for (int i = 0; i < 8 * 8; ++i) red.insert(red.end(), {255, 0, 0, 255});
  Texture2D texture("red.png", 8, 8, red);
  Sprite sprite("red.png", &texture, {0, 0, 8, 8}, {0.5f, 0.5f}, 100);
  auto* go = GameObject::Create("fx", canvas, true);
  go->SetActive(false);
  // Left of the centre by 50, which is pixel column 50 on this screen.
  go->rectTransform()->SetAnchoredPosition({-50, 0});
  auto* fx = go->AddComponent<ParticleSystem>();
  fx->playOnAwake = false;
  fx->loop = false;
  fx->burst = 1;
  fx->size = {20, 20};
  fx->speed = {100, 100};
  fx->direction = 0;  // to the right
  fx->spread = 0;
  fx->lifetime = {1, 1};
  fx->sprites = {Handle<Sprite>(&sprite)};
  go->SetActive(true);
  fx->Play();
  RunFor(0.5);  // 50 units to the right: the screen's centre
  auto renderer = Renderer::CreateOffscreen();
  ASSERT_NE(renderer, nullptr);
  renderer->Render();
  Picture p = renderer->Capture();
  // The square is 20 wide and centred on column 100, so it covers about 90 to 110. The colour
  // bounds are loose to allow for filtering at drawing.
  EXPECT_GT(p.At(100, 100).r, 200);
  EXPECT_LT(p.At(100, 100).g, 40);
  EXPECT_EQ(p.At(50, 100).r, 0) << "nothing left where it was born";
  EXPECT_EQ(p.At(125, 100).r, 0) << "10 units either side";
}

}  // namespace
