// The completion screen: the made food shown, the decision two seconds on between going
// live and making the stream's second food, and its buttons, which lead out only once.
#include <gtest/gtest.h>

#include "WorkshopFixture.h"
#include "engine/AudioController.h"
#include "game/making/CreateCompletePanel.h"
#include "game/progression/GameEvent.h"

using namespace testing_support;

namespace {

// Opens the completion screen in a running scene, moves time on and taps its buttons, then reads
// the result from the scene tree, the open panels and the events sent. What the screen shows and
// decides comes from the profile: the food nodes and flags, the stream number and whether a match
// is on. A test therefore sets these before it opens the screen. The decision is due two seconds
// after opening, so the checks stand just before and just after that moment.
class CreateCompletePanelTest : public WorkshopTest {
 protected:
  static constexpr const char* kScreen = "CanvasRoot/CanvasWindows/CreateCompletePanel";

  // Leaves a finished drink in the profile, as the tea workshop would, and counts the events that
  // mean going live. Both must be in place before a screen opens.
  CreateCompletePanelTest() {
    auto* effects = Find("CanvasRoot/CanvasEffect");
    made_ = ResourceFramework::Loader::Instantiate("Assets/Quobel/Prefabs/Game/Cup1001.prefab", effects->transform());
    // Kept hidden so that a test can tell the copy the screen shows from the drink itself.
    made_->SetActive(false);
    Profile().createCupNode = made_;
    KorvoSDK::EventCenter::AddListener(GameEvent::OnTeaCreateComplete,
                                       engine::Action::Lambda(this, [this] { ++goneLive_; }));
  }
  // A second food of the stream as the workshops leave it in the profile.
  engine::GameObject* Made(const char* name) {
    return engine::GameObject::Create(name, Find("CanvasRoot/CanvasEffect"), true);
  }
  void OpenScreen() { Panels().OpenByName("CreateCompletePanel"); }
  // Goes by whether the path can be found, so a closed screen counts as not showing the button
  // either.
  static bool StartShown() { return Find(std::string(kScreen) + "/bg/startBtn") != nullptr; }
  static int Overlays() {
    auto* tips = Find("CanvasRoot/CanvasTips");
    int n = 0;
    // A destroyed overlay can still stand among the children for a while, so those are left out of
    // the count.
    for (auto& child : tips->children()) n += child->name() == "JumpPanel" && !child->IsDestroyed() ? 1 : 0;
    return n;
  }

