// The boot through the loading screen to the main screen, a second game start, the
// transition overlay, the floating tips and the toolbox's ties to the player profile,
// driven headless on the engine clock.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "EngineTest.h"
#include "engine/AudioController.h"
#include "engine/LocalizationManager.h"
#include "engine/NativeBridge.h"
#include "engine/PublisherSdk.h"
#include "engine/Random.h"
#include "engine/anim/Animator.h"
#include "engine/assets/Texture2D.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/Text.h"
#include "framework/EventCenter.h"
#include "framework/SingleTon.h"
#include "framework/panel/NetWorkPanel.h"
#include "framework/panel/PanelController.h"
#include "framework/resource/Loader.h"
#include "framework/save/LocalDataManager.h"
#include "framework/ui/GameTips.h"
#include "framework/ui/Tools.h"
#include "game/GameComponents.h"
#include "game/progression/FlyCoinPanel.h"
#include "game/progression/GameLanuch.h"
#include "game/progression/GameMainManager.h"
#include "game/progression/JumpPanel.h"
#include "game/progression/LoadingPanelAnim.h"
#include "services/ads/AdsController.h"

using KorvoSDK::PanelController;
using KorvoSDK::SingleTon;

namespace {

// Boots the game in its constructor and follows it from the loading screen to the main screen on
// the simulated clock, along with the overlays and tips that stand over both. The singletons, the
// event center and the resource loaders outlive an engine, so Reset clears them before the boot
// and again after the engine is gone; otherwise one test would start with the state of another.
// Tests step time with Frame and RunFor, then look objects up by scene path or ask the
// PanelController what is open. Loading ends about 3 s after the boot, which is why tests that
// need the main screen run 4 s first.
class LoadingFlowTest : public testing_support::EngineTest {
 protected:
  LoadingFlowTest() {
    Reset();
    // Both registrations come before Boot, so the game's components and its startup are known once
    // the engine comes up.
    RegisterGameComponents();
    RegisterGameStartup(engine());
    engine().Boot("Launch");
    // Fixes the language, so that texts can be compared word for word whatever the boot picked.
    engine::LocalizationManager::Instance().SetCurrentLanguage("en");
  }
  ~LoadingFlowTest() override {
    // The engine goes first, while the singletons its objects may still reach during teardown
    // exist. Clearing those first would pull them away from under live objects.
    engine_.reset();
    Reset();
  }
  static void Reset() {
    KorvoSDK::EventCenter::Clear();
    SingleTon<PanelController>::SetInstance(nullptr);
    SingleTon<KorvoSDK::Tools>::SetInstance(nullptr);
    SingleTon<KorvoSDK::LocalDataManager>::SetInstance(nullptr);
    SingleTon<GameMainManager>::SetInstance(nullptr);
    ResourceFramework::ResourceManager::instance.Reset();
    ResourceFramework::Loader::Reset();
    AdsController::ResetForTests();
  }
  PanelController& panels() { return PanelController::Instance(); }
  static engine::GameObject* Find(const std::string& path) { return engine::GameObject::FindGlobal(path); }
  // Loading-over events the publisher SDK received.
  static int LoadingOverEvents() {
    int count = 0;
    // Looks for app_home anywhere in the dumped record, so its place in the data does not matter,
    // and a record that holds it twice still counts once.
    for (auto& record : engine::PublisherSdk::Records())
      if (record.dump().find("app_home") != std::string::npos) ++count;
    return count;
  }
  // Counts the recorded starts, not whether the music plays now: 1 after the boot, 2 once a second
  // loading screen has been built.
  int BgmStarts() {
    return static_cast<int>(
        engine::AudioController::Instance().recording()->Find(engine::AudioEvent::Kind::Start, "BGM").size());
  }
  // Whether any live object or component anywhere is named or typed like `text`.
  bool TreeMentions(const std::string& text) {
    // Matches parts of names, so "LoadingPanel" also finds a LoadingPanelAnim component. An object
    // marked destroyed is passed over together with everything below it.
    bool found = false;
    // Held in a std::function so that the lambda can call itself through the captured reference.
    std::function<void(const engine::GameObject&)> visit = [&](const engine::GameObject& go) {
      if (go.name().find(text) != std::string::npos) found = true;
      for (auto& c : go.components())
        if (!c->IsDestroyed() && c->TypeName().find(text) != std::string::npos) found = true;
      for (auto& child : go.children())
        if (!child->IsDestroyed()) visit(*child);
    };
    for (auto& root : engine().roots())
      if (!root->IsDestroyed()) visit(*root);
    return found;
  }
};

TEST_F(LoadingFlowTest, BootsThroughTheLoadingScreenToTheMainScreen) {
  Frame();
  ASSERT_NE(Find("CanvasRoot/CanvasUI/LoadingPanel"), nullptr);
  EXPECT_EQ(BgmStarts(), 1);
  // Still short of the 3 s that loading takes; the further second below goes past it, so the two
  // checks enclose the handover.
  RunFor(2.5);
  EXPECT_TRUE(panels().IsOpenPanel("LoadingPanel"));
  EXPECT_FALSE(panels().IsOpenPanel("MainPanel"));
  RunFor(1);
  EXPECT_FALSE(panels().IsOpenPanel("LoadingPanel"));
  EXPECT_TRUE(panels().IsOpenPanel("MainPanel"));
  ASSERT_NE(Find("CanvasRoot/CanvasUI/MainPanel"), nullptr);
  Frame();
  // Closing must leave nothing of the loading screen behind, neither its object nor a component of
  // its own on some other object.
  EXPECT_FALSE(TreeMentions("LoadingPanel"));
  // Still the one start from the boot: the main screen must not start the music again.
  EXPECT_EQ(BgmStarts(), 1);
  EXPECT_EQ(LoadingOverEvents(), 1);
}

TEST_F(LoadingFlowTest, ChangeIconNeverShowsThePictureShownLast) {
  Frame();
  auto* anim = Find("CanvasRoot/CanvasUI/LoadingPanel")->GetComponent<LoadingPanelAnim>();
  ASSERT_NE(anim, nullptr);
  auto* image = anim->icon.Get();
  ASSERT_NE(image, nullptr);
  // Seeded after the first picture is drawn, so the 300 draws below are the same in each run.
  engine::Random::InitState(7);
  // The clip's first event came with the first frame: never picture 1, which the layout starts with.
  int last = anim->lastIconIndex;
  EXPECT_GE(last, 2);
  EXPECT_LE(last, 5);
  // Six slots for pictures 1 to 5, so a picture's number is its index; slot 0 stays unused.
  std::vector<int> seen(6, 0);
  for (int i = 0; i < 300; ++i) {
    anim->OnChangeIcon();
    int now = anim->lastIconIndex;
    ASSERT_NE(now, last) << "draw " << i;
    // The range checks stop the test on failure, because the number is used as an index into seen
    // just below.
    ASSERT_GE(now, 1);
    ASSERT_LE(now, 5);
    ++seen[static_cast<std::size_t>(now)];
    EXPECT_EQ(image->sprite->name(), "Assets/Quobel/UI/Main/" + std::to_string(now) + ".png");
    last = now;
  }
  // Avoiding the last picture must not shut any other out: all five have to turn up.
  for (int i = 1; i <= 5; ++i) EXPECT_GT(seen[static_cast<std::size_t>(i)], 0) << i;
  // Native size: the picture's pixels at 100 per unit.
  auto* sprite = image->sprite.Get();
  EXPECT_FLOAT_EQ(image->rectTransform()->sizeDelta().x, sprite->rect().width);
}

TEST_F(LoadingFlowTest, SecondGameStartWhileLoadingOnlyShowsTheSameScreenAgain) {
  RunFor(1);
  auto* first = Find("CanvasRoot/CanvasUI/LoadingPanel");
  GameLanuch::_instance->GameStart();
  // The same pointer means that the open screen was kept and not built anew under the same name.
  EXPECT_EQ(Find("CanvasRoot/CanvasUI/LoadingPanel"), first);
  EXPECT_EQ(Find("CanvasRoot/CanvasUI")->ChildCount(), 1);
  EXPECT_EQ(BgmStarts(), 1);
  // The loading animation was not restarted: it still ends 3 s after the boot.
  RunFor(2.3);
  EXPECT_TRUE(panels().IsOpenPanel("MainPanel"));
  EXPECT_FALSE(panels().IsOpenPanel("LoadingPanel"));
}

TEST_F(LoadingFlowTest, SecondGameStartAfterLoadingBuildsANewScreenThatEndsOnTheMainScreenAgain) {
  // Past the handover, so the loading screen is gone and GameStart has to build one; the test
  // above covers a start while it is still open.
  RunFor(4);
  auto* main = Find("CanvasRoot/CanvasUI/MainPanel");
  ASSERT_NE(main, nullptr);
  GameLanuch::_instance->GameStart();
  auto* layer = Find("CanvasRoot/CanvasUI");
  ASSERT_EQ(layer->ChildCount(), 2);
  // As the later child of the layer, the new loading screen is drawn over the main screen, which
  // stays open beneath it.
  EXPECT_EQ(layer->GetChild(1)->name(), "LoadingPanel");
  EXPECT_EQ(BgmStarts(), 2);
  RunFor(3.2);
  EXPECT_FALSE(panels().IsOpenPanel("LoadingPanel"));
  EXPECT_EQ(Find("CanvasRoot/CanvasUI/MainPanel"), main) << "the open main screen is shown again, not rebuilt";
  EXPECT_EQ(layer->ChildCount(), 1);
  // Counts panels anywhere in the scene, so a leftover outside this layer would show up too.
  EXPECT_EQ(engine::FindObjectsOfType<KorvoSDK::PanelBase>().size(), 1u);
  // One event for each finished loading: the boot's and the second start's.
  EXPECT_EQ(LoadingOverEvents(), 2);
}

TEST_F(LoadingFlowTest, TransitionOverlayCoversRunsTheCallbackThenLeavesAndIsDestroyed) {
  RunFor(4);
  std::vector<std::string> order;
  // Sums the overlay up as mask state and current clip, such as "covering/LoadingPanelOpen". The
  // overlay destroys itself at the end, so it is looked up afresh each time and its absence is a
  // state of its own.
  auto overlayState = [&] {
    auto* overlay = Find("CanvasRoot/CanvasTips/JumpPanel");
    if (!overlay) return std::string("gone");
    auto* jump = overlay->GetComponent<JumpPanel>();
    return std::string(jump->icon->showMaskGraphic ? "covering" : "clear") + "/" +
           jump->panelAnim->GetCurrentAnimatorStateInfo(0).name;
  };
  // The callback writes into the same list as the frame loop below, so the list shows where
  // between the frames it ran and what the overlay looked like at that moment.
  GameMainManager::Instance().ShowJumpPanel(engine::Action::Lambda(
      static_cast<engine::Object*>(nullptr), [&] { order.push_back("callback while " + overlayState()); }));
  auto* overlay = Find("CanvasRoot/CanvasTips/JumpPanel");
  ASSERT_NE(overlay, nullptr);
  auto* jump = overlay->GetComponent<JumpPanel>();
  ASSERT_TRUE(jump->showImg);
  std::string picked = jump->showImg->gameObject()->name();
  EXPECT_TRUE(picked == "img1" || picked == "img2" || picked == "img3") << picked;

  std::string last;
  for (int i = 0; i < 120; ++i) {
    Frame();
    std::string now = overlayState();
    // Only changes are noted, so the 120 frames shrink to a handful of entries.
    if (now != last) order.push_back(now);
    last = now;
  }
  // The callback's entry precedes the first "covering" one because it is written during the frame,
  // while the loop reads the state after it.
  EXPECT_EQ(order, (std::vector<std::string>{"clear/LoadingPanelOpen", "callback while covering/LoadingPanelOpen",
                                             "covering/LoadingPanelOpen", "clear/LoadingPanelClose", "gone"}));
}

// The cover spans the whole screen from its first frame and fades in over it: no small
// shape grows out of the middle of the room.
TEST_F(LoadingFlowTest, OverlayFadesInOverTheWholeScreenFromItsFirstFrame) {
  RunFor(4);
  GameMainManager::Instance().ShowJumpPanel();
  auto* cover = Find("CanvasRoot/CanvasTips/JumpPanel/mask");
  ASSERT_NE(cover, nullptr);
  auto* fade = cover->GetComponent<engine::CanvasGroup>();
  ASSERT_NE(fade, nullptr);
  auto* jump = Find("CanvasRoot/CanvasTips/JumpPanel")->GetComponent<JumpPanel>();
  EXPECT_LT(fade->alpha, 0.05f) << "the room still shows on the overlay's first frame";
  float last = fade->alpha;
  // Runs until the mask covers the room. On the way the alpha may only rise and the scale may not
  // drop below 1, so a fade that dips or a cover that grows from a small size fails on the frame
  // where it happens.
  while (!jump->icon->showMaskGraphic) {
    Frame();
    EXPECT_GE(cover->transform()->localScale().x, 1.0f);
    EXPECT_GE(cover->transform()->localScale().y, 1.0f);
    EXPECT_GE(fade->alpha, last);
    last = fade->alpha;
  }
  EXPECT_NEAR(fade->alpha, 1.0f, 1e-4) << "covered when the callback runs";
}

TEST_F(LoadingFlowTest, OverlayDrawsEachOfItsThreePictures) {
  GameMainManager::Instance().ShowJumpPanel();
  auto* jump = Find("CanvasRoot/CanvasTips/JumpPanel")->GetComponent<JumpPanel>();
  engine::Random::InitState(11);
  std::set<std::string> shown;
  for (int i = 0; i < 60; ++i) {
    // Init draws a new picture on the overlay already open, so 60 draws need no 60 overlays. The
    // fixed seed above makes them the same in each run.
    jump->Init(engine::Action());
    ASSERT_TRUE(jump->showImg) << "every drawn number names a picture of the layout";
    shown.insert(jump->showImg->gameObject()->name());
  }
  EXPECT_EQ(shown, (std::set<std::string>{"img1", "img2", "img3"}));
}

TEST_F(LoadingFlowTest, OverlayWithoutCallbackStillPlaysAndIsDestroyed) {
  GameMainManager::Instance().ShowJumpPanel();
  auto* overlay = Find("CanvasRoot/CanvasTips/JumpPanel");
  ASSERT_NE(overlay, nullptr);
  // Falls in the covered stretch, with the picture at full size. One more second, 1.7 s in all,
  // and the overlay has removed itself.
  RunFor(0.7);
  auto* jump = overlay->GetComponent<JumpPanel>();
  EXPECT_TRUE(jump->icon->showMaskGraphic);
  EXPECT_NEAR(jump->showImg->localScale().x, 1.0f, 1e-4);
  RunFor(1.0);
  EXPECT_EQ(Find("CanvasRoot/CanvasTips/JumpPanel"), nullptr);
}

TEST_F(LoadingFlowTest, TipsShowTheTranslationWithTheNumberAndRemoveThemselves) {
  Frame();
  auto& tools = SingleTon<KorvoSDK::Tools>::Instance();
  // Term 723 has a place for the number, 721 has none and is shown without one.
  tools.ShowGameTips(723, 4);
  tools.ShowGameTips(721);
  auto* tips = Find("CanvasRoot/CanvasTips");
  ASSERT_EQ(tips->ChildCount(), 2);
  auto* withNumber = tips->GetChild(0)->GetComponent<KorvoSDK::GameTips>();
  EXPECT_EQ(withNumber->txt->text, "Unlocks at level 4");
  EXPECT_EQ(tips->GetChild(1)->GetComponent<KorvoSDK::GameTips>()->txt->text,
            "No video is ready yet, please try again later.");

  engine::LocalizationManager::Instance().SetCurrentLanguage("zh-Hans");
  // A tip takes the language set when it is made. The number goes where each language wants it:
  // last in "Unlocks at level 4", first in the Chinese text.
  tools.ShowGameTips(723, 12);
  EXPECT_EQ(tips->GetChild(2)->GetComponent<KorvoSDK::GameTips>()->txt->text, "12级解锁");

  // They rise and fade, then are gone.
  auto* rising = tips->GetChild(0)->rectTransform();
  RunFor(0.8);
  EXPECT_GT(rising->anchoredPosition().y, 50);
  RunFor(1.0);
  EXPECT_EQ(tips->ChildCount(), 0);
}

TEST_F(LoadingFlowTest, ToolboxFlyingCoinsAndVibrationFollowTheProfile) {
  RunFor(4);
  SingleTon<KorvoSDK::Tools>::Instance().ShowFlyCoin(50, std::nullopt, 5);
  auto* tips = Find("CanvasRoot/CanvasTips");
  ASSERT_EQ(tips->ChildCount(), 1);
  EXPECT_NE(tips->GetChild(0)->GetComponent<FlyCoinPanel>(), nullptr);

  // Drops earlier calls, so that only the vibrations asked for below are counted.
  engine::NativeBridge::ClearCalls();
  auto& profile = GameMainManager::Instance();
  // The profile's isZhendong decides whether DoVibrator reaches the native bridge: nothing while
  // it is off, exactly one call once it is on.
  profile.isZhendong = false;
  SingleTon<KorvoSDK::Tools>::Instance().DoVibrator(40);
  EXPECT_TRUE(engine::NativeBridge::CallsOf("doVibrator").empty());
  profile.isZhendong = true;
  SingleTon<KorvoSDK::Tools>::Instance().DoVibrator(40);
  EXPECT_EQ(engine::NativeBridge::CallsOf("doVibrator").size(), 1u);
}

TEST_F(LoadingFlowTest, NoNetworkNoticeStandsOverEverything) {
  RunFor(4);
  panels().Open<KorvoSDK::NetWorkPanel>();
  // Opening the notice a second time must not stack another one: the layer still has a single
  // child.
  panels().Open<KorvoSDK::NetWorkPanel>();
  EXPECT_EQ(Find("CanvasRoot/CanvasTips")->ChildCount(), 1);
  EXPECT_NE(Find("CanvasRoot/CanvasTips/NetWorkPanel"), nullptr);
  // No frame passes after this, so closing has to take the panel out of the lookup at once.
  panels().Close("NetWorkPanel");
  EXPECT_FALSE(panels().IsOpenPanel("NetWorkPanel"));
  EXPECT_EQ(Find("CanvasRoot/CanvasTips/NetWorkPanel"), nullptr);
}

}  // namespace
