// Pictures of the stream room's screens for looking at them by eye, in English and
// Simplified Chinese. Not part of the test run: run them with
//   QUOBEL_SHOTS=/tmp/room-shots build/bin/game_tests --gtest_also_run_disabled_tests --gtest_filter='*Shots*'
#include <gtest/gtest.h>

#include "ScreenShotsFixture.h"
#include "StreamDriver.h"
#include "config/GameTableManager.h"
#include "engine/Engine.h"
#include "framework/save/EaseUse.h"
#include "game/making/Cup.h"
#include "game/progression/BubbleItem.h"
#include "game/progression/BuyPanel.h"
#include "game/progression/DrawPanel.h"
#include "game/progression/FoodSponsorPanel.h"
#include "game/progression/GameEndPanel.h"
#include "game/progression/GameEvent.h"
#include "game/progression/GameMainManager.h"
#include "game/progression/GetRewardPanel.h"
#include "game/progression/GiftPanel.h"
#include "game/progression/LevelUpPanel.h"
#include "game/progression/MainPanel.h"
#include "game/progression/NewDressGetPanel.h"
#include "game/progression/NextFoodPanel.h"
#include "game/progression/SponsorNode.h"
#include "game/progression/TaskTipsNode.h"

namespace {

// Each test runs once per language listed at the end of the file, and GetParam() gives that
// language's code. The DISABLED_ prefix makes gtest skip them unless it is told otherwise. The
// RunFor calls before a picture let animations get to the moment worth seeing, so changing one
// changes what the picture shows.
class StreamScreensShots : public testing_support::ScreenShotsTest {
 protected:
  // A player with four streams and four teas behind, at level 3. The 1250 coins matter to the shop
  // pictures in HubAndPopups: they cover a price of 800 but not one of 5000.
  void Returning() {
    PlantSave([] {
      KorvoSDK::EaseUse::SetGlobleData("SaveLiveNum", 4);
      KorvoSDK::EaseUse::SetGlobleData("SaveCreateTeaNum", 4);
      KorvoSDK::EaseUse::SetGlobleData("SaveLiveLevel", 3);
      KorvoSDK::EaseUse::SetGlobleData("SaveExp", 100);
      KorvoSDK::EaseUse::SetGlobleData("SavePlayerMoney", 1250);
    });
    Launch();
    // Comes after Launch, which boots the game in English.
    UseLanguage();
  }

