// A returning player's burger stream played through the real screens: the order asks for
// an item the player can get, whose entry carries the order mark; the player taps all over
// every list and the next button whenever a list slides, still makes the drink (and the
// burger) with the marked item in it, serves the drink by its straw at the streamer's mouth
// and the burger after it, and is paid the order's reward and the settlement; the save on
// disk and the analytics log agree.
#include <gtest/gtest.h>

#include <optional>
#include <random>

#include <nlohmann/json.hpp>

#include "FoodWorkshopFixture.h"
#include "StreamDriver.h"
#include "config/GameTableManager.h"
#include "engine/SaveFile.h"
#include "engine/physics/Collider2D.h"
#include "framework/save/EaseUse.h"
#include "game/making/ChooseEntry.h"
#include "game/progression/GameEvent.h"
#include "game/progression/MainPanel.h"

using namespace testing_support;

namespace {

constexpr int kCoins = 300;
constexpr const char* kWindows = "CanvasRoot/CanvasWindows/";

class OrderedStreamEndToEndTest : public FoodWorkshopTest {
 protected:
  OrderedStreamEndToEndTest()
      : FoodWorkshopTest([] {
          KorvoSDK::EaseUse::SetGlobleData("SaveLiveNum", 2);  // the next is stream 3: a burger's
          KorvoSDK::EaseUse::SetGlobleData("SaveCreateTeaNum", 2);
          KorvoSDK::EaseUse::SetGlobleData("SavePlayerMoney", kCoins);
        }) {
    FakeAdPlatform::Install(FakeAdPlatform::Offer::Instant);
  }
  // Taps at random over the open workshop's list and its next button for a while, as a
  // hurried finger does while the list slides.
  void TapWildly(const std::string& workshop) {
    for (int i = 0; i < 14 && Panels().IsOpenPanel(workshop); ++i) {
      engine::GameObject* target = Find(kWindows + panelName_ + (i % 3 == 0 ? nextPath_ : "/bg/chooseView"));
      if (!target || !target->activeInHierarchy()) {
        Frame();
        continue;
      }
      auto r = target->rectTransform()->rect();
      std::uniform_real_distribution<float> u(0, 1);
      const engine::Vector3 at =
          target->rectTransform()->TransformPoint({r.x + u(rng_) * r.width, r.y + u(rng_) * r.height, 0});
      TapAt(engine(), engine::RectTransformUtility::WorldToScreenPoint(at));
      ++wildTaps_;
    }
  }
  // How far the held cup's straw tip (a held cup is the desk's last) is from the middle of
  // the streamer's mouth, in screen pixels.
  static std::optional<float> StrawToMouth() {
    MainPanel* main = StreamDriver::Main();
    engine::GameObject* desk = main && main->desk ? main->desk->gameObject() : nullptr;
    Cup* held = desk && desk->ChildCount() > 0 ? desk->GetChild(desk->ChildCount() - 1)->GetComponent<Cup>() : nullptr;
    if (!held || !held->straw) return std::nullopt;
    auto* straw = held->straw->gameObject()->rectTransform();
    auto r = straw->rect();
    const engine::Vector2 tip =
        engine::RectTransformUtility::WorldToScreenPoint(straw->TransformPoint({r.x + r.width / 2, r.y + r.height, 0}));
    return engine::Distance(tip, StreamDriver::CentreOf(main->mouseCollider->gameObject()));
  }
  int Saved(const char* key) const {
    return engine::SaveFile::Open(dataDir_.path() / "GlobleData/GlobleData.sav").Load(key, -1);
  }

