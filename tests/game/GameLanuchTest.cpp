/*
 * Boots the launch scene in a test engine and checks what the launch component does there: the
 * canvas layers, the canvas match and the framework events it sends. A recorder component listens
 * on the static EventCenter, and the tests read back what it heard. Frames are stepped by hand, so
 * a test decides whether its listener joins before or after the first frame, when the one-time
 * init broadcast goes out. The fixture clears the shared static state on both sides of a test.
 */
#include <gtest/gtest.h>

#include "EngineTest.h"
#include "engine/Input.h"
#include "engine/NativeDevice.h"
#include "engine/Scene.h"
#include "engine/ui/Canvas.h"
#include "framework/EventCenter.h"
#include "framework/FrameEventType.h"
#include "framework/SingleTon.h"
#include "framework/panel/PanelController.h"
#include "framework/resource/Loader.h"
#include "game/GameComponents.h"
#include "game/progression/GameLanuch.h"

using namespace KorvoSDK;
using testing_support::EngineTest;

namespace {
struct Recorder : engine::Component {
  std::vector<std::string> heard;
  std::vector<float> away;
  void OnInit() { heard.push_back("FrameWorkInit"); }
  void OnClick() { heard.push_back("click"); }
  void OnBack(float seconds) { away.push_back(seconds); }
};
}  // namespace

class GameLanuchTest : public EngineTest {
 protected:
  GameLanuchTest() {
    EventCenter::Clear();
    RegisterGameComponents();
  }
  ~GameLanuchTest() override {
    // This body runs before the base destructor, so the engine and its scene objects go first, and
    // the resource manager and loader are reset only once nothing in the scene is left to use
    // them.
    SingleTon<PanelController>::SetInstance(nullptr);
    engine_.reset();
    ResourceFramework::ResourceManager::instance.Reset();
    ResourceFramework::Loader::Reset();
    EventCenter::Clear();
  }
  GameLanuch* Boot() {
    engine().Boot("Launch");
    // Null when the scene brought no launch component, which is why the first test asserts before
    // it dereferences.
    return GameLanuch::_instance.Get();
  }
};

TEST_F(GameLanuchTest, FirstSceneHoldsTheCanvasRootWithItsFourLayers) {
  GameLanuch* launch = Boot();
  ASSERT_NE(launch, nullptr);
  EXPECT_EQ(launch->gameObject()->name(), "CanvasRoot");
  for (const char* layer : {"CanvasUI", "CanvasWindows", "CanvasTips", "CanvasEffect"})
    EXPECT_NE(engine::GameObject::FindGlobal(std::string("CanvasRoot/") + layer), nullptr) << layer;
  EXPECT_FALSE(engine::Input::multiTouchEnabled());
  EXPECT_EQ(engine().targetFrameRate(), 60);
  EXPECT_FALSE(launch->IsEditorLoadAsset);
}

TEST_F(GameLanuchTest, CanvasMatchByDeviceAndMode) {
  struct Case {
    bool tablet;
    GameLanuch::MatchMode mode;
    float match;
  };
  GameLanuch* launch = Boot();
  for (auto c : std::vector<Case>{{true, GameLanuch::MatchMode::Vertical, 1},
                                  {false, GameLanuch::MatchMode::Vertical, 0},
                                  {true, GameLanuch::MatchMode::Horizontal, 0},
                                  {false, GameLanuch::MatchMode::Horizontal, 1}}) {
    // The device fact is changed after boot, so ApplyCanvasMatch has to read it again on each
    // call. Vertical gives a tablet 1 and a phone 0, and Horizontal swaps the two.
    engine::NativeDevice::Facts().isTablet = c.tablet;
    launch->matchMode = c.mode;
    launch->ApplyCanvasMatch();
    EXPECT_EQ(launch->IsPad, c.tablet);
    for (auto* s : launch->gameObject()->GetComponentsInChildren<engine::CanvasScaler>(true))
      EXPECT_EQ(s->matchWidthOrHeight, c.match) << c.tablet << static_cast<int>(c.mode);
  }
}

