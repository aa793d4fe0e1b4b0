// An ad in the running game: a rewarded ad asked for on the main screen stands over
// everything (the game under it takes no taps), rewards, and gives the screen back; the
// banner sits at the bottom.
#include <gtest/gtest.h>

#include "EngineTest.h"
#include "engine/GameObject.h"
#include "engine/render/Renderer.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "framework/EventCenter.h"
#include "framework/SDKTimer.h"
#include "framework/SingleTon.h"
#include "framework/panel/PanelController.h"
#include "framework/resource/Loader.h"
#include "framework/resource/ResourceManager.h"
#include "framework/save/LocalDataManager.h"
#include "framework/ui/Tools.h"
#include "game/GameComponents.h"
#include "services/ads/AdsController.h"
#include "services/ads/AdsMaxPlatform.h"
#include "services/attribution/AFManager.h"
#include "services/config/SDKLocalData.h"
#include "services/halcy/HalcyController.h"
#include "services/platform/AnalyticsServiceSdk.h"
#include "services/platform/AttributionSdk.h"
#include "services/platform/CrashAgent.h"
#include "services/platform/SdkCallbackThread.h"

namespace {

class AdsInTheGameTest : public testing_support::EngineTest {
 protected:
  // Each SDK answer lands on the frame after it fell due, whatever the worker's timing.
  AdsInTheGameTest() {
    Reset();
    SdkCallbackThread::SetSettleEachFrameForTests(true);
  }
  ~AdsInTheGameTest() override {
    AdsController::ResetForTests();
    engine_.reset();
    Reset();
    SdkCallbackThread::SetSettleEachFrameForTests(false);
  }
  static void Reset() {
    KorvoSDK::EventCenter::Clear();
    KorvoSDK::SingleTon<KorvoSDK::LocalDataManager>::SetInstance(nullptr);
    KorvoSDK::SingleTon<KorvoSDK::PanelController>::SetInstance(nullptr);
    KorvoSDK::SingleTon<KorvoSDK::Tools>::SetInstance(nullptr);
    ResourceFramework::ResourceManager::instance.Reset();
    ResourceFramework::Loader::Reset();
    KorvoSDK::SDKTimer::ResetForTests();
    HalcyController::ResetForTests();
    AdsController::ResetForTests();
    CrashAgent::ResetForTests();
    AttributionSdk::ResetForTests();
    AnalyticsServiceSdk::ResetForTests();
  }
  // Boots the game and stays on the main screen until the ads loaded.
  void Launch() {
    RegisterGameComponents();
    RegisterGameStartup(engine());
    engine().Boot("Launch");
    RunFor(8);
  }
  // The topmost graphic at the centre of the screen belongs to the object at `path`.
  static bool CentreBelongsTo(const std::string& path) {
    auto hits = engine::EventSystem::current().RaycastAll({540, 960});
    if (hits.empty()) return false;
    auto* top = engine::GameObject::FindGlobal(path);
    return top && (hits.front()->gameObject() == top || hits.front()->gameObject()->IsChildOf(top));
  }
};

TEST_F(AdsInTheGameTest, ARewardedAdStandsOverTheMainScreenThenGivesItBack) {
  Launch();
  ASSERT_TRUE(AdsController::IsRewardAdReady());
  int rewarded = 0;
  AdsController::PlayRewardAd(engine::Action::Lambda(static_cast<engine::Object*>(nullptr), [&rewarded] { ++rewarded; }),
                              "多倍结算", 0);
  AdsController::ShowBanner();
  Frames(2);
  ASSERT_NE(engine::GameObject::FindGlobal("StandInFullscreenAd"), nullptr);
  EXPECT_TRUE(CentreBelongsTo("StandInFullscreenAd"));
  EXPECT_NE(engine::GameObject::FindGlobal("StandInBanner/body"), nullptr);

  auto renderer = engine::Renderer::CreateOffscreen();
  renderer->Render();
  const auto picture = renderer->Capture();
  // The poster's sky-blue sunburst fills the middle of the screen.
  const auto centre = picture.At(picture.width * 28 / 100, picture.height / 2);
  EXPECT_GT(centre.b, centre.r) << int(centre.r) << "," << int(centre.g) << "," << int(centre.b);

  RunFor(4.5);
  EXPECT_EQ(rewarded, 1);
  EXPECT_EQ(SDKLocalData::RewardAdShowedCount(), 1);
  EXPECT_EQ(engine::GameObject::FindGlobal("StandInFullscreenAd"), nullptr);
  EXPECT_FALSE(CentreBelongsTo("StandInFullscreenAd"));
}

}  // namespace