  engine::GameObject* made_ = nullptr;
  int goneLive_ = 0;
};

TEST_F(CreateCompletePanelTest, ShowsACopyOfTheDrinkWithTheFinishedSound) {
  OpenScreen();
  auto* cupNode = Find(std::string(kScreen) + "/bg/cupNode");
  ASSERT_NE(cupNode, nullptr);
  // Exactly one child, checked before child 0 is read below.
  ASSERT_EQ(cupNode->ChildCount(), 1);
  EXPECT_TRUE(cupNode->GetChild(0)->activeSelf());
  // A different object than the kept one: the screen must show a copy and leave the profile's
  // drink where it is.
  EXPECT_NE(cupNode->GetChild(0), made_);
  EXPECT_FALSE(made_->activeSelf()) << "the kept drink stays hidden";
  EXPECT_FALSE(
      engine::AudioController::Instance().recording()->Find(engine::AudioEvent::Kind::Start, "wancheng").empty());
}

TEST_F(CreateCompletePanelTest, TheFoodShownFollowsTheOpenArgument) {
  // Pizza and skewer both exist for all the cases, so the argument alone decides which food is
  // shown.
  Profile().createPizzaNode = Made("pizza");
  Profile().createTHLNode = Made("skewer");
  struct Case {
    KorvoSDK::PanelArgs args;
    const char* shown;  // the name of what stands under the food node
  } cases[] = {
      {{}, "Cup1001"},
      {{std::any(1)}, "HamShowItem"},
      {{std::any(2)}, "pizza"},
      {{std::any(3)}, "skewer"},
      // Any other single argument is the skewer too.
      {{std::any(0)}, "skewer"},
      {{std::any(std::string("3"))}, "skewer"},
  };
  for (const auto& c : cases) {
    Panels().OpenByName("CreateCompletePanel", c.args);
    auto* cupNode = Find(std::string(kScreen) + "/bg/cupNode");
    ASSERT_NE(cupNode, nullptr);
    ASSERT_EQ(cupNode->ChildCount(), 1) << c.shown;
    EXPECT_EQ(cupNode->GetChild(0)->name(), c.shown);
    EXPECT_TRUE(cupNode->GetChild(0)->activeSelf()) << c.shown;
    Panels().Close("CreateCompletePanel");
    // Lets the closed screen go before the next case opens it. Food left under the node would
    // break the count of one child.
    Frame();
  }
}

TEST_F(CreateCompletePanelTest, TwoSecondsOnTheStreamEitherGoesLiveOrOffersTheSecondFood) {
  struct Case {
    int liveNum;       // live type: (n - 1) % 3 -> 0 pizza, 1 skewer, 2 burger
    const char* food;  // the second food made before the drink, if any
    bool start;
  } cases[] = {
      // in stream order: the stream count only rises
      {1, "pizza", false},  // the first stream always offers the second food
      {2, "skewer", true}, {2, "pizza", false}, {3, "burger", true},
      {4, "pizza", true},  {4, nullptr, false}, {6, nullptr, false},
  };
  for (const auto& c : cases) {
    // The stream number picks the food that completes the stream: for 3, (3 - 1) % 3 = 2, the
    // burger, and for 4, (4 - 1) % 3 = 0, the pizza.
    StartStream(c.liveNum);
    auto& profile = Profile();
    // Wipes the food of the previous case. Otherwise the skewer made for stream 2 would still be
    // there when the pizza is tried on the same stream.
    profile.createPizzaNode = nullptr;
    profile.createTHLNode = nullptr;
    profile.createHam = false;
    if (c.food && std::string(c.food) == "pizza") profile.createPizzaNode = Made("pizza");
    if (c.food && std::string(c.food) == "skewer") profile.createTHLNode = Made("skewer");
    if (c.food && std::string(c.food) == "burger") profile.createHam = true;
    OpenScreen();
    // 1.9 seconds and then 0.2 more put the checks on either side of the two second mark.
    RunFor(1.9);
    EXPECT_FALSE(StartShown());
    EXPECT_FALSE(Panels().IsOpenPanel("NextFoodPanel"));
    RunFor(0.2);
    EXPECT_EQ(StartShown(), c.start) << "stream " << c.liveNum << " with " << (c.food ? c.food : "nothing");
    // The two outcomes exclude each other: either the start button shows or the panel for the
    // second food opens.
    EXPECT_EQ(Panels().IsOpenPanel("NextFoodPanel"), !c.start) << "stream " << c.liveNum;
    Panels().Close("NextFoodPanel");
    Panels().Close("CreateCompletePanel");
    Frame();
  }
}

TEST_F(CreateCompletePanelTest, InPkTheStartButtonShowsAndLeadsToTheMatchsFoodPickerNotToTheStream) {
  StartStream(1);
  // A first stream would offer the second food, so the start button seen below can only come from
  // the match.
  Profile().isStartPk = true;
  OpenScreen();
  RunFor(2.1);
  ASSERT_TRUE(StartShown());
  TapObject(engine(), std::string(kScreen) + "/bg/startBtn");
  RunFor(1.0);
  EXPECT_FALSE(Panels().IsOpenPanel("CreateCompletePanel"));
  EXPECT_TRUE(Panels().IsOpenPanel("PKChooseFoodPanel"));
  // The same button sends the stream's event outside a match. Here it must lead to the picker
  // without it.
  EXPECT_EQ(goneLive_, 0);
  Profile().isStartPk = false;
}

TEST_F(CreateCompletePanelTest, AScreenClosedBeforeItsDecisionDecidesNothing) {
  StartStream(1);
  OpenScreen();
  RunFor(1.0);
  Panels().Close("CreateCompletePanel");
  // Three seconds since opening in all, well past the decision, which must not act for a screen
  // that is gone.
  RunFor(2.0);
  EXPECT_FALSE(Panels().IsOpenPanel("NextFoodPanel"));
  EXPECT_FALSE(log_.Contains(engine::LogLevel::Exception, ""));
}

TEST_F(CreateCompletePanelTest, AfterOneButtonStartsItsTransitionNoButtonTakesTaps) {
  auto& ads = WatchAds();
  StartStream(4);
  // Stream 4 wants a pizza, so with one made the start button appears without a second food.
  Profile().createPizzaNode = Made("pizza");
  OpenScreen();
  RunFor(2.1);
  ASSERT_TRUE(StartShown());
  RunFor(AdsController::insertInterval + 1);  // past the interstitials' spacing
  // The layout shows the tea button too, for this test.
  Find(std::string(kScreen) + "/bg")->Find("createTeaBtn")->SetActive(true);
  TapObject(engine(), std::string(kScreen) + "/bg/startBtn");
  // The same button again and then another one, both while the first tap's transition is still
  // running.
  TapObject(engine(), std::string(kScreen) + "/bg/startBtn");
  TapObject(engine(), std::string(kScreen) + "/bg/createTeaBtn");
  EXPECT_EQ(Overlays(), 1);
  RunFor(1.2);
  // One event, one overlay and one interstitial for three taps show that only the first was taken.
  EXPECT_EQ(goneLive_, 1);
  EXPECT_FALSE(Panels().IsOpenPanel("CreateCompletePanel"));
  EXPECT_FALSE(Panels().IsOpenPanel("CreateQuobelPanel"));
  EXPECT_EQ(ads.insertPlacements, (std::vector<std::string>{"制作完成插屏"}));
}

}  // namespace
