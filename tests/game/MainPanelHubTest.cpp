// The main screen as a hub: its level gates and the taps they refuse, the start button's
// picture, the debug food field, the wandering wheel button, the gift countdown and the
// return to the hub after a settlement.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "StreamRoomFixture.h"
#include "UiInput.h"
#include "engine/Engine.h"
#include "engine/LocalizationManager.h"
#include "engine/anim/Skeleton.h"
#include "engine/assets/Texture2D.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/FontMetrics.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/save/EaseUse.h"
#include "game/progression/GameEvent.h"
#include "game/progression/GameMainManager.h"

using testing_support::StreamRoomTest;

namespace {

// Launches the main screen from a planted save at a chosen level, acts on it by taps, events and
// level-ups, and reads back which nodes show, what they say and which tips and events came out. A
// test launches first, through LaunchReturning or, for a new player, through Launch itself, since
// the node helpers need the screen. A level reached by launching sets only the locks, while one
// reached by AddExp on the open screen also brings up the guides. Countdowns and the wheel
// button's travels run on the simulated clock.
class MainPanelHubTest : public StreamRoomTest {
 protected:
  // A returning player: streams behind them, at the given level.
  void LaunchReturning(int level, int liveNum = 3) {
    PlantSave([level, liveNum] {
      KorvoSDK::EaseUse::SetGlobleData("SaveLiveLevel", level);
      KorvoSDK::EaseUse::SetGlobleData("SaveLiveNum", liveNum);
      KorvoSDK::EaseUse::SetGlobleData("SaveCreateTeaNum", liveNum);
    });
    Launch();
  }
  // Reads the node's own switch and not its parents', so a node inside a hidden parent can still
  // count as shown. A path that finds nothing reads as not shown.
  bool Shown(const std::string& path) {
    auto* node = Node(path);
    return node && node->activeSelf();
  }
  // Gives an empty string when the node, its image or the sprite is absent, so a comparison fails
  // with a message and does not crash.
  std::string Picture(const std::string& path) {
    auto* image = Node(path) ? Node(path)->GetComponent<engine::Image>() : nullptr;
    return image && image->sprite ? image->sprite->name() : "";
  }
};

// The values in the braces below follow this order: {3, false, true, false} is level 3 with only
// the canteen locked.
struct GateCase {
  int level;
  bool pkLocked, canteenLocked, bakeryLocked;
};
// Joins the fixture with the parameter, so each level gets a launch and a save of its own.
class LevelGateTest : public MainPanelHubTest, public testing::WithParamInterface<GateCase> {};

TEST_P(LevelGateTest, LockTheModesAndTheBakery) {
  const GateCase c = GetParam();
  LaunchReturning(c.level);
  EXPECT_EQ(Shown("bg/bottomNode/pkBtn/lockNode"), c.pkLocked);
  EXPECT_EQ(Shown("bg/bottomNode/canteenBtn/lockNode"), c.canteenLocked);
  EXPECT_EQ(Shown("bg/topNode/rightNode/bakeryBtn/lockNode"), c.bakeryLocked);
  // Set-up leaves the guides alone.
  EXPECT_FALSE(Shown("bg/pkGuide"));
  EXPECT_FALSE(Shown("bg/bottomNode/pkBtn/dragHand"));
}
// Neighbouring cases differ in one lock: going from 1 to 2 opens the PK mode, from 2 to 3 the
// bakery, from 3 to 4 the canteen.
INSTANTIATE_TEST_SUITE_P(Levels, LevelGateTest,
                         testing::Values(GateCase{1, true, true, true}, GateCase{2, false, true, true},
                                         GateCase{3, false, true, false}, GateCase{4, false, false, false}));

TEST_F(MainPanelHubTest, LevelUpsToExactlyTwoAndFourShowTheirGuides) {
  LaunchReturning(1);
  // Loops on the level itself, because one AddExp may not be enough: the next test needs two to
  // get from level 1 to 2.
  auto levelTo = [&](int level) {
    while (GameMainManager::Instance().LiveLevel() < level) GameMainManager::Instance().AddExp(true);
  };
  levelTo(2);
  EXPECT_TRUE(Shown("bg/bottomNode/pkBtn/dragHand"));
  EXPECT_TRUE(Shown("bg/pkGuide"));
  EXPECT_FALSE(Shown("bg/bottomNode/pkBtn/lockNode"));
  EXPECT_TRUE(Shown("bg/topNode/rightNode/bakeryBtn/lockNode"));
  // Level 3 brings no guide of its own: the PK hand goes away and the bakery opens.
  levelTo(3);
  EXPECT_FALSE(Shown("bg/bottomNode/pkBtn/dragHand"));
  EXPECT_FALSE(Shown("bg/topNode/rightNode/bakeryBtn/lockNode"));
  levelTo(4);
  EXPECT_TRUE(Shown("bg/bottomNode/canteenBtn/dragHand"));
  EXPECT_FALSE(Shown("bg/bottomNode/canteenBtn/lockNode"));
}

// A guide left showing when a stream starts goes away with the bottom bar it points at and
// comes back with the hub.
TEST_F(MainPanelHubTest, AStreamPutsTheGuideAwayUntilTheHub) {
  LaunchReturning(1);
  GameMainManager::Instance().AddExp(true);
  GameMainManager::Instance().AddExp(true);
  ASSERT_EQ(GameMainManager::Instance().LiveLevel(), 2);
  // The notice of the level-up is closed so that it does not stand over the start button tapped
  // below.
  Panels().Close("LevelUpPanel");
  ASSERT_TRUE(Shown("bg/pkGuide"));
  RunFor(0.5);
  Tap("CanvasRoot/CanvasUI/MainPanel/bg/bottomNode/startBtn");
  ASSERT_TRUE(GameMainManager::Instance().calCreateTime) << "a stream started";
  RunFor(2);
  EXPECT_FALSE(Shown("bg/pkGuide"));
  // Ending the stream brings up the settlement, and the tap on its moneyDi leads back to the hub.
  // No level is gained on the way, so the guide seen at the end is the earlier one coming back.
  Main().EndLiveStream();
  Frame();
  Tap("CanvasRoot/CanvasWindows/GameEndPanel/bg/bottomNode/moneyDi");
  RunFor(0.6);
  EXPECT_TRUE(Shown("bg/pkGuide"));
}

// The guide bubbles over the mode buttons stand inside the screen and read whole in either
// language.
TEST_F(MainPanelHubTest, TheModeGuidesStandOnScreenAndReadWhole) {
  LaunchReturning(2);
  // Whether a text fits depends on true letter widths, so metrics from the font files replace the
  // fixed ones for this test.
  auto metrics = engine::FontMetrics::FromFontFiles(engine::FontMetrics::DefaultFontFiles());
  ASSERT_TRUE(metrics);
  engine::FontMetrics::SetCurrent(metrics);
  auto& terms = engine::LocalizationManager::Instance();
  // The bubbles' x is measured from the middle of bg, so they may span from -half to half. With
  // half at 540, a bubble at 300 that is 300 wide reaches from 150 to 450 and fits.
  const float half = Node("bg")->rectTransform()->size().x / 2;
  for (const char* guide : {"bg/pkGuide", "bg/canteenGuide"}) {
    engine::GameObject* bubble = Node(guide);
    // Switched on by hand, because a launch at level 2 shows no guide.
    bubble->SetActive(true);
    const float x = bubble->transform()->localPosition().x, w = bubble->rectTransform()->size().x / 2;
    EXPECT_GE(x - w, -half) << guide;
    EXPECT_LE(x + w, half) << guide;
    auto* text = bubble->Find("txt")->GetComponent<engine::Text>();
    for (const char* language : {"en", "zh-Hans"}) {
      terms.SetCurrentLanguage(language);
      Frame();
      int characters = 0;
      // Counts characters, not bytes: in UTF-8 each byte after a character's first has the top
      // bits 10 and is skipped. "12级解锁" is 11 bytes but 5 characters.
      for (unsigned char c : text->PlainText()) characters += (c & 0xC0) != 0x80;
      EXPECT_GT(characters, 0) << guide << " " << language;
      // Equal counts mean that no character was cut off; the next check adds that they all stand
      // on one line.
      EXPECT_EQ(text->VisibleCharacterCount(), characters) << guide << " " << language;
      EXPECT_EQ(text->Lines().size(), 1u) << guide << " " << language;
    }
  }
  terms.SetCurrentLanguage("en");
  // The current metrics are shared by all text, so the fixed ones are put back for the tests that
  // follow.
  engine::FontMetrics::SetCurrent(engine::FontMetrics::Fixed());
}

TEST_F(MainPanelHubTest, LockedModesAnswerATapWithTheLevelTipOnly) {
  LaunchReturning(1);
  Tap("CanvasRoot/CanvasUI/MainPanel/bg/bottomNode/pkBtn");
  EXPECT_EQ(Tips(), (std::vector<std::string>{"Unlocks at level 2"}));
  // The tip is all that may happen: no mode starts, the lock stays and no screen is reported as
  // opened.
  EXPECT_FALSE(Main().inMode);
  EXPECT_TRUE(Shown("bg/bottomNode/pkBtn/lockNode"));
  EXPECT_TRUE(Events("ui_open").empty());
}

TEST_F(MainPanelHubTest, APkTapReportsTheScreenAndTheModeBeforeThePreparationStarts) {
  LaunchReturning(2);
  Tap("CanvasRoot/CanvasUI/MainPanel/bg/bottomNode/pkBtn");
  ASSERT_TRUE(Panels().IsOpenPanel("PKPreparePanel"));
  EXPECT_TRUE(Main().inMode);
  // Keeps the order in which the three events came and drops the others, so unrelated events in
  // between do not matter.
  std::vector<std::string> names;
  for (const std::string& name : EventNames())
    if (name == "ui_open" || name == "game_start" || name == "game_progress") names.push_back(name);
  EXPECT_EQ(names, (std::vector<std::string>{"ui_open", "game_start", "game_progress"}));
  EXPECT_EQ(Events("ui_open").back()["ui_name"], "PK");
  EXPECT_EQ(Events("game_start").back()["mode_name"], "7");
}

TEST_F(MainPanelHubTest, CanteenBelowLevelFourShowsItsTip) {
  LaunchReturning(3);
  Tap("CanvasRoot/CanvasUI/MainPanel/bg/bottomNode/canteenBtn");
  EXPECT_EQ(Tips(), (std::vector<std::string>{"Unlocks at level 4"}));
  EXPECT_FALSE(Main().inMode);
  // The button has to stay usable while locked, or it could not take the tap that shows the tip.
  EXPECT_TRUE(NodeComponent<engine::Button>("bg/bottomNode/canteenBtn").interactable);
}

// The bakery below its level answers as the locked modes do, with its lock and its tip.
TEST_F(MainPanelHubTest, BakeryBelowLevelThreeShowsItsTip) {
  LaunchReturning(2);
  EXPECT_FALSE(NodeComponent<engine::Button>("bg/topNode/rightNode/bakeryBtn").ShowsDisabled())
      << "it takes the tap that explains the lock";
  Tap("CanvasRoot/CanvasUI/MainPanel/bg/topNode/rightNode/bakeryBtn");
  EXPECT_EQ(Tips(), (std::vector<std::string>{"Unlocks at level 3"}));
  EXPECT_FALSE(Panels().IsOpenPanel("BakeryPanel"));
  EXPECT_TRUE(Events("ui_open").empty());
}

TEST_F(MainPanelHubTest, StartButtonShowsTheNextStreamsFood) {
  LaunchReturning(2, 5);
  // With five streams behind the player the picture differs from the one of a first launch, which
  // the next test checks.
  EXPECT_EQ(Picture("bg/bottomNode/startBtn"), "Assets/Quobel/UI/Main/hp_bottom_btnLv2.png");
  EXPECT_FALSE(Shown("bg/bottomNode/startBtn/newNode"));
}

// No save is planted here, so the launch itself moves both counters to 1 and puts the bottom bar
// away without a tap.
TEST_F(MainPanelHubTest, FirstLaunchStartsTheFirstStreamAtOnceWithItsButtonPicture) {
  Launch();
  EXPECT_EQ(Picture("bg/bottomNode/startBtn"), "Assets/Quobel/UI/Main/hp_bottom_btnLv10.png");
  auto& profile = GameMainManager::Instance();
  EXPECT_EQ(profile.LiveNum(), 1);
  EXPECT_EQ(profile.CreateTeaNum(), 1);
  EXPECT_TRUE(profile.calCreateTime) << "the stream's making";
  EXPECT_FALSE(Shown("bg/bottomNode"));
  EXPECT_TRUE(Shown("bg/createBtnNode/startCreateBtn"));
  EXPECT_FALSE(Main().startCreateBtn->interactable) << "until the request is on screen";
}

TEST_F(MainPanelHubTest, TheFoodFieldTakesOnlyWholeNumbers) {
  LaunchReturning(2);
  auto& main = Main();
  auto& profile = GameMainManager::Instance();
  // A good value goes in first, so a refused input can be told by the 3 that stays.
  main.OnFoodGmChanged("3");
  EXPECT_EQ(profile.FoodIndex(), 3);
  // "2x" must not pass as 2 nor "1.5" as 1, and 99999999999 is more than a 32-bit int can hold.
  for (const char* bad : {"", "abc", "2x", "-1", "99999999999", "1.5"}) {
    SCOPED_TRACE(bad);
    main.OnFoodGmChanged(bad);
    EXPECT_EQ(profile.FoodIndex(), 3);
  }
}

TEST_F(MainPanelHubTest, TheWheelButtonWandersOnlyToWaypointsAwayFromIt) {
  LaunchReturning(2);
  auto& main = Main();
  engine::Transform* wheel = Node("bg/drawNode")->transform();
  engine::GameObject* waypoints = Node("bg/movePos");
  // Every waypoint but one where the button already is.
  for (int i = waypoints->ChildCount() - 1; i >= 0; --i) engine::Destroy(waypoints->GetChild(i));
  // Stops the trip begun at launch, so that only the calls below can move the button.
  engine::Tweens::Kill(wheel);
  // The sole waypoint lies right under the button, which leaves nowhere to go.
  auto* here = engine::GameObject::Create("here", waypoints, true);
  here->transform()->SetPosition(wheel->position());
  main.WanderDrawNode();
  const engine::Vector3 before = wheel->localPosition();
  RunFor(1);
  EXPECT_NEAR(engine::Distance(wheel->localPosition(), before), 0, 1e-3) << "no place to go: it stays";

  auto* far = engine::GameObject::Create("far", waypoints, true);
  far->transform()->SetPosition(wheel->position() + engine::Vector3{60, 0, 0});
  main.WanderDrawNode();
  RunFor(1);
  // The waypoint is 60 units away and the button covers 30 a second, so after one second it is
  // halfway and still moving.
  EXPECT_NEAR(wheel->localPosition().x - before.x, 30, 1.5) << "30 units a second";
  // A turn of -90 degrees reads back as 270, the same angle counted from 0 to 360.
  EXPECT_NEAR(wheel->localEulerZ(), 270, 0.5) << "facing right: turned by minus 90";
}

// A box in the wheel's parent space.
struct Box {
  // Starts inside out, so the first point added sets all four sides. A box without points has its
  // left beyond its right and overlaps nothing.
  float left = 1e9f, bottom = 1e9f, right = -1e9f, top = -1e9f;
  void Add(engine::Vector3 p) {
    left = std::min(left, p.x), right = std::max(right, p.x);
    bottom = std::min(bottom, p.y), top = std::max(top, p.y);
  }
  // The comparisons are strict, so boxes that merely touch do not overlap.
  bool Overlaps(const Box& o) const { return left < o.right && o.left < right && bottom < o.top && o.bottom < top; }
};

// Where the streamer's face is drawn right now: the head, its ears and what is worn on it,
// as the two skeletons pose them.
Box FaceBox(engine::Skeleton& cat, engine::Skeleton& clothes, engine::Transform* space) {
  Box box;
  std::vector<engine::SkeletonDrawItem> items;
  for (engine::Skeleton* skeleton : {&cat, &clothes}) {
    skeleton->CollectDrawItems(items);
    for (const auto& item : items) {
      const std::string& name = item.sprite->name();
      // Keeps what follows the last slash. For a name without one, npos + 1 wraps to 0 and the
      // whole name stays.
      const std::string part = name.substr(name.find_last_of('/') + 1);
      // rfind with position 0 tests for a prefix, so a name with "hat_" further inside does not
      // count.
      if (part.rfind("head_", 0) != 0 && part.rfind("ear_", 0) != 0 && part.rfind("hat_", 0) != 0) continue;
      // Takes the unit square's corners through the item's matrix into the skeleton's space, then
      // to the world and into the given space. All four are needed, because on a turned piece any
      // of them can be the outermost.
      for (engine::Vector3 corner : {engine::Vector3{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {1, 1, 0}})
        box.Add(space->InverseTransformPoint(skeleton->transform()->TransformPoint(item.matrix.Apply(corner))));
    }
  }
  return box;
}

TEST_F(MainPanelHubTest, TheWheelButtonNeverCoversTheStreamersFace) {
  LaunchReturning(2);
  auto& main = Main();
  auto& cat = NodeComponent<engine::Skeleton>("bg/deskNode/role/mao");
  auto& clothes = NodeComponent<engine::Skeleton>("bg/deskNode/role/yifu");
  engine::Transform* wheel = Node("bg/drawNode")->transform();
  engine::Transform* space = wheel->parent();
  const auto* rect = wheel->gameObject()->rectTransform();
  // The button turns as it travels, so its longer side is used for both directions.
  const float half = std::max(rect->sizeDelta().x, rect->sizeDelta().y) / 2;
  // Long enough for many trips between every pair of waypoints, with the streamer meowing
  // now and then (the happy clip moves the head).
  Box visited;
  // 6000 steps of 0.1 s make ten minutes; the streamer is clicked every 40 s, 15 times in all.
  for (int step = 0; step < 6000; ++step) {
    if (step % 400 == 0) main.OnClickRole();
    RunFor(0.1);
    const Box face = FaceBox(cat, clothes, space);
    // An empty face box would overlap nothing and let the check below pass without testing
    // anything.
    ASSERT_LT(face.left, face.right) << "the face is drawn";
    const engine::Vector3 at = wheel->localPosition();
    visited.Add(at);
    Box button;
    button.Add(at - engine::Vector3{half, half, 0});
    button.Add(at + engine::Vector3{half, half, 0});
    ASSERT_FALSE(button.Overlaps(face)) << "at " << at.x << ", " << at.y << " after " << step / 10.0 << " s";
  }
  EXPECT_GT(visited.right - visited.left, 400) << "it did wander, from side to side";
}

TEST_F(MainPanelHubTest, TheGiftCountsFiveMinutesDownAfterItsReward) {
  LaunchReturning(2);
  SendGameEvent<GameEvent::OnGetGiftReward>();
  EXPECT_FALSE(Shown("bg/topNode/leftNode/giftBtn/red"));
  EXPECT_TRUE(Shown("bg/topNode/leftNode/giftBtn/timeTxt"));
  EXPECT_FALSE(Shown("bg/topNode/leftNode/giftBtn/label")) << "the time stands where the name was";
  EXPECT_EQ(NodeComponent<engine::Text>("bg/topNode/leftNode/giftBtn/timeTxt").text, "05:00");
  EXPECT_FALSE(NodeComponent<engine::Button>("bg/topNode/leftNode/giftBtn").interactable);
  // The extra half second keeps the reading away from the tick itself: 60.5 s after 05:00 the text
  // is 04:00. The 240 s below bring the total to 300.5 s, just past the end of the countdown.
  RunFor(60.5);
  EXPECT_EQ(NodeComponent<engine::Text>("bg/topNode/leftNode/giftBtn/timeTxt").text, "04:00");
  RunFor(240);
  EXPECT_FALSE(Shown("bg/topNode/leftNode/giftBtn/timeTxt"));
  EXPECT_TRUE(NodeComponent<engine::Button>("bg/topNode/leftNode/giftBtn").interactable);
  EXPECT_TRUE(Shown("bg/topNode/leftNode/giftBtn/red"));
  EXPECT_TRUE(Shown("bg/topNode/leftNode/giftBtn/label"));
}

TEST_F(MainPanelHubTest, BackToTheHubWaitsForTheStreamToEnd) {
  LaunchReturning(2);
  Tap("CanvasRoot/CanvasUI/MainPanel/bg/bottomNode/startBtn");
  RunFor(1.5);
  ASSERT_TRUE(GameMainManager::Instance().calCreateTime) << "a stream started";
  // A level-up notice closed after "continue" says the hub may come back: not mid-stream.
  SendGameEvent<GameEvent::OnGameEndPanelClose>();
  // The event alone must not bring the hub back: the bottom bar and the left buttons stay away
  // while the stream runs.
  EXPECT_FALSE(Shown("bg/bottomNode"));
  EXPECT_FALSE(Node("bg/topNode/leftNode")->activeSelf());
  // Both profile flags must stay as the stream set them, calCreateTime on and calMainTime off.
  EXPECT_TRUE(GameMainManager::Instance().calCreateTime);
  EXPECT_FALSE(GameMainManager::Instance().calMainTime);
}

}  // namespace
