// A player's evening through the real screens, where taps in a hurry once stranded or cheated
// them: a stream that levels up to 2 and goes straight on with "continue" (no PK guide over
// the next stream, the last show's clock stopped), that next stream played and the hub with
// the guide waiting there; then a PK match after the stream, scored on its own tea alone,
// and "again" tapped while the victory banner still plays: no stray gift box over the next
// preparation, the gift count exact.
#include <gtest/gtest.h>

#include "StreamDriver.h"
#include "StreamRoomFixture.h"
#include "config/GameTableManager.h"
#include "framework/save/EaseUse.h"
#include "game/modes/PKChooseFoodItem.h"
#include "game/modes/PKChooseFoodPanel.h"
#include "game/modes/PKPanel.h"
#include "game/modes/PKPreparePanel.h"
#include "game/progression/GameMainManager.h"

using testing_support::StreamDriver;
using testing_support::StreamRoomTest;

namespace {

constexpr const char* kSettlement = "CanvasRoot/CanvasWindows/GameEndPanel/bg/bottomNode/";

class PlaySafetyEndToEndTest : public StreamRoomTest {
 protected:
  static GameMainManager& Profile() { return GameMainManager::Instance(); }
  bool GuideShown() {
    engine::GameObject* guide = Node("bg/pkGuide");
    return guide && guide->activeInHierarchy();
  }
};

TEST_F(PlaySafetyEndToEndTest, ALevelUpThatGoesStraightOnThenAPkMatchTappedInAHurry) {
  // A returning player one stream short of level 2, past the streams that must make a
  // second food, rated already.
  PlantSave([] {
    KorvoSDK::EaseUse::SetGlobleData("SaveLiveLevel", 1);
    KorvoSDK::EaseUse::SetGlobleData("SaveExp", 100);
    KorvoSDK::EaseUse::SetGlobleData("SaveLiveNum", 4);
    KorvoSDK::EaseUse::SetGlobleData("SaveCreateTeaNum", 4);
    KorvoSDK::EaseUse::SetGlobleData("SavePlayerMoney", 500);
    KorvoSDK::EaseUse::SetGlobleData("SaveHasPraised", true);
  });
  Launch();
  UseInstantAds();
  StreamDriver play(engine());
  auto& profile = Profile();

  // The stream that levels up, settled with "continue".
  ASSERT_TRUE(play.StartNextStream()) << play.failure();
  ASSERT_TRUE(play.WaitForRequest()) << play.failure();
  ASSERT_TRUE(play.MakeTea()) << play.failure();
  ASSERT_TRUE(play.GoLive()) << play.failure();
  ASSERT_TRUE(play.DrinkTheDesk()) << play.failure();
  ASSERT_TRUE(play.WaitFor([] { return Panels().IsOpenPanel("GameEndPanel"); }, 6));
  play.RunFor(0.6);
  play.Tap(std::string(kSettlement) + "continueBtn");
  ASSERT_TRUE(play.WaitForCareerLadder()) << play.failure();
  EXPECT_EQ(profile.LiveLevel(), 2);
  ASSERT_TRUE(play.WaitFor([] { return Panels().IsOpenPanel("LevelUpPanel"); }, 2));
  ASSERT_TRUE(profile.calCreateTime) << "the next stream started";

  // The next stream's making: no guide on the wall, the show's clock still.
  const float drink = profile.drinkTime;
  play.RunFor(1);
  play.Tap("CanvasRoot/CanvasWindows/LevelUpPanel/bg");
  ASSERT_TRUE(play.WaitForRequest()) << play.failure();
  EXPECT_FALSE(GuideShown());
  ASSERT_TRUE(play.MakeTea()) << play.failure();
  EXPECT_FALSE(GuideShown());
  EXPECT_FLOAT_EQ(profile.drinkTime, drink) << "the drink clock stopped with the show it timed";
  ASSERT_TRUE(play.GoLive()) << play.failure();
  ASSERT_TRUE(play.DrinkTheDesk()) << play.failure();
  ASSERT_TRUE(play.Collect(StreamDriver::Payout::Single)) << play.failure();
  ASSERT_TRUE(play.ReturnToHub()) << play.failure();
  EXPECT_TRUE(GuideShown()) << "the guide held back shows on the hub";
  EXPECT_FALSE(profile.calDrinkTime);
  EXPECT_TRUE(profile.calMainTime);

  // A PK match right after: the stream's choices do not count.
  play.Tap("CanvasRoot/CanvasUI/MainPanel/bg/bottomNode/pkBtn");
  ASSERT_TRUE(Panels().IsOpenPanel("PKPreparePanel"));
  EXPECT_FALSE(GuideShown());
  auto* prepare = dynamic_cast<PKPreparePanel*>(Panels().GetPanel("PKPreparePanel"));
  ASSERT_TRUE(play.WaitFor([&] { return prepare->startBtn->IsInteractable(); }, 30));
  play.Tap("CanvasRoot/CanvasWindows/PKPreparePanel/bg/startBtn");
  ASSERT_TRUE(play.WaitFor(
      [] { return Panels().IsOpenPanel("CreateQuobelPanel") && !Panels().IsOpenPanel("PKPreparePanel"); }, 8));
  ASSERT_TRUE(play.MakeTea()) << play.failure();
  const std::vector<int> pkTea = profile.PlayerChooseList();
  EXPECT_EQ(pkTea.size(), 8u) << "the PK tea's own ingredients only";
  const std::string start = "CanvasRoot/CanvasWindows/CreateCompletePanel/bg/startBtn";
  ASSERT_TRUE(play.WaitFor([&] { return Find(start) && Find(start)->activeInHierarchy(); }, 4));
  play.RunFor(0.5);
  play.Tap(start);
  // Three dishes for the eat phase, the first three the picker offers.
  ASSERT_TRUE(play.WaitFor([] { return Panels().IsOpenPanel("PKChooseFoodPanel"); }, 3));
  auto* picker = dynamic_cast<PKChooseFoodPanel*>(Panels().GetPanel("PKChooseFoodPanel"));
  play.WaitForOverlay();
  ASSERT_GE(picker->items.size(), 3u);
  for (int i = 0; i < 3; ++i)
    play.TapAt(StreamDriver::CentreOf(picker->items[static_cast<std::size_t>(i)]->gameObject()));
  play.Tap("CanvasRoot/CanvasWindows/PKChooseFoodPanel/bg/startBtn");
  ASSERT_TRUE(play.WaitFor([] { return Panels().IsOpenPanel("PKPanel"); }, 3));
  auto* match = dynamic_cast<PKPanel*>(Panels().GetPanel("PKPanel"));
  int expected = 0;
  for (int id : pkTea) expected += PKPanel::PointsOf(id, profile.GetPkConfig()->PKLevel);
  EXPECT_EQ(match->myScore, expected);

  // The result, and "again" tapped while its banner still plays.
  ASSERT_TRUE(play.WaitFor([] { return Panels().IsOpenPanel("PKEndPanel"); }, 90));
  const int exp = profile.CurrentExp();
  play.RunFor(0.6);
  play.Tap("CanvasRoot/CanvasWindows/PKEndPanel/bg/winNode/continueBtn");
  ASSERT_TRUE(
      play.WaitFor([] { return Panels().IsOpenPanel("PKPreparePanel") && !Panels().IsOpenPanel("PKEndPanel"); }, 3));
  play.RunFor(2);
  EXPECT_FALSE(Panels().IsOpenPanel("PKEndGiftNode")) << "no gift box of the last match over the next one";
  EXPECT_EQ(profile.PkGiftNum(), 1) << "the match counted once";
  EXPECT_EQ(profile.CurrentExp(), exp) << "left before its banner ended, as leaving does";
  EXPECT_TRUE(profile.PlayerChooseList().empty()) << "the next match starts from nothing";
}

}  // namespace