TEST_F(GameLanuchTest, FrameworkInitIsBroadcastOnceOnTheFirstFrameAfterEarlierListeners) {
  auto* r = engine::GameObject::Create("recorder")->AddComponent<Recorder>();
  r->gameObject()->DontDestroyOnLoad();  // the scene load would take it otherwise
  // Added before the boot, so the recorder is one of the three listeners counted below and cannot
  // miss the broadcast.
  EventCenter::AddListener(FrameEventType::FrameWorkInit, r, &Recorder::OnInit);
  Boot();
  // The recorder, the panel controller's Init, the game start.
  EXPECT_EQ(EventCenter::ListenerCount(FrameEventType::FrameWorkInit), 3);
  EXPECT_TRUE(r->heard.empty()) << "nothing is broadcast while waking";
  // One frame would be enough to hear the event; the other four show that it is not repeated.
  Frames(5);
  EXPECT_EQ(r->heard, (std::vector<std::string>{"FrameWorkInit"}));
}

TEST_F(GameLanuchTest, FrameworkInitFindsTheLayersBeforeTheGameStartOpensTheLoadingScreen) {
  Boot();
  auto& panels = PanelController::Instance();
  // Booting alone leaves the root unset, because the controller looks up its layers in its Init
  // listener, which runs with the first frame.
  EXPECT_FALSE(panels.root);
  Frame();
  ASSERT_TRUE(panels.root);
  EXPECT_EQ(panels.root->gameObject()->name(), "CanvasRoot");
  EXPECT_EQ(panels.panelOrders.at(PanelOrder::CanvasTips)->gameObject()->name(), "CanvasTips");
  EXPECT_TRUE(panels.IsOpenPanel("LoadingPanel"));
  EXPECT_NE(engine::GameObject::FindGlobal("CanvasRoot/CanvasUI/LoadingPanel"), nullptr);
}

TEST_F(GameLanuchTest, PointerDownBroadcastsAClick) {
  Boot();
  auto* r = engine::GameObject::Create("recorder")->AddComponent<Recorder>();
  EventCenter::AddListener(FrameEventType::OnMouseClickDown, r, &Recorder::OnClick);
  // The pointer stays down for three frames and is then released, yet one click is expected:
  // neither holding nor letting go may add another.
  engine().input().InjectPointerDown(0, {100, 100});
  Frames(3);
  engine().input().InjectPointerUp(0, {100, 100});
  Frame();
  EXPECT_EQ(r->heard, (std::vector<std::string>{"click"}));
}

TEST_F(GameLanuchTest, TheFirstFocusReportAfterStartGivesTheTimeSinceStartUp) {
  Boot();
  auto* r = engine::GameObject::Create("recorder")->AddComponent<Recorder>();
  EventCenter::AddListener(FrameEventType::OnAppBack, r, &Recorder::OnBack);
  Frame();
  ASSERT_EQ(r->away.size(), 1u) << "the phone's first report, right after start";
  // One frame at the target rate of 60 is 1/60 s, about 0.0167.
  EXPECT_NEAR(r->away[0], 1.0 / 60, 1e-4);
  Frames(10);
  EXPECT_EQ(r->away.size(), 1u);
}

TEST_F(GameLanuchTest, RegainingFocusReportsTheTimeAway) {
  Boot();
  auto* r = engine::GameObject::Create("recorder")->AddComponent<Recorder>();
  // The two seconds pass before the listener is added, so the report sent right after start is not
  // recorded and focus is lost at about 2 s.
  RunFor(2);
  EventCenter::AddListener(FrameEventType::OnAppBack, r, &Recorder::OnBack);
  engine().SetFocus(false);
  RunFor(30);
  engine().SetFocus(true);
  ASSERT_EQ(r->away.size(), 1u);
  // Lost at 2 s and regained at 32 s gives 30. The tolerance of 0.05 s is three frames at 60 per
  // second.
  EXPECT_NEAR(r->away[0], 30, 0.05);
  EXPECT_NEAR(GameLanuch::_instance->focusLostTime, 2, 0.05);
}
