// The renderer checked by its pixels on small fixtures: a 200 x 200 screen whose canvas is
// fitted at scale 1, so a UI unit is a pixel and the origin is the screen's centre.
#include <gtest/gtest.h>
#include <stb_image.h>

#include <cmath>

#include "EngineTest.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/anim/Skeleton.h"
#include "engine/assets/AssetTypes.h"
#include "engine/assets/Texture2D.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/FontMetrics.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/SpriteShapeController.h"
#include "engine/ui/Text.h"

using namespace engine;

namespace {

constexpr int kSize = 200;

// Each test starts with a white canvas and its own offscreen renderer, adds graphics and reads
// pixels from the picture Draw returns. The backdrop is the canvas's first child, so graphics
// added later are drawn over it.
class RendererTest : public testing_support::EngineTest {
 protected:
  RendererTest() {
    engine().SetScreenSize({kSize, kSize});
    canvas_ = GameObject::Create("Canvas", nullptr, true);
    canvas_->AddComponent<Canvas>();
    canvas_->AddComponent<CanvasScaler>()->referenceResolution = {kSize, kSize};
    // A white backdrop, so what is drawn over it blends with something known.
    Rect(canvas_, "backdrop", {0, 0}, {kSize, kSize})->color = {1, 1, 1, 1};
    renderer_ = Renderer::CreateOffscreen();
  }
  // The centre is relative to the parent, so a child at {0, 0} sits in the middle of its mask or
  // group.
  Image* Rect(GameObject* parent, const std::string& name, Vector2 centre, Vector2 size, Color colour = {1, 1, 1, 1}) {
    auto* go = GameObject::Create(name, parent, true);
    go->rectTransform()->SetSizeDelta(size);
    go->rectTransform()->SetAnchoredPosition(centre);
    auto* image = go->AddComponent<Image>();
    image->color = colour;
    return image;
  }
  // The picture is a copy of that moment; after changing a graphic, draw again before reading
  // pixels.
  Picture Draw() {
    renderer_->Render();
    return renderer_->Capture();
  }
  // The pixel at a UI point (origin at the centre).
  static Color32 At(const Picture& p, float x, float y) {
    return p.At(static_cast<int>(x + kSize / 2), static_cast<int>(y + kSize / 2));
  }
  // The limits of these two leave a gap: red at half strength over white, about (255, 128, 128),
  // is neither white nor red.
  static bool IsWhite(Color32 c) { return c.r > 245 && c.g > 245 && c.b > 245; }
  static bool IsRed(Color32 c) { return c.r > 200 && c.g < 60 && c.b < 60; }
  // Share of the pixels in [x0, x1) x [y0, y1) (UI units) that are red.
  static double RedShare(const Picture& p, int x0, int y0, int x1, int y1) {
    int red = 0;
    for (int y = y0; y < y1; ++y)
      for (int x = x0; x < x1; ++x) red += IsRed(At(p, static_cast<float>(x), static_cast<float>(y)));
    return static_cast<double>(red) / ((x1 - x0) * (y1 - y0));
  }