  // A returning player's stream started from the hub, its tea made, not yet live.
  bool TeaMadeOnAReturningStream(testing_support::StreamDriver& play) {
    Returning();
    UseInstantAds();
    RunFor(1);
    play.Tap("CanvasRoot/CanvasUI/MainPanel/bg/bottomNode/startBtn");
    // MakeTea is not tried when the request never came; in both cases the caller gets false and
    // prints play.failure().
    return play.WaitForRequest() && play.MakeTea();
  }
};

TEST_P(StreamScreensShots, DISABLED_FirstStream) {
  Launch();
  UseLanguage();
  UseInstantAds();
  testing_support::StreamDriver play(engine());
  // Looks the panel up again on each try, and treats a missing panel or button as "not yet", so
  // the wait can begin before the screen is complete.
  ASSERT_TRUE(play.WaitFor(
      [] {
        auto* main = dynamic_cast<MainPanel*>(KorvoSDK::PanelController::Instance().GetPanel("MainPanel"));
        engine::Button* button = main ? main->startCreateBtn.Get() : nullptr;
        return button && button->IsInteractable();
      },
      15));
  Shot("stream_request");
  ASSERT_TRUE(play.WaitForRequest()) << play.failure();
  ASSERT_TRUE(play.MakeTea()) << play.failure();
  // An if and not an ASSERT: when the panel does not open in time, this picture is left out and
  // the stream goes on.
  if (play.WaitFor([] { return KorvoSDK::PanelController::Instance().IsOpenPanel("NextFoodPanel"); }, 4)) {
    RunFor(0.6);
    Shot("stream_next_food_first");
  }
  ASSERT_TRUE(play.GoLive()) << play.failure();
  RunFor(2);
  Shot("stream_request_done");
  RunFor(8);
  Shot("stream_show");
  // A show chat that turns into a tip.
  for (int i = 0; i < 60; ++i) {
    Main().AddChat(2);
    auto* list = Node("bg/bubbleView/Viewport/Content")->transform();
    // The newest chat line is the last child of the list. Up to 60 lines are added until one is a
    // tip; if none is, the picture is taken all the same.
    auto* last = list ? list->gameObject()->GetChild(list->gameObject()->ChildCount() - 1) : nullptr;
    auto* bubble = last ? last->GetComponent<BubbleItem>() : nullptr;
    if (bubble && bubble->IsTip()) break;
  }
  RunFor(1.2);
  Shot("stream_tip");
  bool shot = false;
  play.whileDrinking = [&](int frames) {
    // Takes one picture per run: a call with 69 frames is passed over, the first with 70 or more
    // saves, and later ones return at once.
    if (shot || frames < 70) return;
    shot = true;
    shots_.Save("stream_drinking_" + GetParam());
  };
  ASSERT_TRUE(play.DrinkTheDesk()) << play.failure();
  // The callback refers to the local variable above, so it is taken off once the drinking is done.
  play.whileDrinking = {};
  ASSERT_TRUE(play.WaitFor([] { return KorvoSDK::PanelController::Instance().IsOpenPanel("GameEndPanel"); }, 6));
  RunFor(3.5);
  Shot("stream_settlement");
}

TEST_P(StreamScreensShots, DISABLED_HubAndPopups) {
  Returning();
  RunFor(1);
  Shot("hub");
  // From here on the screens are opened directly, without playing a stream up to them.
  Panels().Open<GameEndPanel>(0);
  RunFor(3.5);
  Shot("settlement");
  Panels().Close("GameEndPanel");
  Panels().Open<FoodSponsorPanel>();
  Popup("FoodSponsorPanel");
  Panels().Open<NextFoodPanel>();
  Popup("NextFoodPanel");
  Panels().Open<SponsorNode>();
  Popup("SponsorNode");
  Panels().Open<GetRewardPanel>();
  Popup("GetRewardPanel");
  GameMainManager::Instance().currentTaskId = 3;
  Panels().Open<TaskTipsNode>();
  Popup("TaskTipsNode");
  GameMainManager::Instance().currentTaskId = 6;  // pays a dress
  Panels().Open<TaskTipsNode>();
  RunFor(0.5);
  Shot("TaskTipsNode_dress");
  Panels().Close("TaskTipsNode");
  RunFor(0.1);
  Panels().Open<LevelUpPanel>();
  RunFor(1.5);
  Popup("LevelUpPanel");
  Panels().Open<BuyPanel>(std::string("11002"), 800, engine::Action(), 11002, engine::Action());
  Popup("BuyPanel");
  // The same popup with a price the planted 1250 coins cannot meet, 3750 short.
  Panels().Open<BuyPanel>(std::string("11003"), 5000, engine::Action(), 11003, engine::Action());
  RunFor(0.5);
  Shot("BuyPanel_short");
  Panels().Close("BuyPanel");
  RunFor(0.1);
  Panels().Open<DrawPanel>();
  Popup("DrawPanel");
  UseInstantAds();
  Panels().Open<DrawPanel>();
  RunFor(0.5);
  Tap("CanvasRoot/CanvasWindows/DrawPanel/bg/startBtn");
  RunFor(1);
  Shot("DrawPanel_spinning");
  auto* wheel = dynamic_cast<DrawPanel*>(Panels().GetPanel("DrawPanel"));
  // Waits up to 1800 frames, which is 30 seconds at 60 frames a second, for the wheel to stop and
  // pay.
  for (int i = 0; i < 60 * 30 && !wheel->paid; ++i) Frame();
  ASSERT_TRUE(wheel->paid);
  Frame();
  // The sector goes into the file name, so the picture can be held against the reward that was
  // paid.
  Shot("DrawPanel_stopped_sector" + std::to_string(wheel->rewardId));
  RunFor(3);
  Panels().Open<GiftPanel>();
  Popup("GiftPanel");
  Panels().Open<NewDressGetPanel>(11001, 0);
  Popup("NewDressGetPanel");
  SendGameEvent<GameEvent::OnGetGiftReward>();
  RunFor(2.5);
  Shot("hub_gift_countdown");
}

// A later stream with the sponsor's offer taken: the offer, its food flying to the desk and
// standing there beside the drink; then a long chat line that wraps.
TEST_P(StreamScreensShots, DISABLED_SponsoredFood) {
  testing_support::StreamDriver play(engine());
  ASSERT_TRUE(TeaMadeOnAReturningStream(play)) << play.failure();
  ASSERT_TRUE(play.GoLive()) << play.failure();
  RunFor(6);
  engine::GameObject* desk = Main().desk->gameObject();
  engine::GameObject* first = nullptr;
  // The desk's own children take the first kDeskFixedChildren places, and the stream's items
  // follow. The cup with index 1 is the one wanted, because finishing it brings the sponsor's
  // offer.
  for (int i = MainPanel::kDeskFixedChildren; i < desk->ChildCount() && !first; ++i)
    if (auto* cup = desk->GetChild(i)->GetComponent<Cup>(); cup && cup->index == 1) first = cup->gameObject();
  ASSERT_NE(first, nullptr);
  ASSERT_TRUE(play.DrinkCup(first)) << play.failure();
  ASSERT_TRUE(play.WaitFor([] { return KorvoSDK::PanelController::Instance().IsOpenPanel("FoodSponsorPanel"); }, 2));
  RunFor(1);
  Shot("stream_sponsor_offer");
  Tap("CanvasRoot/CanvasWindows/FoodSponsorPanel/bg/startCreateBtn");
  RunFor(0.5);
  Shot("stream_sponsor_flying");
  RunFor(1.5);
  Shot("stream_sponsor_on_desk");
  // The game's longest text, for a line that must wrap in either language.
  auto lines = std::make_shared<BulletChatExcelData>();
  // The table holds this one row, so a chat line drawn from it can be no other. Init comes after
  // the row is added.
  auto row = std::make_shared<BulletChatExcelItem>();
  row->id = 1, row->text = "7021", row->Occasion = 3;
  lines->items.push_back(row);
  lines->Init();
  GameTableManager::Instance().bulletChatConfig = lines;
  Main().AddChat(BubbleItem::kKindQuiet);
  RunFor(1.2);
  Shot("stream_long_chat");
  // Ends the stream directly, without waiting for the rest of the desk to be finished.
  Main().EndLiveStream();
  RunFor(3.5);
  Shot("stream_settlement_sponsored");
}

// A request that pays a dress: the completed card with the item and the offer to wear it.
TEST_P(StreamScreensShots, DISABLED_DressRequest) {
  testing_support::StreamDriver play(engine());
  ASSERT_TRUE(TeaMadeOnAReturningStream(play)) << play.failure();
  auto& profile = GameMainManager::Instance();
  profile.currentTaskId = 6;  // wants item 1009, pays clothing 12013
  // Adds the wanted item by hand before going live, so the request is met whatever MakeTea chose.
  profile.AddPlayerChoose(1009);
  ASSERT_TRUE(play.GoLive()) << play.failure();
  RunFor(1.2);
  Shot("stream_request_dress_offer");
  Tap("CanvasRoot/CanvasWindows/NewDressGetPanel/bg/getBtn");
  RunFor(1);
  Shot("stream_request_dress_worn");
}

// Level 2 reached: the PK button's guide and hand on the hub.
TEST_P(StreamScreensShots, DISABLED_PkGuide) {
  PlantSave([] {
    KorvoSDK::EaseUse::SetGlobleData("SaveLiveNum", 2);
    KorvoSDK::EaseUse::SetGlobleData("SaveCreateTeaNum", 2);
    KorvoSDK::EaseUse::SetGlobleData("SaveLiveLevel", 2);
  });
  Launch();
  UseLanguage();
  RunFor(1);
  // The save already stands at level 2, so the level-up is announced by hand. Its panel is closed
  // below to leave the hub in view for the guide.
  SendGameEvent<GameEvent::OnLvUp>();
  RunFor(1.5);
  Panels().Close("LevelUpPanel");
  RunFor(1);
  Shot("hub_pk_guide");
}

// The transition overlay frame by frame: how it covers the room and leaves it again.
TEST_P(StreamScreensShots, DISABLED_Transition) {
  Returning();
  RunFor(1);
  GameMainManager::Instance().ShowJumpPanel({});
  for (int frame = 0; frame < 90; frame += 1) {
    // Saves frames 0 to 5 one by one, then each sixth up to 84, which makes 20 pictures per
    // language. Saving before Frame() means picture 0 shows the overlay before the clock has
    // moved.
    if (frame < 6 || frame % 6 == 0) shots_.Save("transition_" + std::to_string(frame) + "_" + GetParam());
    Frame();
  }
}

// gtest allows only letters, digits and underscores in a test name, so "zh-Hans" needs the name
// function.
INSTANTIATE_TEST_SUITE_P(Languages, StreamScreensShots, testing::Values("en", "zh-Hans"),
                         testing_support::ShotLanguageName);

}  // namespace
