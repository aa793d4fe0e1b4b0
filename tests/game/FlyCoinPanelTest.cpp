// Flying coins over the launch scene, on the engine clock: the burst, the flight, the
// count-up and the landing of each panel's own amount.
#include <gtest/gtest.h>

#include "PlayerStateFixture.h"
#include "engine/AudioController.h"
#include "engine/Scene.h"
#include "framework/resource/Loader.h"
#include "framework/resource/ResourceManager.h"
#include "framework/save/GameSaveClass.h"
#include "game/GameComponents.h"
#include "game/progression/FlyCoinPanel.h"

using KorvoSDK::GameSaveClass;

namespace {

// Each test starts from 40 coins. ChangeMoney books the gain as late money and opens a panel; the
// balance grows when that panel lands.
class FlyCoinPanelTest : public testing_support::PlayerStateTest {
 protected:
  FlyCoinPanelTest() {
    ScreenBridge::Install(nullptr);  // the coins fly for real
    // The resource singletons outlive a test, so they are cleared before the boot. The components
    // are registered before the scene loads, as its layouts are built from them.
    ResourceFramework::ResourceManager::instance.Reset();
    ResourceFramework::Loader::Reset();
    RegisterGameComponents();
    engine().Boot("Launch");
    Frames(2);
    LoadProfile().FastChangeMoney(40);
  }
  ~FlyCoinPanelTest() override {
    // The engine goes first, while the resources its objects use are still there; the singletons
    // are cleared after it.
    engine_.reset();
    ResourceFramework::ResourceManager::instance.Reset();
    ResourceFramework::Loader::Reset();
  }
  static engine::GameObject* Tips() { return engine::GameObject::FindGlobal("CanvasRoot/CanvasTips"); }
  // Includes inactive panels. They come in hierarchy order, so the older panel is at index 0.
  static std::vector<FlyCoinPanel*> Panels() { return Tips()->GetComponentsInChildren<FlyCoinPanel>(true); }
  // One sound starts for each coin that arrives, so this is the number of coins landed.
  int CoinSounds() {
    return static_cast<int>(
        engine::AudioController::Instance().recording()->Find(engine::AudioEvent::Kind::Start, "ziyuan").size());
  }
  // Frames until `done` holds, at most `seconds` of them; answers the time it took.
  template <class F>
  double RunUntil(F done, double seconds) {
    // Time is counted in frames of 1/60 s, so the answer may overshoot the event by up to a frame.
    double t = 0;
    while (!done() && t < seconds) {
      Frame();
      t += 1.0 / 60.0;
    }
    return t;
  }
};

TEST_F(FlyCoinPanelTest, GainLandsOnlyAfterTheLastOfTenCoins) {
  auto& p = Profile();
  p.ChangeMoney(150);
  ASSERT_EQ(Panels().size(), 1u);
  FlyCoinPanel* panel = Panels()[0];
  EXPECT_EQ(panel->coinCount, 10);
  EXPECT_EQ(panel->addMoney, 150);
  engine::Handle<FlyCoinPanel> handle(panel);
  Frame();
  EXPECT_EQ(panel->moneyTxt->GetText(), "40");

  // Each coin bursts for 0.5 s, rests 0.2 s, then flies its distance at 1000 units a second.
  const engine::Vector3 start = panel->coin->transform()->localPosition();
  const double flight = engine::Distance(start, panel->coinEndPos->localPosition()) / 1000.0;
  // Stops 0.1 s before the first coin can arrive, when neither the sound nor the balance may have
  // changed.
  RunFor(0.5 + 0.2 + flight - 0.1);
  EXPECT_EQ(CoinSounds(), 0);
  EXPECT_EQ(p.PlayerMoney(), 40);

  const double landed = RunUntil([&] { return !handle; }, 3);
  EXPECT_EQ(CoinSounds(), 10);
  // The 0.1 s left over plus nine gaps of 0.1 s between ten coins makes about 1 s.
  EXPECT_NEAR(landed, 0.1 + 0.9, 0.1) << "the last coin leaves 0.9 s after the first";
  EXPECT_EQ(p.PlayerMoney(), 190);
  EXPECT_EQ(p.LateAddMoney(), 0);
  EXPECT_EQ(Saved(GameSaveClass::SavePlayerMoney, 0), 190);
  EXPECT_TRUE(Panels().empty());
}

TEST_F(FlyCoinPanelTest, ShownBalanceCountsUpFromTheFirstArrival) {
  Profile().ChangeMoney(100, std::nullopt, 10);
  FlyCoinPanel* panel = Panels()[0];
  engine::Handle<FlyCoinPanel> handle(panel);
  RunUntil([&] { return CoinSounds() >= 1; }, 3);
  std::vector<int> shown;
  while (handle && CoinSounds() < 10) {
    Frame();
    // The frame may have landed the last coin and destroyed the panel, so the handle is checked
    // again before the text is read.
    if (!handle) break;
    shown.push_back(std::stoi(panel->moneyTxt->GetText()));
    if (CoinSounds() < 10) {
      EXPECT_EQ(Profile().PlayerMoney(), 40) << "the text runs ahead of the balance";
    }
  }
  ASSERT_GT(shown.size(), 10u);
  EXPECT_TRUE(std::is_sorted(shown.begin(), shown.end()));
  EXPECT_GE(shown.front(), 40);
  EXPECT_GT(shown.back(), 100);
  EXPECT_LT(shown.front(), 140);
  EXPECT_EQ(Profile().PlayerMoney(), 140);
}

TEST_F(FlyCoinPanelTest, CoinsStartFromTheGivenPointAndLandAtTheCounter) {
  const engine::Vector3 from{120, -300, 0};
  Profile().ChangeMoney(20, from, 3);
  FlyCoinPanel* panel = Panels()[0];
  engine::Handle<FlyCoinPanel> handle(panel);
  Frame();
  std::vector<engine::Transform*> coins;
  engine::GameObject* root = panel->gameObject();
  for (int i = 0; i < root->ChildCount(); ++i) {
    engine::GameObject* child = root->GetChild(i);
    // Skips the template the flying coins are copied from, which is a child of the same panel.
    if (child != panel->coin.Get() && child->name() == "coin") coins.push_back(child->transform());
  }
  ASSERT_EQ(coins.size(), 1u) << "one coin a tenth of a second";
  // The burst scatters coins around the given point, so the check allows a radius of 301.5 units
  // instead of the exact spot.
  EXPECT_LT(engine::Distance(coins[0]->position(), from), 201 * 1.5f);
  RunFor(0.6);
  // In flight coins gather at the landing point and are taken with the panel.
  RunUntil([&] { return !handle; }, 3);
  EXPECT_EQ(CoinSounds(), 3);
  EXPECT_EQ(Profile().PlayerMoney(), 60);
}

TEST_F(FlyCoinPanelTest, TwoPanelsEachLandTheirOwnAmount) {
  auto& p = Profile();
  p.ChangeMoney(150);
  RunFor(0.3);
  p.ChangeMoney(30, std::nullopt, 2);
  ASSERT_EQ(Panels().size(), 2u);
  engine::Handle<FlyCoinPanel> first(Panels()[0]), second(Panels()[1]);
  EXPECT_EQ(p.LateAddMoney(), 180);
  RunUntil([&] { return !second; }, 3);
  // The second panel starts 0.3 s later but its last coin leaves 0.1 s after its first, at about
  // 0.4 s, against 0.9 s for the ten coins. So 30 lands first: 40 + 30 = 70, with 150 still due.
  EXPECT_TRUE(first) << "the small one lands first";
  EXPECT_EQ(p.PlayerMoney(), 70);
  EXPECT_EQ(p.LateAddMoney(), 150);
  RunUntil([&] { return !first; }, 3);
  EXPECT_EQ(p.PlayerMoney(), 220);
  EXPECT_EQ(p.LateAddMoney(), 0);
  EXPECT_EQ(CoinSounds(), 12);
}

TEST_F(FlyCoinPanelTest, NoCoinsNothingLandsUntilTheNextLaunch) {
  // With no coins there is no arrival to land the gain, so the 80 stays in the late money and is
  // added on reload: 40 + 80 = 120.
  Profile().ChangeMoney(80, std::nullopt, 0);
  RunFor(3);
  EXPECT_EQ(CoinSounds(), 0);
  EXPECT_EQ(Profile().PlayerMoney(), 40);
  EXPECT_EQ(Profile().LateAddMoney(), 80);
  EXPECT_EQ(Reload().PlayerMoney(), 120);
}

TEST_F(FlyCoinPanelTest, AtMostTenCoinsFly) {
  Profile().ChangeMoney(500, std::nullopt, 25);
  // The limit cuts the number of coins from 25 to 10, not the gain: all 500 arrive, making 540.
  EXPECT_EQ(Panels()[0]->coinCount, 10);
  RunFor(3);
  EXPECT_EQ(CoinSounds(), 10);
  EXPECT_EQ(Profile().PlayerMoney(), 540);
}

}  // namespace