  GameObject* canvas_ = nullptr;
  std::unique_ptr<Renderer> renderer_;
};

TEST_F(RendererTest, CanvasGroupAlphaBlendsTheImageOverWhatIsUnder) {
  ASSERT_NE(renderer_, nullptr);
  auto* group = GameObject::Create("group", canvas_, true);
  group->AddComponent<CanvasGroup>()->alpha = 0.5f;
  Rect(group, "red", {0, 0}, {100, 100}, {1, 0, 0, 1});
  Picture p = Draw();
  ASSERT_EQ(p.width, kSize);
  Color32 c = At(p, 0, 0);
  // The image's own alpha is 1, so the fading comes from its group alone. Half of red's green 0
  // plus half of white's 255 gives 127.5, while red is 255 in both.
  EXPECT_NEAR(c.r, 255, 3);
  EXPECT_NEAR(c.g, 128, 2);
  EXPECT_NEAR(c.b, 128, 2);
  EXPECT_TRUE(IsWhite(At(p, 70, 70))) << "outside the image the backdrop stays";

  // The screenshot call writes that picture.
  auto file = dataDir_.path() / "shot.png";
  renderer_->SaveScreenshot(file);
  int w = 0, h = 0, n = 0;
  // The last argument asks for four channels whatever the file holds, which the index below relies
  // on.
  unsigned char* read = stbi_load(file.c_str(), &w, &h, &n, 4);
  ASSERT_NE(read, nullptr);
  EXPECT_EQ(w, kSize);
  EXPECT_EQ(h, kSize);
  // The green byte of the pixel in row 100, column 100. It is well inside the red square, so the
  // check holds whichever end the rows are counted from.
  EXPECT_NEAR(read[(100 * kSize + 100) * 4 + 1], 128, 2);
  stbi_image_free(read);
  EXPECT_THROW(renderer_->SaveScreenshot(dataDir_.path() / "no/such/folder/x.png"), std::runtime_error);
}

TEST_F(RendererTest, AnOpaquePictureCoversAtFullAlphaAndBlendsWhenFaded) {
  std::vector<std::uint8_t> red;
  for (int i = 0; i < 8 * 8; ++i) red.insert(red.end(), {255, 0, 0, 255});
  Texture2D texture("red.png", 8, 8, red);
  Sprite sprite("red.png", &texture, {0, 0, 8, 8}, {0.5f, 0.5f}, 100);
  auto* image = Rect(canvas_, "red", {0, 0}, {100, 100});
  // The image is given an address, as the sprite was given the texture's, so both locals must live
  // through the last Draw.
  image->sprite = &sprite;
  Color32 c = At(Draw(), 0, 0);
  // Exact values on purpose: any white showing through would raise the green above 0.
  EXPECT_EQ(c.r, 255);
  EXPECT_EQ(c.g, 0);
  image->color = {1, 1, 1, 0.5f};
  c = At(Draw(), 0, 0);
  EXPECT_NEAR(c.g, 128, 2) << "faded, it blends with the white under it";
}

TEST_F(RendererTest, FilledImagesCoverTheirShareWhereTheHitTestSaysTheyDraw) {
  // A radial share is the swept angle over a full turn: at fill 0.25, Radial180 sweeps 45 degrees
  // and 45 / 360 = 0.125, Radial90 sweeps 22.5 and 22.5 / 360 = 0.0625.
  struct Case {
    Image::FillMethod method;
    int origin;
    double share;  // of the image's area at fill 0.25
  } cases[] = {{Image::FillMethod::Horizontal, 0, 0.25}, {Image::FillMethod::Horizontal, 1, 0.25},
               {Image::FillMethod::Vertical, 0, 0.25},   {Image::FillMethod::Radial360, 0, 0.25},
               {Image::FillMethod::Radial180, 0, 0.125}, {Image::FillMethod::Radial90, 0, 0.0625}};
  auto* image = Rect(canvas_, "fill", {0, 0}, {120, 120}, {1, 0, 0, 1});
  image->type = Image::Type::Filled;
  image->SetFillAmount(0.25f);
  for (auto& c : cases) {
    // One number names the case: the last digit is the origin, the digits before it the method.
    SCOPED_TRACE(static_cast<int>(c.method) * 10 + c.origin);
    image->fillMethod = c.method;
    image->fillOrigin = c.origin;
    Picture p = Draw();
    EXPECT_NEAR(RedShare(p, -60, -60, 60, 60), c.share, 0.02);
    // Away from the fill's edges, painted is exactly where the hit test says it paints.
    int disagree = 0;
    // Points 10 apart from -55 to 55 make a 12 x 12 grid; of these 144, two may fall on a slanted
    // edge and differ.
    for (int y = -55; y < 60; y += 10)
      for (int x = -55; x < 60; x += 10) {
        // DrawsAt takes screen coordinates, so the centre is shifted by 100, and the half unit
        // aims at the middle of the pixel that At reads.
        Vector2 screen{static_cast<float>(x + kSize / 2) + 0.5f, static_cast<float>(y + kSize / 2) + 0.5f};
        disagree += IsRed(At(p, static_cast<float>(x), static_cast<float>(y))) != image->DrawsAt(screen);
      }
    EXPECT_LE(disagree, 2);
  }
  image->SetFillAmount(0);
  EXPECT_EQ(RedShare(Draw(), -60, -60, 60, 60), 0.0);
}

TEST_F(RendererTest, MasksClipAndTheDrawOutsideImageLeavesTheRectangleEmpty) {
  auto* maskImage = Rect(canvas_, "mask", {0, 0}, {80, 80}, {0, 0, 1, 1});
  maskImage->gameObject()->AddComponent<Mask>()->showMaskGraphic = false;
  auto* inside = Rect(maskImage->gameObject(), "inside", {0, 0}, {160, 160}, {1, 0, 0, 1});
  Picture p = Draw();
  EXPECT_TRUE(IsRed(At(p, 30, 30)));
  EXPECT_TRUE(IsWhite(At(p, 50, 50))) << "clipped by the mask";
  // Inside the red image, which reaches to 80, but outside the mask, which ends at 40.
  EXPECT_TRUE(IsWhite(At(p, -70, 0)));
  EXPECT_NEAR(RedShare(p, -100, -100, 100, 100), 80.0 * 80 / (200 * 200), 0.01) << "the mask's own graphic is hidden";

  // Turns the mask round for this image only: it now paints its 160 x 160 area except the 80 x 80
  // of the mask.
  inside->drawOutsideMask = true;
  p = Draw();
  EXPECT_TRUE(IsWhite(At(p, 0, 0))) << "a hole where the mask is";
  EXPECT_TRUE(IsWhite(At(p, 39, -39)));
  EXPECT_TRUE(IsRed(At(p, 50, 50)));
  EXPECT_TRUE(IsRed(At(p, -70, 0)));
  EXPECT_TRUE(IsWhite(At(p, 90, 90))) << "outside the image itself";

  // A RectMask2D clips to its rectangle without a graphic.
  inside->drawOutsideMask = false;
  // With the Mask off, the inside image shows in full; its graphic has to go off separately, or
  // the blue square would be drawn.
  maskImage->gameObject()->GetComponent<Mask>()->SetEnabled(false);
  maskImage->SetEnabled(false);
  auto* rectMask = GameObject::Create("rectMask", canvas_, true);
  rectMask->rectTransform()->SetSizeDelta({40, 100});
  rectMask->AddComponent<RectMask2D>();
  Rect(rectMask, "clipped", {0, 0}, {200, 200}, {1, 0, 0, 1});
  p = Draw();
  // The clipped 40 x 100 strip lies wholly within the 160 x 160 image, so the first and last terms
  // cancel and 25600 / 40000 = 0.64 stays red. Without clipping, the strip's 200 x 200 child would
  // turn the whole screen red.
  EXPECT_NEAR(RedShare(p, -100, -100, 100, 100),
              40.0 * 100 / (200 * 200) + 160.0 * 160 / (200 * 200) - 40.0 * 100 / (200 * 200), 0.01);
  EXPECT_TRUE(IsRed(At(p, 15, 45)));
}

TEST_F(RendererTest, AMaskWithAnOutlineClipsToItsShapeWhereverItIsTurned) {
  // An L: the bottom half and the upper left quarter of a 100 x 100 picture.
  Texture2D texture("l.png", 100, 100, std::vector<std::uint8_t>(100 * 100 * 4, 255));
  Sprite sprite("l.png", &texture, {0, 0, 100, 100}, {0.5f, 0.5f}, 100);
  // Two rectangles in picture pixels, counted from the lower left corner. The texture is opaque
  // all over, so only this outline can leave a quarter empty.
  sprite.SetOutline({{{0, 0}, {100, 0}, {100, 50}, {0, 50}}, {{0, 50}, {50, 50}, {50, 100}, {0, 100}}});
  auto* maskImage = Rect(canvas_, "mask", {0, 0}, {100, 100});
  maskImage->sprite = &sprite;
  maskImage->gameObject()->AddComponent<Mask>()->showMaskGraphic = false;
  auto* inside = Rect(maskImage->gameObject(), "inside", {0, 0}, {160, 160}, {1, 0, 0, 1});
  // For DrawsAt and IsRaycastLocationValid, which take screen points where At takes UI points:
  // (25, 25) becomes (125, 125).
  auto screen = [](float x, float y) { return Vector2{x + kSize / 2.0f, y + kSize / 2.0f}; };

  Picture p = Draw();
  EXPECT_TRUE(IsRed(At(p, -25, -25)));
  EXPECT_TRUE(IsRed(At(p, 25, -25)));
  EXPECT_TRUE(IsRed(At(p, -25, 25)));
  EXPECT_TRUE(IsWhite(At(p, 25, 25))) << "the missing quarter";
  // Three quarters of 100 x 100 are 7500 pixels, 0.1875 of the screen. The image inside is larger
  // than the mask, so the mask alone sets the shape.
  EXPECT_NEAR(RedShare(p, -100, -100, 100, 100), 0.75 * 100 * 100 / (200 * 200), 0.01);
  // The child's own rectangle covers this point; the answer is no because its parent's mask is
  // taken into account.
  EXPECT_FALSE(inside->DrawsAt(screen(25, 25)));
  EXPECT_TRUE(inside->DrawsAt(screen(-25, 25)));
  EXPECT_FALSE(maskImage->IsRaycastLocationValid(screen(25, 25))) << "the image is hit inside its outline only";

  // Turned a quarter counter-clockwise, the missing quarter is the upper left one.
  maskImage->rectTransform()->SetLocalEulerZ(90);
  // A quarter turn takes (x, y) to (-y, x), so the gap moves from (25, 25) to (-25, 25). The child
  // turns too, but its 160 x 160 still covers the whole mask.
  p = Draw();
  EXPECT_TRUE(IsWhite(At(p, -25, 25)));
  EXPECT_TRUE(IsRed(At(p, 25, 25)));
  EXPECT_TRUE(IsRed(At(p, -25, -25)));
  EXPECT_FALSE(inside->DrawsAt(screen(-25, 25)));

  // A sliced image's shape is its rectangle.
  maskImage->rectTransform()->SetLocalEulerZ(0);
  maskImage->type = Image::Type::Sliced;
  EXPECT_TRUE(IsRed(At(Draw(), 25, 25)));
}

TEST_F(RendererTest, RotatedAndScaledImagesLandWhereTheTransformPutsThem) {
  auto* image = Rect(canvas_, "bar", {30, 0}, {40, 10}, {1, 0, 0, 1});
  image->rectTransform()->SetLocalEulerZ(90);
  image->rectTransform()->SetLocalScale({2, 2, 1});
  // 40 x 10 turned upright and doubled: 20 wide, 80 high, about (30, 0).
  Picture p = Draw();
  // The bar spans x from 20 to 40 and y from -40 to 40, and the samples lie just within or just
  // beyond these edges. Its centre stays at 30: doubling about the canvas's origin would put it at
  // 60.
  EXPECT_TRUE(IsRed(At(p, 30, 35)));
  EXPECT_TRUE(IsRed(At(p, 21, -35)));
  EXPECT_TRUE(IsWhite(At(p, 30, 45)));
  EXPECT_TRUE(IsWhite(At(p, 45, 0)));
  EXPECT_NEAR(RedShare(p, -100, -100, 100, 100), 20.0 * 80 / (200 * 200), 0.005);
}

TEST_F(RendererTest, SlicedImagesKeepTheirBordersAndTheGrayMaterialDrawsGray) {
  // 30 x 30: a 10-pixel blue frame round a red centre.
  std::vector<std::uint8_t> rgba;
  for (int y = 0; y < 30; ++y)
    for (int x = 0; x < 30; ++x) {
      // The frame is as wide as the sprite's border of 10, so blue shows where the borders land
      // and red where the middle is stretched.
      bool frame = x < 10 || x >= 20 || y < 10 || y >= 20;
      rgba.insert(rgba.end(),
                  {static_cast<std::uint8_t>(frame ? 0 : 255), 0, static_cast<std::uint8_t>(frame ? 255 : 0), 255});
    }
  Texture2D texture("frame.png", 30, 30, rgba);
  Sprite sprite("frame.png", &texture, {0, 0, 30, 30}, {0.5f, 0.5f}, 100, {10, 10, 10, 10});
  auto* image = Rect(canvas_, "panel", {0, 0}, {160, 100});
  image->sprite = &sprite;
  image->type = Image::Type::Sliced;
  Picture p = Draw();
  EXPECT_GT(At(p, -75, 0).b, 200) << "the left border keeps its 10 units";
  // The panel begins at x = -80, so a kept border ends at -70. Stretched as a whole, the frame
  // would be 160 / 30 x 10, about 53 units wide, and this point would be blue.
  EXPECT_TRUE(IsRed(At(p, -65, 0)));
  // The same check upwards: the top edge is at 50 and its border begins at 40, so 35 is red and 45
  // is blue.
  EXPECT_TRUE(IsRed(At(p, 60, 35)));
  EXPECT_GT(At(p, 60, 45).b, 200);

  Material gray("UIGray");
  gray.shader = "UI/Gray";
  gray.floats["_GrayAmount"] = 1;
  image->material = &gray;
  Color32 c = At(Draw(), 0, 0);
  // Equal channels make it gray; 76 is 0.299 x 255, red's weight in the usual luminance formula.
  EXPECT_EQ(c.r, c.g);
  EXPECT_EQ(c.g, c.b);
  EXPECT_NEAR(c.r, 76, 3) << "red's luminance";
}

// A widget that takes no taps looks it: its graphic in gray, times its tint; a live one, one
// with no transition, and one whose canvas group refuses input (a popup on its way out) keep
// their colours.
TEST_F(RendererTest, AWidgetThatTakesNoTapsIsDrawnGray) {
  std::vector<std::uint8_t> red;
  for (int i = 0; i < 8 * 8; ++i) red.insert(red.end(), {255, 0, 0, 255});
  Texture2D texture("red.png", 8, 8, red);
  Sprite sprite("red.png", &texture, {0, 0, 8, 8}, {0.5f, 0.5f}, 100);
  auto* group = GameObject::Create("group", canvas_, true);
  auto* closing = group->AddComponent<CanvasGroup>();
  struct Case {
    Vector2 at;
    bool interactable;
    Selectable::Transition transition;
    bool inClosingGroup, gray;
  };
  // Only the first row turns gray. Each other row changes one thing that keeps the colour: the
  // widget is live, it has no transition, or only its group refuses input.
  const Case cases[] = {{{-60, 60}, false, Selectable::Transition::ColorTint, false, true},
                        {{60, 60}, true, Selectable::Transition::ColorTint, false, false},
                        {{-60, -60}, false, Selectable::Transition::None, false, false},
                        {{60, -60}, true, Selectable::Transition::ColorTint, true, false}};
  for (const Case& c : cases) {
    auto* image = Rect(c.inClosingGroup ? group : canvas_, "button", c.at, {60, 60});
    image->sprite = &sprite;
    auto* button = image->gameObject()->AddComponent<Button>();
    button->interactable = c.interactable;
    button->transition = c.transition;
  }
  // The button in this group keeps its own interactable at true, so the refusal comes from the
  // group alone.
  closing->interactable = false;
  Picture p = Draw();
  for (const Case& c : cases) {
    Color32 pixel = At(p, c.at.x, c.at.y);
    if (c.gray) {
      EXPECT_EQ(pixel.r, pixel.g);
      EXPECT_EQ(pixel.g, pixel.b);
      // 76 x 0.85 = 64.6. The tolerance of 3 leaves out an untinted 76, so both the gray and the
      // tint have to be applied.
      EXPECT_NEAR(pixel.r, 76 * 0.85, 3) << "red's luminance, tinted";
    } else {
      EXPECT_TRUE(IsRed(pixel)) << c.at.x << ", " << c.at.y;
    }
  }
}

TEST_F(RendererTest, AnUndrawablePictureDrawsNothingAndIsLoggedOnce) {
  // The name is the only usable part: there is no texture and the rectangle is empty. The log line
  // is found by this name.
  Sprite broken("Assets/broken.png", nullptr, {0, 0, 0, 0}, {0.5f, 0.5f}, 100);
  auto* image = Rect(canvas_, "broken", {0, 0}, {100, 100}, {1, 0, 0, 1});
  image->sprite = &broken;
  // Drawn twice, since a message repeated with each drawing would show only from the second one
  // on.
  Draw();
  Picture p = Draw();
  // The image's colour is red, so falling back to a plain coloured rectangle would show here.
  EXPECT_TRUE(IsWhite(At(p, 0, 0)));
  int logged = 0;
  for (auto& r : log_.records()) logged += r.text.find("\"Assets/broken.png\" cannot be drawn") != std::string::npos;
  EXPECT_EQ(logged, 1);
}

TEST_F(RendererTest, TextDrawsInsideItsRectangleOnTheMeasuredLines) {
  auto metrics = FontMetrics::FromFontFiles(FontMetrics::DefaultFontFiles());
  ASSERT_NE(metrics, nullptr);
  // Set before the text is measured and drawn, so that Lines and the renderer work from the same
  // font.
  FontMetrics::SetCurrent(metrics);
  auto* go = GameObject::Create("label", canvas_, true);
  go->rectTransform()->SetSizeDelta({140, 160});
  auto* text = go->AddComponent<Text>();
  text->fontSize = 24;
  text->color = {1, 0, 0, 1};
  text->text = "Tea <color=#0000FF>with</color> pearls and a long straw";
  auto lines = text->Lines();
  // With fewer lines, the text would hardly test wrapping.
  ASSERT_GE(lines.size(), 3u);
  Picture p = Draw();
  // Rows with ink, grouped into bands: one band per measured line, each inside its line.
  float lineHeight = metrics->LineHeight(24), top = 80;
  std::vector<int> bandOfRow;
  int bands = 0, blue = 0;
  bool inBand = false;
  // Goes down the screen from its top row, so the bands are met in the order of the lines.
  for (int y = 99; y >= -100; --y) {
    bool ink = false;
    for (int x = -100; x < 100; ++x) {
      Color32 c = At(p, static_cast<float>(x), static_cast<float>(y));
      if (IsWhite(c)) continue;
      ink = true;
      EXPECT_TRUE(x >= -70 && x < 70 && y >= -80 && y < 80) << "ink outside the rectangle at " << x << ", " << y;
      int line = static_cast<int>((top - static_cast<float>(y) - 0.5f) / lineHeight);
      EXPECT_LT(line, static_cast<int>(lines.size()));
      // Strong blue with little red: neither the red letters nor their pale edges on white are
      // counted.
      blue += c.b > 150 && c.r < 100;
    }
    // A band begins where ink follows an empty row. The count matches the lines only if at least
    // one empty row separates neighbouring lines.
    if (ink && !inBand) ++bands;
    inBand = ink;
  }
  EXPECT_EQ(bands, static_cast<int>(lines.size()));
  EXPECT_GT(blue, 20) << "the colour tag's word is drawn in its colour";
}

}  // namespace

