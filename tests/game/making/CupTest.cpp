// The drink cup on its own: pours and the liquid's surface, the shake's tilt and mix, the
// drink going down at the streamer's mouth, the bonus cup's ad and the PK drink.
#include <gtest/gtest.h>

#include <set>

#include "WorkshopFixture.h"
#include "engine/AudioController.h"
#include "engine/physics/Collider2D.h"
#include "framework/resource/Loader.h"
#include "game/making/DrinkColor.h"
#include "game/progression/GameEvent.h"

using namespace testing_support;

namespace {

// Puts single cups into a scene and drives them through their own methods, through pointer drags
// and, in one test, through physics contacts. The height of the water masks carries most of the
// state: it is the emptied share of the cup, so pouring lowers it and drinking raises it again.
// The tests of drinking set this height directly instead of pouring first. `OnStartDrink` comes
// before the mouth contacts because it prepares the cup for them, counting its pearls among other
// things.
class CupTest : public WorkshopTest {
 protected:
  Cup* MakeCup(const std::string& layout = "Assets/Quobel/Prefabs/Game/Cup1001.prefab") {
    auto* layer = Find("CanvasRoot/CanvasWindows");
    engine::GameObject* go = ResourceFramework::Loader::Instantiate(layout, layer->transform());
    auto* cup = go->GetComponent<Cup>();
    cup->Init(1001);
    return cup;
  }
  // `n` pearls in the cup.
  static void AddPearls(Cup* cup, int n) {
    // Spread 30 apart from -120, so the ninth pearl stands at -120 + 30 * 8 = 120.
    for (int i = 0; i < n; ++i)
      ResourceFramework::Loader::Instantiate("Assets/Quobel/Prefabs/Game/2001.prefab", cup->bobaNode.Get())
          ->transform()
          ->SetLocalPosition({static_cast<float>(-120 + 30 * i), -240, 0});
  }
  // Counts the pearls still in the cup, hidden or not. Together with the count of shown ones it
  // tells a removed pearl from one merely switched off.
  static int LivePearls(Cup* cup) { return cup->bobaNode->gameObject()->ChildCount(); }
  static int ShownPearls(Cup* cup) {
    int shown = 0;
    for (auto& pearl : cup->bobaNode->gameObject()->children()) shown += pearl->activeSelf() ? 1 : 0;
    return shown;
  }
  // Drinks at the mouth until the masks stand at `share` of the full height.
  static void DrinkTo(Cup* cup, float share) {
    // Each contact raises the mask by a small step, so the loop ends at the share or slightly
    // above it. Tests aim just below and just above a mark for that reason.
    while (cup->waterMaskB && cup->waterMaskB->sizeDelta().y < share * cup->maskHeigh)
      cup->OnMouthStay(Cup::kMouthLayer);
  }
  // The listener writes into the caller's vector by reference, so the vector has to outlive the
  // events it hears. The flag sent with the animation is dropped.
  void Hear(std::vector<std::string>& heard) {
    KorvoSDK::EventCenter::AddListener(GameEvent::OnPlayerPlayAnim,
                                       engine::Delegate<std::string, bool>::Lambda(
                                           this, [&heard](const std::string& a, const bool&) { heard.push_back(a); }));
  }
};

TEST_F(CupTest, TwoPoursEmptyTheMasksToSevenThenTwoTenthsAndRaiseTheSurface) {
  Cup* cup = MakeCup();
  EXPECT_FLOAT_EQ(cup->SurfaceLevel(), Cup::kSurfaceEmpty);
  int ended = 0;
  cup->AddWater(4001, engine::Action::Lambda(this, [&ended] { ++ended; }));
  ASSERT_TRUE(cup->IsPouring());
  // A second pour while one runs is ignored.
  cup->AddWater(4005, engine::Action::Lambda(this, [&ended] { ended += 100; }));
  // The ignored pour must not count, and its callback would add 100 to `ended`, which the check
  // for 1 below would reveal.
  EXPECT_EQ(cup->pourCount, 1);
  RunFor(4.2);
  EXPECT_EQ(ended, 1);
  EXPECT_FALSE(cup->IsPouring());
  // The mask falls to 0.7 of the height after the first pour and to 0.2 after the second; both
  // masks move together.
  EXPECT_FLOAT_EQ(cup->waterMaskA->sizeDelta().y, 0.7f * cup->maskHeigh);
  EXPECT_FLOAT_EQ(cup->waterMaskB->sizeDelta().y, 0.7f * cup->maskHeigh);
  EXPECT_FLOAT_EQ(cup->SurfaceLevel(), Cup::kSurfaceFirst);
  auto tea = *DrinkColor::Of(4001);
  // The front layer takes the drink's `Front()` shade and the back layer the plain colour.
  EXPECT_EQ(cup->waterMaskA1Bar->color, tea.Front());
  EXPECT_EQ(cup->waterMaskB1Bar->color, tea.rgb);

  cup->AddWater(4005, engine::Action::Lambda(this, [&ended] { ++ended; }));
  RunFor(4.2);
  EXPECT_EQ(ended, 2);
  EXPECT_FLOAT_EQ(cup->waterMaskB->sizeDelta().y, 0.2f * cup->maskHeigh);
  EXPECT_FLOAT_EQ(cup->SurfaceLevel(), Cup::kSurfaceSecond);
  // The second pour colours a bar of its own, so both drinks stay visible until the shake.
  EXPECT_EQ(cup->waterMaskB2Bar->color, DrinkColor::Of(4005)->rgb);
}

TEST_F(CupTest, TiltIsHeldWithinThirtyDegreesEitherWayFromAnyStartingAngle) {
  struct Case {
    // Ten pixels turn the cup by one degree, and angles are given from 0 to 360. From 350 a move
    // of 150 is -10 + 15 = 5, while from 330 a move of -20 gives -32, held at -30 and written as
    // 330.
    float from, pixels, to;
  } cases[] = {
      {0, 100, 10},
      {0, 400, 30},
      {0, -400, 330},
      {25, 100, 30},
      {335, -50, 330},
      // Just past the left limit: a signed angle, not the engine's 0-360 reading.
      {330, -20, 330},
      {328, 5, 330},
      {350, 50, 355},
      {350, 150, 5},
      {180, 0, 30},
      {10, -5, 9.5f},
  };
  for (const auto& c : cases)
    EXPECT_FLOAT_EQ(Cup::TiltAfterMove(c.from, c.pixels), c.to) << c.from << " moved " << c.pixels;
}

TEST_F(CupTest, ShakingMixesOnceAndEndsTwoSecondsAfterTheFirstMoveWhateverThePlayerDoes) {
  Cup* cup = MakeCup();
  // Both pours have to finish before the shake, since it mixes the colours of two drinks.
  cup->AddWater(4001, {});
  RunFor(4.2);
  cup->AddWater(4005, {});
  RunFor(4.2);
  int ends = 0;
  KorvoSDK::EventCenter::AddListener(GameEvent::OnTeaShakeEnd, engine::Action::Lambda(this, [&ends] { ++ends; }));
  // The id of the mix is the two drink ids written one after the other, 4001 and 4005.
  cup->OnShake(40014005);
  // Taken once while the cup is upright, so all the drags start from the same point however the
  // cup is tilted.
  engine::Vector2 at = CentreOf(cup->gameObject()->Find("front"));
  // 600 pixels would be 60 degrees and are held at 30. The 900 back then give 30 - 90 = -60, held
  // at -30, which reads as 330.
  DragBetween(engine(), at, at + engine::Vector2{600, 0}, 6);
  EXPECT_FLOAT_EQ(cup->transform()->localEulerZ(), 30);
  DragBetween(engine(), at, at - engine::Vector2{900, 0}, 6);
  EXPECT_FLOAT_EQ(cup->transform()->localEulerZ(), 330);
  // The clock runs from the first move and the drags have used only a little of it, so the end is
  // still to come.
  RunFor(1.5);
  EXPECT_EQ(ends, 0);
  // Still shaking at the end: it stops anyway.
  DragBetween(engine(), at, at + engine::Vector2{100, 0}, 4);
  RunFor(0.5);
  EXPECT_EQ(ends, 1);
  EXPECT_FALSE(cup->isShakeMode);
  EXPECT_FLOAT_EQ(cup->transform()->localEulerZ(), 0);
  // The mix is shown on the first bars alone, so the second one is switched off.
  EXPECT_FALSE(cup->waterMaskA2Bar->gameObject()->activeSelf());
  auto mix = *DrinkColor::Of(40014005);
  EXPECT_EQ(cup->waterMaskB1Bar->color, mix.Back());
  EXPECT_EQ(cup->waterMaskA1Bar->color, mix.Front());
  int mixEvents = 0;
  for (auto& e : Events("game_progress")) mixEvents += e["mode_level_progress"] == 12 ? 1 : 0;
  // Three drags belong to one shake and report the mix a single time.
  EXPECT_EQ(mixEvents, 1);
  RunFor(3);
  EXPECT_EQ(ends, 1);
}

TEST_F(CupTest, DrinkingRemovesDistinctThirdsOfThePearlsAndHidesTheRest) {
  Cup* cup = MakeCup();
  AddPearls(cup, 8);
  // 0.2 is where the masks stand after two pours, so this is a full cup without waiting for them.
  cup->waterMaskA->SetSizeDelta({cup->maskWidth, 0.2f * cup->maskHeigh});
  cup->waterMaskB->SetSizeDelta({cup->maskWidth, 0.2f * cup->maskHeigh});
  cup->OnStartDrink();
  EXPECT_EQ(cup->bobaCount, 8);
  // The pairs 0.45 and 0.47, 0.69 and 0.71 close in on the first two marks. A third of 8 in whole
  // numbers is 2, so the pearls go from 8 to 6 to 4.
  DrinkTo(cup, 0.45f);
  EXPECT_EQ(LivePearls(cup), 8);
  DrinkTo(cup, 0.47f);
  EXPECT_EQ(LivePearls(cup), 6);
  DrinkTo(cup, 0.69f);
  EXPECT_EQ(LivePearls(cup), 6);
  DrinkTo(cup, 0.71f);
  EXPECT_EQ(LivePearls(cup), 4);
  EXPECT_EQ(ShownPearls(cup), 4);
  DrinkTo(cup, 0.91f);
  EXPECT_EQ(LivePearls(cup), 4);
  // At the last mark the remaining four are hidden, not removed: they still count as live but none
  // is shown.
  EXPECT_EQ(ShownPearls(cup), 0);

  // With two pearls a third rounds down to none, so nothing is removed on the way and only the
  // last mark hides them.
  Cup* few = MakeCup();
  AddPearls(few, 2);
  few->waterMaskB->SetSizeDelta({few->maskWidth, 0.2f * few->maskHeigh});
  few->OnStartDrink();
  DrinkTo(few, 0.89f);
  EXPECT_EQ(ShownPearls(few), 2);
  DrinkTo(few, 0.91f);
  EXPECT_EQ(ShownPearls(few), 0);
}

TEST_F(CupTest, ADrunkUpCupIsFinishedOnceAndReportsItsDeskSlot) {
  Cup* cup = MakeCup();
  cup->index = 2;
  cup->OnStartDrink();
  std::vector<int> finished;
  KorvoSDK::EventCenter::AddListener(
      GameEvent::OnTeaDrinkEnd,
      engine::Delegate<int>::Lambda(this, [&finished](const int& i) { finished.push_back(i); }));
  std::vector<std::string> played;
  Hear(played);
  // A handle turns false once its object is destroyed, which a raw pointer could not tell.
  engine::Handle<engine::GameObject> go = cup->gameObject();
  // No frame passes between the contacts, so those after the finish must not report the cup again.
  for (int i = 0; i < 400; ++i) cup->OnMouthStay(Cup::kMouthLayer);
  EXPECT_EQ(finished, (std::vector<int>{2}));
  EXPECT_FALSE(go);
  EXPECT_EQ(std::count(played.begin(), played.end(), "happy"), 1);
}

TEST_F(CupTest, TheMouthStartsADrinkingSoundAndLeavingItStopsIt) {
  Cup* cup = MakeCup();
  cup->OnStartDrink();
  std::vector<std::string> played;
  Hear(played);
  auto* audio = engine::AudioController::Instance().recording();
  std::set<std::string> sounds;
  // Enough visits for a random choice among four sounds to vary, which the check after the loop
  // relies on.
  for (int round = 0; round < 12; ++round) {
    cup->OnMouthEnter(Cup::kNearMouthLayer);
    cup->OnMouthEnter(Cup::kMouthLayer);
    // Copied, because the name is still needed after the cup has left the mouth.
    std::string sound = cup->drinkSoundName;
    ASSERT_TRUE(sound == "he1" || sound == "he2" || sound == "he3" || sound == "he4") << sound;
    sounds.insert(sound);
    EXPECT_FALSE(audio->Find(engine::AudioEvent::Kind::Start, sound).empty());
    // An earlier visit may have stopped the same sound already, so the test asks for one more stop
    // than before and not just for any.
    std::size_t stops = audio->Find(engine::AudioEvent::Kind::Stop, sound).size();
    cup->OnMouthExit(Cup::kMouthLayer);
    Frame();
    EXPECT_GT(audio->Find(engine::AudioEvent::Kind::Stop, sound).size(), stops) << "leaving stops " << sound;
  }
  EXPECT_GT(sounds.size(), 1u) << "each visit draws its sound again";
  // The animations of the first visit: coming near opens the mouth, touching it drinks, leaving
  // returns to idle.
  EXPECT_EQ(std::vector<std::string>(played.begin(), played.begin() + 3),
            (std::vector<std::string>{"open_mouth", "drink", "idle"}));
}

TEST_F(CupTest, TheStreamersMouthColliderDrinksTheCupDown) {
  Cup* cup = MakeCup();
  cup->waterMaskB->SetSizeDelta({cup->maskWidth, 0.2f * cup->maskHeigh});
  cup->OnStartDrink();
  // The mouth: a static trigger on layer 8 where the straw's end is.
  auto* mouth = engine::GameObject::Create("mouth", Find("CanvasRoot/CanvasWindows"), true);
  mouth->SetLayer(Cup::kMouthLayer);
  auto* box = mouth->AddComponent<engine::BoxCollider2D>();
  box->size = {100, 100};
  box->isTrigger = true;
  // The point is given in the cup's own space and converted, so the mouth meets the straw wherever
  // the cup stands.
  mouth->transform()->SetPosition(cup->transform()->TransformPoint({0, 230, 0}));
  float before = cup->waterMaskB->sizeDelta().y;
  RunFor(0.5);
  // Half a second holds 25 physics steps, each drinking one portion. Two portions of tolerance
  // allow for contacts that start or end a step off.
  EXPECT_NEAR(cup->waterMaskB->sizeDelta().y - before, 25 * Cup::kDrinkPerStep, 2 * Cup::kDrinkPerStep);
  EXPECT_EQ(cup->drinkSoundName.rfind("he", 0), 0u);
}

TEST_F(CupTest, ABonusCupAsksForItsAdInsteadOfMovingAndThenIsServed) {
  auto& ads = WatchAds();
  Cup* cup = MakeCup("Assets/Quobel/Prefabs/CupPrefabs/AdQuobel1.prefab");
  cup->AdInit(3);
  EXPECT_EQ(cup->index, 3);
  EXPECT_TRUE(cup->canDrink);
  int served = 0;
  KorvoSDK::EventCenter::AddListener(GameEvent::OnGetAdDrink, engine::Action::Lambda(this, [&served] { ++served; }));
  // Noted before the first touch, as both later checks compare the cup's height with it.
  engine::Vector3 rest = cup->transform()->localPosition();
  engine::Vector2 at = CentreOf(cup->gameObject()->Find("front")) + engine::Vector2{0, -180};
  engine().input().InjectPointerDown(0, at);
  Frame();
  // Moves up 40 pixels a frame, 240 in all, a clear drag that would shift a cup already served.
  for (int i = 1; i <= 6; ++i) {
    engine().input().InjectPointerMove(0, at + engine::Vector2{0, 40.0f * static_cast<float>(i)});
    Frame();
  }
  EXPECT_EQ(cup->transform()->localPosition().y, rest.y) << "not moved before the ad";
  engine().input().InjectPointerUp(0, at + engine::Vector2{0, 240});
  RunFor(0.2);
  EXPECT_EQ(ads.rewardPlacements, (std::vector<std::string>{Cup::kAdPlacement}));
  EXPECT_EQ(served, 1);
  EXPECT_FALSE(cup->gameObject()->Find("adBtn")->activeSelf());
  // Now a drag moves it, and letting go puts it back.
  DragBetween(engine(), at, at + engine::Vector2{0, 300}, 6);
  EXPECT_EQ(cup->transform()->localPosition().y, rest.y);
  // The second drag must not ask for the ad again.
  EXPECT_EQ(ads.rewardPlacements.size(), 1u);
}

TEST_F(CupTest, APkDrinkPassesEachMarkOnceOverTenSecondsThenEnds) {
  Cup* cup = MakeCup();
  AddPearls(cup, 9);
  cup->waterMaskB->SetSizeDelta({cup->maskWidth, 0.2f * cup->maskHeigh});
  int steps = 0, ends = 0;
  // The first callback is for each mark passed, the second for the end of the drink.
  cup->OnPKDrink(true, engine::Action::Lambda(this, [&steps] { ++steps; }),
                 engine::Action::Lambda(this, [&ends] { ++ends; }));
  engine::Handle<engine::GameObject> go = cup->gameObject();
  RunFor(5);
  EXPECT_EQ(ends, 0);
  // Only the back mask was set by hand, so equal heights show that the drink moves the two
  // together.
  EXPECT_EQ(cup->waterMaskA->sizeDelta().y, cup->waterMaskB->sizeDelta().y);
  RunFor(5.5);
  // Checked after 10.5 seconds: three marks, each reported once, then a single end, after which
  // the cup is gone.
  EXPECT_EQ(steps, 3);
  EXPECT_EQ(ends, 1);
  EXPECT_FALSE(go);
}

}  // namespace
