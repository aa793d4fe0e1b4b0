// The game's core loop played through the real screens from an empty data folder: the
// launch, the first stream, the tea made by taps and drags, both drinks drunk at the
// streamer's mouth, the sponsor declined, the payout collected; then the save file and the
// analytics log, and the second stream started from the main screen.
#include <gtest/gtest.h>

#include <fstream>

#include <nlohmann/json.hpp>

#include "StreamDriver.h"
#include "StreamRoomFixture.h"
#include "engine/Engine.h"
#include "game/progression/GameMainManager.h"

using testing_support::StreamDriver;
using testing_support::StreamRoomTest;

namespace {

class StreamEndToEndTest : public StreamRoomTest {
 protected:
  // The global save as it reached the disk (focus loss writes it).
  nlohmann::json SavedEntries() {
    engine().SetFocus(false);
    engine().SetFocus(true);
    std::ifstream file(dataDir_.path() / "GlobleData" / "GlobleData.sav");
    return nlohmann::json::parse(file)["entries"];
  }
  static int Daily(const nlohmann::json& entries, int type) {
    for (auto& pair : entries["SaveDailyTaskDict"]["value"])
      if (pair[1]["type"] == type) return pair[1]["currentValue"].get<int>();
    return -1;
  }
  // Coins the stream paid, by the money events it sent.
  static int CoinsPaid(const std::vector<nlohmann::json>& log) {
    int coins = 0;
    for (auto& e : log)
      if (e.value("event", "") == "item_get" && e["params"].contains("item_number"))
        coins += e["params"]["item_number"].get<int>();
    return coins;
  }
  // Whether the events appear in this order (others may come between).
  static bool InOrder(const std::vector<nlohmann::json>& log,
                      const std::vector<std::pair<std::string, std::string>>& wanted) {
    std::size_t next = 0;
    for (auto& e : log) {
      if (next == wanted.size()) break;
      if (e.value("event", "") != wanted[next].first) continue;
      if (e["params"].dump().find(wanted[next].second) != std::string::npos) ++next;
    }
    return next == wanted.size();
  }
  void PlayFirstStream(StreamDriver::Payout payout, int expectedPayout) {
    Launch();
    UseInstantAds();
    auto& profile = GameMainManager::Instance();
    ASSERT_TRUE(profile.calCreateTime) << "the first stream starts by itself";
    StreamDriver play(engine());
    ASSERT_TRUE(play.WaitForRequest()) << play.failure();
    ASSERT_TRUE(play.MakeTea()) << play.failure();
    const std::vector<int> chosen = profile.PlayerChooseList();
    EXPECT_EQ(chosen.size(), 8u);
    ASSERT_TRUE(play.GoLive()) << play.failure();
    ASSERT_TRUE(play.DrinkTheDesk()) << play.failure();
    ASSERT_TRUE(play.Collect(payout)) << play.failure();
    ASSERT_TRUE(play.ReturnToHub()) << play.failure();

    auto log = AnalyticsLog();
    const int paid = CoinsPaid(log);
    EXPECT_GE(paid, 150 + expectedPayout) << "the request and the payout, and the tips on top";
    EXPECT_EQ(profile.PlayerMoney(), paid);
    auto entries = SavedEntries();
    EXPECT_EQ(entries["SavePlayerMoney"]["value"], paid);
    EXPECT_EQ(entries["SaveLateAddMoney"]["value"], 0) << "every coin landed";
    EXPECT_EQ(entries["SaveExp"]["value"], 100);
    EXPECT_EQ(entries["SaveLiveNum"]["value"], 1);
    EXPECT_EQ(entries["SaveCreateTeaNum"]["value"], 1);
    EXPECT_EQ(entries["SaveCompleteGameNum"]["value"], 1);
    EXPECT_EQ(Daily(entries, 1), 1) << "one tea made";
    EXPECT_EQ(Daily(entries, 3), 1) << "the request fulfilled";
    EXPECT_EQ(Daily(entries, 4), 0) << "the sponsor was declined";
    // The chosen ingredients reached the unlock-free counts of the daily tasks and the log.
    for (int id : chosen) {
      if (id == 0) continue;
      EXPECT_NE(
          std::find_if(log.begin(), log.end(),
                       [id](auto& e) { return e["params"].dump().find(std::to_string(id)) != std::string::npos; }),
          log.end())
          << id;
    }
    const std::string payoutSource = payout == StreamDriver::Payout::Single ? "单倍结算金币" : "多倍结算金币";
    EXPECT_TRUE(InOrder(log, {{"game_progress", "\"mode_level_progress\":1,"},
                              {"game_start", ""},
                              {"game_draw", "\"model_level_param1\":1"},
                              {"game_draw", "\"model_level_param1\":3"},
                              {"game_complete", ""},
                              {"item_get", payoutSource}}));

    // The second stream from the main screen.
    ASSERT_TRUE(play.StartNextStream()) << play.failure();
    EXPECT_EQ(profile.LiveNum(), 2);
    ASSERT_TRUE(play.WaitForRequest()) << play.failure();
    EXPECT_TRUE(play.WaitFor([] { return KorvoSDK::PanelController::Instance().IsOpenPanel("CreateQuobelPanel"); }, 3));
  }
};

TEST_F(StreamEndToEndTest, TheFirstStreamPaysOnceAndTheSecondStartsFromTheHub) {
  PlayFirstStream(StreamDriver::Payout::Single, 200);
  EXPECT_TRUE(InOrder(AnalyticsLog(), {{"insert_all", "直播结束"}})) << "the single payout asks for its interstitial";
}

TEST_F(StreamEndToEndTest, TheFirstStreamPaysFiveTimesThroughTheAdFacade) {
  PlayFirstStream(StreamDriver::Payout::FiveTimesByAd, 1000);
  EXPECT_EQ(ads_->rewardPlacements, std::vector<std::string>{"多倍结算"});
  EXPECT_FALSE(InOrder(AnalyticsLog(), {{"insert_all", "直播结束"}})) << "the rewarded payout asks for none";
}

}  // namespace