namespace {

// Texts of ever new sizes (a window resized again and again) and new characters (a name the
// player typed) keep asking for glyphs no page holds yet; long after the pages filled up, a
// text of a size not drawn before still draws.
TEST_F(RendererTest, ATextOfANewSizeStillDrawsAfterTextsOfManyOtherSizesFilledTheGlyphPages) {
  auto metrics = FontMetrics::FromFontFiles(FontMetrics::DefaultFontFiles());
  ASSERT_NE(metrics, nullptr);
  FontMetrics::SetCurrent(metrics);
  auto* filler = GameObject::Create("filler", canvas_, true);
  filler->rectTransform()->SetSizeDelta({kSize, kSize});
  auto* many = filler->AddComponent<Text>();
  // Overflow both ways, so the 200 x 200 rectangle doesn't limit which of these large letters are
  // laid out.
  many->horizontalOverflow = HorizontalWrapMode::Overflow;
  many->verticalOverflow = VerticalWrapMode::Overflow;
  many->text = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
  // 80 sizes of 62 characters make 4960 different glyphs to ask for, and each size is drawn before
  // the next is set.
  for (int size = 100; size < 180; ++size) {
    many->fontSize = size;
    Draw();
  }
  // Hidden before the label is measured, so the filler can't cover it or change its red share.
  filler->SetActive(false);
  auto* go = GameObject::Create("label", canvas_, true);
  go->rectTransform()->SetSizeDelta({180, 60});
  auto* text = go->AddComponent<Text>();
  text->fontSize = 30;
  text->color = {1, 0, 0, 1};
  text->text = "Tea";
  const double drawn = RedShare(Draw(), -90, -30, 90, 30);
  // As a renderer whose pages are still empty draws it.
  renderer_ = Renderer::CreateOffscreen();
  const double fresh = RedShare(Draw(), -90, -30, 90, 30);
  // Two empty pictures would have equal shares as well, so the label must first be seen to draw:
  // 0.02 of 180 x 60 is 216 pixels.
  EXPECT_GT(fresh, 0.02);
  EXPECT_DOUBLE_EQ(drawn, fresh) << "the label's glyphs found room";
}

TEST_F(RendererTest, SkeletonsDrawTheirAttachmentsWhereTheBonesPutThem) {
  std::vector<std::uint8_t> red;
  for (int i = 0; i < 4 * 4; ++i) red.insert(red.end(), {255, 0, 0, 255});
  Texture2D texture("Assets/Test/red.png", 4, 4, red);
  Sprite sprite("Assets/Test/red.png", &texture, {0, 0, 4, 4}, {0.5f, 0.5f}, 100);
  // The paw's centre is 20 along the arm and it is 40 long, so it runs from the arm's start to 40
  // along it. The callback returns the same sprite for whatever asset is asked for, and that
  // sprite has to outlive the skeleton's last drawing.
  auto data = SkeletonDefinition::Parse(R"({
    "bones": [{"name": "root"}, {"name": "arm", "parent": "root", "x": 40, "rotation": 90}],
    "slots": [{"name": "paw", "bone": "arm", "attachment": "paw"}],
    "skins": {"default": {"paw": {"paw": {"image": {"asset": "Assets/Test/red.png"}, "x": 20, "width": 40, "height": 10}}}}
  })",
                                        "arm.skel", [&](const std::string&) { return &sprite; });
  auto* go = GameObject::Create("cat", canvas_, true);
  auto* skeleton = go->AddComponent<Skeleton>();
  skeleton->SetSkeletonData(data);
  Picture p = Draw();
  // The arm turns up: the 40 x 10 paw stands from (40, 0) to (40, 40).
  EXPECT_GT(RedShare(p, 37, 3, 43, 37), 0.95);
  EXPECT_TRUE(IsWhite(At(p, 60, 20)));
  EXPECT_TRUE(IsWhite(At(p, -20, 0)));
  // The picture itself stays opaque; only the skeleton's colour changes between the two drawings.
  skeleton->color = {1, 1, 1, 0};
  EXPECT_TRUE(IsWhite(At(Draw(), 40, 20))) << "the tint's alpha fades it out";
}

}  // namespace

