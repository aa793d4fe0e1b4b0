// A stream of each live type through the real screens, from the main screen's start to the
// payout: the drink made, the second food offered by the next-food popup and made in its
// workshop, the stream started from the completion screen, both desk items fed to the
// streamer's mouth, the sponsor offer declined, the settlement collected; then what the save
// file and the analytics log hold.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>

#include <nlohmann/json.hpp>

#include "FoodWorkshopFixture.h"
#include "engine/physics/Collider2D.h"
#include "engine/SaveFile.h"
#include "framework/save/EaseUse.h"
#include "game/making/Cup.h"
#include "game/making/HamShowItem.h"
#include "game/making/PizzaDragItem.h"
#include "game/making/PizzaShowItem.h"
#include "game/making/TangHuLuItem.h"
#include "game/progression/GameEvent.h"

using namespace testing_support;

namespace {

constexpr const char* kMain = "CanvasRoot/CanvasUI/MainPanel";
constexpr const char* kWindows = "CanvasRoot/CanvasWindows/";

struct LiveType {
  int liveNum;    // the stream this is
  int type;       // (liveNum - 1) % 3
  const char* workshop;
  int completeArg;
};

const LiveType kPizza{4, 0, "CreatePizzaPanel", 2};
const LiveType kSkewer{2, 1, "CreateTangHuLuPanel", 3};
const LiveType kBurger{3, 2, "CreateHamburgerPanel", 1};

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
    KorvoSDK::EventCenter::AddListener(GameEvent::OnHamEatEnd, engine::Delegate<int>::Lambda(this, [this](int i) { eaten_.push_back(i); }));
    KorvoSDK::EventCenter::AddListener(GameEvent::OnTeaDrinkEnd, engine::Delegate<int>::Lambda(this, [this](int i) { drunk_.push_back(i); }));
  }

  // Until the transition overlay has gone again.
  void WaitForTransition() {
    for (int i = 0; i < 50 && Find("CanvasRoot/CanvasTips/JumpPanel"); ++i) RunFor(0.1);
    RunFor(0.2);
  }
  bool WaitForButton(const std::string& path, double seconds) {
    for (double t = 0; t < seconds; t += 0.1) {
      auto* go = Find(path);
      auto* button = go ? go->GetComponent<engine::Button>() : nullptr;
      if (button && button->IsInteractable()) return true;
      RunFor(0.1);
    }
    return false;
  }
  static engine::Vector2 Screen(engine::Vector2 world) { return engine::RectTransformUtility::WorldToScreenPoint({world.x, world.y, 0}); }
  static engine::Vector2 MouthScreen() {
    auto* mouth = Find(std::string(kMain) + "/bg/deskNode/role/mouse")->GetComponent<engine::CircleCollider2D>();
    return Screen(mouth->worldCenter());
  }
  // Presses at `from` and steps the finger so that what `target` answers reaches the
  // mouth, holding it there until `done` or `frames` frames have passed; then lets go.
  void Feed(engine::Vector2 from, const std::function<engine::CircleCollider2D*()>& target, const std::function<bool()>& done, int frames = 120) {
    engine().input().InjectPointerDown(0, from);
    Frame();
    engine::Vector2 at = from;
    for (int i = 0; i < frames && !done(); ++i) {
      if (engine::CircleCollider2D* part = target()) {
        at = at + (MouthScreen() - Screen(part->worldCenter())) * 0.5f;
        engine().input().InjectPointerMove(0, at);
      }
      Frame();
    }
    engine().input().InjectPointerUp(0, at);
    Frame();
  }
  template <class T>
  static T* OnDesk(int index) {
    auto* desk = Find(std::string(kMain) + "/bg/deskNode/desk");
    for (auto& child : desk->children())
      if (auto* item = child->GetComponent<T>(); item && item->index == index) return item;
    return nullptr;
  }
  void DrinkCup() {
    Cup* cup = OnDesk<Cup>(1);
    ASSERT_NE(cup, nullptr);
    engine::Handle<Cup> held = cup;
    Feed(CentreOf(cup->gameObject()->Find("front")), [held] { return held ? held->GetComponent<engine::CircleCollider2D>() : nullptr; },
         [held] { return !held; }, 60 * 9);
  }
  void EatSecondFood(const LiveType& live) {
    engine::GameObject* desk = Find(std::string(kMain) + "/bg/deskNode/desk");
    if (live.type == kBurger.type) {
      auto* burger = OnDesk<HamShowItem>(2);
      ASSERT_NE(burger, nullptr);
      engine::Handle<HamShowItem> item = burger;
      for (int bite = 0; bite < 3 && item; ++bite) {
        int bitten = item->biteCount;
        Feed(ScreenPointOf(item->gameObject()->Path()), [item] { return item ? item->circleBox.Get() : nullptr; },
             [item, bitten] { return !item || item->biteCount > bitten; });
        RunFor(0.6);
      }
    } else if (live.type == kPizza.type) {
      auto* pizza = OnDesk<PizzaShowItem>(2);
      ASSERT_NE(pizza, nullptr);
      engine::Handle<PizzaShowItem> item = pizza;
      engine::Vector2 at = ScreenPointOf(pizza->gameObject()->Path());
      auto slice = [desk]() -> engine::CircleCollider2D* {
        for (auto& child : desk->children())
          if (child->GetComponent<PizzaDragItem>() && !child->IsDestroyed()) return child->Find("eat")->GetComponent<engine::CircleCollider2D>();
        return nullptr;
      };
      for (int n = 0; n < 4 && item; ++n) {
        Feed(at, slice, [slice] { return slice() == nullptr; });
        RunFor(0.6);
      }
    } else {
      auto* skewer = OnDesk<CreateTangHuItem>(2);
      ASSERT_NE(skewer, nullptr);
      engine::Handle<CreateTangHuItem> item = skewer;
      for (int n = 0; n < 5 && item; ++n) {
        auto fruits = item->Fruits();
        ASSERT_FALSE(fruits.empty());
        engine::Handle<TangHuLuItem> top = fruits.back();
        engine::Vector2 from = Screen(fruits.front()->GetComponent<engine::CircleCollider2D>()->worldCenter());
        Feed(from, [top] { return top ? top->GetComponent<engine::CircleCollider2D>() : nullptr; }, [top] { return !top; });
        RunFor(0.6);
      }
    }
  }
  int Saved(const char* key) const { return engine::SaveFile::Open(dataDir_.path() / "GlobleData/GlobleData.sav").Load(key, -1); }
  static std::vector<nlohmann::json> AnalyticsLog(const std::filesystem::path& dir) {
    std::vector<nlohmann::json> lines;
    std::ifstream in(dir / "analytics.jsonl");
    for (std::string line; std::getline(in, line);)
      if (!line.empty()) lines.push_back(nlohmann::json::parse(line));
    return lines;
  }

  std::vector<int> eaten_, drunk_;
};

