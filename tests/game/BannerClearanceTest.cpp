// The ad banner stands at the bottom of every screen from the main screen on, and nothing
// hides it. Every screen a player reaches keeps its controls out of the banner's strip, on
// a phone and on a tablet; the controls that sit lowest take a tap at their lower edge while
// the banner shows; and a stream of each food is made and eaten with the banner up.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "BannerBand.h"
#include "StreamDriver.h"
#include "UiInput.h"
#include "engine/NativeDevice.h"
#include "engine/Transform.h"
#include "engine/ui/RectTransformUtility.h"
#include "framework/save/EaseUse.h"
#include "game/making/ChooseEntry.h"
#include "game/making/CreateQuobelPanel.h"
#include "game/making/CreateTangHuLuPanel.h"
#include "game/modes/BakeryPanel.h"
#include "game/modes/CanteenEatPanel.h"
#include "game/modes/CanteenFoodItem.h"
#include "game/modes/CanteenPanel.h"
#include "game/modes/PKChooseFoodItem.h"
#include "game/modes/PKChooseFoodPanel.h"
#include "game/modes/PKPanel.h"
#include "game/modes/PKPreparePanel.h"
#include "game/progression/BuyPanel.h"
#include "game/progression/CareeTaskPanel.h"
#include "game/progression/ChangeNamePanel.h"
#include "game/progression/DailyTaskPanel.h"
#include "game/progression/DrawPanel.h"
#include "game/progression/DressPanel.h"
#include "game/progression/FoodSponsorPanel.h"
#include "game/progression/GameEndPanel.h"
#include "game/progression/GameMainManager.h"
#include "game/progression/GetRewardPanel.h"
#include "game/progression/GiftPanel.h"
#include "game/progression/KiromaGetPanel.h"
#include "game/progression/KiromaPanel.h"
#include "game/progression/LevelUpPanel.h"
#include "game/progression/NewDressGetPanel.h"
#include "game/progression/NewTaskGetDress.h"
#include "game/progression/NewTaskGetMoney.h"
#include "game/progression/NewTaskPanel.h"
#include "game/progression/NextFoodPanel.h"
#include "game/progression/PraisePanel.h"
#include "game/progression/SettingPanel.h"
#include "game/progression/SponsorNode.h"
#include "game/progression/TaskManager.h"
#include "game/progression/TaskTipsNode.h"
#include "modes/ModesFixture.h"
#include "services/feedback/FeedBackPanel.h"

using testing_support::ModesTest;
using testing_support::StreamDriver;
using testing_support::TapAt;
using testing_support::TapObject;

namespace {

// Start of the full path of a window's objects, for lookups that do not go through In() or
// TapIn().
constexpr const char* kWindows = "CanvasRoot/CanvasWindows/";

// One device to run every test on; the name ends up in the test's name, so it must be unique.
struct Fit {
  const char* name;
  engine::ScreenSize screen;
  bool tablet;
};

// Every few frames, the game's controls inside the banner's strip that stand still there
// (a screen sliding in from the bottom passes through it); each one noted once.
class BannerWatch : public engine::Component {
 public:
  std::vector<std::string> covered;

 protected:
  void LateUpdate() override {
    // Scanning every graphic is done on each sixth frame only, so two looks compared with each
    // other lie six frames apart.
    if (++frames_ % kEvery != 0) return;
    std::set<std::string> now;
    // This call also records a failure when no banner shows, so the watch fails a test whose
    // banner is gone at the time of a look.
    for (const std::string& line : testing_support::ControlsUnderBanner()) {
      now.insert(line);
      // A line carries the box in whole pixels, so it matches the last look only if the control
      // has not moved: one whose bottom goes from 40 to 46 gives a different line. The look before
      // is tested first, so a control in motion is not marked as reported. The path alone, "a/b"
      // out of "a/b [10,20 - 30,40]", goes into the reported set.
      if (before_.count(line) && reported_.insert(line.substr(0, line.find(" ["))).second) covered.push_back(line);
    }
    // Replaced, not added to: a control that leaves the strip and comes back must again be seen
    // twice in a row at the same place.
    before_ = std::move(now);
  }

