/*
 * Takes panels through opening, showing, closing and destruction, against a small packed bundle
 * and a scene with four canvas layers. The test panels write their hooks into one shared journal
 * and the fixture adds a line when the controller announces a close, so an order of events is
 * checked as a list of strings. What closing does depends on the cache type: the panel is
 * destroyed at once, destroyed after a wait, or kept hidden. Timed behaviour is checked by moving
 * the clock to just before and just after the moment that matters.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../resource/ResourceFixture.h"
#include "UiInput.h"
#include "engine/Scene.h"
#include "engine/anim/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "framework/EventCenter.h"
#include "framework/FrameEventType.h"
#include "framework/SingleTon.h"
#include "framework/panel/PanelController.h"
#include "framework/panel/PanelError.h"
#include "framework/panel/WindowClose.h"

using KorvoSDK::CacheType;
using KorvoSDK::EventCenter;
using KorvoSDK::PanelArgs;
using KorvoSDK::PanelBase;
using KorvoSDK::PanelController;
using KorvoSDK::PanelEventType;
using KorvoSDK::PanelOrder;

// Test panels live outside any namespace: their key is the bare class name.

// Writes every hook into one journal so that tests can check the order.
class JournalPanel : public PanelBase {
 public:
  // Static, so entries outlive the panel that wrote them, and the hooks of a destroyed panel can
  // still be read. The fixture clears it before each test.
  static inline std::vector<std::string> journal;
  static void Note(std::string entry) { journal.push_back(std::move(entry)); }

  // The arguments of the latest OnShow, so a reopened panel can be checked for the new ones.
  std::vector<int> shownWith;

 protected:
  JournalPanel(std::string path, CacheType cache, PanelOrder order)
      : path_(std::move(path)), cache_(cache), order_(order) {}
  // Hands the stored settings to the base fields. This has to happen here at the latest, because
  // the controller loads the layout after OnInit; with a missing layout the journal shows OnInit
  // but no Inited.
  void OnInit() override {
    PanelPath = path_;
    cacheType = cache_;
    panelOrder = order_;
    Note(PanelName() + ".OnInit");
  }
  void Inited() override {
    // The override replaces the base version, so the base's own work has to be called explicitly.
    PanelBase::Inited();
    Note(PanelName() + ".Inited");
  }
  void OnShow(const PanelArgs& args) override {
    Note(PanelName() + ".OnShow");
    shownWith.clear();
    // any_cast throws std::bad_any_cast for another type, so these panels can only be opened with
    // ints. The list is emptied first because a reopened panel gets OnShow again on the same
    // instance.
    for (auto& a : args) shownWith.push_back(std::any_cast<int>(a));
  }
  void OnShowing() override { Note(PanelName() + ".OnShowing"); }
  void OnShowed() override { Note(PanelName() + ".OnShowed"); }
  void OnClosing() override { Note(PanelName() + ".OnClosing"); }
  void OnClosed() override { Note(PanelName() + ".OnClosed"); }
  void OnDestroy() override { Note(PanelName() + ".OnDestroy"); }

 private:
  std::string path_;
  CacheType cache_;
  PanelOrder order_;
};

class HookPanel : public JournalPanel {
 public:
  HookPanel() : JournalPanel("Assets/Test/HookPanel.prefab", CacheType::RealTime, PanelOrder::CanvasUI) {}
};
class OtherPanel : public JournalPanel {
 public:
  OtherPanel() : JournalPanel("Assets/Test/OtherPanel.prefab", CacheType::RealTime, PanelOrder::CanvasUI) {}
};
// Never registered by key: the registry is process-wide, so a class that one test
// registers stays registered for every later test.
class UnlistedPanel : public JournalPanel {
 public:
  UnlistedPanel() : JournalPanel("Assets/Test/OtherPanel.prefab", CacheType::RealTime, PanelOrder::CanvasUI) {}
};
class CachedPanel : public JournalPanel {
 public:
  CachedPanel() : JournalPanel("Assets/Test/CachedPanel.prefab", CacheType::Cache, PanelOrder::CanvasWindows) {}
};
class KeptPanel : public JournalPanel {
 public:
  KeptPanel() : JournalPanel("Assets/Test/KeptPanel.prefab", CacheType::Always, PanelOrder::CanvasTips) {}
};
// Its layout is not in the bundles; it listens to an event from the moment it woke.
class MissingPanel : public JournalPanel {
 public:
  MissingPanel() : JournalPanel("Assets/Test/NoSuchPanel.prefab", CacheType::RealTime, PanelOrder::CanvasUI) {}
  void OnBack(float) { Note("MissingPanel.OnBack"); }

 protected:
  // Listening from Awake means the listener is already there when the layout fails to load, so a
  // failed open has to take it away again.
  void Awake() override { EventCenter::AddListener(KorvoSDK::FrameEventType::OnAppBack, this, &MissingPanel::OnBack); }
};
class WindowPanel : public JournalPanel {
 public:
  WindowPanel() : JournalPanel("Assets/Test/WindowPanel.prefab", CacheType::RealTime, PanelOrder::CanvasWindows) {}
};
// Borrows HookPanel's layout, so the object it places is called HookPanelLayout.
class SlowPanel : public JournalPanel {
 public:
  SlowPanel() : JournalPanel("Assets/Test/HookPanel.prefab", CacheType::RealTime, PanelOrder::CanvasUI) {}

 protected:
  void OnInit() override {
    JournalPanel::OnInit();
    // Tells the controller that the panel is still loading, which makes it open and close this
    // panel by the clock instead of at once.
    isLoading = true;
  }
};

namespace {

// Builds the text of a layout: a root with a CanvasGroup and one button child. The child's scale
// is 2 and not 1, so the press test can tell a factor applied to the button's own scale from a
// fixed value.
std::string Layout(const std::string& name) {
  return R"({"name": ")" + name + R"(", "ui": true, "rect": {"sizeDelta": [1080, 1920]},
    "components": [{"type": "CanvasGroup"}],
    "children": [{"name": "btn", "ui": true, "rect": {"sizeDelta": [200, 100]}, "scale": [2, 2, 1],
                  "components": [{"type": "Image"}, {"type": "Button"}]}]})";
}

class PanelControllerTest : public testing_support::ResourceTest {
 protected:
  // The order matters: the texts have to be added before Pack() writes them out, the manager needs
  // the packed directory, and the scene with its layers stands before the controller starts.
  PanelControllerTest() {
    EventCenter::Clear();
    JournalPanel::journal.clear();
    // The root gets a name of its own, such as HookPanelLayout, so that a search for the layout
    // cannot be mixed up with the panel's key.
    for (const char* name : {"HookPanel", "OtherPanel", "CachedPanel", "KeptPanel"})
      AddText(std::string("Assets/Test/") + name + ".prefab", Layout(name + std::string("Layout")));
    // The open state grows the button from 0 to 2 in 0.3 s and the close state shrinks it back in
    // 0.4 s. The waits in the window tests are chosen around these two lengths, so change them
    // together.
    AddText("Assets/Test/Window.controller", R"({"default": "CommonWindowOpen", "states": [
        {"name": "CommonWindowOpen", "length": 0.3, "curves": [{"path": "btn", "property": "scale", "keys": [[0, 0, 0, 1], [0.3, 2, 2, 1]]}]},
        {"name": "CommonWindowClose", "length": 0.4, "curves": [{"path": "btn", "property": "scale", "keys": [[0, 2, 2, 1], [0.4, 0, 0, 1]]}]}]})");
    AddText("Assets/Test/WindowPanel.prefab",
            R"({"name": "WindowPanelLayout", "ui": true, "rect": {"sizeDelta": [1080, 1920]},
        "components": [{"type": "CanvasGroup"}, {"type": "Animator", "controller": {"asset": "Assets/Test/Window.controller"}}],
        "children": [{"name": "btn", "ui": true, "rect": {"sizeDelta": [200, 100]}, "components": [{"type": "Image"}, {"type": "Button"}]}]})");
    auto dir = Pack();
    // The path function captures the directory by value, because the manager may call it after
    // this constructor has returned.
    manager().Initialize(
        "Android", [dir](const std::string& name) { return (dir / name).string(); }, false, 8);
    // Set by hand, since the fixture has initialized the manager itself.
    ResourceFramework::Loader::resourcesInited = true;
    engine::Scene::Instantiate(nlohmann::json::parse(R"({"name": "CanvasRoot", "ui": true, "children": [
        {"name": "CanvasUI", "ui": true, "components": [{"type": "Canvas", "sortingOrder": 0}]},
        {"name": "CanvasWindows", "ui": true, "components": [{"type": "Canvas", "sortingOrder": 10}]},
        {"name": "CanvasTips", "ui": true, "components": [{"type": "Canvas", "sortingOrder": 30}]},
        {"name": "CanvasEffect", "ui": true, "components": [{"type": "Canvas", "sortingOrder": 20}]}]})"),
                               nullptr, "test scene");
    panels().Init();
    // Asks at the moment of the event whether the panel is still registered, which shows that
    // unregistering comes before the announcement. It has to be added after EventCenter::Clear()
    // above, which would remove it.
    EventCenter::AddListener(
        PanelEventType::PanelClose,
        engine::Delegate<std::string>::Lambda(static_cast<engine::Object*>(nullptr), [this](const std::string& name) {
          JournalPanel::Note("PanelClose " + name + (panels().IsOpenPanel(name) ? " registered" : " gone"));
        }));
  }
  ~PanelControllerTest() override {
    // The controller goes first, so the next test starts with no panel open. The listeners follow,
    // because the one added in the constructor holds a pointer to this fixture.
    KorvoSDK::SingleTon<PanelController>::SetInstance(nullptr);
    EventCenter::Clear();
  }
  PanelController& panels() { return PanelController::Instance(); }
  std::vector<std::string>& journal() { return JournalPanel::journal; }
  engine::GameObject* Layer(const char* name) {
    return engine::GameObject::FindGlobal(std::string("CanvasRoot/") + name);
  }
  // Looks the live instance up in the scene on each call and gives null when there is none, so it
  // also serves to check that a panel is gone.
  template <class T>
  T* Panel() {
    return engine::FindObjectOfType<T>();
  }
};

TEST_F(PanelControllerTest, OpenRunsTheHooksInOrderAndPlacesTheLayoutOnItsLayer) {
  panels().Open<HookPanel>(3, 4);
  EXPECT_EQ(journal(), (std::vector<std::string>{"HookPanel.OnInit", "HookPanel.Inited", "HookPanel.OnShow",
                                                 "HookPanel.OnShowing", "HookPanel.OnShowed"}));
  EXPECT_TRUE(panels().IsOpenPanel("HookPanel"));
  auto* panel = Panel<HookPanel>();
  ASSERT_NE(panel, nullptr);
  // The panel component sits on the canvas root; only its layout goes under the layer it asks for.
  EXPECT_EQ(panel->gameObject()->name(), "CanvasRoot");
  EXPECT_EQ(panel->shownWith, (std::vector<int>{3, 4}));
  ASSERT_NE(engine::GameObject::FindGlobal("CanvasRoot/CanvasUI/HookPanelLayout"), nullptr);
  EXPECT_EQ(panel->panelTransform->gameObject(), Layer("CanvasUI")->Find("HookPanelLayout"));
  EXPECT_FLOAT_EQ(panel->canvasGroup->alpha, 1);
  EXPECT_FALSE(panel->isWindow);

  panels().Open<CachedPanel>();
  // HookPanel on CanvasUI was no window, while a panel placed on CanvasWindows counts as one.
  EXPECT_TRUE(Panel<CachedPanel>()->isWindow);
  EXPECT_NE(Layer("CanvasWindows")->Find("CachedPanelLayout"), nullptr);
}

TEST_F(PanelControllerTest, OpenByNameOpensOnlyARegisteredClass) {
  EXPECT_FALSE(panels().OpenByName("UnlistedPanel", {7}));
  EXPECT_FALSE(panels().IsOpenPanel("UnlistedPanel"));
  // The refusal comes before a panel object is made, so not even OnInit has run.
  EXPECT_TRUE(journal().empty());
  KorvoSDK::PanelClass::Register<OtherPanel>();
  EXPECT_TRUE(panels().OpenByName("OtherPanel", {7}));
  auto* panel = Panel<OtherPanel>();
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(panel->shownWith, (std::vector<int>{7}));
  // Opening an open panel by name still answers true but reuses the instance.
  EXPECT_TRUE(panels().OpenByName("OtherPanel"));
  EXPECT_EQ(engine::FindObjectsOfType<OtherPanel>().size(), 1u);
}

TEST_F(PanelControllerTest, ReopeningAnOpenPanelShowsItAgainInFrontWithTheNewArguments) {
  panels().Open<HookPanel>(1);
  panels().Open<OtherPanel>();
  // A later child is drawn in front of an earlier one, so index 1 of 2 is the panel on top.
  EXPECT_EQ(Layer("CanvasUI")->GetChild(1)->name(), "OtherPanelLayout");
  journal().clear();

  panels().Open<HookPanel>(9);
  // OnInit and Inited are missing here: they belong to the instance, not to each showing.
  EXPECT_EQ(journal(), (std::vector<std::string>{"HookPanel.OnShow", "HookPanel.OnShowing", "HookPanel.OnShowed"}));
  EXPECT_EQ(engine::FindObjectsOfType<HookPanel>().size(), 1u);
  EXPECT_EQ(Panel<HookPanel>()->shownWith, (std::vector<int>{9}));
  EXPECT_EQ(Layer("CanvasUI")->ChildCount(), 2);
  EXPECT_EQ(Layer("CanvasUI")->GetChild(1)->name(), "HookPanelLayout");
}

TEST_F(PanelControllerTest, ClosingARealTimePanelUnregistersItBeforePanelCloseAndASecondCloseDoesNothing) {
  panels().Open<HookPanel>();
  journal().clear();
  panels().Close("HookPanel");
  // The last entry ends in gone, so a listener that asks IsOpenPanel() during the event already
  // gets false.
  EXPECT_EQ(journal(), (std::vector<std::string>{"HookPanel.OnClosing", "HookPanel.OnClosed", "HookPanel.OnDestroy",
                                                 "PanelClose HookPanel gone"}));
  EXPECT_FALSE(panels().IsOpenPanel("HookPanel"));
  EXPECT_EQ(Layer("CanvasUI")->ChildCount(), 0);
  // Lets one frame pass before looking for the component, since a destroyed object may only leave
  // at the end of the frame.
  Frame();
  EXPECT_EQ(Panel<HookPanel>(), nullptr);

  journal().clear();
  panels().Close("HookPanel");
  // A name that was never opened is treated like a second close: no error, no hook and no
  // PanelClose event.
  panels().Close("NeverOpened");
  EXPECT_TRUE(journal().empty());
}

TEST_F(PanelControllerTest, CacheDestroysFiveSecondsOfGameTimeAfterClosingUnlessReopened) {
  panels().Open<CachedPanel>();
  panels().Close("CachedPanel");
  // A hidden Cache panel still counts as open, so IsOpenPanel() alone does not say that it can be
  // seen; isCaching does.
  EXPECT_TRUE(panels().IsOpenPanel("CachedPanel"));
  EXPECT_TRUE(Panel<CachedPanel>()->isCaching);
  EXPECT_FLOAT_EQ(Panel<CachedPanel>()->canvasGroup->alpha, 0);

  // Half speed: five seconds of game time are ten real ones.
  engine().SetTimeScale(0.5f);
  // 9.5 seconds at half speed are 4.75 on the game clock, just short of five; the 0.6 added below
  // make it 5.05.
  RunFor(9.5);
  EXPECT_TRUE(panels().IsOpenPanel("CachedPanel"));
  RunFor(0.6);
  EXPECT_FALSE(panels().IsOpenPanel("CachedPanel"));
  EXPECT_EQ(Layer("CanvasWindows")->ChildCount(), 0);
}

// Each close starts a wait of its own, and reopening does not cancel it. When a wait ends, it only
// looks at whether the panel is hidden at that moment, so the wait of an earlier close can destroy
// a panel that was closed again less than five seconds ago.
TEST_F(PanelControllerTest, CacheReopenedInTimeSurvivesThatCloseButNotAnEarlierOneWhileHidden) {
  panels().Open<CachedPanel>();
  panels().Close("CachedPanel");  // first close at 0 s: fires at 5 s
  RunFor(2);
  panels().Open<CachedPanel>();
  EXPECT_FALSE(Panel<CachedPanel>()->isCaching);
  RunFor(4);  // 6 s: the first close's wait found it open
  EXPECT_TRUE(panels().IsOpenPanel("CachedPanel"));

  panels().Open<CachedPanel>();
  panels().Close("CachedPanel");  // second close at 6 s
  RunFor(1);
  panels().Open<CachedPanel>();
  panels().Close("CachedPanel");  // third close at 7 s, hidden from here on
  RunFor(4.2);                    // 11.2 s: the second close's wait (due at 11 s) destroys it
  EXPECT_FALSE(panels().IsOpenPanel("CachedPanel"));
}

TEST_F(PanelControllerTest, AlwaysStaysRegisteredAndHiddenAndShowsTheSameInstanceAgain) {
  panels().Open<KeptPanel>();
  auto* first = Panel<KeptPanel>();
  panels().Close("KeptPanel");
  // Twice the wait of a Cache panel, so that rule would have destroyed it by now.
  RunFor(10);
  EXPECT_TRUE(panels().IsOpenPanel("KeptPanel"));
  EXPECT_TRUE(first->isCaching);
  // The hidden layout stays on its layer, so it must let taps through to what lies below.
  EXPECT_FALSE(first->canvasGroup->blocksRaycasts);
  journal().clear();
  panels().Open<KeptPanel>(5);
  EXPECT_EQ(Panel<KeptPanel>(), first);
  EXPECT_FALSE(first->isCaching);
  EXPECT_TRUE(first->canvasGroup->interactable);
  EXPECT_EQ(journal(), (std::vector<std::string>{"KeptPanel.OnShow", "KeptPanel.OnShowing", "KeptPanel.OnShowed"}));
}

TEST_F(PanelControllerTest, AMissingLayoutRaisesAndLeavesNoPanelOrListenerBehind) {
  EXPECT_THROW(panels().Open<MissingPanel>(), KorvoSDK::PanelError);
  // OnDestroy follows OnInit directly when loading fails, so a panel's OnDestroy must not rely on
  // anything set up in Inited or OnShow.
  EXPECT_EQ(journal(), (std::vector<std::string>{"MissingPanel.OnInit", "MissingPanel.OnDestroy"}));
  EXPECT_FALSE(panels().IsOpenPanel("MissingPanel"));
  EXPECT_EQ(Panel<MissingPanel>(), nullptr);
  EventCenter::Broadcast(KorvoSDK::FrameEventType::OnAppBack, 1.0f);
  // A listener left behind would have added a third entry on the broadcast.
  EXPECT_EQ(journal().size(), 2u);
  // Nothing half-made blocks the next try.
  EXPECT_THROW(panels().Open<MissingPanel>(), KorvoSDK::PanelError);
}

TEST_F(PanelControllerTest, ButtonPressFeedbackShrinksAndRestoresBeforeTheCallback) {
  panels().Open<HookPanel>();
  auto* panel = Panel<HookPanel>();
  auto* btn = engine::GameObject::FindGlobal("CanvasRoot/CanvasUI/HookPanelLayout/btn");
  ASSERT_NE(btn, nullptr);
  float calledAtScale = 0;
  int calls = 0;
  // Records the scale at the moment of the call, which shows whether the feedback had finished by
  // then.
  panel->OnClickEventForButton(btn->GetComponent<engine::Button>(), engine::Action::Lambda(panel, [&] {
                                 ++calls;
                                 calledAtScale = btn->transform()->localScale().x;
                               }));
  testing_support::TapObject(engine(), "CanvasRoot/CanvasUI/HookPanelLayout/btn");
  float smallest = 2;
  // Samples the scale once a frame and keeps the smallest. The loop stops at the callback, or
  // after 12 frames so that a callback that never comes cannot hang the test.
  for (int i = 0; i < 12 && calls == 0; ++i) {
    Frame();
    smallest = std::min(smallest, btn->transform()->localScale().x);
  }
  // Runs on after the first call, so a second one would show in the count.
  Frames(20);
  EXPECT_EQ(calls, 1);
  // The press takes a tenth off the button's own scale, 2 * 0.9 = 1.8, and does not set it to 0.9.
  EXPECT_NEAR(smallest, 1.8f, 0.01f);
  EXPECT_FLOAT_EQ(calledAtScale, 2.0f);
  EXPECT_FLOAT_EQ(btn->transform()->localScale().x, 2.0f);
}

TEST_F(PanelControllerTest, WindowCloseRefusesInputAtOnceAndClosesAfterItsTime) {
  panels().Open<WindowPanel>();
  // Waits out the open state of 0.3 s, during which the button grows from nothing and would be
  // hard to hit.
  RunFor(0.5);
  auto* panel = Panel<WindowPanel>();
  int taps = 0;
  const std::string button = "CanvasRoot/CanvasWindows/WindowPanelLayout/btn";
  engine::GameObject::FindGlobal(button)->GetComponent<engine::Button>()->onClick.AddLambda(panel, [&] { ++taps; });
  testing_support::TapObject(engine(), button);
  // Shows that the button does take taps before the close; without this the unchanged count
  // further down would prove nothing.
  ASSERT_EQ(taps, 1);

  KorvoSDK::WindowClose::Play(panel);
  auto* layout = panel->panelTransform->gameObject();
  EXPECT_EQ(layout->GetComponent<engine::Animator>()->GetCurrentAnimatorStateInfo(0).name, "CommonWindowClose");
  EXPECT_FALSE(panel->canvasGroup->interactable);
  EXPECT_TRUE(panel->canvasGroup->blocksRaycasts) << "taps must not reach the screen below";
  // The tap goes to a point worked out beforehand, so it is sent whether or not the button accepts
  // input.
  engine::Vector2 point = testing_support::ScreenPointOf(button);
  testing_support::TapAt(engine(), point);
  EXPECT_EQ(taps, 1);
  RunFor(0.3);
  // The panel stays registered while its close state plays and only goes after the remaining time.
  EXPECT_TRUE(panels().IsOpenPanel("WindowPanel"));
  RunFor(0.1);
  EXPECT_FALSE(panels().IsOpenPanel("WindowPanel"));

  // A screen's own state and time.
  panels().Open<WindowPanel>();
  // The time passed in decides, not the length of the state: CommonWindowOpen lasts 0.3 s, yet the
  // panel is still open at 0.45 s and gone by 0.55 s.
  KorvoSDK::WindowClose::Play(Panel<WindowPanel>(), "CommonWindowOpen", 0.5f);
  RunFor(0.45);
  EXPECT_TRUE(panels().IsOpenPanel("WindowPanel"));
  RunFor(0.1);
  EXPECT_FALSE(panels().IsOpenPanel("WindowPanel"));
}

TEST_F(PanelControllerTest, QueuedOpensOpenOneAfterAnotherLastPushedFirst) {
  // The queue works as a stack: HookPanel is pushed first and therefore opens last, with the
  // arguments stored for it here.
  panels().AddPanelStack(KorvoSDK::PanelClass::Of<HookPanel>(), {1});
  panels().AddPanelStack(KorvoSDK::PanelClass::Of<OtherPanel>(), {2});
  panels().OrderOpenPanels();
  EXPECT_TRUE(panels().IsOpenPanel("OtherPanel"));
  EXPECT_FALSE(panels().IsOpenPanel("HookPanel"));
  // Closing the current panel is what opens the next one; nobody calls OrderOpenPanels() again.
  panels().Close("OtherPanel");
  EXPECT_TRUE(panels().IsOpenPanel("HookPanel"));
  EXPECT_EQ(panels().stackPanelName, "HookPanel");
  EXPECT_EQ(Panel<HookPanel>()->shownWith, (std::vector<int>{1}));
}

TEST_F(PanelControllerTest, DelayedFormsWaitOnTheClock) {
  panels().Open<SlowPanel>();
  EXPECT_FALSE(panels().IsOpenPanel("SlowPanel"));
  // A loading panel opens in two steps. Nothing is there at once, by 1.1 s the layout is on its
  // layer but the panel is not yet registered, and by 1.9 s it is.
  RunFor(1.1);
  EXPECT_NE(Layer("CanvasUI")->Find("HookPanelLayout"), nullptr);
  EXPECT_FALSE(panels().IsOpenPanel("SlowPanel"));
  RunFor(0.8);
  EXPECT_TRUE(panels().IsOpenPanel("SlowPanel"));
  panels().Close("SlowPanel");
  // Closing a loading panel waits as well: it is still registered at 0.9 s and gone by 1.1 s.
  RunFor(0.9);
  EXPECT_TRUE(panels().IsOpenPanel("SlowPanel"));
  RunFor(0.2);
  EXPECT_FALSE(panels().IsOpenPanel("SlowPanel"));
}

}  // namespace

TEST_F(PanelControllerTest, APanelOpenedAgainWhileItsCloseStatePlaysOpensAnewAndStays) {
  panels().Open<WindowPanel>(1);
  RunFor(0.5);
  auto* first = Panel<WindowPanel>();
  KorvoSDK::WindowClose::Play(first);
  // Halfway through the close of 0.4 s, so its timer is still pending when the panel is opened
  // again below. Old and new panel share one key, and that timer must not close the new one.
  RunFor(0.2);
  journal().clear();

  panels().Open<WindowPanel>(2);
  auto* second = Panel<WindowPanel>();
  ASSERT_NE(second, nullptr);
  // Unlike a plain reopen, which shows the same instance again, opening during a running close
  // makes a new panel.
  EXPECT_NE(second, first);
  EXPECT_EQ(journal().front(), "WindowPanel.OnClosing") << "the old one goes first";
  EXPECT_EQ(second->shownWith, (std::vector<int>{2}));
  RunFor(1);  // well past the old close's time
  ASSERT_TRUE(panels().IsOpenPanel("WindowPanel"));
  EXPECT_EQ(Panel<WindowPanel>(), second);
  EXPECT_TRUE(second->canvasGroup->interactable);
  EXPECT_EQ(engine::FindObjectsOfType<WindowPanel>().size(), 1u);

  // Its own close still closes it.
  KorvoSDK::WindowClose::Play(second);
  RunFor(0.5);
  EXPECT_FALSE(panels().IsOpenPanel("WindowPanel"));
}
