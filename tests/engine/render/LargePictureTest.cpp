// Pictures larger than the renderer's tiles (512 pixels), and neighbouring pieces of one
// picture, drawn at positions that fall between pixels: no seam (an undrawn or differently
// sampled row or column) where the pieces meet; and an upright rectangle whose picture is
// turned a quarter stays turned. A 1200 x 1100 screen fitted at scale 1, so a UI unit is a
// pixel and the origin is the screen's centre.
#include <gtest/gtest.h>

#include <cmath>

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

constexpr int kWidth = 1200, kHeight = 1100;

// 64 x 64: red above blue.
Texture2D TwoBands(const std::string& name) {
  std::vector<std::uint8_t> rgba;
  for (int y = 0; y < 64; ++y)
    for (int x = 0; x < 64; ++x) {
      bool red = y < 32;
      rgba.insert(rgba.end(),
                  {static_cast<std::uint8_t>(red ? 255 : 0), 0, static_cast<std::uint8_t>(red ? 0 : 255), 255});
    }
  return Texture2D(name, 64, 64, rgba);
}

class LargePictureTest : public testing_support::EngineTest {
 protected:
  LargePictureTest() {
    engine().SetScreenSize({kWidth, kHeight});
    canvas_ = GameObject::Create("Canvas", nullptr, true);
    canvas_->AddComponent<Canvas>();
    canvas_->AddComponent<CanvasScaler>()->referenceResolution = {kWidth, kHeight};
    auto* backdrop = Place("backdrop", {0, 0}, {kWidth, kHeight});
    backdrop->color = {1, 1, 1, 1};
    renderer_ = Renderer::CreateOffscreen();
  }
  Image* Place(const std::string& name, Vector2 centre, Vector2 size) {
    auto* go = GameObject::Create(name, canvas_, true);
    go->rectTransform()->SetSizeDelta(size);
    go->rectTransform()->SetAnchoredPosition(centre);
    return go->AddComponent<Image>();
  }
  Picture Draw() {
    renderer_->Render();
    return renderer_->Capture();
  }
  static bool IsRed(Color32 c) { return c.r > 200 && c.b < 60; }
  static bool IsBlue(Color32 c) { return c.b > 200 && c.r < 60; }

  GameObject* canvas_ = nullptr;
  std::unique_ptr<Renderer> renderer_;
};

TEST_F(LargePictureTest, AWidePictureHasNoSeamWhereItsTilesMeet) {
  Texture2D texture = TwoBands("across.png");
  Sprite sprite("across.png", &texture, {0, 0, 64, 64}, {0.5f, 0.5f}, 100);
  // 1,091 wide, its edges and its top between pixels: it spans three tiles across.
  auto* image = Place("wide", {-14.8f, 100.4f}, {1091.0f, 64.0f});
  image->sprite = &sprite;
  Picture p = Draw();
  ASSERT_EQ(p.width, kWidth);
  int left = kWidth / 2 - 560, right = kWidth / 2 + 530;
  int middle = kHeight / 2 + 100;
  int edge = -1;
  for (int x = left + 2; x < right - 2; ++x) {
    SCOPED_TRACE(x);
    ASSERT_TRUE(IsRed(p.At(x, middle + 20))) << "a gap in the red band";
    ASSERT_TRUE(IsBlue(p.At(x, middle - 20))) << "a gap in the blue band";
    // Where red turns blue: the same row in every column.
    int row = -1;
    for (int y = middle + 20; y >= middle - 20 && row < 0; --y)
      if (!IsRed(p.At(x, y))) row = y;
    if (edge < 0) edge = row;
    ASSERT_EQ(row, edge) << "the picture is shifted in this column";
  }
}

TEST_F(LargePictureTest, SlicedPiecesBetweenPixelsMeetWithoutAGap) {
  // A plain red picture sliced into nine: every piece ends between pixels.
  std::vector<std::uint8_t> red;
  for (int i = 0; i < 30 * 30; ++i) red.insert(red.end(), {255, 0, 0, 255});
  Texture2D texture("red.png", 30, 30, red);
  Sprite sprite("red.png", &texture, {0, 0, 30, 30}, {0.5f, 0.5f}, 100, {10.4f, 9.7f, 10.3f, 9.6f});
  auto* image = Place("panel", {0.3f, 0.45f}, {700.7f, 600.3f});
  image->sprite = &sprite;
  image->type = Image::Type::Sliced;
  Picture p = Draw();
  for (int y = kHeight / 2 - 298; y < kHeight / 2 + 298; ++y)
    for (int x = kWidth / 2 - 348; x < kWidth / 2 + 348; ++x)
      ASSERT_TRUE(IsRed(p.At(x, y))) << "undrawn at " << x << ", " << y;
}

TEST_F(LargePictureTest, ATurnedLargePictureIsFilledAcrossItsTiles) {
  std::vector<std::uint8_t> red;
  for (int i = 0; i < 16 * 16; ++i) red.insert(red.end(), {255, 0, 0, 255});
  Texture2D texture("red.png", 16, 16, red);
  Sprite sprite("red.png", &texture, {0, 0, 16, 16}, {0.5f, 0.5f}, 100);
  auto* image = Place("turned", {0.5f, 0.5f}, {900.0f, 700.0f});
  image->sprite = &sprite;
  image->rectTransform()->SetLocalEulerZ(10);
  Picture p = Draw();
  // Inside the turned rectangle, a little in from its edges, every pixel is red.
  float c = std::cos(10 * 3.14159265f / 180), s = std::sin(10 * 3.14159265f / 180);
  int missed = 0;
  for (int y = 0; y < kHeight; ++y)
    for (int x = 0; x < kWidth; ++x) {
      float dx = static_cast<float>(x) + 0.5f - kWidth / 2.0f - 0.5f,
            dy = static_cast<float>(y) + 0.5f - kHeight / 2.0f - 0.5f;
      float u = dx * c + dy * s, v = -dx * s + dy * c;
      if (std::fabs(u) < 447 && std::fabs(v) < 347) missed += !IsRed(p.At(x, y));
    }
  EXPECT_EQ(missed, 0);
}

TEST_F(LargePictureTest, APictureTurnedAQuarterIsDrawnTurned) {
  Texture2D texture = TwoBands("across.png");
  Sprite sprite("across.png", &texture, {0, 0, 64, 64}, {0.5f, 0.5f}, 100);
  auto* image = Place("turned", {0, 0}, {200, 100});
  image->sprite = &sprite;
  image->rectTransform()->SetLocalEulerZ(90);
  Picture p = Draw();
  // Turned left: the red top is now the left side, 100 wide and 200 high.
  EXPECT_TRUE(IsRed(p.At(kWidth / 2 - 30, kHeight / 2 + 60)));
  EXPECT_TRUE(IsRed(p.At(kWidth / 2 - 30, kHeight / 2 - 60)));
  EXPECT_TRUE(IsBlue(p.At(kWidth / 2 + 30, kHeight / 2 + 60)));
  EXPECT_TRUE(IsBlue(p.At(kWidth / 2 + 30, kHeight / 2 - 60)));
}

}  // namespace
