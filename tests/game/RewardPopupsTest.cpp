// The coin and ad reward popups: the purchase popup, the prize wheel on a stepped clock,
// the welfare gift and the new-dress offer.
#include <gtest/gtest.h>

#include <cmath>

#include "StreamRoomFixture.h"
#include "UiInput.h"
#include "config/GameTableManager.h"
#include "engine/LocalizationManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "framework/save/EaseUse.h"
#include "game/progression/BuyPanel.h"
#include "game/progression/DrawPanel.h"
#include "game/progression/GameMainManager.h"
#include "game/progression/GiftPanel.h"
#include "game/progression/NewDressGetPanel.h"

using testing_support::StreamRoomTest;

namespace {

// Boots the game on a planted save, opens one reward popup at a time and drives it by taps on
// canvas paths, direct calls and stepped time. What a popup did is read from counters behind its
// callbacks, the money totals, recorded ad placements, logged events and the state of its nodes.
// The purchase tests all weigh a price against the planted 100 coins. Ad-backed rewards take two
// steps: a tap requests the ad, and WatchRewardedAd then delivers the reward. The wheel's spin is
// stepped by hand, so its frame times are exact.
class RewardPopupsTest : public StreamRoomTest {
 protected:
  RewardPopupsTest() {
    // The save has to be in place before Launch, because the game takes its starting values from
    // it.
    PlantSave([] {
      KorvoSDK::EaseUse::SetGlobleData("SaveLiveNum", 3);
      KorvoSDK::EaseUse::SetGlobleData("SaveCreateTeaNum", 3);
      KorvoSDK::EaseUse::SetGlobleData("SavePlayerMoney", 100);
    });
    Launch();
  }
  // The action holds a reference to the counter, so the counter must stay alive for as long as the
  // action can still run.
  engine::Action Count(int& counter) {
    return engine::Action::Lambda(static_cast<engine::Object*>(nullptr), [&counter] { ++counter; });
  }
  bool AdButtonShown() { return Layout("BuyPanel")->Find("bg/layoutNode/getBtn")->activeSelf(); }
  // Gray is read from the image's material: one that is set counts as gray, null as the normal
  // look.
  bool BuyGray() {
    return Layout("BuyPanel")->Find("bg/layoutNode/buyBtn")->GetComponent<engine::Image>()->material.Get() != nullptr;
  }
  static constexpr const char* kBuy = "CanvasRoot/CanvasWindows/BuyPanel/bg/layoutNode/buyBtn";
};

TEST_F(RewardPopupsTest, ThePurchaseOffersTheAdOnlyWithFiveArgumentsAndShortCoins) {
  int bought = 0, viaAd = 0;
  struct Case {
    int price;
    bool withAd, adShown, gray;
  };
  // With 100 coins, a price of 500 is out of reach: the button is gray, and the ad button depends
  // on the fifth argument. At 80 the coins suffice, so the ad stays hidden although its action is
  // passed.
  for (const Case c : {Case{500, false, false, true}, Case{500, true, true, true}, Case{80, true, false, false}}) {
    SCOPED_TRACE(c.price);
    KorvoSDK::PanelArgs args{std::string("2005"), c.price, Count(bought), 2005};
    if (c.withAd) args.push_back(Count(viaAd));
    auto* buy = Open<BuyPanel>(args);
    ASSERT_NE(buy, nullptr);
    EXPECT_EQ(AdButtonShown(), c.adShown);
    EXPECT_EQ(BuyGray(), c.gray);
    EXPECT_EQ(buy->canBuy, !c.gray);
    Panels().Close("BuyPanel");
    Frame();
  }
  EXPECT_EQ(bought + viaAd, 0);
}

// The description says what the bought thing is for: an ingredient for the food, a dress
// item for the stream, in the player's language.
TEST_F(RewardPopupsTest, ThePurchaseSaysWhatTheItemIsFor) {
  int bought = 0;
  struct Case {
    std::string icon;
    int id;
    const char* en;
    const char* zh;
  };
  const Case food{"2005", 2005, "Buy it to use it in your food.", "购买后即可用来制作美食。"};
  const Case dress{"12003", 12003, "Buy it to dress up your stream.", "购买后即可用来装扮直播间。"};
  // A third id range that shares the dress wording, so the choice of text can't hang on 12003
  // alone.
  const Case wallpaper{"14006", 14006, dress.en, dress.zh};
  auto& terms = engine::LocalizationManager::Instance();
  // Food comes round again after the dress items, which shows that the text is chosen at each
  // opening and not left over from the last one.
  for (const Case& c : {food, dress, wallpaper, food}) {
    SCOPED_TRACE(c.id);
    Open<BuyPanel>({c.icon, 50, Count(bought), c.id});
    auto* des = Layout("BuyPanel")->Find("bg/des")->GetComponent<engine::Text>();
    EXPECT_EQ(des->text, c.en);
    // The language changes while the popup is open, and the same text component must follow within
    // one frame.
    terms.SetCurrentLanguage("zh-Hans");
    Frame();
    EXPECT_EQ(des->text, c.zh);
    // The localization manager is shared, and the next round's first check expects English.
    terms.SetCurrentLanguage("en");
    Panels().Close("BuyPanel");
    RunFor(0.5);
  }
}

TEST_F(RewardPopupsTest, CoinsLandingWhileOpenMakeThePurchasePossibleAndItHappensOnce) {
  int bought = 0;
  auto* buy = Open<BuyPanel>({std::string("2005"), 150, Count(bought), 2005});
  Tap(kBuy);
  EXPECT_EQ(bought, 0) << "short of coins, nothing is bought";
  // 100 + 60 = 160 now covers the price of 150, and the open popup has to notice without being
  // reopened.
  GameMainManager::Instance().FastChangeMoney(60);
  EXPECT_FALSE(BuyGray());
  EXPECT_TRUE(buy->canBuy);
  Tap(kBuy);
  Tap(kBuy);
  // Calling the handler directly goes round the button, so buying once must hold in the panel
  // itself and not only in blocked taps.
  buy->OnClickBuy();
  EXPECT_EQ(bought, 1);
  EXPECT_FALSE(buy->canvasGroup->interactable) << "closing: the popup takes no more taps";
  RunFor(0.5);
  EXPECT_FALSE(Panels().IsOpenPanel("BuyPanel"));
}

TEST_F(RewardPopupsTest, ThePurchaseByAdGivesTheItemAfterTheAd) {
  auto& ads = UseReadyAds();
  int bought = 0, viaAd = 0;
  Open<BuyPanel>({std::string("2005"), 500, Count(bought), 2005, Count(viaAd)});
  Tap("CanvasRoot/CanvasWindows/BuyPanel/bg/layoutNode/getBtn");
  EXPECT_EQ(ads.rewardPlacements, std::vector<std::string>{"金钱不足广告购买"});
  // The tap only asks for the ad; the item's action must wait until the ad has been watched.
  EXPECT_EQ(viaAd, 0);
  WatchRewardedAd();
  EXPECT_EQ(viaAd, 1);
  EXPECT_EQ(bought, 0);
  // The balance is still the planted 100: the ad path takes no coins and leaves the ordinary
  // purchase action alone.
  EXPECT_EQ(GameMainManager::Instance().PlayerMoney(), 100);
}

struct WheelCase {
  // Id of the lottery row to land on, 1 to 6; it selects both the stop window and the coins
  // expected.
  int prize;
  float fps;
  float hitchAt;  // seconds into the spin of one 0.3 s frame; negative: none
};
class WheelTest : public RewardPopupsTest, public testing::WithParamInterface<WheelCase> {};

TEST_P(WheelTest, StopsInTheDrawnSectorAndPaysIt) {
  const WheelCase c = GetParam();
  auto* wheel = Open<DrawPanel>();
  ASSERT_NE(wheel, nullptr);
  // Started directly, without the ad that a tap on the start button would ask for.
  wheel->StartWheel();
  wheel->rewardId = c.prize;  // as if drawn
  const int pot = GameMainManager::Instance().LateAddMoney();
  float t = 0;
  bool hitched = false;
  float slowest = wheel->rotateSpeed;
  // No engine frame runs in this loop, so the wheel moves only by the dt given to Turn. The limit
  // of 60 simulated seconds turns a wheel that never stops into a failed check instead of a hang.
  while (wheel->isRotating && t < 60) {
    float dt = 1.0f / c.fps;
    // The first step at or after hitchAt becomes the single long frame. At 60 fps its 0.3 s equals
    // 18 normal frames, enough to carry a wheel far in one step, yet it must still end in the
    // right sector.
    if (c.hitchAt >= 0 && !hitched && t >= c.hitchAt) {
      dt = 0.3f;
      hitched = true;
    }
    wheel->Turn(dt);
    // Sampled after every Turn, the stopping one included, so the speed may not fall below the
    // creep speed even then.
    slowest = std::min(slowest, wheel->rotateSpeed);
    t += dt;
  }
  ASSERT_FALSE(wheel->isRotating) << "stopped within a minute";
  EXPECT_GE(slowest, DrawPanel::kCreepSpeed);
  EXPECT_TRUE(DrawPanel::InStopWindow(wheel->wheelNode->localEulerZ(), c.prize)) << wheel->wheelNode->localEulerZ();
  const int coins = GameTableManager::Instance().lotteryConfig->GetLotteryExcelItem(c.prize)->rewardMoney;
  EXPECT_EQ(GameMainManager::Instance().LateAddMoney(), pot + coins);
  // A further step after the stop must not pay the prize again.
  wheel->Turn(0.1f);
  EXPECT_EQ(GameMainManager::Instance().LateAddMoney(), pot + coins) << "paid once";
  // No tap is made here: the popup has to close by itself within this time.
  RunFor(2.5);
  EXPECT_FALSE(Panels().IsOpenPanel("DrawPanel"));
}
// Each of the six prizes runs at three steady frame rates and with a hitch at three moments, 36
// spins in all. A hitchAt of -1 fails the >= 0 test, so those spins keep an even step.
INSTANTIATE_TEST_SUITE_P(Prizes, WheelTest, testing::ValuesIn([] {
                           std::vector<WheelCase> cases;
                           for (int prize = 1; prize <= 6; ++prize)
                             for (float fps : {60.0f, 30.0f, 10.0f}) cases.push_back({prize, fps, -1});
                           for (int prize = 1; prize <= 6; ++prize)
                             for (float at : {1.0f, 2.9f, 4.35f}) cases.push_back({prize, 60.0f, at});
                           return cases;
                         }()));

TEST_F(RewardPopupsTest, TheWheelStartsOnlyAfterItsAdAndCannotBeDismissedOnceTurning) {
  auto& ads = UseReadyAds();
  auto* wheel = Open<DrawPanel>();
  const auto& rows = GameTableManager::Instance().lotteryConfig->items;
  EXPECT_EQ(Layout("DrawPanel")->Find("bg/drawNode")->GetChild(0)->GetChild(0)->GetComponent<engine::Text>()->text,
            std::to_string(rows[0]->rewardMoney));
  Tap("CanvasRoot/CanvasWindows/DrawPanel/bg/startBtn");
  EXPECT_FALSE(wheel->isRotating);
  EXPECT_EQ(ads.rewardPlacements, std::vector<std::string>{"每日转盘"});
  WatchRewardedAd();
  EXPECT_TRUE(wheel->isRotating);
  EXPECT_GE(wheel->rewardId, 1);
  EXPECT_FALSE(Node("bg/drawNode")->activeSelf()) << "the wandering entry hides";
  // A backdrop tap during the spin must be ignored; the second that follows would let a wrongly
  // started close finish.
  TapBackdrop();
  RunFor(1);
  EXPECT_TRUE(Panels().IsOpenPanel("DrawPanel"));
}

TEST_F(RewardPopupsTest, TheGiftPaysWhatItShowsAndStartsTheCountdown) {
  auto& ads = UseReadyAds();
  Open<GiftPanel>();
  EXPECT_EQ(Layout("GiftPanel")->Find("bg/moneyDi/num")->GetComponent<engine::Text>()->text, "500");
  const int pot = GameMainManager::Instance().LateAddMoney();
  Tap("CanvasRoot/CanvasWindows/GiftPanel/bg/startCreateBtn");
  EXPECT_EQ(ads.rewardPlacements, std::vector<std::string>{"福利按钮"});
  WatchRewardedAd();
  // The payment has to match the 500 read from the popup's own label above.
  EXPECT_EQ(GameMainManager::Instance().LateAddMoney(), pot + 500);
  EXPECT_FALSE(NodeComponent<engine::Button>("bg/topNode/leftNode/giftBtn").interactable);
  auto money = Events("item_get");
  ASSERT_EQ(money.size(), 1u);
  EXPECT_EQ(money[0]["item_game"], "五分钟福利礼包");
}

TEST_F(RewardPopupsTest, AGiftAmountThatIsNoNumberPaysNothingAndIsReported) {
  auto& row = *GameTableManager::Instance().globalsConfig->itemDic["AdsGift"];
  // The row belongs to the shared table, so its value is put back at the end. The checks in
  // between are EXPECTs, which let the test run on to that line even when one fails.
  const std::string shipped = row.param2;
  // Two letters O after the 5: a parser that stops at the first non-digit would read 5 and pay it,
  // whereas the whole text has to be a number.
  row.param2 = "5OO";
  auto* gift = Open<GiftPanel>();
  const int pot = GameMainManager::Instance().LateAddMoney();
  gift->OnAdWatched();
  // The second call must neither pay nor report again, hence the single error counted below.
  gift->OnAdWatched();
  EXPECT_EQ(GameMainManager::Instance().LateAddMoney(), pot);
  EXPECT_TRUE(log_.Contains(engine::LogLevel::Error,
                            "GiftPanel: the gift amount \"5OO\" is not a whole number; nothing paid."));
  EXPECT_EQ(log_.Count(engine::LogLevel::Error), 1);
  EXPECT_FALSE(NodeComponent<engine::Button>("bg/topNode/leftNode/giftBtn").interactable) << "the gift was still taken";
  row.param2 = shipped;
}

TEST_F(RewardPopupsTest, ANewDressIsWornOnlyWhenItIsADressOfItsType) {
  struct Case {
    int id, type;
    bool worn;
  };
  // The same dress 12003 is worn as type 1 but refused as type 10, beyond the range, and as type
  // 0, which it doesn't belong to. 99999 and type -1 cover an unknown id and a negative type.
  for (const Case c : {Case{12003, 1, true}, Case{13002, 2, true}, Case{12003, 10, false}, Case{12003, 0, false},
                       Case{99999, 1, false}, Case{12004, -1, false}}) {
    SCOPED_TRACE(testing::Message() << c.id << " of type " << c.type);
    auto& profile = GameMainManager::Instance();
    // Both types go back to a known dress in each round, so no case can pass on what an earlier
    // one put on.
    profile.OtherChangeDress(1, 12001);
    profile.OtherChangeDress(2, 13001);
    auto* offer = Open<NewDressGetPanel>({c.id, c.type});
    ASSERT_NE(offer, nullptr);
    Tap("CanvasRoot/CanvasWindows/NewDressGetPanel/bg/getBtn");
    // The range test comes first, so GetDressId is asked only about types 0 to 4; for 10 and -1
    // worn is simply false.
    const bool worn = c.type >= 0 && c.type < 5 && profile.GetDressId(c.type) == c.id;
    EXPECT_EQ(worn, c.worn);
    RunFor(0.5);
    EXPECT_FALSE(Panels().IsOpenPanel("NewDressGetPanel"));
  }
}

}  // namespace