namespace {

TEST_F(RendererTest, SpriteShapesFillTheirOutline) {
  auto* go = GameObject::Create("water", canvas_, true);
  auto* shape = go->AddComponent<SpriteShapeController>();
  shape->color = {1, 0, 0, 1};
  // The index places each point after the one before. The points run round the shape from the
  // lower left corner, and the side from the last back to the first closes it.
  int i = 0;
  for (Vector3 p :
       {Vector3{-60, -60, 0}, Vector3{60, -60, 0}, Vector3{60, 20, 0}, Vector3{0, 0, 0}, Vector3{-60, 20, 0}})
    shape->spline().InsertPointAt(i++, p);
  Picture p = Draw();
  // This block ends at y = -5, below the dip's lowest point at (0, 0), so nearly all of it must be
  // red.
  EXPECT_GT(RedShare(p, -55, -55, 55, -5), 0.98);
  // The surface falls from (-60, 20) to (0, 0), so at x = -50 it is about 16.7 high and 12 lies
  // under it. In the middle it is at 0 and 12 lies above it, where filling straight across from
  // corner to corner would paint.
  EXPECT_TRUE(IsRed(At(p, -50, 12)));
  EXPECT_TRUE(IsWhite(At(p, 0, 12))) << "the dip in the surface is not filled";
  EXPECT_TRUE(IsWhite(At(p, 0, -70)));
}

}  // namespace
