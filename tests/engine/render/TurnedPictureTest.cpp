// Turned pictures on the software target: the renderer's own span filler draws exactly the
// pixels SDL's triangle filler draws (the same covered pixels, nearest texels, tint,
// fading and blending), over a backdrop that is itself partly see-through. A 240 x 240
// screen fitted at scale 1, so a UI unit is a pixel and the origin is the screen's centre.
#include <gtest/gtest.h>

#include <cstdlib>

#include "EngineTest.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/assets/AssetTypes.h"
#include "engine/assets/Texture2D.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"

using namespace engine;

namespace {

constexpr int kSize = 240;

// An odd-sized picture with every kind of alpha: clear, full and in between; a
// translucent one has clear margins of different widths.
Texture2D Pattern(const std::string& name, int w, int h, bool opaque) {
  std::vector<std::uint8_t> rgba;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const bool margin = x < 4 || y < 2 || x >= w - 5 || y >= h - 3;
      auto a = static_cast<std::uint8_t>(opaque                                 ? 255
                                         : margin || (x * 37 + y * 11) % 5 == 0 ? 0
                                                                                : (x * 29 + y * 53) % 256);
      rgba.insert(rgba.end(), {static_cast<std::uint8_t>(x * 255 / w), static_cast<std::uint8_t>(y * 255 / h),
                               static_cast<std::uint8_t>((x ^ y) * 7), a});
    }
  return Texture2D(name, w, h, rgba);
}

class TurnedPictureTest : public testing_support::EngineTest {
 protected:
  TurnedPictureTest() {
    engine().SetScreenSize({kSize, kSize});
    canvas_ = GameObject::Create("Canvas", nullptr, true);
    canvas_->AddComponent<Canvas>();
    canvas_->AddComponent<CanvasScaler>()->referenceResolution = {kSize, kSize};
    // A half see-through backdrop, so the target's own alpha takes part in blending.
    Place("backdrop", {0, 0}, {kSize, kSize})->color = {0.2f, 0.6f, 0.9f, 0.5f};
    fast_ = Renderer::CreateOffscreen();
    sdl_ = Renderer::CreateOffscreen();
    sdl_->SetSdlTriangles(true);
  }
  Image* Place(const std::string& name, Vector2 centre, Vector2 size) {
    auto* go = GameObject::Create(name, canvas_, true);
    go->rectTransform()->SetSizeDelta(size);
    go->rectTransform()->SetAnchoredPosition(centre);
    return go->AddComponent<Image>();
  }
  // Pixels where the two pictures differ at all.
  int Differences() {
    fast_->Render();
    sdl_->Render();
    Picture a = fast_->Capture(), b = sdl_->Capture();
    if (a.rgba.size() != b.rgba.size() || a.rgba.empty()) return -1;
    int different = 0;
    for (std::size_t i = 0; i < a.rgba.size(); i += 4)
      different += a.rgba[i] != b.rgba[i] || a.rgba[i + 1] != b.rgba[i + 1] || a.rgba[i + 2] != b.rgba[i + 2] ||
                   a.rgba[i + 3] != b.rgba[i + 3];
    return different;
  }

  GameObject* canvas_ = nullptr;
  std::unique_ptr<Renderer> fast_, sdl_;
};

TEST_F(TurnedPictureTest, TheSpanFillerDrawsWhatSdlsTriangleFillerDraws) {
  Texture2D translucent = Pattern("t.png", 37, 23, false), opaque = Pattern("o.png", 19, 41, true);
  Sprite translucentSprite("t.png", &translucent, {0, 0, 37, 23}, {0.5f, 0.5f}, 100);
  Sprite opaqueSprite("o.png", &opaque, {0, 0, 19, 41}, {0.5f, 0.5f}, 100);
  // Part of a picture: the sprite's rect within its texture.
  Sprite partSprite("t.png", &translucent, {5, 3, 20, 15}, {0.5f, 0.5f}, 100);
  struct Case {
    const char* name;
    Sprite* sprite;
    float degrees;
    Vector2 centre, size;
    Color colour;
    bool gray = false;
  } cases[] = {
      {"slightly turned, translucent", &translucentSprite, 3, {0, 0}, {150, 90}, {1, 1, 1, 1}},
      {"turned, tinted", &translucentSprite, 37, {10, -5}, {120, 120}, {1, 0.5f, 0.25f, 1}},
      {"turned, faded", &translucentSprite, -61, {-20, 15}, {90, 160}, {1, 1, 1, 0.4f}},
      {"turned, tinted and faded", &translucentSprite, 145, {5, 5}, {200, 70}, {0.3f, 0.9f, 0.6f, 0.7f}},
      {"opaque at full alpha (copied)", &opaqueSprite, 12, {0, 0}, {100, 180}, {1, 1, 1, 1}},
      {"opaque, faded (blended)", &opaqueSprite, -100, {0, 0}, {100, 180}, {1, 1, 1, 0.5f}},
      {"magnified many times", &translucentSprite, 20, {0, 0}, {600, 400}, {1, 1, 1, 1}},
      {"shrunk to a few pixels", &translucentSprite, 45, {3.3f, -7.6f}, {7, 4}, {1, 1, 1, 1}},
      {"half off the screen", &opaqueSprite, 30, {110, 100}, {120, 140}, {1, 1, 1, 0.8f}},
      {"part of its picture", &partSprite, 75, {0, 0}, {140, 110}, {1, 1, 1, 1}},
      {"gray material", &translucentSprite, 200, {0, 0}, {130, 130}, {1, 1, 1, 1}, true},
      {"a quarter turn", &translucentSprite, 90, {0.5f, 0.25f}, {100, 60}, {1, 1, 1, 1}},
  };
  Material gray("UIGray");
  gray.shader = "UI/Gray";
  auto* image = Place("turned", {0, 0}, {10, 10});
  // The same picture upright beside it, in the same batch: SDL copies that one stretched.
  auto* upright = Place("upright", {-40, 30}, {90, 70});
  // And one across the screen's corner, of which SDL stretches the whole and shows a part.
  auto* across = Place("across the corner", {-110, 105}, {90, 70});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    upright->sprite = c.sprite;
    across->sprite = c.sprite;
    image->sprite = c.sprite;
    image->color = c.colour;
    image->material = c.gray ? &gray : nullptr;
    image->rectTransform()->SetSizeDelta(c.size);
    image->rectTransform()->SetAnchoredPosition(c.centre);
    image->rectTransform()->SetLocalEulerZ(c.degrees);
    EXPECT_EQ(Differences(), 0);
  }
}

}  // namespace
