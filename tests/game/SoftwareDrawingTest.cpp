// The game's real screens on the software target. Drawn both ways, turned pictures (the
// streamer's skeleton, the workshop's cup and toppings, particles) through the renderer's
// span filler and through SDL's own triangle filler agree within kTolerance per channel on
// every pixel. And a renderer that drew every frame of the way there, redrawing only what
// changed, holds exactly the picture a fresh renderer draws whole. At the reference size,
// where most pictures are copied as they are, and at the window's, where they are stretched.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <ostream>
#include <string>

#include "StreamDriver.h"
#include "StreamRoomFixture.h"
#include "engine/Engine.h"
#include "engine/anim/Skeleton.h"
#include "engine/render/Renderer.h"
#include "engine/ui/FontMetrics.h"
#include "framework/save/EaseUse.h"

namespace engine {
// The test's names and failures show a size as it is written.
inline void PrintTo(const ScreenSize& size, std::ostream* out) { *out << size.width << " x " << size.height; }
}  // namespace engine

namespace {

constexpr int kTolerance = 2;

class SoftwareDrawingTest : public testing_support::StreamRoomTest,
                            public testing::WithParamInterface<engine::ScreenSize> {
 protected:
  SoftwareDrawingTest() {
    // Texts measured and drawn with the game's fonts, as a drawing run does.
    if (auto metrics = engine::FontMetrics::FromFontFiles(engine::FontMetrics::DefaultFontFiles()))
      engine::FontMetrics::SetCurrent(metrics);
  }
  ~SoftwareDrawingTest() override { engine::FontMetrics::SetCurrent(engine::FontMetrics::Fixed()); }

  static int ShownSkeletons() {
    auto all = engine::FindObjectsOfType<engine::Skeleton>();
    return static_cast<int>(
        std::count_if(all.begin(), all.end(), [](engine::Skeleton* s) { return s->isActiveAndEnabled(); }));
  }

  // Frames played with the kept renderer drawing each.
  void PlayDrawn(testing_support::StreamDriver& play, double seconds) {
    for (double t = 0; t < seconds; t += 1.0 / 60) {
      play.Frame();
      kept_->Render();
    }
  }

  void ExpectTheSamePicture(const char* screen) {
    SCOPED_TRACE(screen);
    auto fast = engine::Renderer::CreateOffscreen(), sdl = engine::Renderer::CreateOffscreen();
    ASSERT_TRUE(fast && sdl);
    sdl->SetSdlTriangles(true);
    fast->Render();
    sdl->Render();
    kept_->Render();
    EXPECT_TRUE(kept_->Capture().rgba == fast->Capture().rgba)
        << "the picture kept from frame to frame is the one drawn whole";
    engine::Picture a = fast->Capture(), b = sdl->Capture();
    ASSERT_EQ(a.rgba.size(), b.rgba.size());
    ASSERT_FALSE(a.rgba.empty());
    int worst = 0;
    long different = 0;
    for (std::size_t i = 0; i < a.rgba.size(); ++i) {
      const int d = std::abs(static_cast<int>(a.rgba[i]) - static_cast<int>(b.rgba[i]));
      worst = std::max(worst, d);
      different += d > 0;
    }
    EXPECT_LE(worst, kTolerance) << different << " channel values differ";
  }

  std::unique_ptr<engine::Renderer> kept_;
};

TEST_P(SoftwareDrawingTest, TheMainScreenAWorkshopAndTheEatingShowDrawAsSdlDrawsThem) {
  engine().SetScreenSize(GetParam());
  PlantSave([] {
    KorvoSDK::EaseUse::SetGlobleData("SaveLiveNum", 4);
    KorvoSDK::EaseUse::SetGlobleData("SaveCreateTeaNum", 4);
    KorvoSDK::EaseUse::SetGlobleData("SaveLiveLevel", 5);
  });
  Launch();
  UseInstantAds();
  kept_ = engine::Renderer::CreateOffscreen();
  testing_support::StreamDriver play(engine());
  PlayDrawn(play, 1);
  EXPECT_GT(ShownSkeletons(), 0) << "the streamer stands on the main screen";
  ExpectTheSamePicture("the main screen");

  ASSERT_TRUE(play.StartNextStream() && play.WaitForRequest()) << play.failure();
  ASSERT_TRUE(play.WaitFor([] { return Panels().IsOpenPanel("CreateQuobelPanel"); }, 3));
  PlayDrawn(play, 0.5);
  ExpectTheSamePicture("the tea workshop");

  ASSERT_TRUE(play.MakeTea() && play.GoLive()) << play.failure();
  PlayDrawn(play, 2);
  EXPECT_GT(ShownSkeletons(), 0) << "the streamer eats on the show";
  ExpectTheSamePicture("the eating show");
}

INSTANTIATE_TEST_SUITE_P(Sizes, SoftwareDrawingTest,
                         testing::Values(engine::ScreenSize{1080, 1920}, engine::ScreenSize{540, 960}),
                         [](const testing::TestParamInfo<engine::ScreenSize>& size) {
                           return std::to_string(size.param.width) + "x" + std::to_string(size.param.height);
                         });

}  // namespace