 private:
  static constexpr int kEvery = 6;
  int frames_ = 0;
  std::set<std::string> before_;    // as seen last time, with where they stood
  std::set<std::string> reported_;  // by path
};

// Each test starts with LaunchOn, drives the game while the watch collects covered controls, and
// most finish with ExpectNothingUnderTheBanner.
class BannerClearanceTest : public ModesTest, public testing::WithParamInterface<Fit> {
 protected:
  // A returning player at `level` with `money`, `streams` streams behind them, on the main
  // screen of the fit's device; ads are over at once, and the watch is on.
  void LaunchOn(int level, int money, int streams = 3) {
    // Written before the relaunch so that the new run finds it. The stream is a temporary, so the
    // file is flushed and closed when this statement ends.
    std::ofstream(dataDir_.path() / engine::NativeDevice::kSettingsFile)
        << (GetParam().tablet ? R"({"tablet": true})" : "{}");
    Relaunch(GetParam().screen);
    // The save is planted between the relaunch and the launch, so the game comes up with this
    // progress already in place.
    PlantSave([=] {
      KorvoSDK::EaseUse::SetGlobleData("SaveLiveLevel", level);
      KorvoSDK::EaseUse::SetGlobleData("SaveLiveNum", streams);
      KorvoSDK::EaseUse::SetGlobleData("SaveCreateTeaNum", streams);
      KorvoSDK::EaseUse::SetGlobleData("SavePlayerMoney", money);
      KorvoSDK::EaseUse::SetGlobleData("SaveHasPraised", true);
    });
    Launch();
    UseInstantAds();
    // A failed assertion here leaves only this function, not the calling test. The watch then
    // stays unset, which ExpectNothingUnderTheBanner reports.
    ASSERT_NE(testing_support::ShownBanner(), nullptr) << "the main screen shows the banner";
    engine::GameObject* watcher = engine::GameObject::Create("BannerWatch");
    // Keeps the watch alive through scene changes, so one watch covers the whole test.
    watcher->DontDestroyOnLoad();
    watch_ = watcher->AddComponent<BannerWatch>();
  }
  void ExpectNothingUnderTheBanner() {
    ASSERT_TRUE(watch_);
    EXPECT_THAT(watch_->covered, testing::IsEmpty());
  }
  // A popup opened by `open`, looked at for a while, closed again.
  void Popup(const std::string& name, const std::function<void()>& open) {
    // The name serves twice: it labels failures, and it closes the panel again, so it must be the
    // name of the panel that `open` shows.
    SCOPED_TRACE(name);
    open();
    RunFor(0.8);
    // Checked directly as well as by the watch, so that a failure names the popup. Unlike the
    // watch, this look also counts a control that is still moving.
    EXPECT_THAT(testing_support::ControlsUnderBanner(), testing::IsEmpty());
    Panels().Close(name);
    RunFor(0.2);
  }
  // A point a finger reaches at the lower edge of the object, inside it.
  static engine::Vector2 LowerEdgeOf(const engine::GameObject* go) {
    engine::Vector3 corners[4];
    engine::RectTransformUtility::GetWorldCorners(go->rectTransform(), corners);
    engine::Vector2 low = engine::RectTransformUtility::WorldToScreenPoint(corners[0]);
    engine::Vector2 high = engine::RectTransformUtility::WorldToScreenPoint(corners[2]);
    // Middle of the width, 12 pixels above the lower edge: corners at (100,200) and (300,280) give
    // (200,212). The object must be taller than 12 pixels for the point to lie inside it.
    return {(low.x + high.x) / 2, low.y + 12};
  }
  static GameMainManager& Profile() { return GameMainManager::Instance(); }

