// A stream of each live type through the real screens, from the main screen's start to the
// payout: the drink made, the second food offered by the next-food popup and made in its
// workshop, the stream started from the completion screen, both desk items fed to the
// streamer's mouth, the sponsor offer declined, the settlement collected; then what the save
// file and the analytics log hold.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "FoodWorkshopFixture.h"
#include "StreamDriver.h"
#include "engine/SaveFile.h"
#include "framework/save/EaseUse.h"
#include "game/progression/GameEvent.h"

using namespace testing_support;

namespace {

constexpr const char* kWindows = "CanvasRoot/CanvasWindows/";

struct LiveType {
  int liveNum;  // the stream this is
  int type;     // (liveNum - 1) % 3
  const char* workshop;
};

const LiveType kPizza{4, 0, "CreatePizzaPanel"};
const LiveType kSkewer{2, 1, "CreateTangHuLuPanel"};
const LiveType kBurger{3, 2, "CreateHamburgerPanel"};

class FoodStreamsTest : public FoodWorkshopTest, public testing::WithParamInterface<LiveType> {
 protected:
  static constexpr int kCoins = 500;
  FoodStreamsTest()
      : FoodWorkshopTest([] {
          const int streams = GetParam().liveNum - 1;
          KorvoSDK::EaseUse::SetGlobleData("SaveLiveNum", streams);
          KorvoSDK::EaseUse::SetGlobleData("SaveCreateTeaNum", streams);
          KorvoSDK::EaseUse::SetGlobleData("SavePlayerMoney", kCoins);
          // A player whose first free rows are all open to them (the tea's first cup is taken at once).
          KorvoSDK::EaseUse::SetGlobleData("SaveLiveLevel", 5);
        }) {
    KorvoSDK::EventCenter::AddListener(GameEvent::OnHamEatEnd,
                                       engine::Delegate<int>::Lambda(this, [this](int i) { eaten_.push_back(i); }));
    KorvoSDK::EventCenter::AddListener(GameEvent::OnTeaDrinkEnd,
                                       engine::Delegate<int>::Lambda(this, [this](int i) { drunk_.push_back(i); }));
  }

  int Saved(const char* key) const {
    return engine::SaveFile::Open(dataDir_.path() / "GlobleData/GlobleData.sav").Load(key, -1);
  }

  std::vector<int> eaten_, drunk_;
};

TEST_P(FoodStreamsTest, TheStreamsSecondFoodIsMadeServedAndEatenAndTheStreamPaysOut) {
  const LiveType live = GetParam();
  StreamDriver play(engine());
  ASSERT_TRUE(play.StartNextStream()) << play.failure();
  ASSERT_EQ(Profile().LiveNum(), live.liveNum);
  ASSERT_EQ(Profile().GetLiveType(), live.type);
  ASSERT_TRUE(play.WaitForRequest() && play.MakeTea()) << play.failure();

  // Streams 2 to 4 must make the second food: the popup's go-live button is gray.
  ASSERT_TRUE(play.WaitFor([this] { return Panels().IsOpenPanel("NextFoodPanel"); }, 4));
  play.RunFor(0.6);
  EXPECT_FALSE(
      Find(std::string(kWindows) + "NextFoodPanel/bg/startBtn")->GetComponent<engine::Button>()->IsInteractable());
  ASSERT_TRUE(play.MakeSecondFood()) << play.failure();
  EXPECT_FALSE(Panels().IsOpenPanel(live.workshop));
  EXPECT_FALSE(Panels().IsOpenPanel("NextFoodPanel")) << "the second food made, the completion screen goes live itself";

  ASSERT_TRUE(play.GoLiveFromCompletion()) << play.failure();
  const int money = Profile().PlayerMoney();
  ASSERT_TRUE(play.EatTheDesk()) << play.failure();
  EXPECT_EQ(drunk_, std::vector<int>{1});
  EXPECT_EQ(eaten_, std::vector<int>{2}) << "the second food, finished once";
  ASSERT_TRUE(play.Collect(StreamDriver::Payout::Single)) << play.failure();
  ASSERT_TRUE(play.ReturnToHub()) << play.failure();
  EXPECT_FALSE(Profile().createHamNode);
  EXPECT_FALSE(Profile().createPizzaNode);
  EXPECT_FALSE(Profile().createTHLNode);
  EXPECT_GT(Profile().PlayerMoney() - money, 0) << "paid out";

  engine().SetFocus(false);  // the save reaches the disk
  EXPECT_EQ(Saved("SaveLiveNum"), live.liveNum);
  EXPECT_EQ(Saved("SavePlayerMoney"), Profile().PlayerMoney());

  // The log: the food's workshop from its start to its end, its drags at the mouth, the payout.
  std::vector<int> progress, phases;
  bool paid = false;
  for (auto& line : AnalyticsLog()) {
    if (line.value("type", "") != "event") continue;
    const auto& p = line["params"];
    const std::string event = line["event"];
    if ((event == "game_progress" || event == "game_continue") && p.contains("mode_level_progress"))
      progress.push_back(p["mode_level_progress"].get<int>());
    if (event == "game_draw" && p.value("mode_name", "") == "吃播")
      phases.push_back(p["model_level_param1"].get<int>());
    if (event == "item_get" && p.value("item_game", "") == "单倍结算金币") paid = true;
  }
  auto has = [&progress](int step) { return std::find(progress.begin(), progress.end(), step) != progress.end(); };
  if (live.type == kBurger.type) {
    EXPECT_TRUE(has(22) && has(28) && has(29));
  } else if (live.type == kPizza.type) {
    EXPECT_TRUE(has(31) && has(37) && has(39));
  } else {
    EXPECT_TRUE(has(52) && has(56) && has(57));
  }
  EXPECT_TRUE(has(15) && has(16)) << "both desk items finished";
  EXPECT_TRUE(paid);
  if (live.type != kSkewer.type) {
    EXPECT_NE(std::find(phases.begin(), phases.end(), 3), phases.end()) << "eaten at the mouth";
  }
  EXPECT_NE(std::find(phases.begin(), phases.end(), 1), phases.end());
}

INSTANTIATE_TEST_SUITE_P(LiveTypes, FoodStreamsTest, testing::Values(kPizza, kSkewer, kBurger), [](const auto& p) {
  return std::string(p.param.type == 0 ? "Pizza" : p.param.type == 1 ? "Skewer" : "Burger");
});

}  // namespace
