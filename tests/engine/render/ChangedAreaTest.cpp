// What the software renderer redraws: nothing when the frame did not change, and where a
// picture changed, the places it left and the places it came to, while the picture kept
// is always the one a fresh renderer draws. A 200 x 200 screen fitted at scale 1, so a UI
// unit is a pixel and the origin is the screen's centre.
#include <gtest/gtest.h>

#include <functional>

#include "EngineTest.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"

using namespace engine;

namespace {

constexpr int kSize = 200;

class ChangedAreaTest : public testing_support::EngineTest {
 protected:
  ChangedAreaTest() {
    engine().SetScreenSize({kSize, kSize});
    canvas_ = GameObject::Create("Canvas", nullptr, true);
    canvas_->AddComponent<Canvas>();
    canvas_->AddComponent<CanvasScaler>()->referenceResolution = {kSize, kSize};
    Place("backdrop", {0, 0}, {kSize, kSize}, {1, 1, 1, 1});
    renderer_ = Renderer::CreateOffscreen();
  }
  Image* Place(const std::string& name, Vector2 centre, Vector2 size, Color colour) {
    auto* go = GameObject::Create(name, canvas_, true);
    go->rectTransform()->SetSizeDelta(size);
    go->rectTransform()->SetAnchoredPosition(centre);
    auto* image = go->AddComponent<Image>();
    image->color = colour;
    return image;
  }
  // Whether the last frame redrew the pixel under a UI point.
  bool Redrawn(Vector2 at) const {
    const int x = static_cast<int>(at.x) + kSize / 2, y = kSize / 2 - static_cast<int>(at.y);
    for (const PixelArea& a : renderer_->ChangedAreas())
      if (x >= a.x && x < a.x + a.width && y >= a.y && y < a.y + a.height) return true;
    return false;
  }
  // The kept picture is what a renderer drawing everything anew makes.
  void ExpectTheFreshPicture() {
    auto fresh = Renderer::CreateOffscreen();
    fresh->Render();
    EXPECT_EQ(renderer_->Capture().rgba, fresh->Capture().rgba);
  }

  GameObject* canvas_ = nullptr;
  std::unique_ptr<Renderer> renderer_;
};

TEST_F(ChangedAreaTest, AFrameThatChangedNothingRedrawsNothing) {
  Place("red", {-50, -50}, {40, 40}, {1, 0, 0, 1});
  renderer_->Render();
  EXPECT_TRUE(Redrawn({-99, 99}) && Redrawn({99, -99})) << "the first frame is drawn whole";
  for (int frame = 0; frame < 3; ++frame) {
    engine().Step(1.0 / 60);
    renderer_->Render();
    EXPECT_TRUE(renderer_->ChangedAreas().empty());
  }
  ExpectTheFreshPicture();
}

TEST_F(ChangedAreaTest, WhatChangedIsRedrawnWhereItWasAndWhereItIsNow) {
  Image* red = Place("red", {-50, -50}, {40, 40}, {1, 0, 0, 1});
  Image* green = Place("green", {-30, -50}, {40, 40}, {0, 1, 0, 0.5f});
  Image* blue = Place("blue", {50, 50}, {40, 40}, {0, 0, 1, 1});
  renderer_->Render();
  struct Case {
    const char* name;
    std::function<void()> change;
    std::vector<Vector2> redrawn, kept;
  } cases[] = {
      {"moved",
       [&] {
         red->rectTransform()->SetAnchoredPosition({-50, 40});
       },
       {{-50, -60}, {-50, 40}},
       {{50, 50}}},
      {"recoloured",
       [&] {
         blue->color = {1, 1, 0, 1};
       },
       {{50, 50}},
       {{-50, 40}, {-30, -50}}},
      {"moved back",
       [&] {
         red->rectTransform()->SetAnchoredPosition({-50, -50});
       },
       {{-50, -60}, {-50, 40}},
       {{50, 50}}},
      {"brought over what it overlaps",
       [&] { red->gameObject()->SetAsLastSibling(); },
       {{-40, -50}},
       {{50, 50}, {-50, 40}}},
      {"gone", [&] { blue->gameObject()->SetActive(false); }, {{50, 50}}, {{-40, -50}}},
      {"come", [&] { blue->gameObject()->SetActive(true); }, {{50, 50}}, {{-40, -50}}},
      {"faded",
       [&] {
         green->color = {0, 1, 0, 0.25f};
       },
       {{-30, -50}},
       {{50, 50}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    c.change();
    engine().Step(1.0 / 60);
    renderer_->Render();
    for (Vector2 p : c.redrawn) EXPECT_TRUE(Redrawn(p)) << p.x << ", " << p.y;
    for (Vector2 p : c.kept) EXPECT_FALSE(Redrawn(p)) << p.x << ", " << p.y;
    ExpectTheFreshPicture();
  }
}

}  // namespace