  // Unset until LaunchOn has got as far as adding the component.
  engine::Handle<BannerWatch> watch_;
};

TEST_P(BannerClearanceTest, TheHubAndItsPopupsKeepTheirControlsAboveTheBanner) {
  LaunchOn(6, 5000);
  RunFor(1);
  auto& tasks = TaskManager::Instance();
  tasks.UpdateDailyTaskData(DailyTaskType::CreateTea, 3);
  Popup("DailyTaskPanel", [&] { Panels().Open<DailyTaskPanel>(); });
  Popup("CareeTaskPanel", [&] { Panels().Open<CareeTaskPanel>(); });
  Popup("GameEndPanel", [&] { Panels().Open<GameEndPanel>(0); });
  Popup("FoodSponsorPanel", [&] { Panels().Open<FoodSponsorPanel>(); });
  Popup("NextFoodPanel", [&] { Panels().Open<NextFoodPanel>(); });
  Popup("SponsorNode", [&] { Panels().Open<SponsorNode>(); });
  Popup("GetRewardPanel", [&] { Panels().Open<GetRewardPanel>(); });
  Popup("TaskTipsNode", [&] {
    // Set before the panel opens, so the panel finds this task as the current one.
    Profile().currentTaskId = 6;  // pays a dress
    Panels().Open<TaskTipsNode>();
  });
  Popup("LevelUpPanel", [&] { Panels().Open<LevelUpPanel>(); });
  Popup("BuyPanel",
        [&] { Panels().Open<BuyPanel>(std::string("11003"), 9000, engine::Action(), 11003, engine::Action()); });
  Popup("DrawPanel", [&] { Panels().Open<DrawPanel>(); });
  Popup("GiftPanel", [&] { Panels().Open<GiftPanel>(); });
  Popup("NewDressGetPanel", [&] { Panels().Open<NewDressGetPanel>(11001, 0); });
  Popup("SettingPanel", [&] { Panels().Open<SettingPanel>(); });
  Popup("ChangeNamePanel", [&] { Panels().Open<ChangeNamePanel>(); });
  Popup("KiromaPanel", [&] { Panels().Open<KiromaPanel>(); });
  Popup("KiromaGetPanel", [&] { Panels().Open<KiromaGetPanel>(); });
  // The task is completed before the three task popups that follow are opened.
  tasks.OnBubbleTaskComplete(1);
  Popup("NewTaskGetMoney", [&] { Panels().Open<NewTaskGetMoney>(); });
  Popup("NewTaskGetDress", [&] { Panels().Open<NewTaskGetDress>(); });
  Popup("NewTaskPanel", [&] { Panels().Open<NewTaskPanel>(); });
  // Dress-up by its button, every tab.
  TapIn("MainPanel", "bg/topNode/leftNode/dressBtn");
  ASSERT_TRUE(WaitForPanel("DressPanel"));
  // Visits tab0 to tab4, pausing on each so that the watch can look at its contents.
  for (int tab = 0; tab < 5; ++tab) {
    TapIn("DressPanel", "bg/togNode/tab" + std::to_string(tab));
    RunFor(0.4);
  }
  TapIn("DressPanel", "bg/closeBtn");
  RunFor(0.8);
  // The feedback form, from a rating without stars.
  Panels().Open<PraisePanel>();
  RunFor(0.6);
  TapIn("PraisePanel", "bg/okBtn");
  RunFor(0.8);
  // The form is looked up by type, which proves that the tap on the rating's button led to it.
  ASSERT_NE(engine::FindObjectOfType<FeedBackPanel>(), nullptr);
  // The watch needs two matching looks to report a control, so the form must stand for a while
  // before the final check.
  RunFor(0.5);
  ExpectNothingUnderTheBanner();
}

TEST_P(BannerClearanceTest, TheCanteenKeepsItsControlsAboveTheBanner) {
  LaunchOn(4, 2400);
  TapIn("MainPanel", "bg/bottomNode/canteenBtn");
  ASSERT_TRUE(WaitForPanel("CanteenPanel"));
  RunFor(1.5);
  auto* canteen = dynamic_cast<CanteenPanel*>(Panels().GetPanel("CanteenPanel"));
  ASSERT_NE(canteen, nullptr);
  // Three dishes taken off the belts where they pass the middle.
  for (int belt : {1, 2, 1}) {
    engine::GameObject* foods = (belt == 1 ? canteen->belt1Foods : canteen->belt2Foods).Get();
    ASSERT_TRUE(RunUntil(
        [&] {
          for (int i = 0; i < foods->ChildCount(); ++i) {
            engine::GameObject* item = foods->GetChild(i);
            const float x = item->transform()->position().x;
            // Dishes move along the belt, so each poll looks for an active one within 300 units of
            // the middle; one at -350 has to come nearer first.
            if (item->activeSelf() && x > -300 && x < 300) {
              // The tap is made inside the condition, at the moment the dish is found in range.
              // Returning true ends the wait, so each round takes one dish.
              TapObject(engine(), item->GetComponent<CanteenFoodItem>()->dish.Get());
              return true;
            }
          }
          return false;
        },
        5));
    RunFor(0.3);
  }
  TapIn("CanteenPanel", "bg/buyBtn");
  ASSERT_TRUE(WaitForPanel("CanteenEatPanel"));
  RunFor(1);
  auto* eat = dynamic_cast<CanteenEatPanel*>(Panels().GetPanel("CanteenEatPanel"));
  // The desk's first kDeskChildren children are not dishes, so the three dishes follow at offsets
  // 0, 1 and 2. A dish that fails does not stop the others from being tried.
  for (int i = 0; i < 3; ++i)
    EXPECT_TRUE(EatDish(eat->desk->GetChild(CanteenEatPanel::kDeskChildren + i), "CanteenEatPanel"));
  RunFor(2.5);
  ExpectNothingUnderTheBanner();
}

TEST_P(BannerClearanceTest, TheBakeryKeepsItsControlsAboveTheBanner) {
  LaunchOn(3, 800);
  TapIn("MainPanel", "bg/topNode/rightNode/bakeryBtn");
  ASSERT_TRUE(WaitForPanel("BakeryPanel"));
  RunFor(0.5);
  TapIn("BakeryPanel", "bg/startNode/startBtn");
  auto* shift = dynamic_cast<BakeryPanel*>(Panels().GetPanel("BakeryPanel"));
  for (int customer = 0; customer < 7; ++customer) {
    // The shift may end before seven customers have come, so the wait also ends when the panel
    // closes. The panel is tested first, so `shift` is not read once it has closed.
    ASSERT_TRUE(RunUntil([&] { return !Panels().IsOpenPanel("BakeryPanel") || shift->isWaiting; }, 10));
    if (!Panels().IsOpenPanel("BakeryPanel")) break;
    // A copy, so the loop below does not walk a list that its own taps might change.
    const std::vector<int> order = shift->orderList;
    // The order names kinds while the buttons are numbered by position: a kind found at
    // breadKinds[2] is tapped as bread3.
    for (int kind : order)
      for (int i = 0; i < 3; ++i)
        if (shift->breadKinds[static_cast<std::size_t>(i)] == kind)
          TapIn("BakeryPanel", "bg/gameNode/chooseNode/bread" + std::to_string(i + 1));
  }
  ASSERT_TRUE(WaitForPanel("BakeryEndPanel", 6));
  RunFor(1.2);
  ExpectNothingUnderTheBanner();
}

TEST_P(BannerClearanceTest, APkMatchKeepsItsControlsAboveTheBanner) {
  LaunchOn(2, 500);
  StreamDriver play(engine());
  TapIn("MainPanel", "bg/bottomNode/pkBtn");
  ASSERT_TRUE(WaitForPanel("PKPreparePanel"));
  auto* prepare = dynamic_cast<PKPreparePanel*>(Panels().GetPanel("PKPreparePanel"));
  // The start button does not take taps at once; tapping earlier would leave the match unstarted.
  ASSERT_TRUE(RunUntil([&] { return prepare->startBtn->interactable; }, 30));
  TapIn("PKPreparePanel", "bg/startBtn");
  ASSERT_TRUE(play.MakeTea()) << play.failure();
  ASSERT_TRUE(RunUntil(
      [&] {
        // Both the button's presence and its being shown are awaited, since the panel can be open
        // before the button appears.
        engine::GameObject* start = In("CreateCompletePanel", "bg/startBtn");
        return start && start->activeInHierarchy();
      },
      4));
  RunFor(0.5);
  TapIn("CreateCompletePanel", "bg/startBtn");
  ASSERT_TRUE(WaitForPanel("PKChooseFoodPanel"));
  auto* picker = dynamic_cast<PKChooseFoodPanel*>(Panels().GetPanel("PKChooseFoodPanel"));
  // Cards are matched by id, so their order in the list does not matter, and empty places are
  // passed over.
  for (int id : {5, 9, 3})
    for (auto& card : picker->items)
      if (card && card->id == id) TapObject(engine(), card->gameObject());
  TapIn("PKChooseFoodPanel", "bg/startBtn");
  ASSERT_TRUE(WaitForPanel("PKPanel"));
  auto* match = dynamic_cast<PKPanel*>(Panels().GetPanel("PKPanel"));
  // The match plays itself out here, and the watch goes on looking all the while.
  ASSERT_TRUE(RunUntil([&] { return match->isFinished; }, 80));
  ASSERT_TRUE(WaitForPanel("PKEndPanel", 6));
  RunFor(1.5);
  ExpectNothingUnderTheBanner();
}

// The end of it all, as a player's session goes: the next three streams make a pizza, a
// candied-fruit skewer and a hamburger besides the tea, every choice tapped through the
// real lists and the stove's knob turned, while the banner shows throughout.
TEST_P(BannerClearanceTest, AStreamOfEachFoodIsMadeAndEatenWithTheBannerUp) {
  // Starts with the default three streams behind the player, which the count at the end builds on.
  LaunchOn(5, 500);
  StreamDriver play(engine());
  for (int type : {0, 1, 2}) {
    SCOPED_TRACE(type);
    // Each stream follows on from the one before, so a failure ends the test instead of trying the
    // next type.
    ASSERT_TRUE(play.StartNextStream()) << play.failure();
    ASSERT_EQ(Profile().GetLiveType(), type);
    ASSERT_TRUE(play.PlayFoodStream(StreamDriver::Payout::Single)) << play.failure();
    EXPECT_NE(testing_support::ShownBanner(), nullptr);
  }
  // Three streams from the planted save and three played here make 6.
  EXPECT_EQ(Profile().LiveNum(), 6);
  ExpectNothingUnderTheBanner();
}

// The controls that used to sit in the banner's strip take a tap at their lower edge.
TEST_P(BannerClearanceTest, TheLowestControlsTakeATapAtTheirLowerEdge) {
  LaunchOn(5, 500);
  StreamDriver play(engine());
  ASSERT_TRUE(play.StartNextStream()) << play.failure();
  ASSERT_TRUE(play.WaitForRequest()) << play.failure();
  // A cup from the bottom row of the tea's list.
  ASSERT_TRUE(play.WaitFor([] { return Panels().IsOpenPanel("CreateQuobelPanel"); }, 3));
  play.WaitForOverlay();
  RunFor(1);
  auto* tea = dynamic_cast<CreateQuobelPanel*>(Panels().GetPanel("CreateQuobelPanel"));
  engine::GameObject* list = In("CreateQuobelPanel", "bg/chooseView/Viewport/Content");
  ASSERT_TRUE(tea && list && list->ChildCount() > 0);
  // The second free cup: the first came by itself.
  engine::GameObject* entry = nullptr;
  // Only entries without a badge are counted, because the && skips the increment for the rest.
  // With entries free, badged, free, the count is 0 at the first and 1 at the third, which is
  // picked.
  for (int i = 0, free = 0; i < list->ChildCount() && !entry; ++i) {
    auto* cup = list->GetChild(i)->GetComponent<ChooseEntry>();
    const bool badged = cup->lockNode->activeSelf() || cup->getNode->activeSelf() || cup->adsNode->activeSelf();
    if (!badged && free++ == 1) entry = cup->gameObject();
  }
  ASSERT_NE(entry, nullptr);
  // The cup must not be chosen yet, or the check after the tap would prove nothing.
  ASSERT_FALSE(entry->GetComponent<ChooseEntry>()->chooseDi->activeSelf());
  TapAt(engine(), LowerEdgeOf(entry));
  RunFor(0.6);
  EXPECT_TRUE(entry->GetComponent<ChooseEntry>()->chooseDi->activeSelf()) << "the cup was chosen";
  // The list's page arrow.
  engine::GameObject* right = In("CreateQuobelPanel", "bg/chooseView/rightBtn");
  ASSERT_TRUE(right && right->activeInHierarchy());
  TapAt(engine(), LowerEdgeOf(right));
  RunFor(0.5);
  // The left arrow showing is taken as the sign that the list has moved off its first page.
  EXPECT_TRUE(In("CreateQuobelPanel", "bg/chooseView/leftBtn")->activeInHierarchy()) << "the list paged on";

  // The skewer's stove knob, once sugar and water are in.
  Panels().Close("CreateQuobelPanel");
  // Opened directly instead of through a stream, since only the stove's controls matter here; the
  // tea panel is closed first.
  Panels().OpenByName("CreateTangHuLuPanel");
  RunFor(1);
  auto* skewer = dynamic_cast<CreateTangHuLuPanel*>(Panels().GetPanel("CreateTangHuLuPanel"));
  ASSERT_NE(skewer, nullptr);
  const std::string workshop = std::string(kWindows) + "CreateTangHuLuPanel/bg/";
  engine::GameObject* fruits = In("CreateTangHuLuPanel", "bg/chooseView/Viewport/Content");
  // Takes the first three fruits in turn (0, 1, 2, 0 and so on) and stops when the skewer is full,
  // after eight drags at most.
  for (int fruit = 0; fruit < 8 && !skewer->skewerFull; ++fruit) {
    play.Drag(StreamDriver::CentreOf(fruits->GetChild(fruit % 3)), testing_support::ScreenPointOf(workshop + "dropPos"),
              12);
    // The result is not checked: running out of time only means that the skewer needs another
    // fruit.
    RunUntil([&] { return skewer->skewerFull; }, 1.8);
  }
  ASSERT_TRUE(skewer->skewerFull);
  const std::string pot = workshop + "createBg/";
  // Sugar goes in before water. Each button is looked up anew on every poll, as it may not be
  // there, shown or ready yet, and is tapped once when it is.
  for (const char* control : {"guo/sugarBtn", "guo/waterBtn"})
    ASSERT_TRUE(RunUntil(
        [&] {
          engine::GameObject* go = Find(pot + control);
          if (!go || !go->activeInHierarchy() || !go->GetComponent<engine::Button>()->IsInteractable()) return false;
          TapObject(engine(), go);
          return true;
        },
        6))
        << control;
  // Declared outside the wait so that the knob found by the condition is still at hand for the
  // tap.
  engine::GameObject* knob = nullptr;
  ASSERT_TRUE(RunUntil(
      [&] {
        knob = Find(pot + "zaotai/startEd");
        return knob && knob->activeInHierarchy() && knob->GetComponent<engine::Button>()->IsInteractable();
      },
      8));
  TapAt(engine(), LowerEdgeOf(knob));
  // The knob no longer taking taps is the sign that it accepted this one; the wait above made sure
  // that it did before.
  EXPECT_FALSE(knob->GetComponent<engine::Button>()->IsInteractable()) << "the fire was lit";
  ExpectNothingUnderTheBanner();
}

TEST_P(BannerClearanceTest, ThePkPickersStartTakesATapAtItsLowerEdge) {
  LaunchOn(2, 100);
  MakeCup();
  // Set by hand, with the cup made just above, to stand in for the steps that lead to the picker
  // in a real match.
  Profile().isStartPk = true;
  Panels().Open<PKChooseFoodPanel>();
  RunFor(0.6);
  auto* picker = dynamic_cast<PKChooseFoodPanel*>(Panels().GetPanel("PKChooseFoodPanel"));
  ASSERT_NE(picker, nullptr);
  // The foods are chosen by direct calls, so the start button is the only control here that
  // depends on a tap.
  for (int id : {1, 2, 3}) picker->OnClickFood(id);
  // Gives the picker a frame to take in the choices before its start button is tapped.
  Frame();
  TapAt(engine(), LowerEdgeOf(In("PKChooseFoodPanel", "bg/startBtn")));
  EXPECT_TRUE(WaitForPanel("PKPanel")) << "the match started";
}

// GoogleTest puts this name into the test's full name, so it may hold only letters, digits and
// underscores.
std::string FitName(const testing::TestParamInfo<Fit>& fit) { return fit.param.name; }

// Runs every test above once on each device, under names that end in /Phone and /Tablet.
INSTANTIATE_TEST_SUITE_P(Fits, BannerClearanceTest,
                         testing::Values(Fit{"Phone", {1080, 1920}, false}, Fit{"Tablet", {1536, 2048}, true}),
                         FitName);

}  // namespace