TEST_P(FoodStreamsTest, TheStreamsSecondFoodIsMadeServedAndEatenAndTheStreamPaysOut) {
  const LiveType live = GetParam();
  ASSERT_TRUE(WaitForButton(std::string(kMain) + "/bg/bottomNode/startBtn", 5));
  TapObject(engine(), std::string(kMain) + "/bg/bottomNode/startBtn");
  const std::string makeTea = std::string(kMain) + "/bg/createBtnNode/startCreateBtn";
  ASSERT_TRUE(WaitForButton(makeTea, 15));
  ASSERT_EQ(Profile().LiveNum(), live.liveNum);
  ASSERT_EQ(Profile().GetLiveType(), live.type);
  TapObject(engine(), makeTea);
  RunFor(1);
  WaitForTransition();
  auto* tea = dynamic_cast<CreateQuobelPanel*>(Panels().GetPanel("CreateQuobelPanel"));
  ASSERT_NE(tea, nullptr);
  MakeWholeTea(tea);

  // Streams 2 to 4 must make the second food: the popup's go-live button is gray.
  const std::string make = std::string(kWindows) + "NextFoodPanel/bg/createBtn";
  ASSERT_TRUE(WaitForButton(make, 3));
  RunFor(1);  // the popup has opened
  EXPECT_FALSE(Find(std::string(kWindows) + "NextFoodPanel/bg/startBtn")->GetComponent<engine::Button>()->IsInteractable());
  TapObject(engine(), make);
  for (int i = 0; i < 40 && !Panels().IsOpenPanel(live.workshop); ++i) RunFor(0.1);
  ASSERT_TRUE(Panels().IsOpenPanel(live.workshop));
  panel_ = std::string(kWindows) + live.workshop;
  next_ = panel_ + "/bg/nextStepBtn";
  WaitForTransition();
  if (live.type == kBurger.type) MakeWholeBurger();
  if (live.type == kPizza.type) MakeWholePizza();
  if (live.type == kSkewer.type) MakeWholeSkewer(dynamic_cast<CreateTangHuLuPanel*>(Panels().GetPanel(live.workshop)));
  ASSERT_FALSE(Panels().IsOpenPanel(live.workshop));
  ASSERT_TRUE(Panels().IsOpenPanel("CreateCompletePanel"));

  // The second food made, the completion screen goes live itself.
  const std::string go = std::string(kWindows) + "CreateCompletePanel/bg/startBtn";
  ASSERT_TRUE(WaitForButton(go, 3));
  EXPECT_FALSE(Panels().IsOpenPanel("NextFoodPanel"));
  TapObject(engine(), go);
  RunFor(2);
  ASSERT_NE(OnDesk<Cup>(1), nullptr);
  const int money = Profile().PlayerMoney();

  DrinkCup();
  EXPECT_EQ(drunk_, std::vector<int>{1});
  RunFor(0.5);
  ASSERT_TRUE(Panels().IsOpenPanel("FoodSponsorPanel"));
  TapAt(engine(), {40, 40});  // declined
  RunFor(1);
  EatSecondFood(live);
  EXPECT_EQ(eaten_, std::vector<int>{2}) << "the second food, finished once";
  RunFor(4.5);
  ASSERT_TRUE(Panels().IsOpenPanel("GameEndPanel"));
  TapObject(engine(), std::string(kWindows) + "GameEndPanel/bg/bottomNode/returnBtn");
  RunFor(4);
  EXPECT_FALSE(Profile().createHamNode);
  EXPECT_FALSE(Profile().createPizzaNode);
  EXPECT_FALSE(Profile().createTHLNode);
  const int payout = Profile().PlayerMoney() - money;
  EXPECT_GT(payout, 0);

  engine().SetFocus(false);  // the save reaches the disk
  EXPECT_EQ(Saved("SaveLiveNum"), live.liveNum);
  EXPECT_EQ(Saved("SavePlayerMoney"), Profile().PlayerMoney());

  // The log: the food's workshop from its start to its end, its drags at the mouth, the payout.
  std::vector<int> progress, phases;
  bool paid = false;
  for (auto& line : AnalyticsLog(dataDir_.path())) {
    if (line.value("type", "") != "event") continue;
    const auto& p = line["params"];
    const std::string event = line["event"];
    if ((event == "game_progress" || event == "game_continue") && p.contains("mode_level_progress")) progress.push_back(p["mode_level_progress"].get<int>());
    if (event == "game_draw" && p.value("mode_name", "") == "吃播") phases.push_back(p["model_level_param1"].get<int>());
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