  std::minstd_rand rng_{7};
  std::string panelName_, nextPath_;
  int wildTaps_ = 0;
  std::optional<float> strawWhileDrinking_;
};

TEST_F(OrderedStreamEndToEndTest, AMarkedOrderMadeThroughWildTapsIsServedByTheStrawAndPaid) {
  StreamDriver play(engine());
  play.takeOrderedItem = true;
  ASSERT_TRUE(play.StartNextStream()) << play.failure();
  ASSERT_EQ(Profile().GetLiveType(), 2) << "a burger stream";
  ASSERT_TRUE(play.WaitForRequest()) << play.failure();

  // The order: an item open to this level-1 player, marked where its workshop lists it.
  auto order = GameTableManager::Instance().taskConfig->GetTaskExcelItem(Profile().currentTaskId);
  ASSERT_TRUE(order);
  auto item = GameTableManager::Instance().stepTaskConfig->GetStepTaskExcelItem(order->Needitems);
  ASSERT_TRUE(item);
  EXPECT_LE(item->dayunlock, Profile().LiveLevel());
  const bool forTheBurger = order->Makefood == 2;

  panelName_ = "CreateQuobelPanelA";
  nextPath_ = "/bg/nextBtnNode/nextStepBtn";
  bool markedSeen = false;
  auto lookForTheMark = [&] {
    engine::GameObject* list = Find(kWindows + panelName_ + "/bg/chooseView/Viewport/Content");
    for (int i = 0; list && i < list->ChildCount(); ++i) {
      engine::GameObject* mark = list->GetChild(i)->Find(ChooseEntry::kTaskMark);
      if (mark && mark->activeSelf())
        markedSeen = markedSeen || list->GetChild(i)->GetComponent<ChooseEntry>()->row->id == item->id;
    }
  };
  play.whileListMoves = [&] {
    TapWildly(forTheBurger ? "CreateHamburgerPanel" : "CreateQuobelPanel");
    play.RunFor(1.2);
    lookForTheMark();
  };
  ASSERT_TRUE(play.MakeTea()) << play.failure();
  panelName_ = "CreateHamburgerPanel";
  nextPath_ = "/bg/nextStepBtn";
  ASSERT_TRUE(play.MakeSecondFood()) << play.failure();
  EXPECT_GT(wildTaps_, 40);
  EXPECT_TRUE(markedSeen) << "the ordered item's entry carried the mark";
  EXPECT_TRUE(Profile().IsItemUnlock(item->id) || item->obtain == 1) << "its ad was watched";
  EXPECT_TRUE(Profile().IsTaskComplete()) << "the ordered item went into the food";
  const std::vector<int> chosen = Profile().PlayerChooseList();
  EXPECT_EQ(chosen.size(), 8u + 7u) << "one choice for every step of both workshops, none skipped";

  ASSERT_TRUE(play.GoLiveFromCompletion()) << play.failure();
  // A second into the drink (the cup is held first, the burger after it).
  play.whileDrinking = [this](int frame) {
    if (frame == 60 && !strawWhileDrinking_) strawWhileDrinking_ = StrawToMouth();
  };
  ASSERT_TRUE(play.EatTheDesk()) << play.failure();
  ASSERT_TRUE(strawWhileDrinking_.has_value());
  EXPECT_LT(*strawWhileDrinking_, StreamDriver::Main()->mouseCollider->worldRadius())
      << "she drinks with the straw in her mouth";
  ASSERT_TRUE(play.Collect(StreamDriver::Payout::Single)) << play.failure();
  ASSERT_TRUE(play.ReturnToHub()) << play.failure();

  int orderPaid = 0, settled = 0;
  for (const auto& params : LoggedEvents("item_get")) {
    if (params.value("item_game", "") == "直播订单奖励") orderPaid += params.value("item_number", 0);
    if (params.value("item_game", "") == "单倍结算金币") settled += params.value("item_number", 0);
  }
  if (order->awardtype == 10) {
    EXPECT_EQ(orderPaid, order->award) << "the order paid once";
  } else {
    EXPECT_TRUE(Profile().IsItemUnlock(order->award)) << "the order gave its dress";
  }
  EXPECT_GT(settled, 0);
  EXPECT_GE(Profile().PlayerMoney(), kCoins + orderPaid + settled);
  engine().SetFocus(false);
  EXPECT_EQ(Saved("SavePlayerMoney"), Profile().PlayerMoney());
  EXPECT_EQ(Saved("SaveLiveNum"), 3);
}

}  // namespace
